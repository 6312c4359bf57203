// CocoaActivity on the running platform: an activity open for the scope's
// life with the platform's option values and the reason, nested scopes each
// holding their own, and none left once they end.
#include "CocoaActivity.h"

#include "CocoaAutoReleasePool.h"
#include "NativeObjectsTest.h"
#include "PlatformDifferences.h"
#include "PlatformProbe.h"

#include <cstdint>
#include <ostream>
#include <vector>

using probe::ActivitySeen;

class ActivityTest : public NativeObjectsTest
{
protected:
    void SetUp() override
    {
        NativeObjectsTest::SetUp();
        // The answer is not used because the expectations are the same either way; the call is
        // made for the note it leaves in the test's output.
        platformDiffers(Difference::ActivitiesAreStandIns);
    }
};

// One row of the table: the options handed to CocoaActivity and the value the platform must then
// hold.
struct ActivityCase
{
    CocoaActivity::Options options;
    std::uint64_t platformValue; // Apple's NSActivityOptions
};

void PrintTo(const ActivityCase &c, std::ostream *os)
{
    *os << "options 0x" << std::hex << int(c.options) << " -> 0x" << c.platformValue;
}

class ActivityOptionsTest : public ActivityTest, public ::testing::WithParamInterface<ActivityCase>
{
};

// The inner block ends the activity before the last check. Within it the activity is declared
// after the pool, so it is destroyed first, while the pool is still there to take what ending it
// autoreleases.
TEST_P(ActivityOptionsTest, HoldsAnActivityWithThePlatformsValues)
{
    const ActivityCase &c = GetParam();
    {
        CocoaAutoReleasePool scope;
        CocoaActivity activity(c.options, QStringLiteral("Conformance"));
        EXPECT_TRUE(activity.isActive());
        EXPECT_EQ(probe::openActivities(),
                  (std::vector<ActivitySeen>{{c.platformValue, QStringLiteral("Conformance")}}));
    }
    EXPECT_EQ(probe::openActivities(), std::vector<ActivitySeen>());
}

// The second row is the first without bit 20, the one that keeps the system from idle sleep:
// 0x00FFFFFF becomes 0x00EFFFFF. The last row shows that options combine by OR, giving
// 0x10000FFFFFF. The ULL suffix is needed, as bit 40 does not fit a 32-bit int.
INSTANTIATE_TEST_SUITE_P(
    Table, ActivityOptionsTest,
    ::testing::Values(ActivityCase{CocoaActivity::UserInitiated, 0x00FFFFFFULL},
                      ActivityCase{CocoaActivity::UserInitiatedAllowingIdleSystemSleep, 0x00EFFFFFULL},
                      ActivityCase{CocoaActivity::Background, 0xFFULL},
                      ActivityCase{CocoaActivity::LatencyCritical, 0xFF00000000ULL},
                      ActivityCase{CocoaActivity::IdleDisplaySleepDisabled, 1ULL << 40},
                      ActivityCase{CocoaActivity::UserInitiated | CocoaActivity::IdleDisplaySleepDisabled,
                                   0x00FFFFFFULL | 1ULL << 40}));

// The reason is left out here, and the platform must still be given a text.
TEST_F(ActivityTest, EmptyReasonIsReplaced)
{
    CocoaAutoReleasePool scope;
    CocoaActivity activity(CocoaActivity::Background);
    EXPECT_EQ(probe::openActivities(), (std::vector<ActivitySeen>{{0xFF, QStringLiteral("Work in progress")}}));
}

TEST_F(ActivityTest, NestedScopesEndInTurn)
{
    CocoaAutoReleasePool scope;
    CocoaActivity outer(CocoaActivity::UserInitiated, QStringLiteral("Export"));
    {
        CocoaActivity inner(CocoaActivity::LatencyCritical, QStringLiteral("Encode"));
        EXPECT_EQ(probe::openActivities().size(), 2u);
    }
    // Ending the inner activity must leave the outer one with its own value and reason, not merely
    // leave a count of one.
    EXPECT_EQ(probe::openActivities(), (std::vector<ActivitySeen>{{0x00FFFFFF, QStringLiteral("Export")}}));
}

TEST_F(ActivityTest, WithoutOptionsHoldsNone)
{
    CocoaAutoReleasePool scope;
    // The braces matter: with parentheses this line would declare a function instead of an object.
    CocoaActivity activity{CocoaActivity::Options()};
    EXPECT_FALSE(activity.isActive());
    EXPECT_EQ(probe::openActivities(), std::vector<ActivitySeen>());
}
