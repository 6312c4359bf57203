// Application chrome on the running platform: activation, the menu bar, the
// application menu's enabling and application icons.
#include "CocoaUtils.h"

#include "CocoaAutoReleasePool.h"
#include "NativeObjectsTest.h"
#include "PlatformDifferences.h"
#include "PlatformProbe.h"

#include <QtGui/QImage>

using probe::MenuState;

class ApplicationChromeTest : public NativeObjectsTest
{
};

TEST_F(ApplicationChromeTest, ActivationMakesTheApplicationActive)
{
    CocoaAutoReleasePool scope;
    CocoaUtils::activateAppIgnoringOtherApps(true);
    EXPECT_TRUE(probe::applicationBecomesActive());
}

TEST_F(ApplicationChromeTest, MenuBarHidesAndShowsAgain)
{
    CocoaAutoReleasePool scope;
    CocoaUtils::setMenuBarVisible(false);
    const bool hidden = !probe::isMenuBarVisible();
    CocoaUtils::setMenuBarVisible(true);
    const bool shownAgain = probe::isMenuBarVisible();
    platformDiffers(Difference::MenuBarStaysDrawn);
    EXPECT_TRUE(hidden);
    EXPECT_TRUE(shownAgain);
}

// The application menu is the submenu of the main menu's first item; a
// submenu inside it keeps its own state. The menu is the suite's, set up
// before the accounting starts and taken down after its check: what the
// platform makes to show it is not the framework's.
class AppMenuTest : public ApplicationChromeTest
{
protected:
    void SetUp() override
    {
        probe::installMainMenu();
        ApplicationChromeTest::SetUp();
    }

    void TearDown() override
    {
        ApplicationChromeTest::TearDown();
        probe::removeMainMenu();
    }

    const MenuState allEnabled{true, {true, true, true}};
    const MenuState submenuUntouched{true, {true, true}};
};

TEST_F(AppMenuTest, DisablingAndEnablingLeavesTheSubmenuAlone)
{
    CocoaAutoReleasePool scope;
    CocoaUtils::setAppMenuEnabled(false);
    EXPECT_EQ(probe::applicationMenu(), (MenuState{false, {false, false, false}}));
    EXPECT_EQ(probe::applicationSubmenu(), submenuUntouched);

    CocoaUtils::setAppMenuEnabled(true);
    EXPECT_EQ(probe::applicationMenu(), allEnabled);
    EXPECT_EQ(probe::applicationSubmenu(), submenuUntouched);
}

TEST_F(ApplicationChromeTest, WithoutAMainMenuNothingHappens)
{
    CocoaAutoReleasePool scope;
    probe::removeMainMenu();
    CocoaUtils::setAppMenuEnabled(false);
    CocoaUtils::setAppMenuEnabled(true);
}

TEST_F(ApplicationChromeTest, InstalledAndUnknownApplicationsIcons)
{
    CocoaAutoReleasePool scope;
    const QPixmap installed = CocoaUtils::iconForAppNamed(probe::installedApplicationName());
    ASSERT_FALSE(installed.isNull()) << "the installed application's icon";

    const QPixmap unknown = CocoaUtils::iconForAppNamed(QStringLiteral("No Such Application 8d1c"));
    EXPECT_EQ(unknown.isNull(), platformDiffers(Difference::NoFileTypeForApplications))
        << "the generic application icon";
    EXPECT_NE(unknown.toImage(), installed.toImage()) << "not the installed application's icon";
}
