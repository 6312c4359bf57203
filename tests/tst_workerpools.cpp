// Scopes a worker thread opens and ends while the GUI thread's event loop
// runs, as a host's own threads (or the platform's) do: each thread's pools
// keep to that thread, and the loop's pools around its events go on as
// before. Run under ThreadSanitizer, the two threads share nothing unlocked.
#include "CocoaAutoReleasePool.h"

#include "CocoaText.h"
#include "SimulatedPlatformTest.h"

#include <QtCore/QEventLoop>
#include <QtCore/QTimer>

#include <atomic>
#include <thread>

namespace {

const NSStringEncoding kUTF8 = 4;

NSString *autoreleasedString(const char *text) { return objc::NSString_stringWithCString_encoding(text, kUTF8); }

} // namespace

class WorkerPoolsTest : public SimulatedPlatformTest
{
};

TEST_F(WorkerPoolsTest, AWorkersScopesEndWhileTheEventLoopRuns)
{
    std::atomic<bool> stop{false};
    std::atomic<int> workerScopes{0};
    std::thread worker([&] {
        while (!stop) {
            CocoaAutoReleasePool scope;
            autoreleasedString("the worker's");
            ++workerScopes;
        }
    });
    QEventLoop loop;
    QTimer timer;
    int events = 0;
    // The last event autoreleases nothing: the pool around it outlives the loop.
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (events >= 20 && workerScopes > 0) {
            loop.exit(0);
            return;
        }
        autoreleasedString("the event's"); // into the pool the loop opened for it
        ++events;
    });
    QTimer::singleShot(60000, &loop, [&] { loop.exit(1); });
    timer.start(1);
    const int result = loop.exec();
    stop = true;
    worker.join();
    EXPECT_EQ(result, 0) << "the loop had to be stopped";
    EXPECT_EQ(callsNamed("NSApplicationLoad"), 0) << "no scope on the main thread";
}
