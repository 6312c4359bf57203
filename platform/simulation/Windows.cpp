// Simulated native views and windows: the view behind a toolkit window id,
// its window's collection behaviour and full-screen state.
#include "CocoaRuntime.h"
#include "CocoaText.h"
#include "Notifications.h"
#include "Objects.h"

#include <map>

using sim::journal;

// Answers the framework's view and window calls from one state object, s_windows, and lets tests
// set up and read that state. attachView() fills the map from toolkit window id to view, and the
// other functions reach a window through it or through the pointer they are given. Calls from the
// framework are journaled first and have their receiver checked before anything changes. A
// full-screen change sets the window's flag and then posts the matching notification within the
// same call.
NSString *const NSWindowDidEnterFullScreenNotification = objc::bridge(CFSTR("NSWindowDidEnterFullScreenNotification"));
NSString *const NSWindowDidExitFullScreenNotification = objc::bridge(CFSTR("NSWindowDidExitFullScreenNotification"));

namespace {

class Window final : public NSWindow
{
public:
    NSUInteger collectionBehavior = 0;
    bool fullScreen = false;
};

class View final : public NSView
{
public:
    explicit View(Window *window) : window(window) { }

    // Fixed at construction, so giving an id another window means attaching a new view. Null marks
    // a view that is in no window.
    Window *const window;
};

struct WindowsState
{
    std::map<std::uintptr_t, View *> views; // by toolkit window id
    Window *otherWindow = nullptr; // the platform's own, behind no toolkit window
};

WindowsState s_windows;

Window *windowOf(std::uintptr_t winId)
{
    // An unknown id and a view without a window both give null, which is why the controls below
    // test the result before using it.
    auto it = s_windows.views.find(winId);
    return it == s_windows.views.end() ? nullptr : it->second->window;
}

Window *requireWindow(const char *operation, NSWindow *window)
{
    // The liveness test comes first because dynamic_cast reads the object itself, which must not
    // happen once it is destroyed. A failed check records a fault naming the operation and returns
    // null, so callers have to stop there.
    auto *w = sim::isLive(window) ? dynamic_cast<Window *>(window) : nullptr;
    if (!w)
        sim::fault(std::string(operation) + " sent to a dead or foreign object");
    return w;
}

void postFullScreenChange(Window *window)
{
    // The notification's name is chosen from the flag as it stands now, so callers must update
    // fullScreen before calling this.
    sim::postNotification(
        window->fullScreen ? NSWindowDidEnterFullScreenNotification : NSWindowDidExitFullScreenNotification, window);
}

} // namespace

void sim::resetWindows()
{
    // Assigning a fresh state forgets the views and the platform's own window but does not destroy
    // the objects here. Pointers taken from the map earlier no longer belong to any id.
    s_windows = WindowsState();
    resetNotifications();
}

namespace objc {

NSView *viewForWinId(std::uintptr_t winId)
{
    auto it = s_windows.views.find(winId);
    return it == s_windows.views.end() ? nullptr : it->second;
}

NSWindow *window(NSView *view)
{
    if (!view)
        return nullptr;
    journal("-[NSView window]", {sim::describe(view)});
    // Unlike the window messages, a dead or foreign view records no fault here and simply gives
    // null.
    auto *v = sim::isLive(view) ? dynamic_cast<View *>(view) : nullptr;
    return v ? v->window : nullptr;
}

void setCollectionBehavior(NSWindow *window, NSUInteger behavior)
{
    if (!window)
        return;
    journal("-[NSWindow setCollectionBehavior:]", {sim::describe(window), std::to_string(behavior)});
    // The given mask replaces the old one entirely; bits the caller wants to keep must be part of
    // `behavior`.
    if (Window *w = requireWindow("-[NSWindow setCollectionBehavior:]", window))
        w->collectionBehavior = behavior;
}

void toggleFullScreen(NSWindow *window, NSObject *sender)
{
    if (!window)
        return;
    journal("-[NSWindow toggleFullScreen:]", {sim::describe(window), sim::describe(sender)});
    Window *w = requireWindow("-[NSWindow toggleFullScreen:]", window);
    if (!w)
        return;
    // The platform animates first and posts afterwards; here the change is at once.
    w->fullScreen = !w->fullScreen;
    postFullScreenChange(w);
}

} // namespace objc

namespace CocoaSimulation {

void attachView(std::uintptr_t winId, bool withWindow)
{
    Window *window = nullptr;
    if (withWindow) {
        window = sim::createImmortal<Window>("NSWindow");
        sim::setDescription(window, "of view " + std::to_string(winId));
    }
    View *view = sim::createImmortal<View>("NSView", window);
    sim::setDescription(view, "winId " + std::to_string(winId));
    // Attaching to an id that already has a view overwrites the entry, so later lookups see the
    // new view and its window, with a mask of 0 and full screen off.
    s_windows.views[winId] = view;
}

NSUInteger collectionBehavior(std::uintptr_t winId)
{
    const Window *window = windowOf(winId);
    return window ? window->collectionBehavior : 0;
}

void presetCollectionBehavior(std::uintptr_t winId, NSUInteger mask)
{
    if (Window *window = windowOf(winId))
        window->collectionBehavior = mask;
}

bool isFullScreen(std::uintptr_t winId)
{
    const Window *window = windowOf(winId);
    return window && window->fullScreen;
}

void postFullScreenNotification(bool entered)
{
    // Created on first use and then reused, so successive calls report changes of one and the same
    // sender until resetWindows() forgets it.
    if (!s_windows.otherWindow) {
        s_windows.otherWindow = sim::createImmortal<Window>("NSWindow");
        sim::setDescription(s_windows.otherWindow, "of the platform");
    }
    s_windows.otherWindow->fullScreen = entered;
    postFullScreenChange(s_windows.otherWindow);
}

} // namespace CocoaSimulation
