// The host's autorelease scope: what the platform autoreleases inside it is
// released when it ends, inner scopes first.
#include "CocoaAutoReleasePool.h"

#include "NativeObjectsTest.h"
#include "NativeReading.h"

#include <thread>

namespace {

const NSStringEncoding kUTF8 = 4;

// A string the platform hands out autoreleased, into the innermost pool.
NSString *autoreleasedString(const char *text) { return objc::NSString_stringWithCString_encoding(text, kUTF8); }

} // namespace

class AutoReleasePoolTest : public NativeObjectsTest
{
};

TEST_F(AutoReleasePoolTest, AutoreleasedObjectLivesUntilTheScopeEnds)
{
    {
        CocoaAutoReleasePool scope;
        const int before = nativeLiveObjectCount();
        NSString *string = autoreleasedString("inside");
        ASSERT_NE(string, nullptr);
        EXPECT_EQ(nativeLiveObjectCount(), before + 1) << "kept by the scope, past the event loop's turn";
        EXPECT_EQ(unitsOf(string), QStringLiteral("inside"));
    }
    EXPECT_EQ(nativeLiveObjectCount(), 0);
}

TEST_F(AutoReleasePoolTest, NestedScopesEndInnerFirst)
{
    {
        CocoaAutoReleasePool outer;
        const int outerBefore = nativeLiveObjectCount();
        NSString *kept = autoreleasedString("outer");
        {
            CocoaAutoReleasePool inner;
            const int innerBefore = nativeLiveObjectCount();
            autoreleasedString("inner");
            EXPECT_EQ(nativeLiveObjectCount(), innerBefore + 1);
        }
        EXPECT_EQ(nativeLiveObjectCount(), outerBefore + 1) << "only the outer scope's string is left";
        EXPECT_EQ(unitsOf(kept), QStringLiteral("outer"));
    }
    EXPECT_EQ(nativeLiveObjectCount(), 0);
}

// A scope gives each object only its deferred release.
TEST_F(AutoReleasePoolTest, AnObjectRetainedInsideOutlivesTheScope)
{
    NSString *retained = nullptr;
    for (int scope = 0; scope < 2; ++scope) {
        CocoaAutoReleasePool pool;
        retained = objc::retain(autoreleasedString("retained"));
        if (scope == 0)
            objc::release(retained);
    }
    EXPECT_EQ(nativeLiveObjectCount(), 1);
    EXPECT_EQ(unitsOf(retained), QStringLiteral("retained"));
    objc::release(retained);
    EXPECT_EQ(nativeLiveObjectCount(), 0);
}

// A worker's scope is a pool of the worker's own: what the worker
// autoreleases goes when that scope ends, off the main thread, where the
// application environment is not touched.
TEST_F(AutoReleasePoolTest, AScopeOnAWorkerThreadHoldsWhatTheWorkerAutoreleases)
{
    QString readInside;
    std::thread worker([&readInside] {
        CocoaAutoReleasePool scope;
        readInside = unitsOf(autoreleasedString("the worker's"));
    });
    worker.join();
    EXPECT_EQ(readInside, QStringLiteral("the worker's"));
    EXPECT_EQ(nativeLiveObjectCount(), 0);
}
