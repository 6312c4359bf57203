// CocoaActivity over the simulated platform: the options as the platform's
// values, the reason, the activity held for the scope's life, and a platform
// that begins none.
#include "CocoaActivity.h"

#include "CocoaActivities.h"
#include "CocoaAutoReleasePool.h"
#include "CocoaRuntime.h"
#include "SimulatedPlatformTest.h"

#include <cstdint>
#include <memory>
#include <ostream>

using CocoaSimulation::ProcessActivity;

namespace {

// What the framework puts in place of a missing or empty reason; the platform takes none without
// one.
const std::u16string kDefaultReason = u"Work in progress";

} // namespace

struct OptionsCase
{
    CocoaActivity::Options options;
    std::uint64_t platformValue; // Apple's NSActivityOptions
};

// GoogleTest finds this by the argument's namespace, so it has to stay in the same one as
// OptionsCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const OptionsCase &c, std::ostream *os)
{
    *os << "options 0x" << std::hex << int(c.options) << " -> 0x" << c.platformValue;
}

class ActivityOptions : public SimulatedPlatformTest, public ::testing::WithParamInterface<OptionsCase>
{
};

// The open activities are read while the scope lives, so an exact match of the list shows one
// activity begun, with these options and this reason, and not yet ended.
TEST_P(ActivityOptions, ReachThePlatformAsItsValues)
{
    const OptionsCase &c = GetParam();
    CocoaActivity activity(c.options, QStringLiteral("Exporting"));
    EXPECT_TRUE(activity.isActive());
    EXPECT_EQ(CocoaSimulation::openActivities(), (std::vector<ProcessActivity>{{c.platformValue, u"Exporting"}}));
}

// Combined options are the bitwise or of their values. Allowing idle system sleep takes bit 20 out
// of 0x00FFFFFF, leaving 0x00EFFFFF; Background's 0xFF lies wholly within that and adds nothing.
// The last row sets all five low bits, so UserInitiated brings bit 20 back.
INSTANTIATE_TEST_SUITE_P(
    Table, ActivityOptions,
    ::testing::Values(OptionsCase{CocoaActivity::UserInitiated, 0x00FFFFFFULL},
                      OptionsCase{CocoaActivity::UserInitiatedAllowingIdleSystemSleep, 0x00EFFFFFULL},
                      OptionsCase{CocoaActivity::Background, 0x000000FFULL},
                      OptionsCase{CocoaActivity::LatencyCritical, 0xFF00000000ULL},
                      OptionsCase{CocoaActivity::IdleDisplaySleepDisabled, 1ULL << 40},
                      OptionsCase{CocoaActivity::UserInitiated | CocoaActivity::IdleDisplaySleepDisabled,
                                  0x00FFFFFFULL | 1ULL << 40},
                      OptionsCase{CocoaActivity::UserInitiatedAllowingIdleSystemSleep | CocoaActivity::LatencyCritical,
                                  0xFF00EFFFFFULL},
                      OptionsCase{CocoaActivity::Background | CocoaActivity::UserInitiatedAllowingIdleSystemSleep,
                                  0x00EFFFFFULL},
                      OptionsCase{CocoaActivity::Options(0x1f), 0xFF00FFFFFFULL | 1ULL << 40}));

class Activity : public SimulatedPlatformTest
{
};

// The whole journal must be empty, which is stricter than no open activity: a call of any other
// kind would fail it too.
TEST_F(Activity, WithoutOptionsAsksNothing)
{
    CocoaActivity activity(CocoaActivity::Options(), QStringLiteral("Nothing"));
    EXPECT_FALSE(activity.isActive());
    EXPECT_TRUE(CocoaSimulation::journal().empty());
}

// 0x20 is the first bit above the 0x1f of the table. It must be dropped rather than passed on,
// which leaves no options and so no activity.
TEST_F(Activity, OptionsOutsideTheEnumAreIgnored)
{
    CocoaActivity activity(CocoaActivity::Options(0x20), QStringLiteral("Unknown"));
    EXPECT_FALSE(activity.isActive());
    EXPECT_TRUE(CocoaSimulation::openActivities().empty());
}

// Covers both ways to give no reason: the default argument and an empty string. Both scopes are
// alive at the check, so the list holds two equal entries.
TEST_F(Activity, EmptyReasonIsReplaced)
{
    CocoaActivity unnamed(CocoaActivity::Background);
    CocoaActivity empty(CocoaActivity::Background, QStringLiteral(""));
    EXPECT_EQ(CocoaSimulation::openActivities(),
              (std::vector<ProcessActivity>{{0xFF, kDefaultReason}, {0xFF, kDefaultReason}}));
}

TEST_F(Activity, ReasonKeepsItsText)
{
    // The memo sign takes two UTF-16 units and the u-umlaut lies outside ASCII, so a conversion
    // through a narrower encoding or one that splits pairs would show.
    const QString reason = QString::fromUtf16(u"Export \U0001F4DD nach M\u00fcnchen");
    CocoaActivity activity(CocoaActivity::UserInitiated, reason);
    // Stops the test here if the list is empty, since the next line indexes it.
    ASSERT_EQ(CocoaSimulation::openActivities().size(), 1u);
    EXPECT_EQ(CocoaSimulation::openActivities()[0].reason, reason.toStdU16String());
}

TEST_F(Activity, EndsWithTheScope)
{
    {
        CocoaActivity activity(CocoaActivity::UserInitiated, QStringLiteral("Saving"));
        EXPECT_EQ(CocoaSimulation::openActivities().size(), 1u);
    }
    EXPECT_TRUE(CocoaSimulation::openActivities().empty());
    EXPECT_EQ(callsNamed("-[NSProcessInfo endActivity:]"), 1);
}

// The platform's token is not the scope's to keep unless it takes a reference. The pool ends
// before the activity does, so a token held only by the pool would be gone by the checks.
TEST_F(Activity, OutlivesThePoolItWasMadeIn)
{
    std::unique_ptr<CocoaActivity> activity;
    {
        CocoaAutoReleasePool pool;
        activity = std::make_unique<CocoaActivity>(CocoaActivity::LatencyCritical, QStringLiteral("Playing"));
    }
    // Also lets go of what was autoreleased outside the pool, so the one object still alive is
    // held by the scope itself.
    CocoaSimulation::drainEventLoopPool();
    EXPECT_TRUE(activity->isActive());
    EXPECT_EQ(CocoaSimulation::liveObjectCount(), 1) << "the scope holds the token";
    activity.reset();
    EXPECT_TRUE(CocoaSimulation::openActivities().empty());
}

// Ending the inner scope must end its own token alone, leaving the outer entry as it was.
TEST_F(Activity, NestedScopesEachHoldTheirOwn)
{
    CocoaActivity outer(CocoaActivity::UserInitiated, QStringLiteral("Export"));
    {
        CocoaActivity inner(CocoaActivity::LatencyCritical, QStringLiteral("Encode"));
        EXPECT_EQ(CocoaSimulation::openActivities(),
                  (std::vector<ProcessActivity>{{0x00FFFFFF, u"Export"}, {0xFF00000000, u"Encode"}}));
    }
    EXPECT_EQ(CocoaSimulation::openActivities(), (std::vector<ProcessActivity>{{0x00FFFFFF, u"Export"}}));
}

// One begin call shows that the platform was asked and gave nothing back; the scope must then send
// no end for a token it never got.
TEST_F(Activity, RefusedByThePlatformHoldsNone)
{
    CocoaSimulation::setActivitiesRefused(true);
    {
        CocoaActivity activity(CocoaActivity::UserInitiated, QStringLiteral("Saving"));
        EXPECT_FALSE(activity.isActive());
    }
    EXPECT_EQ(callsNamed("-[NSProcessInfo beginActivityWithOptions:reason:]"), 1);
    EXPECT_EQ(callsNamed("-[NSProcessInfo endActivity:]"), 0) << "nothing to end";
}

// Tests the simulation rather than CocoaActivity: a refusal left standing after a reset would
// spoil the tests that follow.
TEST_F(Activity, RefusalEndsWithReset)
{
    CocoaSimulation::setActivitiesRefused(true);
    resetPlatform();
    CocoaActivity activity(CocoaActivity::UserInitiated, QStringLiteral("Saving"));
    EXPECT_TRUE(activity.isActive());
}

TEST_F(Activity, CallsInTheirOrder)
{
    {
        CocoaActivity activity(CocoaActivity::Background, QStringLiteral("Index"));
    }
    // The object numbers are part of the compared text, so this also pins that the end goes to the
    // same process info as the begin, with the token that the begin gave.
    EXPECT_EQ(callsAmong({"-[NSProcessInfo beginActivityWithOptions:reason:]", "-[NSProcessInfo endActivity:]"}),
              (std::vector<std::string>{
                  "-[NSProcessInfo beginActivityWithOptions:reason:] NSProcessInfo#2 0xff NSString#1 \"Index\"",
                  "-[NSProcessInfo endActivity:] NSProcessInfo#2 NSActivity#3"}));
}

// The simulated process info is as strict as the platform: what would raise
// there is a recorded fault. Each case clears the fault it provoked.
class ActivityPlatform : public SimulatedPlatformTest
{
protected:
    // The faults are copied before the reset clears them, and clearing them lets TearDown's check
    // for none pass. Call it last, as the reset also discards the state that other checks would
    // read.
    static std::vector<std::string> takeFaults()
    {
        const std::vector<std::string> faults = CocoaSimulation::faults();
        resetPlatform();
        return faults;
    }
};

TEST_F(ActivityPlatform, EndingAnActivityTwiceIsAFault)
{
    NSProcessInfo *processInfo = objc::NSProcessInfo_processInfo();
    CFStringRef reason = CocoaSimulation::createString(u"Index");
    NSObject *token = objc::beginActivityWithOptions_reason(processInfo, 0xFF, objc::bridge(reason));
    CFRelease(reason);
    objc::endActivity(processInfo, token);
    // The first end must leave no fault, so that the one found below can only come from the
    // second.
    EXPECT_TRUE(CocoaSimulation::faults().empty());
    objc::endActivity(processInfo, token);
    EXPECT_EQ(takeFaults(), (std::vector<std::string>{"-[NSProcessInfo endActivity:] of no open activity"}));
}

TEST_F(ActivityPlatform, BeginningWithoutAReasonIsAFault)
{
    EXPECT_EQ(objc::beginActivityWithOptions_reason(objc::NSProcessInfo_processInfo(), 0xFF, nullptr), nullptr);
    // Has to come before takeFaults, whose reset would empty the list and make this check pass
    // regardless.
    EXPECT_TRUE(CocoaSimulation::openActivities().empty());
    EXPECT_EQ(takeFaults(),
              (std::vector<std::string>{"-[NSProcessInfo beginActivityWithOptions:reason:] without a reason"}));
}
