// What the simulated views and windows share with the kit's controls: the
// window and view objects, the views by toolkit window id, the full-screen
// changes waiting for the event loop, and the windows' appearances and
// tabbing.
#ifndef SIMULATION_WINDOWS_MODEL_H
#define SIMULATION_WINDOWS_MODEL_H

#include "CocoaWindows.h"
#include "SimulationRuntimeModel.h"

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace sim::windows {

class Window final : public NSWindow
{
public:
    NSUInteger collectionBehavior = 0;
    bool fullScreen = false;
    // One of the platform's named appearances; null follows the application.
    NSAppearance *appearance = nullptr;
    NSInteger tabbingMode = 0; // NSWindowTabbingModeAutomatic
    std::optional<std::u16string> tabbingIdentifier; // none: the platform's own
};

class View final : public NSView
{
public:
    explicit View(Window *window) : window(window) { }

    Window *const window;
};

struct WindowsState
{
    std::map<std::uintptr_t, View *> views; // by toolkit window id
    Window *otherWindow = nullptr; // the platform's own, behind no toolkit window
    std::deque<std::pair<Window *, bool>> pendingChanges; // window, entered
    bool viewsForTopLevelWindows = false;
    bool allowsAutomaticTabbing = true;
};

inline WindowsState &windowsState() { return sim::serviceState<WindowsState>(); }

// A view of the platform's own for a toolkit window id, in a window or not.
void attachView(std::uintptr_t winId, bool withWindow);

// The window behind a toolkit window id, or null.
Window *windowOf(std::uintptr_t winId);

// Posts the full-screen changes waiting, in the order they happened.
void postPendingChanges();

// The platform posts a window's change from its event loop, after the call
// that caused it has returned. The toolkit's loop stands in for it; without
// a toolkit application the change waits for deliverPendingNotifications().
void postFullScreenChangeLater(Window *window);

} // namespace sim::windows

#endif // SIMULATION_WINDOWS_MODEL_H
