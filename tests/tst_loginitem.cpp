// CocoaLoginItem over the simulated platform: the status as the platform
// gives it, what enabling and disabling answer from each status (refusals
// with the platform's codes), approval in System Settings, and where the
// service is unavailable.
#include "CocoaLoginItem.h"

#include "SimulatedPlatformTest.h"

#include <ostream>

// Puts CocoaLoginItem's static calls through tables of starting states and compares each answer
// with the expected one. A test first sets the simulated platform's status, refusals, approval or
// bundle, then calls setEnabled() or status(), and afterwards reads the outcome from
// CocoaLoginItem and from the simulation's own counters and journal. That order matters, because
// the calls answer from whatever state the simulation holds at that moment. Where journal entries
// are counted, the journal is cleared after the setup, so that the counts cover the calls under
// test alone.
class LoginItemTest : public SimulatedPlatformTest
{
protected:
    // Counts every journal entry whose name contains the class name, whichever method was called,
    // so a mere lookup of the service counts as much as a registration. The count runs from the
    // last clearJournal().
    static int serviceCalls()
    {
        int calls = 0;
        for (const std::string &name : CocoaSimulation::journalNames())
            calls += name.find("SMAppService") != std::string::npos ? 1 : 0;
        return calls;
    }
};

struct StatusCase
{
    // Held as the raw number and not as an enumerator, so that a row can also give a status
    // CocoaLoginItem has no name for, such as 42.
    NSInteger platformStatus; // SMAppServiceStatus
    CocoaLoginItem::Status status;
};

void PrintTo(const StatusCase &c, std::ostream *os) { *os << "status " << c.platformStatus; }

class LoginItemStatus : public LoginItemTest, public ::testing::WithParamInterface<StatusCase>
{
};

TEST_P(LoginItemStatus, IsThePlatformsOwn)
{
    CocoaSimulation::presetLoginItemStatus(GetParam().platformStatus);
    EXPECT_EQ(CocoaLoginItem::status(), GetParam().status);
}

// Statuses 0 to 3 each have their own answer. The row with 42 shows that an unknown number becomes
// NotFound and is not passed through as an invalid Status.
INSTANTIATE_TEST_SUITE_P(Statuses, LoginItemStatus,
                         ::testing::Values(StatusCase{0, CocoaLoginItem::NotRegistered},
                                           StatusCase{1, CocoaLoginItem::Enabled},
                                           StatusCase{2, CocoaLoginItem::RequiresApproval},
                                           StatusCase{3, CocoaLoginItem::NotFound},
                                           StatusCase{42, CocoaLoginItem::NotFound}));

// Where the application stands, what it asks, and what the platform answers.
struct ChangeCase
{
    // Also becomes the suffix of the test's name, so it must be unique in the table and hold
    // nothing but letters and digits.
    const char *name;
    NSInteger statusBefore; // 2: switched off by the user
    // 0 where nothing is refused. With 3, enabling from status 0 answers InvalidSignatureError and
    // the status stays NotRegistered.
    NSInteger refusal; // every registration fails with it
    bool approvalRequired;
    bool enable;
    bool changed;
    // An int, as setEnabled() writes it, so a row can expect a code by its bare number, as
    // DisableNotRegistered does with 6.
    int error;
    CocoaLoginItem::Status statusAfter;
};

void PrintTo(const ChangeCase &c, std::ostream *os) { *os << c.name; }

class LoginItemChanges : public LoginItemTest, public ::testing::WithParamInterface<ChangeCase>
{
};

TEST_P(LoginItemChanges, AnswerAsThePlatformDoes)
{
    const ChangeCase &c = GetParam();
    CocoaSimulation::presetLoginItemStatus(c.statusBefore);
    CocoaSimulation::setLoginItemRegistrationRefused(c.refusal);
    CocoaSimulation::setLoginItemApprovalRequired(c.approvalRequired);
    // Starts at 99 to show that setEnabled() writes the error on success too: the rows that
    // succeed expect NoError and would fail if the variable were left alone.
    int error = 99;

    EXPECT_EQ(CocoaLoginItem::setEnabled(c.enable, &error), c.changed);

    EXPECT_EQ(error, c.error);
    EXPECT_EQ(CocoaLoginItem::status(), c.statusAfter);
    // The event loop's pool is not drained before this count, so an error object left autoreleased
    // there would still be live and fail the row.
    EXPECT_EQ(CocoaSimulation::liveObjectCount(), 0) << "the platform's error goes with the call's pool";
}

using S = CocoaLoginItem::Status;
// A true answer means that the request was taken, not that the item is on: EnableAwaitingApproval
// starts at 0, answers true with NoError, and ends in RequiresApproval. From status 2 the
// directions differ: enabling is denied and leaves the status alone, while disabling succeeds and
// ends in NotRegistered.
INSTANTIATE_TEST_SUITE_P(
    Table, LoginItemChanges,
    ::testing::Values(
        ChangeCase{"Enable", 0, 0, false, true, true, CocoaLoginItem::NoError, S::Enabled},
        ChangeCase{"EnableAwaitingApproval", 0, 0, true, true, true, CocoaLoginItem::NoError, S::RequiresApproval},
        ChangeCase{"EnableNotFound", 3, 0, false, true, true, CocoaLoginItem::NoError, S::Enabled},
        ChangeCase{"EnableTwice", 1, 0, false, true, false, CocoaLoginItem::AlreadyRegisteredError, S::Enabled},
        ChangeCase{"EnableSwitchedOffByTheUser", 2, 0, false, true, false, CocoaLoginItem::LaunchDeniedByUserError,
                   S::RequiresApproval},
        ChangeCase{"EnableWithASignatureThatDoesNotQualify", 0, 3, false, true, false,
                   CocoaLoginItem::InvalidSignatureError, S::NotRegistered},
        ChangeCase{"Disable", 1, 0, false, false, true, CocoaLoginItem::NoError, S::NotRegistered},
        ChangeCase{"DisableSwitchedOff", 2, 0, false, false, true, CocoaLoginItem::NoError, S::NotRegistered},
        ChangeCase{"DisableNotRegistered", 0, 0, false, false, false, 6, S::NotRegistered},
        // A refusal of registrations leaves unregistering alone.
        ChangeCase{"DisableWhileRegistrationsAreRefused", 1, 3, false, false, true, CocoaLoginItem::NoError,
                   S::NotRegistered}),
    [](const ::testing::TestParamInfo<ChangeCase> &info) { return info.param.name; });

TEST_F(LoginItemTest, TheErrorIsOptional)
{
    // Without an error pointer both outcomes must still work: the first call registers, the second
    // is refused because the item is registered already, and the status stays Enabled.
    EXPECT_TRUE(CocoaLoginItem::setEnabled(true));
    EXPECT_FALSE(CocoaLoginItem::setEnabled(true));
    EXPECT_EQ(CocoaLoginItem::status(), CocoaLoginItem::Enabled);
}

// The user switches the item off and on again in System Settings.
TEST_F(LoginItemTest, TheUsersChoiceInSystemSettingsIsRead)
{
    // An ASSERT, because the user can only switch off an item that was registered; the rest of the
    // test means nothing without it.
    ASSERT_TRUE(CocoaLoginItem::setEnabled(true));
    CocoaSimulation::revokeLoginItem();
    EXPECT_EQ(CocoaLoginItem::status(), CocoaLoginItem::RequiresApproval);
    int error = 0;
    // The application cannot overrule the user: asking again is denied, and only the approval
    // further down brings the item back.
    EXPECT_FALSE(CocoaLoginItem::setEnabled(true, &error));
    EXPECT_EQ(error, CocoaLoginItem::LaunchDeniedByUserError);

    EXPECT_TRUE(CocoaLoginItem::openSystemSettings());
    EXPECT_EQ(CocoaSimulation::loginItemSettingsOpenings(), 1);
    // Opening System Settings changes no status by itself; the simulation plays the user's part
    // here.
    CocoaSimulation::approveLoginItem();
    EXPECT_EQ(CocoaLoginItem::status(), CocoaLoginItem::Enabled);
}

struct UnavailableCase
{
    const char *name;
    bool serviceAvailable;
    std::u16string bundlePath;
};

void PrintTo(const UnavailableCase &c, std::ostream *os) { *os << c.name; }

class LoginItemUnavailable : public LoginItemTest, public ::testing::WithParamInterface<UnavailableCase>
{
};

TEST_P(LoginItemUnavailable, AsksNothingOfThePlatform)
{
    CocoaSimulation::setLoginItemServiceAvailable(GetParam().serviceAvailable);
    CocoaSimulation::setMainBundle(u"org.voskarcocoa.simulated", GetParam().bundlePath);
    // Comes after the setup calls, so that what they may have journaled is not taken for a call of
    // CocoaLoginItem's.
    CocoaSimulation::clearJournal();
    int error = 0;

    EXPECT_EQ(CocoaLoginItem::status(), CocoaLoginItem::Unavailable);
    EXPECT_FALSE(CocoaLoginItem::setEnabled(true, &error));
    EXPECT_EQ(error, CocoaLoginItem::UnavailableError);
    EXPECT_FALSE(CocoaLoginItem::setEnabled(false, &error));
    EXPECT_EQ(error, CocoaLoginItem::UnavailableError);
    EXPECT_FALSE(CocoaLoginItem::openSystemSettings());

    EXPECT_EQ(CocoaSimulation::loginItemSettingsOpenings(), 0);
    // Read from the simulation, since CocoaLoginItem answers Unavailable here whatever lies
    // beneath. 0 is the platform's number for not registered.
    EXPECT_EQ(CocoaSimulation::loginItemStatus(), 0);
    EXPECT_EQ(callsNamed("-[SMAppService registerAndReturnError:]")
                  + callsNamed("-[SMAppService unregisterAndReturnError:]")
                  + callsNamed("+[SMAppService openSystemSettingsLoginItems]"),
              0);
}

// The service is missing in the first row alone; the others fail on the bundle path.
// "/Applications" has no application suffix at all, and "Simulated.apps" contains ".app" without
// ending in it, so a search for the substring would wrongly accept it.
INSTANTIATE_TEST_SUITE_P(Cases, LoginItemUnavailable,
                         ::testing::Values(UnavailableCase{"BeforeVentura", false, u"/Applications/Simulated.app"},
                                           UnavailableCase{"CommandLineTool", true, u"/usr/local/bin"},
                                           UnavailableCase{"ApplicationsFolderItself", true, u"/Applications"},
                                           UnavailableCase{"NotQuiteAnApplication", true,
                                                           u"/Applications/Simulated.apps"}),
                         [](const ::testing::TestParamInfo<UnavailableCase> &info) { return info.param.name; });

// Outside a bundle the platform's service is not even looked up.
TEST_F(LoginItemTest, OutsideAnApplicationTheServiceIsNotLookedUp)
{
    CocoaSimulation::setMainBundle(u"", u"/usr/local/bin");
    CocoaSimulation::clearJournal();
    // The answer is dropped on purpose: the test is about the calls status() makes on the way.
    CocoaLoginItem::status();
    EXPECT_EQ(serviceCalls(), 0);
}
