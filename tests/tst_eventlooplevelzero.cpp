// Events that a host handles with its own processEvents() outside any exec():
// no pool of the framework's opens around them, so what they autorelease is
// held where the host's own code at that point would hold it, and no pool of
// ours outlives the call.
#include "CocoaRuntime.h"
#include "CocoaText.h"
#include "SimulatedPlatformTest.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>
#include <QtCore/QThread>
#include <QtCore/QTimer>

class EventLoopLevelZeroTest : public SimulatedPlatformTest
{
};

TEST_F(EventLoopLevelZeroTest, WaitingProcessEventsOutsideALoopOpensNoPool)
{
    ASSERT_EQ(QThread::currentThread()->loopLevel(), 0);
    bool handled = false;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&handled] {
        objc::NSString_stringWithCString_encoding("in an event", 4); // autoreleased, UTF-8
        handled = true;
    });
    timer.start(0); // a timer, not a posted event: the dispatcher waits for it
    while (!handled)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_EQ(CocoaSimulation::liveObjectCount(), 1);
    CocoaSimulation::drainEventLoopPool();
    EXPECT_EQ(CocoaSimulation::liveObjectCount(), 0) << "held by the platform's own pool, not by one of ours";
}
