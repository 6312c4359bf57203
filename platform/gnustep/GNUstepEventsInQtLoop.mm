// GNUstep's events, served from Qt's event loop. Under Qt's loop nothing
// else runs GNUstep's: a GNUstep window or panel that is not modal would take
// no click and never redraw. Whenever Qt's loop wakes or is about to wait,
// GNUstep's loop takes one turn that does not wait (its timers, the drawing
// it has queued, its window server's events), and the events it queued for
// the application are sent. Qt's loop is woken for GNUstep when its window
// server's connection has something to read and when its next timer is due;
// Qt's own windows have a connection of their own, which this never reads.
//
// Serving happens only from the event dispatcher's signals, never from an
// event Qt delivers, so that it takes no part in Qt's nesting of events.
#include "GNUstepEventLoops.h"

#include "CocoaRuntime.h"

// The header declares some methods without their return type.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wmissing-method-return-type"
#import <GNUstepGUI/GSDisplayServer.h>
#pragma clang diagnostic pop

#include <QtCore/QAbstractEventDispatcher>
#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QElapsedTimer>
#include <QtCore/QPointer>
#include <QtCore/QSocketNotifier>
#include <QtCore/QTimer>

#include <dlfcn.h>

#include <climits>
#include <cmath>

namespace {

int s_holds = 0;
// What wakes Qt's loop for GNUstep, made once the application object is.
bool s_watching = false;
QPointer<QSocketNotifier> s_windowServer;
QPointer<QTimer> s_nextTimer;
qint64 s_nextTimerDue = -1; // on QDeadlineTimer's clock; -1 for none

// The connection of GNUstep's X11 back end, or -1 for any other back end.
// Xlib is the back end's, loaded with it: it is looked up rather than linked.
int windowServerConnection()
{
    Class x11 = NSClassFromString(@"XGServer");
    GSDisplayServer *server = GSCurrentServer();
    if (!x11 || ![server isKindOfClass:x11])
        return -1;
    using ConnectionNumber = int (*)(void *);
    const auto connectionNumber = reinterpret_cast<ConnectionNumber>(dlsym(RTLD_DEFAULT, "XConnectionNumber"));
    void *display = [server serverDevice];
    return connectionNumber && display ? connectionNumber(display) : -1;
}

// Both only wake the loop, which then serves GNUstep. While serving is held,
// what the connection has to read waits for GNUstep's loop, and Qt's must not
// wake for it again and again meanwhile.
void watchGNUstep()
{
    s_watching = true;
    s_nextTimer = new QTimer;
    s_nextTimer->setSingleShot(true);
    s_nextTimer->setTimerType(Qt::PreciseTimer);
    const int connection = windowServerConnection();
    if (connection < 0)
        return;
    s_windowServer = new QSocketNotifier(connection, QSocketNotifier::Read);
    QObject::connect(s_windowServer, &QSocketNotifier::activated, [] {
        if (s_holds > 0)
            s_windowServer->setEnabled(false);
    });
}

void sendQueuedEvents()
{
    while (NSEvent *event = [NSApp nextEventMatchingMask:NSAnyEventMask
                                               untilDate:[NSDate distantPast]
                                                  inMode:NSDefaultRunLoopMode
                                                 dequeue:YES])
        [NSApp sendEvent:event];
}

// Asking for GNUstep's earliest timer fires those already due. The timer is
// set again only when that moment moves.
void wakeForNextTimer()
{
    NSDate *limit = [[NSRunLoop currentRunLoop] limitDateForMode:NSDefaultRunLoopMode];
    const double milliseconds = limit ? std::ceil([limit timeIntervalSinceNow] * 1000) : -1;
    if (milliseconds < 0 || milliseconds > INT_MAX) {
        s_nextTimer->stop();
        s_nextTimerDue = -1;
        return;
    }
    const int wait = qMax(1, int(milliseconds));
    const qint64 due = QDeadlineTimer(wait, Qt::PreciseTimer).deadline();
    if (s_nextTimer->isActive() && qAbs(due - s_nextTimerDue) <= 1)
        return;
    s_nextTimer->start(wait);
    s_nextTimerDue = due;
}

// A turn costs about ten microseconds. Before Qt's loop waits, GNUstep always
// gets one; as it wakes, only if a millisecond has passed since the last, so
// that a loop handling its events without waiting (processEvents() called
// again and again) gives GNUstep a thousand turns a second, not a million.
constexpr qint64 kShortestSpanNanoseconds = 1000 * 1000;
QElapsedTimer s_sinceServed;

void serve()
{
    if (s_holds > 0 || !NSApp)
        return;
    GNUstepEventLoops::holdServingGNUstep();
    NSAutoreleasePool *pool = [[NSAutoreleasePool alloc] init];
    if (!s_watching)
        watchGNUstep();
    sendQueuedEvents();
    wakeForNextTimer();
    [pool release];
    s_sinceServed.start();
    GNUstepEventLoops::releaseServingGNUstep();
}

void serveAsQtWakes()
{
    if (!s_sinceServed.isValid() || s_sinceServed.nsecsElapsed() >= kShortestSpanNanoseconds)
        serve();
}

void stopServing()
{
    delete s_windowServer;
    delete s_nextTimer;
    s_nextTimerDue = -1;
    s_sinceServed.invalidate();
    s_watching = false;
}

void connectToEventLoop()
{
    QAbstractEventDispatcher *dispatcher = QCoreApplication::eventDispatcher();
    if (!dispatcher)
        return;
    QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, dispatcher, serveAsQtWakes, Qt::DirectConnection);
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher, serve, Qt::DirectConnection);
    qAddPostRoutine(stopServing);
}

Q_COREAPP_STARTUP_FUNCTION(connectToEventLoop)

} // namespace

namespace GNUstepEventLoops {

void holdServingGNUstep() { ++s_holds; }

void releaseServingGNUstep()
{
    if (--s_holds == 0 && s_windowServer && !s_windowServer->isEnabled())
        s_windowServer->setEnabled(true);
}

} // namespace GNUstepEventLoops
