/*
 * Checks that a CocoaAutoReleasePool object owns a native pool for exactly its C++ scope, by
 * counting live simulated objects and reading the journal. Autoreleased strings land in the
 * innermost open pool and go with it; with no scope open they wait for the event loop's pool.
 */
#include "CocoaAutoReleasePool.h"

#include "CocoaRuntime.h"
#include "CocoaText.h"
#include "SimulatedPlatformTest.h"

namespace {

const NSStringEncoding kUTF8 = 4;

// A string the platform hands out autoreleased, into the innermost pool.
NSString *autoreleasedString(const char *text) { return objc::NSString_stringWithCString_encoding(text, kUTF8); }

} // namespace

class AutoReleasePoolTest : public SimulatedPlatformTest
{
};

TEST_F(AutoReleasePoolTest, AutoreleasedObjectLivesUntilTheScopeEnds)
{
    {
        CocoaAutoReleasePool scope;
        ASSERT_NE(autoreleasedString("inside"), nullptr);
        EXPECT_EQ(CocoaSimulation::liveObjectCount(), 2) << "the pool and the string";
    }
    EXPECT_EQ(CocoaSimulation::liveObjectCount(), 0) << "released by the scope, not by the event loop";

    // The ended scope takes nothing more: the event loop's pool does.
    autoreleasedString("after");
    // Only the string is alive here; had the ended scope still been the current pool, the count
    // would not fall to 0 through the event loop's drain.
    EXPECT_EQ(CocoaSimulation::liveObjectCount(), 1);
    CocoaSimulation::drainEventLoopPool();
    EXPECT_EQ(CocoaSimulation::liveObjectCount(), 0);
}

TEST_F(AutoReleasePoolTest, NestedScopesEndInnerFirst)
{
    {
        CocoaAutoReleasePool outer;
        autoreleasedString("outer");
        {
            CocoaAutoReleasePool inner;
            autoreleasedString("inner");
            // Two pools and one string in each.
            EXPECT_EQ(CocoaSimulation::liveObjectCount(), 4);
        }
        EXPECT_EQ(CocoaSimulation::liveObjectCount(), 2) << "the outer pool and its string";
    }
    EXPECT_EQ(CocoaSimulation::liveObjectCount(), 0);

    const auto opened = argumentsOf("-[NSAutoreleasePool init]");
    ASSERT_EQ(opened.size(), 2u);
    // Each entry carries the identity of its pool, so the second one opened must be the first one
    // released.
    EXPECT_EQ(argumentsOf("-[NSAutoreleasePool release]"),
              (std::vector<std::vector<std::string>>{opened[1], opened[0]}));
}

TEST_F(AutoReleasePoolTest, EveryScopeLoadsTheApplicationThenOpensItsPoolAndReleasesItOnce)
{
    // The loop body is the scope: a pool is built and destroyed in each round.
    for (int scope = 0; scope < 2; ++scope)
        CocoaAutoReleasePool pool;
    const std::vector<std::string> oneScope
        = {"NSApplicationLoad", "+[NSAutoreleasePool alloc]", "-[NSAutoreleasePool init]",
           "-[NSAutoreleasePool release]", "-[NSAutoreleasePool dealloc]"};
    std::vector<std::string> twoScopes = oneScope;
    twoScopes.insert(twoScopes.end(), oneScope.begin(), oneScope.end());
    EXPECT_EQ(CocoaSimulation::journalNames(), twoScopes);
}
