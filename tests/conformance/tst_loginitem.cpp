// The application as a login item on the running platform, built twice:
// outside an application bundle, where nothing is asked of the platform, and
// inside one where the suite can act as the user and the platform would
// (GNUstep's stand-in, the simulation), for the status after each change and
// the code of each refusal.
#include "CocoaLoginItem.h"

#include "NativeObjectsTest.h"
#include "PlatformDifferences.h"
#include "PlatformProbe.h"

#include <ostream>

class LoginItemTest : public NativeObjectsTest
{
protected:
    void SetUp() override
    {
        NativeObjectsTest::SetUp();
        bundled = probe::runsInApplicationBundle();
        if (!bundled)
            return;
        platformDiffers(Difference::LoginItemIsAStandIn);
        platformDiffers(Difference::LoginItemIsSimulated);
        probe::setLoginItemStatus(0);
        probe::refuseLoginItemRegistrations(0);
        probe::requireLoginItemApproval(false);
    }

    bool bundled = false;
};

TEST_F(LoginItemTest, OutsideAnApplicationNothingIsAsked)
{
    if (bundled)
        GTEST_SKIP() << "the program runs from an application bundle";
    platformDiffers(Difference::TestProgramIsNoApplication);
    int error = 0;
    EXPECT_EQ(CocoaLoginItem::status(), CocoaLoginItem::Unavailable);
    EXPECT_FALSE(CocoaLoginItem::setEnabled(true, &error));
    EXPECT_EQ(error, CocoaLoginItem::UnavailableError);
    EXPECT_FALSE(CocoaLoginItem::setEnabled(false, &error));
    EXPECT_EQ(error, CocoaLoginItem::UnavailableError);
    EXPECT_FALSE(CocoaLoginItem::openSystemSettings());
}

// Where the item stands, what the application asks, what the platform
// answers and where the item stands after.
struct ChangeCase
{
    const char *name;
    int statusBefore; // SMAppServiceStatus; 2: switched off by the user
    int refusal;
    bool approvalRequired;
    bool enable;
    bool changed;
    int error;
    CocoaLoginItem::Status statusAfter;
};

void PrintTo(const ChangeCase &c, std::ostream *os) { *os << c.name; }

class LoginItemChanges : public LoginItemTest, public ::testing::WithParamInterface<ChangeCase>
{
};

TEST_P(LoginItemChanges, AnswerAsThePlatformDoes)
{
    if (!bundled)
        GTEST_SKIP() << "only an application bundle is a login item";
    const ChangeCase &c = GetParam();
    probe::setLoginItemStatus(c.statusBefore);
    probe::refuseLoginItemRegistrations(c.refusal);
    probe::requireLoginItemApproval(c.approvalRequired);
    int error = -2;

    EXPECT_EQ(CocoaLoginItem::setEnabled(c.enable, &error), c.changed);
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(CocoaLoginItem::status(), c.statusAfter);
}

using S = CocoaLoginItem::Status;
INSTANTIATE_TEST_SUITE_P(
    Table, LoginItemChanges,
    ::testing::Values(
        ChangeCase{"Enable", 0, 0, false, true, true, CocoaLoginItem::NoError, S::Enabled},
        ChangeCase{"EnableAwaitingApproval", 0, 0, true, true, true, CocoaLoginItem::NoError, S::RequiresApproval},
        ChangeCase{"EnableTwice", 1, 0, false, true, false, CocoaLoginItem::AlreadyRegisteredError, S::Enabled},
        ChangeCase{"EnableSwitchedOffByTheUser", 2, 0, false, true, false, CocoaLoginItem::LaunchDeniedByUserError,
                   S::RequiresApproval},
        ChangeCase{"EnableWithASignatureThatDoesNotQualify", 0, CocoaLoginItem::InvalidSignatureError, false, true,
                   false, CocoaLoginItem::InvalidSignatureError, S::NotRegistered},
        ChangeCase{"Disable", 1, 0, false, false, true, CocoaLoginItem::NoError, S::NotRegistered},
        ChangeCase{"DisableNotRegistered", 0, 0, false, false, false, 6, S::NotRegistered}),
    [](const ::testing::TestParamInfo<ChangeCase> &info) { return info.param.name; });

// As the user in System Settings: switched off, then on again.
TEST_F(LoginItemTest, TheUsersChoiceIsRead)
{
    if (!bundled)
        GTEST_SKIP() << "only an application bundle is a login item";
    ASSERT_TRUE(CocoaLoginItem::setEnabled(true));
    probe::switchOffLoginItem();
    EXPECT_EQ(CocoaLoginItem::status(), CocoaLoginItem::RequiresApproval);
    const int openings = probe::loginItemSettingsOpenings();
    EXPECT_TRUE(CocoaLoginItem::openSystemSettings());
    EXPECT_EQ(probe::loginItemSettingsOpenings(), openings + 1);
    probe::approveLoginItem();
    EXPECT_EQ(CocoaLoginItem::status(), CocoaLoginItem::Enabled);
    EXPECT_TRUE(CocoaLoginItem::setEnabled(false));
}
