// Qt's events while a GNUstep panel runs modally. On the platform Qt's timers
// fire and its windows repaint during a native modal panel, while AppKit keeps
// the user's input from every window but the panel's. GNUstep's modal loop
// knows nothing of Qt's: a timer in the modal panel mode, which fires only
// while a modal run is on, lets Qt handle what it has at every tick, and the
// user's input for Qt's windows is dropped meanwhile, as AppKit drops it.
#include "GNUstepEventLoops.h"

#include "CocoaRuntime.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QEventLoop>
#include <QtCore/QThread>

@interface VoskarCocoaModalRunQtEvents : NSObject
+ (void)serveQt:(NSTimer *)timer;
@end

namespace {

// A display's frame: Qt's timers and repaints keep pace, and the loop sleeps
// between ticks.
const NSTimeInterval kTick = 1.0 / 60;
NSTimer *s_tick = nil;

// What the window system delivers of the user's doing, as Qt counts it
// (a close asked for from the window's frame among it).
bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::TabletEnterProximity:
    case QEvent::TabletLeaveProximity:
    case QEvent::NativeGesture:
    case QEvent::ContextMenu:
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::Close: return true;
    default: return false;
    }
}

// Drops the user's input while Qt's events are served from a modal run. A
// loop that Qt runs inside (a dialog of its own, opened from a timer) is above
// the panel, and takes its input.
class UserInputShutOut : public QObject
{
public:
    UserInputShutOut() : m_loopLevel(QThread::currentThread()->loopLevel())
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~UserInputShutOut() override { QCoreApplication::instance()->removeEventFilter(this); }

    bool eventFilter(QObject *, QEvent *event) override
    {
        return event->spontaneous() && isUserInput(event->type())
            && QThread::currentThread()->loopLevel() <= m_loopLevel;
    }

private:
    const int m_loopLevel;
};

void stopTicking()
{
    [s_tick invalidate];
    [s_tick release];
    s_tick = nil;
}

void startTicking()
{
    NSAutoreleasePool *pool = [[NSAutoreleasePool alloc] init];
    stopTicking(); // an earlier application object's
    s_tick = [[NSTimer timerWithTimeInterval:kTick
                                      target:[VoskarCocoaModalRunQtEvents class]
                                    selector:@selector(serveQt:)
                                    userInfo:nil
                                     repeats:YES] retain];
    [[NSRunLoop currentRunLoop] addTimer:s_tick forMode:NSModalPanelRunLoopMode];
    [pool release];
    qAddPostRoutine(stopTicking);
}

Q_COREAPP_STARTUP_FUNCTION(startTicking)

} // namespace

@implementation VoskarCocoaModalRunQtEvents
+ (void)serveQt:(NSTimer *)timer
{
    (void)timer;
    NSAutoreleasePool *pool = [[NSAutoreleasePool alloc] init];
    GNUstepEventLoops::holdServingGNUstep(); // the modal run is GNUstep's loop
    {
        UserInputShutOut shutOut;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    GNUstepEventLoops::releaseServingGNUstep();
    [pool release];
}
@end
