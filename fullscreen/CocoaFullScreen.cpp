#include "CocoaFullScreen.h"

#include "CocoaWindows.h"

#include <QtWidgets/QMainWindow>

namespace {

// The window's native window, or null when it has no native view or the view
// has no window (messages to null do nothing).
NSWindow *nativeWindowOf(QMainWindow *window)
{
    NSView *view = window ? objc::viewForWinId(window->winId()) : nullptr;
    return view ? objc::window(view) : nullptr;
}

} // namespace

void CocoaFullScreen::setupWindow(QMainWindow *window)
{
    objc::setCollectionBehavior(nativeWindowOf(window), NSWindowCollectionBehaviorFullScreenPrimary);
}

void CocoaFullScreen::toggleFullScreen(QMainWindow *window) { objc::toggleFullScreen(nativeWindowOf(window), nullptr); }
