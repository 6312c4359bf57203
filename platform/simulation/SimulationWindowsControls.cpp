// The test kit's controls of the simulated views and windows: views
// attached to toolkit windows, their windows' collection behaviour and
// full-screen state, and the changes the platform posts.
#include "SimulationWindowsModel.h"
#include "CocoaSimulation.h"

using namespace sim::windows;

namespace CocoaSimulation {

void attachView(std::uintptr_t winId, bool withWindow) { sim::windows::attachView(winId, withWindow); }

void setViewsForTopLevelWindows(bool enabled) { windowsState().viewsForTopLevelWindows = enabled; }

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
    if (!windowsState().otherWindow)
        windowsState().otherWindow = sim::createPlatformOwned<Window>("NSWindow");
    windowsState().otherWindow->fullScreen = entered;
    postFullScreenChangeLater(windowsState().otherWindow);
}

void deliverPendingNotifications() { postPendingChanges(); }

} // namespace CocoaSimulation
