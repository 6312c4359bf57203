// Window tabbing and AppKit's other automatic menu items on the running
// platform: tabbing allowed and forbidden, a window's mode and identifier
// read back as set, and the user defaults that keep the other items out.
#include "CocoaWindowTabbing.h"

#include "NativeObjectsTest.h"
#include "PlatformDifferences.h"

#include <QtWidgets/QMainWindow>

#include <ostream>

// Sets CocoaWindowTabbing's properties and reads them back. Whether tabbing is allowed and which
// automatic menu items stay are settings without a window, so they outlive a test and TearDown
// puts them back. Mode and identifier belong to a window, so their tests make a QMainWindow of
// their own. Where that window has no native view, those tests check the refusals instead and
// return early.
class WindowTabbingTest : public NativeObjectsTest
{
protected:
    void SetUp() override
    {
        NativeObjectsTest::SetUp();
        // The answer is dropped, since no test here branches on this difference.
        platformDiffers(Difference::TabbingIsAStandIn);
    }

    void TearDown() override
    {
        // Runs after a failed test as well. Were tabbing left forbidden, a later
        // AutomaticTabbingIsAllowedUntilForbidden would fail at its first check, which sets
        // nothing beforehand.
        CocoaWindowTabbing::setAutomaticTabbingAllowed(true);
        CocoaWindowTabbing::setAutomaticMenuItems(CocoaWindowTabbing::AllAutomaticMenuItems);
        NativeObjectsTest::TearDown();
    }
};

TEST_F(WindowTabbingTest, AutomaticTabbingIsAllowedUntilForbidden)
{
    EXPECT_TRUE(CocoaWindowTabbing::isAutomaticTabbingAllowed()) << "the platform's default";
    CocoaWindowTabbing::setAutomaticTabbingAllowed(false);
    EXPECT_FALSE(CocoaWindowTabbing::isAutomaticTabbingAllowed());
    CocoaWindowTabbing::setAutomaticTabbingAllowed(true);
    EXPECT_TRUE(CocoaWindowTabbing::isAutomaticTabbingAllowed());
}

class TabbingModes : public WindowTabbingTest, public ::testing::WithParamInterface<CocoaWindowTabbing::TabbingMode>
{
};

// Set before the window is first shown, as Apple asks, and read back after.
TEST_P(TabbingModes, ReadBackAsSet)
{
    QMainWindow window;
    if (platformDiffers(Difference::WinIdIsNoView)) {
        // The setter must refuse even AutomaticTabbing, though the getter then answers that same
        // mode.
        EXPECT_FALSE(CocoaWindowTabbing::setTabbingMode(&window, GetParam()));
        EXPECT_EQ(CocoaWindowTabbing::tabbingMode(&window), CocoaWindowTabbing::AutomaticTabbing);
        return;
    }
    platformDiffers(Difference::WinIdIsAStandInView);
    // Shows that a Preferred or Disallowed read later came from the setter; for AutomaticTabbing
    // only the setter's result tells.
    EXPECT_EQ(CocoaWindowTabbing::tabbingMode(&window), CocoaWindowTabbing::AutomaticTabbing) << "a new window's";
    ASSERT_TRUE(CocoaWindowTabbing::setTabbingMode(&window, GetParam()));
    window.show();
    EXPECT_EQ(CocoaWindowTabbing::tabbingMode(&window), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Modes, TabbingModes,
                         ::testing::Values(CocoaWindowTabbing::AutomaticTabbing, CocoaWindowTabbing::PreferredTabbing,
                                           CocoaWindowTabbing::DisallowedTabbing));

TEST_F(WindowTabbingTest, TheIdentifierIsThePlatformsUntilOneIsSet)
{
    QMainWindow window;
    if (platformDiffers(Difference::WinIdIsNoView)) {
        EXPECT_TRUE(CocoaWindowTabbing::tabbingIdentifier(&window).isNull());
        EXPECT_FALSE(CocoaWindowTabbing::setTabbingIdentifier(&window, QStringLiteral("notes")));
        return;
    }
    EXPECT_FALSE(CocoaWindowTabbing::tabbingIdentifier(&window).isEmpty()) << "one of the platform's own";
    // U+1F4DD takes two UTF-16 units, D83D DCDD, so the identifier is 15 characters in 16 units; a
    // conversion that split the pair would fail the comparison below.
    const QString identifier = QString::fromUtf16(u"notes \U0001F4DD windows");
    ASSERT_TRUE(CocoaWindowTabbing::setTabbingIdentifier(&window, identifier));
    // The refusal must also leave the first identifier in place, as the last check shows.
    EXPECT_FALSE(CocoaWindowTabbing::setTabbingIdentifier(&window, QString())) << "the platform needs one";
    window.show();
    EXPECT_EQ(CocoaWindowTabbing::tabbingIdentifier(&window), identifier);
}

TEST_F(WindowTabbingTest, NoWindowNoTabbing)
{
    EXPECT_FALSE(CocoaWindowTabbing::setTabbingMode(nullptr, CocoaWindowTabbing::PreferredTabbing));
    EXPECT_EQ(CocoaWindowTabbing::tabbingMode(nullptr), CocoaWindowTabbing::AutomaticTabbing);
    EXPECT_TRUE(CocoaWindowTabbing::tabbingIdentifier(nullptr).isNull());
}

class AutomaticMenuItems : public WindowTabbingTest,
                           public ::testing::WithParamInterface<CocoaWindowTabbing::AutomaticMenuItems>
{
};

TEST_P(AutomaticMenuItems, ReadBackFromTheUserDefaults)
{
    platformDiffers(Difference::AutomaticMenuItemsNotAdded);
    CocoaWindowTabbing::setAutomaticMenuItems(GetParam());
    EXPECT_EQ(CocoaWindowTabbing::automaticMenuItems(), GetParam());
}

using Items = CocoaWindowTabbing::AutomaticMenuItems;
// Items() is the empty set, which must read back as none and not as all. The last value shows that
// two flags combine while the third stays out.
INSTANTIATE_TEST_SUITE_P(Table, AutomaticMenuItems,
                         ::testing::Values(Items(), Items(CocoaWindowTabbing::AllAutomaticMenuItems),
                                           Items(CocoaWindowTabbing::DictationItem),
                                           Items(CocoaWindowTabbing::CharacterPaletteItem),
                                           Items(CocoaWindowTabbing::FullScreenItem),
                                           CocoaWindowTabbing::DictationItem | CocoaWindowTabbing::FullScreenItem));
