/*
 * Runs CocoaUtils on a simulated Cocoa platform and checks the resulting state together with the
 * native calls recorded in a journal. A test first prepares menus, applications or icons, then
 * makes the call under test, then reads the state back or counts and orders journal entries by
 * name. State and journal are reached through free functions of CocoaSimulation and not through
 * the fixtures, so a count or a comparison of the whole journal takes in whatever the setup
 * recorded as well. The unified look is checked on real QMainWindow objects, with the journal
 * expected to stay empty.
 */
#include "CocoaUtils.h"

#include "CocoaApplication.h"
#include "SimulatedPlatformTest.h"

#include <QtGui/QImage>
#include <QtWidgets/QMainWindow>

#include <algorithm>

using CocoaSimulation::Icon;

namespace {

// Where the first call of that name stands in the journal; past its end when none.
std::size_t firstCall(const std::string &name)
{
    // An absent name gives the size of the journal, which is larger than any real position. In a
    // check that one call comes before another, a missing first call therefore fails, while a
    // missing second call does not; where both must happen, the count of the second has to be
    // checked too.
    const std::vector<std::string> names = CocoaSimulation::journalNames();
    return std::size_t(std::find(names.begin(), names.end(), name) - names.begin());
}

} // namespace

// Activation: the flag goes to the platform as its choice.
struct ActivationCase
{
    bool ignoreOtherApps;
    bool anotherActive;
    // In the four rows this is false only when another application is active and the flag does not
    // override it.
    bool becomesActive;
};

// GoogleTest finds this by argument-dependent lookup and uses it to describe the parameter in
// failure messages, so it has to stay in the namespace of the struct.
void PrintTo(const ActivationCase &c, std::ostream *os)
{
    *os << (c.ignoreOtherApps ? "ignoring" : "not ignoring") << (c.anotherActive ? ", another active" : "");
}

class Activation : public SimulatedPlatformTest, public ::testing::WithParamInterface<ActivationCase>
{
};

TEST_P(Activation, HandsTheFlagToTheApplication)
{
    const ActivationCase &c = GetParam();
    CocoaSimulation::setAnotherApplicationActive(c.anotherActive);
    CocoaUtils::activateAppIgnoringOtherApps(c.ignoreOtherApps);
    EXPECT_EQ(CocoaSimulation::isApplicationActive(), c.becomesActive);
    const auto activations = argumentsOf("-[NSApplication activateIgnoringOtherApps:]");
    // Fatal, because the next line indexes the first entry.
    ASSERT_EQ(activations.size(), 1u);
    // For an instance method the receiver is argument 0, so the flag is argument 1. Class methods
    // record no receiver, which is why the menu bar calls below list the flag alone.
    EXPECT_EQ(activations[0].at(1), c.ignoreOtherApps ? "YES" : "NO");
}

INSTANTIATE_TEST_SUITE_P(Cases, Activation,
                         ::testing::Values(ActivationCase{true, false, true}, ActivationCase{true, true, true},
                                           ActivationCase{false, false, true}, ActivationCase{false, true, false}));

class MenuBar : public SimulatedPlatformTest
{
};

TEST_F(MenuBar, HidesAndShowsAgainWithoutAnyMenu)
{
    CocoaUtils::setMenuBarVisible(false);
    EXPECT_FALSE(CocoaSimulation::isMenuBarVisible());
    CocoaUtils::setMenuBarVisible(true);
    EXPECT_TRUE(CocoaSimulation::isMenuBarVisible());
    // Comparing the whole journal also shows that no menu is looked up on the way: two calls in,
    // two class method calls out.
    EXPECT_EQ(CocoaSimulation::journal(),
              (std::vector<CocoaSimulation::Call>{{"+[NSMenu setMenuBarVisible:]", {"NO"}},
                                                  {"+[NSMenu setMenuBarVisible:]", {"YES"}}}));
}

// A main menu as a host application has one: the application menu with a
// services submenu, then a file menu.
class AppMenu : public SimulatedPlatformTest
{
protected:
    void SetUp() override
    {
        // The base fixture is set up before any menu is created on the simulated platform.
        SimulatedPlatformTest::SetUp();
        services = CocoaSimulation::createMenu(u"Services");
        servicesItems
            = {CocoaSimulation::addMenuItem(services, u"Mail"), CocoaSimulation::addMenuItem(services, u"Notes")};
        appMenu = CocoaSimulation::createMenu(u"Voskar");
        appItems = {CocoaSimulation::addMenuItem(appMenu, u"About Voskar"),
                    CocoaSimulation::addMenuItem(appMenu, u"Services", services),
                    CocoaSimulation::addMenuItem(appMenu, u"Hide Others"),
                    CocoaSimulation::addMenuItem(appMenu, u"Quit Voskar")};
        // One item starts out disabled, so the test can tell enabling every item from restoring
        // what was there before: after setAppMenuEnabled(true) this item is expected to be enabled
        // like its neighbours.
        CocoaSimulation::presetMenuItemEnabled(appItems[2], false);
        fileMenu = CocoaSimulation::createMenu(u"File");
        fileItem = CocoaSimulation::addMenuItem(fileMenu, u"Open");
        // The order of the two additions below matters. The application menu is recognised by
        // position, as the submenu of the main menu's first item, and not by its title.
        NSMenu *main = CocoaSimulation::createMenu(u"Main");
        CocoaSimulation::addMenuItem(main, u"Voskar", appMenu);
        CocoaSimulation::addMenuItem(main, u"File", fileMenu);
        CocoaSimulation::setMainMenu(main);
    }

    // Everything outside the application menu's own items is as it was built.
    void expectOthersUntouched()
    {
        // The services menu hangs below an item of the application menu, so this catches a change
        // that descends into submenus.
        EXPECT_TRUE(CocoaSimulation::menuAutoenablesItems(services));
        for (NSMenuItem *item : servicesItems)
            EXPECT_TRUE(CocoaSimulation::menuItemEnabled(item));
        EXPECT_TRUE(CocoaSimulation::menuAutoenablesItems(fileMenu));
        EXPECT_TRUE(CocoaSimulation::menuItemEnabled(fileItem));
    }

    void expectAppMenu(bool enabled)
    {
        // Automatic enabling follows the flag. While it is on, AppKit decides the state of the
        // items by itself, so a disabled menu has to have it off or its items could come back
        // enabled.
        EXPECT_EQ(CocoaSimulation::menuAutoenablesItems(appMenu), enabled);
        for (NSMenuItem *item : appItems)
            EXPECT_EQ(CocoaSimulation::menuItemEnabled(item), enabled) << titleOf(item);
    }

    static std::string titleOf(NSMenuItem *item)
    {
        const std::u16string title = CocoaSimulation::menuItemTitle(item);
        // Narrows each UTF-16 unit to one char, which is enough for the ASCII titles built in
        // SetUp; the result is used only in failure messages.
        return std::string(title.begin(), title.end());
    }

    NSMenu *services = nullptr;
    NSMenu *appMenu = nullptr;
    NSMenu *fileMenu = nullptr;
    std::vector<NSMenuItem *> servicesItems;
    std::vector<NSMenuItem *> appItems;
    NSMenuItem *fileItem = nullptr;
};

TEST_F(AppMenu, DisablesThenEnablesEveryItemOfTheApplicationMenuOnly)
{
    CocoaUtils::setAppMenuEnabled(false);
    expectAppMenu(false);
    expectOthersUntouched();
    // One call for each of the four items in appItems; a fifth would mean that an item of another
    // menu was reached.
    EXPECT_EQ(callsNamed("-[NSMenuItem setEnabled:]"), 4);

    CocoaUtils::setAppMenuEnabled(true);
    expectAppMenu(true);
    expectOthersUntouched();
}

// With the order reversed, AppKit could still re-enable items that had just been disabled, so the
// final state alone would not show the mistake.
TEST_F(AppMenu, AutomaticEnablingIsSetBeforeTheItems)
{
    CocoaUtils::setAppMenuEnabled(false);
    EXPECT_LT(firstCall("-[NSMenu setAutoenablesItems:]"), firstCall("-[NSMenuItem setEnabled:]"));
}

// Menus the application menu cannot be found in, or that have nothing in it.
struct OddMenu
{
    const char *name;
    bool hasMainMenu;
    bool mainMenuHasItems;
    bool firstItemHasSubmenu;
    // Meaningful only where the application menu can be reached; the row without a submenu sets it
    // to true to show that the items of an unattached menu are left alone.
    bool appMenuHasItems;
};

void PrintTo(const OddMenu &menu, std::ostream *os) { *os << menu.name; }

class AppMenuEdge : public SimulatedPlatformTest, public ::testing::WithParamInterface<OddMenu>
{
};

TEST_P(AppMenuEdge, DoesNoMoreThanThereIsToDo)
{
    const OddMenu &menu = GetParam();
    NSMenu *appMenu = CocoaSimulation::createMenu(u"Voskar");
    if (menu.appMenuHasItems)
        CocoaSimulation::addMenuItem(appMenu, u"About Voskar");
    NSMenu *main = CocoaSimulation::createMenu(u"Main");
    if (menu.mainMenuHasItems)
        CocoaSimulation::addMenuItem(main, u"Voskar", menu.firstItemHasSubmenu ? appMenu : nullptr);
    if (menu.hasMainMenu)
        CocoaSimulation::setMainMenu(main);

    // Both directions are run, so a call made once per setAppMenuEnabled is counted twice below.
    for (bool enabled : {false, true})
        CocoaUtils::setAppMenuEnabled(enabled);

    // All three links are needed: a main menu, a first item in it, and a submenu on that item. The
    // row EmptyApplicationMenu has them all and expects 2 item lookups, 2 changes of automatic
    // enabling and 0 item changes; FirstItemWithoutSubmenu expects 2, 0 and 0.
    const bool reachesAppMenu = menu.hasMainMenu && menu.mainMenuHasItems && menu.firstItemHasSubmenu;
    EXPECT_EQ(callsNamed("-[NSMenu itemAtIndex:]"), menu.hasMainMenu && menu.mainMenuHasItems ? 2 : 0)
        << "an empty main menu is not asked for its first item";
    EXPECT_EQ(callsNamed("-[NSMenu setAutoenablesItems:]"), reachesAppMenu ? 2 : 0);
    EXPECT_EQ(callsNamed("-[NSMenuItem setEnabled:]"), reachesAppMenu && menu.appMenuHasItems ? 2 : 0);
}

INSTANTIATE_TEST_SUITE_P(Menus, AppMenuEdge,
                         ::testing::Values(OddMenu{"NoMainMenu", false, false, false, false},
                                           OddMenu{"EmptyMainMenu", true, false, false, false},
                                           OddMenu{"FirstItemWithoutSubmenu", true, true, false, true},
                                           OddMenu{"EmptyApplicationMenu", true, true, true, false}),
                         [](const auto &info) { return std::string(info.param.name); });

class MenuSimulation : public SimulatedPlatformTest
{
};

TEST_F(MenuSimulation, AskingForAnItemPastTheEndIsAFault)
{
    NSMenu *menu = CocoaSimulation::createMenu(u"Main");
    // The menu is empty, so index 0 is already past the end. The simulation answers null and
    // records a fault, which is what gives the "not asked for its first item" check above its
    // weight.
    EXPECT_EQ(objc::itemAtIndex(menu, 0), nullptr);
    EXPECT_EQ(CocoaSimulation::faults().size(), 1u);
    CocoaSimulation::reset(); // the fault was the point of this test
}

// Off macOS the toolkit keeps no unified look (unifiedTitleAndToolBarOnMac()
// reads false whatever was set), so the test compares with a window given
// the look directly, and checks that the platform is not involved.
class UnifiedLook : public SimulatedPlatformTest
{
protected:
    // Asks the toolkit what a window reports after being turned on directly, so the expectations
    // hold on macOS as well as where the getter stays false.
    static bool lookAfterTurningOn()
    {
        QMainWindow reference;
        reference.setUnifiedTitleAndToolBarOnMac(true);
        return reference.unifiedTitleAndToolBarOnMac();
    }
};

TEST_F(UnifiedLook, FalseTurnsItOnAsTrueDoes)
{
    const bool on = lookAfterTurningOn();
    // Both flag values are expected to end in the same look, so passing false is not a way to turn
    // it off.
    for (bool flag : {false, true}) {
        QMainWindow window;
        CocoaUtils::setUnifiedTitleAndToolBar(&window, flag);
        EXPECT_EQ(window.unifiedTitleAndToolBarOnMac(), on) << flag;
    }
    EXPECT_TRUE(CocoaSimulation::journal().empty());
}

TEST_F(UnifiedLook, WindowThatHasTheLookKeepsIt)
{
    QMainWindow window;
    window.setUnifiedTitleAndToolBarOnMac(true);
    CocoaUtils::setUnifiedTitleAndToolBar(&window, false);
    EXPECT_EQ(window.unifiedTitleAndToolBarOnMac(), lookAfterTurningOn());
}

TEST_F(UnifiedLook, NoWindowDoesNothing)
{
    // A null window is accepted and ignored; the test would crash here if the pointer were used
    // unchecked.
    CocoaUtils::setUnifiedTitleAndToolBar(nullptr, true);
    EXPECT_TRUE(CocoaSimulation::journal().empty());
}

// Icons: the installed application's own, the generic one, or none.
namespace {

const Icon kGenericIcon{16, 16, 0xff2040c0};
// Differs from the generic icon in size and colour, so a mix-up of the two shows. It is also not
// square, so swapped width and height show as well.
const Icon kPaintIcon{48, 40, 0xffe02020};

struct Expected
{
    int width;
    int height;
    QRgb colour;
};

const Expected kPaint{48, 40, 0xffe02020};
const Expected kGeneric{16, 16, 0xff2040c0};
// A width of 0 is the mark the test looks for to expect a null pixmap; the other two values are
// then not read.
const Expected kNull{0, 0, 0};

Icon unreadable(Icon icon)
{
    // The parameter is a copy, so the shared constants stay readable for the other cases.
    icon.unreadable = true;
    return icon;
}

// Cut to 32 bits, its length would be the true one.
Icon longerThanTheToolkitReads(Icon icon)
{
    // Adding 2^32 leaves the low 32 bits as they were, so code that narrowed the length without a
    // check would decode the icon and pass unnoticed. The case expects a null pixmap instead.
    icon.excessLength = 1LL << 32;
    return icon;
}

} // namespace

struct IconCase
{
    const char *name;
    std::u16string asked;
    std::optional<Icon> ownIcon; // of the installed "Voskar Paint ✓"
    std::optional<Icon> genericIcon;
    Expected expected;
};

void PrintTo(const IconCase &c, std::ostream *os) { *os << c.name; }

class IconForApp : public SimulatedPlatformTest, public ::testing::WithParamInterface<IconCase>
{
};

TEST_P(IconForApp, GivesTheIconThatCanBeHad)
{
    const IconCase &c = GetParam();
    // The installed name is the same in every case; what varies is the name asked for and which
    // icons exist.
    CocoaSimulation::installApplication(u"Voskar Paint \u2713", u"/Applications/Voskar Paint.app", c.ownIcon);
    CocoaSimulation::setGenericApplicationIcon(c.genericIcon);

    const QPixmap pixmap = CocoaUtils::iconForAppNamed(QString::fromStdU16String(c.asked));
    if (c.expected.width == 0) {
        EXPECT_TRUE(pixmap.isNull());
        return;
    }
    // Fatal, since pixels are read from the image further down.
    ASSERT_FALSE(pixmap.isNull());
    EXPECT_EQ(pixmap.size(), QSize(c.expected.width, c.expected.height));
    const QImage image = pixmap.toImage();
    // Opposite corners are compared, (0, 0) and for the 48 by 40 icon (47, 39), so an image filled
    // only in part is noticed.
    EXPECT_EQ(image.pixel(0, 0), c.expected.colour);
    EXPECT_EQ(image.pixel(c.expected.width - 1, c.expected.height - 1), c.expected.colour);
}

// The generic icon stands in when the name is not found or the application has no icon. It does
// not stand in for an icon that was handed out but cannot be read: those rows expect null although
// a generic icon is set. "Voskar Pain" is a prefix of the installed name, so a partial match must
// not count.
INSTANTIATE_TEST_SUITE_P(
    Cases, IconForApp,
    ::testing::Values(IconCase{"OwnIcon", u"Voskar Paint \u2713", kPaintIcon, kGenericIcon, kPaint},
                      IconCase{"InstalledWithoutIcon", u"Voskar Paint \u2713", std::nullopt, kGenericIcon, kGeneric},
                      IconCase{"UnknownName", u"Voskar Pain", kPaintIcon, kGenericIcon, kGeneric},
                      IconCase{"EmptyName", u"", kPaintIcon, kGenericIcon, kGeneric},
                      IconCase{"NoIconAtAll", u"Voskar Pain", kPaintIcon, std::nullopt, kNull},
                      IconCase{"UnreadableOwnIcon", u"Voskar Paint \u2713", unreadable(kPaintIcon), kGenericIcon,
                               kNull},
                      IconCase{"UnreadableGenericIcon", u"Voskar Pain", kPaintIcon, unreadable(kGenericIcon), kNull},
                      IconCase{"DataLongerThanTheToolkitReads", u"Voskar Paint \u2713",
                               longerThanTheToolkitReads(kPaintIcon), kGenericIcon, kNull}),
    [](const auto &info) { return std::string(info.param.name); });

class IconLookup : public SimulatedPlatformTest
{
};

TEST_F(IconLookup, NameIsReleasedBeforeTheIconIsAskedFor)
{
    CocoaSimulation::installApplication(u"Paint", u"/Applications/Paint.app", kPaintIcon);
    CocoaUtils::iconForAppNamed(QStringLiteral("Paint"));
    // The native name string is needed only for the path lookup. These two comparisons pin the
    // sequence lookup, release, icon, and the count below rules out a second release.
    EXPECT_LT(firstCall("-[NSWorkspace fullPathForApplication:]"), firstCall("CFRelease"));
    EXPECT_LT(firstCall("CFRelease"), firstCall("-[NSWorkspace iconForFile:]"));
    EXPECT_EQ(callsNamed("CFRelease"), 1);
    EXPECT_EQ(callsNamed("-[NSWorkspace iconForFileType:]"), 0) << "no fallback when the own icon is had";
    const auto paths = argumentsOf("-[NSWorkspace iconForFile:]");
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_NE(paths[0].at(1).find("\"/Applications/Paint.app\""), std::string::npos);
}

TEST_F(IconLookup, GenericIconIsThatOfTheApplicationType)
{
    CocoaUtils::iconForAppNamed(QStringLiteral("Nowhere"));
    // The code is the four characters of APPL packed into one integer, first character highest:
    // 0x41, 0x50, 0x50, 0x4C give 0x4150504C, which is 1095782476.
    EXPECT_EQ(argumentsOf("NSFileTypeForHFSTypeCode"), (std::vector<std::vector<std::string>>{{"1095782476"}}));
    const auto types = argumentsOf("-[NSWorkspace iconForFileType:]");
    ASSERT_EQ(types.size(), 1u);
    EXPECT_NE(types[0].at(1).find("\"'APPL'\""), std::string::npos);
}

TEST_F(IconLookup, NameThatCannotBeMadeFallsBackWithoutReleasingNull)
{
    CocoaSimulation::installApplication(u"Paint", u"/Applications/Paint.app", kPaintIcon);
    CocoaSimulation::setGenericApplicationIcon(kGenericIcon);
    // Set after the installation and just before the call, so the creation that fails is that of
    // the native name string. CFRelease does not accept NULL, so this path has to skip the release
    // along with the lookup.
    CocoaSimulation::failNextCreations(1);
    const QPixmap pixmap = CocoaUtils::iconForAppNamed(QStringLiteral("Paint"));
    EXPECT_EQ(pixmap.size(), QSize(16, 16));
    EXPECT_EQ(callsNamed("-[NSWorkspace fullPathForApplication:]"), 0);
}
