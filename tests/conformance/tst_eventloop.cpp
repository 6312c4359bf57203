// A Qt application's event loop, as the platform's: every event it handles
// has an autorelease pool around it, so a host calls the framework from a
// timer with no pool of its own. What an event autoreleases outside a scope
// of the host's is gone once the event is done; a host's scope still nests
// inside the event's pool, and a loop run inside an event leaves the
// enclosing event's objects alone.
#include "CocoaAutoReleasePool.h"
#include "CocoaFileDialog.h"
#include "CocoaString.h"
#include "CocoaUtils.h"

#include "NativeObjectsTest.h"
#include "NativeReading.h"
#include "PlatformDifferences.h"

#include <QtCore/QEventLoop>
#include <QtCore/QTimer>

#include <functional>

namespace {

// A native string in the innermost pool, as the platform hands many out.
NSString *autoreleasedString(const QString &text)
{
    return objc::autorelease(objc::bridge(CocoaString::toCFStringRef(text)));
}

// Runs `event` from a timer, once per turn of a loop of its own, `events`
// times, then ends the loop from one more event. False if the loop had to be
// stopped.
bool runEvents(int events, const std::function<void(int)> &event)
{
    QEventLoop loop;
    QTimer timer;
    int handled = 0;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (handled == events)
            loop.exit(0);
        else
            event(handled++);
    });
    QTimer::singleShot(60000, &loop, [&] { loop.exit(1); });
    timer.start(5);
    return loop.exec() == 0;
}

} // namespace

class EventLoopTest : public NativeObjectsTest
{
protected:
    void SetUp() override
    {
        NativeObjectsTest::SetUp();
        m_poolsAreTheBackends = platformDiffers(Difference::EventLoopPoolIsTheBackends);
    }

    bool m_poolsAreTheBackends = false;
};

TEST_F(EventLoopTest, EventsCallTheFrameworkWithNoPoolOfTheHost)
{
    std::vector<int> leftAtStart;
    const bool ended = runEvents(4, [&](int) {
        leftAtStart.push_back(nativeLiveObjectCount());
        CocoaFileDialog dialog(QString(), nullptr);
        EXPECT_EQ(stringsOf(dialog.allowdFileTypes(QStringLiteral("Images (*.png *.jpg)"))),
                  (QStringList{QStringLiteral("png"), QStringLiteral("jpg")}));
        EXPECT_FALSE(CocoaUtils::osxSystemInfo().isEmpty());
        const QString text = QStringLiteral("tick \u00e9");
        EXPECT_EQ(unitsOf(autoreleasedString(text)), text);
        EXPECT_GT(nativeLiveObjectCount(), 0) << "held by the event's pool until the event is done";
    });
    ASSERT_TRUE(ended);
    EXPECT_EQ(leftAtStart, (std::vector<int>{0, 0, 0, 0})) << "each event's objects went when it was done";
}

TEST_F(EventLoopTest, AHostsScopeNestsInsideTheEventsPool)
{
    std::vector<int> live;
    const bool ended = runEvents(2, [&](int event) {
        live.push_back(nativeLiveObjectCount());
        if (event > 0)
            return;
        NSString *outside = autoreleasedString(QStringLiteral("outside"));
        {
            CocoaAutoReleasePool scope;
            const int opened = nativeLiveObjectCount();
            autoreleasedString(QStringLiteral("inside"));
            live.push_back(nativeLiveObjectCount() - opened);
        }
        live.push_back(nativeLiveObjectCount());
        EXPECT_EQ(unitsOf(outside), QStringLiteral("outside")) << "the scope's end leaves the event's pool alone";
    });
    ASSERT_TRUE(ended);
    EXPECT_EQ(live, (std::vector<int>{0, 1, 1, 0}));
}

TEST_F(EventLoopTest, ALoopInsideAnEventLeavesTheEnclosingEventsObjects)
{
    std::vector<int> live;
    const bool ended = runEvents(2, [&](int event) {
        live.push_back(nativeLiveObjectCount());
        if (event > 0)
            return;
        NSString *enclosing = autoreleasedString(QStringLiteral("enclosing"));
        const bool nestedEnded = runEvents(3, [&](int) {
            live.push_back(nativeLiveObjectCount());
            autoreleasedString(QStringLiteral("nested"));
        });
        EXPECT_TRUE(nestedEnded);
        EXPECT_EQ(unitsOf(enclosing), QStringLiteral("enclosing"));
    });
    ASSERT_TRUE(ended);
    // Each nested event's string goes with its event; the enclosing event's
    // stays until that event is done.
    EXPECT_EQ(live, (std::vector<int>{0, 1, 1, 1, 0}));
}

// A host may keep a scope open from one event to a later one, made on the
// heap: the loop leaves it to the host, and once the host has ended it, each
// event's objects again go when that event is done.
TEST_F(EventLoopTest, AHostsScopeKeptAcrossEventsEndsWhenTheHostEndsIt)
{
    if (!m_poolsAreTheBackends)
        GTEST_SKIP() << "the platform's own loop ends every pool above its own when it next waits";
    CocoaAutoReleasePool *kept = nullptr;
    int scope = 0; // the scope's own pool, where the backend counts it
    std::vector<int> live;
    const bool ended = runEvents(3, [&](int event) {
        live.push_back(nativeLiveObjectCount());
        if (event == 0) {
            kept = new CocoaAutoReleasePool;
            scope = nativeLiveObjectCount();
            autoreleasedString(QStringLiteral("kept"));
        } else if (event == 1) {
            if (live.back() == scope + 1) // else the loop ended it under the host, and ending it again would crash
                delete kept;
            kept = nullptr;
            autoreleasedString(QStringLiteral("this event's"));
        }
    });
    delete kept;
    ASSERT_TRUE(ended);
    EXPECT_EQ(live, (std::vector<int>{0, scope + 1, 0}))
        << "kept until the host ended it; then the event's own went with it";
}
