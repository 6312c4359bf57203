/*
 * Checks that a CocoaAutoReleasePool scope takes the objects autoreleased within it and releases
 * them when it ends. The tests put strings into scopes and compare the simulation's live object
 * count, which includes the pools themselves, or read the order of calls from the journal. The
 * first tests stay on the main thread, where a scope also loads the application; the last two open
 * scopes on worker threads, where it must not.
 */
#include "CocoaAutoReleasePool.h"

#include "CocoaRuntime.h"
#include "CocoaText.h"
#include "SimulatedPlatformTest.h"

#include <thread>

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
    // Checked before the event loop's pool is drained, so the scope alone can have released the
    // string.
    EXPECT_EQ(CocoaSimulation::liveObjectCount(), 0) << "released by the scope, not by the event loop";

    // The ended scope takes nothing more: the event loop's pool does.
    autoreleasedString("after");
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
            // Two pools and two strings; the end of the inner scope takes one of each and leaves
            // 2.
            EXPECT_EQ(CocoaSimulation::liveObjectCount(), 4);
        }
        EXPECT_EQ(CocoaSimulation::liveObjectCount(), 2) << "the outer pool and its string";
    }
    EXPECT_EQ(CocoaSimulation::liveObjectCount(), 0);

    const auto opened = argumentsOf("-[NSAutoreleasePool init]");
    ASSERT_EQ(opened.size(), 2u);
    // The recorded arguments identify the pool, so the expected list is the opening order
    // reversed: the second pool opened is the first released.
    EXPECT_EQ(argumentsOf("-[NSAutoreleasePool release]"),
              (std::vector<std::vector<std::string>>{opened[1], opened[0]}));
}

TEST_F(AutoReleasePoolTest, EveryScopeLoadsTheApplicationThenOpensItsPoolAndReleasesItOnce)
{
    // The pool is the loop's whole body, so it is made and destroyed in each round.
    for (int scope = 0; scope < 2; ++scope)
        CocoaAutoReleasePool pool;
    const std::vector<std::string> oneScope = {"+[NSThread isMainThread]",     "NSApplicationLoad",
                                               "+[NSAutoreleasePool alloc]",   "-[NSAutoreleasePool init]",
                                               "-[NSAutoreleasePool release]", "-[NSAutoreleasePool dealloc]"};
    std::vector<std::string> twoScopes = oneScope;
    // The full sequence is expected twice: the second scope asks for the thread and loads the
    // application again.
    twoScopes.insert(twoScopes.end(), oneScope.begin(), oneScope.end());
    EXPECT_EQ(CocoaSimulation::journalNames(), twoScopes);
}

// AppKit may be initialised on the main thread only: a worker's scope, made
// before any application, opens its pool without loading it, and holds what
// the worker autoreleases until it ends.
TEST_F(AutoReleasePoolTest, AScopeOnAWorkerThreadOpensWithoutLoadingTheApplication)
{
    int heldInside = 0;
    std::thread worker([&heldInside] {
        CocoaAutoReleasePool scope;
        autoreleasedString("the worker's");
        // Counted on the worker while its scope is open, since after the join the pool is gone.
        // The join also makes the value readable by the main thread.
        heldInside = CocoaSimulation::liveObjectCount();
    });
    worker.join();
    EXPECT_EQ(heldInside, 2) << "the pool and the string";
    EXPECT_EQ(callsAmong({"+[NSThread isMainThread]", "NSApplicationLoad", "+[NSAutoreleasePool alloc]"}),
              (std::vector<std::string>{"+[NSThread isMainThread]", "+[NSAutoreleasePool alloc]"}));
    EXPECT_EQ(CocoaSimulation::liveObjectCount(), 0) << "released by the worker's scope";
}

// Workers' scopes at once, each nesting its own: every pool ends on its own
// thread with its own objects, while the main thread's scope stays open.
TEST_F(AutoReleasePoolTest, ScopesOnSeveralWorkersAtOnceKeepToTheirOwnThreads)
{
    const int workers = 4;
    // One int for each worker, so that the threads write to separate objects; the packed bits of a
    // vector of bool could not be written at the same time.
    std::vector<int> innerGoneOuterKept(workers, 0);
    {
        CocoaAutoReleasePool main;
        NSString *mainString = autoreleasedString("the main thread's");
        std::vector<std::thread> threads;
        for (int i = 0; i < workers; ++i) {
            threads.emplace_back([i, &innerGoneOuterKept] {
                CocoaAutoReleasePool outer;
                NSString *kept = autoreleasedString("outer");
                NSString *gone = nullptr;
                {
                    CocoaAutoReleasePool inner;
                    gone = autoreleasedString("inner");
                }
                // The inner string has to be gone, with a count of 0, while the outer one is still
                // held once by its pool.
                innerGoneOuterKept[std::size_t(i)]
                    = CocoaSimulation::retainCount(gone) == 0 && CocoaSimulation::retainCount(kept) == 1;
            });
        }
        // Joined inside the main scope, so that its pool stays open for as long as the workers
        // run.
        for (std::thread &thread : threads)
            thread.join();
        EXPECT_EQ(CocoaSimulation::retainCount(mainString), 1) << "no worker's pool took it";
    }
    EXPECT_EQ(innerGoneOuterKept, std::vector<int>(workers, 1));
    EXPECT_EQ(callsNamed("NSApplicationLoad"), 1) << "the main thread's scope alone";
}
