// Simulated native views and windows: the view behind a toolkit window id,
// its window's collection behaviour and full-screen state.
#include "SimulationWindowsModel.h"
#include "CocoaRuntime.h"
#include "CocoaText.h"
#include "SimulationNotificationsModel.h"
#include "SimulationValuesModel.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <deque>
#include <map>

using sim::journal;

// Keeps the simulated views and windows in windowsState() and answers the framework's native calls
// from it. A view is found by toolkit window id, either attached earlier or created on first
// request for a top-level widget, and it leads to its window, whose mask and full-screen flag the
// setters change. A full-screen change takes two steps: the flag flips at once, while the
// notification waits in pendingChanges until postPendingChanges() runs from the event loop or is
// called directly.
NSString *const SimulatedPlatform::NSWindowDidEnterFullScreenNotification
    = objc::bridge(CFSTR("NSWindowDidEnterFullScreenNotification"));
NSString *const SimulatedPlatform::NSWindowDidExitFullScreenNotification
    = objc::bridge(CFSTR("NSWindowDidExitFullScreenNotification"));

namespace sim::windows {





// Whether a top-level widget whose platform window exists has this id.
bool isTopLevelWindow(std::uintptr_t winId)
{
    // Id 0 must be refused first: internalWinId() is 0 for a widget without a platform window, so
    // 0 would match such a widget. A plain QCoreApplication has no widgets to search.
    if (winId == 0 || !qobject_cast<QApplication *>(QCoreApplication::instance()))
        return false;
    const QWidgetList widgets = QApplication::topLevelWidgets();
    // internalWinId() only reads the id, whereas winId() would create the platform window as a
    // side effect of the search.
    return std::any_of(widgets.begin(), widgets.end(), [winId](const QWidget *widget) {
        return widget->isWindow() && std::uintptr_t(widget->internalWinId()) == winId;
    });
}

void attachView(std::uintptr_t winId, bool withWindow)
{
    Window *window = nullptr;
    if (withWindow)
        window = sim::createPlatformOwned<Window>("NSWindow");
    // The window has to exist before the view, because the view's window pointer is const and set
    // only by its constructor. It stays null for a view without a window.
    View *view = sim::createPlatformOwned<View>("NSView", window);
    windowsState().views.insert_or_assign(winId, view);
}

Window *windowOf(std::uintptr_t winId)
{
    // Null has two causes here: no view is attached to the id, or the attached view has no window.
    auto it = windowsState().views.find(winId);
    return it == windowsState().views.end() ? nullptr : it->second->window;
}

void postPendingChanges()
{
    // Observers may change full screen again while they hear of a change.
    while (!windowsState().pendingChanges.empty()) {
        // The entry is copied and removed before posting. An observer may append to the queue or
        // deliver it again from inside the call, and an entry still at the front would then be
        // posted twice.
        const auto [window, entered] = windowsState().pendingChanges.front();
        windowsState().pendingChanges.pop_front();
        sim::postNotification(entered ? NSWindowDidEnterFullScreenNotification : NSWindowDidExitFullScreenNotification,
                              window);
    }
}

void postFullScreenChangeLater(Window *window)
{
    // The state is stored with the entry rather than read at delivery. Two toggles before the loop
    // runs queue true and then false, so observers hear an enter followed by an exit.
    windowsState().pendingChanges.emplace_back(window, window->fullScreen);
    // Each change queues its own call; the first to run empties the whole queue and the later ones
    // find nothing to do.
    if (QCoreApplication *application = QCoreApplication::instance())
        QMetaObject::invokeMethod(application, postPendingChanges, Qt::QueuedConnection);
}

} // namespace sim::windows

using namespace sim::windows;

namespace objc {

NSView *viewForWinId(std::uintptr_t winId)
{
    auto it = windowsState().views.find(winId);
    if (it != windowsState().views.end())
        return it->second;
    // An id that matches no top-level widget leaves the map untouched, so it can still get a view
    // on a later request, once its widget has a platform window.
    if (!windowsState().viewsForTopLevelWindows || !isTopLevelWindow(winId))
        return nullptr;
    attachView(winId, true);
    return windowsState().views[winId];
}

NSWindow *window(NSView *view)
{
    if (!view)
        return nullptr;
    journal("-[NSView window]", [=] { return sim::Arguments{sim::describe(view)}; });
    auto *v = sim::receiverAs<View>("-[NSView window]", view);
    return v ? v->window : nullptr;
}

void setCollectionBehavior(NSWindow *window, NSUInteger behavior)
{
    if (!window)
        return;
    // The call is journaled before the receiver is checked, so the journal also shows messages
    // whose receiver turns out to be unsuitable.
    journal("-[NSWindow setCollectionBehavior:]", [=] {
        return sim::Arguments{sim::describe(window), std::to_string(behavior)};
    });
    if (Window *w = sim::receiverAs<Window>("-[NSWindow setCollectionBehavior:]", window))
        w->collectionBehavior = behavior;
}

void toggleFullScreen(NSWindow *window, NSObject *sender)
{
    if (!window)
        return;
    journal("-[NSWindow toggleFullScreen:]", [=] {
        return sim::Arguments{sim::describe(window), sim::describe(sender)};
    });
    Window *w = sim::receiverAs<Window>("-[NSWindow toggleFullScreen:]", window);
    if (!w)
        return;
    // The platform animates first and posts afterwards; here the change is at once.
    w->fullScreen = !w->fullScreen;
    postFullScreenChangeLater(w);
}

} // namespace objc
