// Full screen. The platform moves a window into a full-screen space of its
// own, or back, with an animation, and only then posts
// NSWindowDidEnterFullScreenNotification or NSWindowDidExitFullScreenNotification.
// GNUstep has neither the spaces nor the notifications; the stand-in grows
// the window to its screen's frame (or gives it back the frame it had) and
// queues the matching notification, which the run loop posts once the change
// is made.
//
// A window standing in for a Qt window (GNUstepQtWindowStandIn.h) switches the Qt
// window itself instead, into full screen or back to the states it had, and
// the notification is posted from Qt's event loop, which is the one running.
#include "CocoaWindows.h"
#include "GNUstepQtWindowStandIn.h"

#include <QtCore/QMetaObject>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

extern "C" {

NSString *const NSWindowDidEnterFullScreenNotification = @"NSWindowDidEnterFullScreenNotification";
NSString *const NSWindowDidExitFullScreenNotification = @"NSWindowDidExitFullScreenNotification";

} // extern "C"

namespace {

// The frame each window in full screen had before, by window; not retained.
NSMutableDictionary *s_framesBefore = nil;

// The widget whose window it is, if any: a widget keeps its own copy of the
// states, which it must hear of first.
QWidget *widgetOf(QWindow *window)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->windowHandle() == window)
            return widget;
    }
    return nullptr;
}

Qt::WindowStates statesOf(QWindow *window)
{
    QWidget *widget = widgetOf(window);
    return widget ? widget->windowState() : window->windowStates();
}

void setStates(QWindow *window, Qt::WindowStates states)
{
    if (QWidget *widget = widgetOf(window))
        widget->setWindowState(states);
    else
        window->setWindowStates(states);
}

// Posted once the event loop runs again, unless the Qt window, and with it
// the stand-in, has gone by then.
void postFromTheEventLoop(VoskarCocoaQtWindowStandIn *standIn, NSString *name)
{
    QMetaObject::invokeMethod(
        [standIn qtWindow],
        [standIn, name] {
            NSAutoreleasePool *pool = [[NSAutoreleasePool alloc] init];
            [[NSNotificationCenter defaultCenter] postNotificationName:name object:standIn];
            [pool release];
        },
        Qt::QueuedConnection);
}

} // namespace

@implementation NSWindow (VoskarCocoaFullScreen)

- (void)toggleFullScreen:(id)sender
{
    (void)sender;
    if (!s_framesBefore)
        s_framesBefore = [[NSMutableDictionary alloc] init];
    NSValue *key = [NSValue valueWithNonretainedObject:self];
    NSValue *frameBefore = [s_framesBefore objectForKey:key];
    NSString *name = nil;
    if (frameBefore) {
        [self setFrame:[frameBefore rectValue] display:YES];
        [s_framesBefore removeObjectForKey:key];
        name = NSWindowDidExitFullScreenNotification;
    } else {
        [s_framesBefore setObject:[NSValue valueWithRect:[self frame]] forKey:key];
        NSScreen *screen = [self screen] ? [self screen] : [NSScreen mainScreen];
        [self setFrame:[screen frame] display:YES];
        name = NSWindowDidEnterFullScreenNotification;
    }
    [[NSNotificationQueue defaultQueue] enqueueNotification:[NSNotification notificationWithName:name object:self]
                                               postingStyle:NSPostASAP];
}

@end

@implementation VoskarCocoaQtWindowStandIn (VoskarCocoaFullScreen)

- (void)toggleFullScreen:(id)sender
{
    (void)sender;
    QWindow *window = [self qtWindow];
    if (!window)
        return;
    const Qt::WindowStates states = statesOf(window);
    if (states & Qt::WindowFullScreen) {
        setStates(window, Qt::WindowStates([self statesBefore]) & ~Qt::WindowFullScreen);
        postFromTheEventLoop(self, NSWindowDidExitFullScreenNotification);
    } else {
        [self setStatesBefore:int(states)];
        setStates(window, states | Qt::WindowFullScreen);
        postFromTheEventLoop(self, NSWindowDidEnterFullScreenNotification);
    }
}

@end
