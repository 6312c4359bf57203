// CocoaWindowTabbing over the simulated platform: automatic tabbing for the
// application, each window's mode and identifier, windows without a native
// window, and the user defaults of AppKit's other automatic menu items.
#include "CocoaWindowTabbing.h"

#include "SimulatedPlatformTest.h"

#include <QtWidgets/QMainWindow>
#include <QtWidgets/QWidget>

#include <optional>
#include <ostream>

// Drives CocoaWindowTabbing and checks each call from two sides: what its own getters answer, and
// what the simulated platform holds or has in its journal of calls. The cases share one fixture
// with a single main window, which has no native window until nativeWindow() asks for its id.
// Cases that leave that call out therefore run against a bare widget or need no window. The
// parameterised suites derive from the same fixture and run one test body over a table of values.
class WindowTabbingTest : public SimulatedPlatformTest
{
protected:
    // A main window with its native window, not shown yet: tabbing is set
    // before a window is first shown.
    std::uintptr_t nativeWindow()
    {
        // Set before winId(), since asking for the id is what creates the native window.
        CocoaSimulation::setViewsForTopLevelWindows(true);
        return std::uintptr_t(window.winId());
    }

    QMainWindow window;
};

TEST_F(WindowTabbingTest, AutomaticTabbingIsAllowedUntilForbidden)
{
    EXPECT_TRUE(CocoaWindowTabbing::isAutomaticTabbingAllowed());
    CocoaWindowTabbing::setAutomaticTabbingAllowed(false);
    // The platform's state is read beside the wrapper's getter, so a wrapper that merely
    // remembered the flag would fail here.
    EXPECT_FALSE(CocoaSimulation::automaticWindowTabbingAllowed());
    EXPECT_FALSE(CocoaWindowTabbing::isAutomaticTabbingAllowed());
    CocoaWindowTabbing::setAutomaticTabbingAllowed(true);
    EXPECT_TRUE(CocoaSimulation::automaticWindowTabbingAllowed());
    // One entry for each call, in order: the reads in between must add none, and neither may a
    // repeated set.
    EXPECT_EQ(argumentsOf("+[NSWindow setAllowsAutomaticWindowTabbing:]"),
              (std::vector<std::vector<std::string>>{{"NO"}, {"YES"}}));
}

struct ModeCase
{
    CocoaWindowTabbing::TabbingMode mode;
    NSInteger platformValue; // NSWindowTabbingMode
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter when a
// case fails.
void PrintTo(const ModeCase &c, std::ostream *os) { *os << "mode " << int(c.mode); }

class TabbingModes : public WindowTabbingTest, public ::testing::WithParamInterface<ModeCase>
{
};

TEST_P(TabbingModes, ReachThePlatformAsItsValues)
{
    const std::uintptr_t winId = nativeWindow();
    ASSERT_TRUE(CocoaWindowTabbing::setTabbingMode(&window, GetParam().mode));
    // Checked apart from the round trip below: a setter and getter that shared the same wrong
    // mapping would still agree with each other.
    EXPECT_EQ(CocoaSimulation::windowTabbingMode(winId), GetParam().platformValue);
    EXPECT_EQ(CocoaWindowTabbing::tabbingMode(&window), GetParam().mode);
    EXPECT_FALSE(window.isVisible()) << "set before the window is shown";
}

INSTANTIATE_TEST_SUITE_P(Modes, TabbingModes,
                         ::testing::Values(ModeCase{CocoaWindowTabbing::AutomaticTabbing, 0},
                                           ModeCase{CocoaWindowTabbing::PreferredTabbing, 1},
                                           ModeCase{CocoaWindowTabbing::DisallowedTabbing, 2}));

TEST_F(WindowTabbingTest, ANewWindowTabsAutomatically)
{
    // Called for its effect alone. Without a native window the getter also answers
    // AutomaticTabbing, so the case would pass without reading any window's mode.
    nativeWindow();
    EXPECT_EQ(CocoaWindowTabbing::tabbingMode(&window), CocoaWindowTabbing::AutomaticTabbing);
}

TEST_F(WindowTabbingTest, TheIdentifierIsKeptExactly)
{
    const std::uintptr_t winId = nativeWindow();
    EXPECT_EQ(CocoaWindowTabbing::tabbingIdentifier(&window), QStringLiteral("NSWindow")) << "the platform's own";
    // The character lies beyond U+FFFF and takes two UTF-16 units, D83D DCDD, so the identifier is
    // 15 units long. A conversion that drops or splits the pair fails the comparisons below.
    const QString identifier = QString::fromUtf16(u"notes \U0001F4DD window");
    ASSERT_TRUE(CocoaWindowTabbing::setTabbingIdentifier(&window, identifier));
    EXPECT_EQ(CocoaSimulation::windowTabbingIdentifier(winId), identifier.toStdU16String());
    EXPECT_EQ(CocoaWindowTabbing::tabbingIdentifier(&window), identifier);
    EXPECT_EQ(CocoaSimulation::liveObjectCount(), 0) << "the read leaves nothing for a pool of the host's";
}

TEST_F(WindowTabbingTest, AnEmptyIdentifierIsRefused)
{
    const std::uintptr_t winId = nativeWindow();
    // A null string and an empty one that is not null are both tried: a check for null alone would
    // let the second through.
    EXPECT_FALSE(CocoaWindowTabbing::setTabbingIdentifier(&window, QString()));
    EXPECT_FALSE(CocoaWindowTabbing::setTabbingIdentifier(&window, QStringLiteral("")));
    EXPECT_EQ(callsNamed("-[NSWindow setTabbingIdentifier:]"), 0);
    // The simulation's record is empty for a window never given an identifier, although the
    // wrapper's getter reads "NSWindow" for one.
    EXPECT_EQ(CocoaSimulation::windowTabbingIdentifier(winId), u"");
}

// A child widget's window is the one that tabs; the child stays no native
// widget of its own.
TEST_F(WindowTabbingTest, AChildWidgetGoesByItsWindow)
{
    const std::uintptr_t winId = nativeWindow();
    // Owned by its parent, so it goes with the fixture's window.
    auto *child = new QWidget(&window);
    ASSERT_TRUE(CocoaWindowTabbing::setTabbingMode(child, CocoaWindowTabbing::DisallowedTabbing));
    EXPECT_EQ(CocoaSimulation::windowTabbingMode(winId), 2);
    // Asking the child for its own winId() would set this attribute, so the wrapper has to reach
    // the native window through the child's top-level window.
    EXPECT_FALSE(child->testAttribute(Qt::WA_NativeWindow));
}

struct MissingWindow
{
    // Also the suffix of the test's name, so it must be unique and hold no spaces or punctuation.
    const char *name;
    bool nullWidget;
    bool viewWithoutWindow;
};

void PrintTo(const MissingWindow &c, std::ostream *os) { *os << c.name; }

class TabbingWithoutNativeWindow : public WindowTabbingTest, public ::testing::WithParamInterface<MissingWindow>
{
};

TEST_P(TabbingWithoutNativeWindow, SetsNothingAndReadsTheDefaults)
{
    // winId() gives the widget an id here, and the view attached to it is one without a window.
    if (GetParam().viewWithoutWindow)
        CocoaSimulation::attachView(window.winId(), false);
    QWidget *target = GetParam().nullWidget ? nullptr : &window;
    // Cleared after the setup, so the counts at the end cover just the calls under test.
    CocoaSimulation::clearJournal();

    EXPECT_FALSE(CocoaWindowTabbing::setTabbingMode(target, CocoaWindowTabbing::PreferredTabbing));
    EXPECT_FALSE(CocoaWindowTabbing::setTabbingIdentifier(target, QStringLiteral("notes")));
    EXPECT_EQ(CocoaWindowTabbing::tabbingMode(target), CocoaWindowTabbing::AutomaticTabbing);
    // Null, where a real window that was never given an identifier reads "NSWindow".
    EXPECT_TRUE(CocoaWindowTabbing::tabbingIdentifier(target).isNull());
    EXPECT_EQ(callsNamed("-[NSWindow setTabbingMode:]") + callsNamed("-[NSWindow setTabbingIdentifier:]"), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, TabbingWithoutNativeWindow,
                         ::testing::Values(MissingWindow{"NullWidget", true, false},
                                           MissingWindow{"NoNativeView", false, false},
                                           MissingWindow{"ViewWithoutWindow", false, true}),
                         [](const ::testing::TestParamInfo<MissingWindow> &info) { return info.param.name; });

// The items shown, and the registered defaults that say so to AppKit.
struct ItemsCase
{
    const char *name;
    CocoaWindowTabbing::AutomaticMenuItems shown;
    // The two "disabled" values run opposite to the flags in shown, while the full screen value
    // runs the same way. With nothing shown they are true, true and false.
    bool dictationDisabled; // NSDisabledDictationMenuItem
    bool characterPaletteDisabled; // NSDisabledCharacterPaletteMenuItem
    bool fullScreenEverywhere; // NSFullScreenMenuItemEverywhere
};

void PrintTo(const ItemsCase &c, std::ostream *os) { *os << c.name; }

class AutomaticMenuItems : public WindowTabbingTest, public ::testing::WithParamInterface<ItemsCase>
{
};

TEST_P(AutomaticMenuItems, AreRegisteredAsTheUserDefaults)
{
    const ItemsCase &c = GetParam();
    CocoaWindowTabbing::setAutomaticMenuItems(c.shown);

    EXPECT_EQ(CocoaSimulation::registeredDefault(u"NSDisabledDictationMenuItem"), c.dictationDisabled);
    EXPECT_EQ(CocoaSimulation::registeredDefault(u"NSDisabledCharacterPaletteMenuItem"), c.characterPaletteDisabled);
    EXPECT_EQ(CocoaSimulation::registeredDefault(u"NSFullScreenMenuItemEverywhere"), c.fullScreenEverywhere);
    EXPECT_EQ(CocoaWindowTabbing::automaticMenuItems(), c.shown);
    EXPECT_EQ(CocoaSimulation::liveObjectCount(), 0) << "the values and dictionaries go with the call's pool";
}

using Items = CocoaWindowTabbing::AutomaticMenuItems;
// DictationAndFullScreen, for example, expects false, true, true: dictation not disabled, the
// character palette disabled, full screen on.
INSTANTIATE_TEST_SUITE_P(
    Table, AutomaticMenuItems,
    ::testing::Values(ItemsCase{"None", Items(), true, true, false},
                      ItemsCase{"All", CocoaWindowTabbing::AllAutomaticMenuItems, false, false, true},
                      ItemsCase{"Dictation", CocoaWindowTabbing::DictationItem, false, true, false},
                      ItemsCase{"CharacterPalette", CocoaWindowTabbing::CharacterPaletteItem, true, false, false},
                      ItemsCase{"FullScreen", CocoaWindowTabbing::FullScreenItem, true, true, true},
                      ItemsCase{"DictationAndFullScreen",
                                CocoaWindowTabbing::DictationItem | CocoaWindowTabbing::FullScreenItem, false, true,
                                true}),
    [](const ::testing::TestParamInfo<ItemsCase> &info) { return info.param.name; });

// Called in main() before the QApplication, which makes the application.
TEST_F(WindowTabbingTest, TheApplicationWideCallsLeaveTheApplicationUnmade)
{
    CocoaWindowTabbing::setAutomaticTabbingAllowed(false);
    CocoaWindowTabbing::setAutomaticMenuItems(CocoaWindowTabbing::DictationItem);
    // The result is dropped; the read is made only for the calls it might leave in the journal.
    CocoaWindowTabbing::automaticMenuItems();
    // sharedApplication creates the application object when there is none, so a single call would
    // make it ahead of QApplication.
    EXPECT_EQ(callsNamed("NSApplicationLoad") + callsNamed("+[NSApplication sharedApplication]"), 0);
}

TEST_F(WindowTabbingTest, ALaunchThatSetsNoneShowsThemAll)
{
    // With no key set, a plain boolean read gives false, which would show the first two items but
    // hide full screen; the missing key has to count as shown.
    EXPECT_EQ(CocoaWindowTabbing::automaticMenuItems(), CocoaWindowTabbing::AllAutomaticMenuItems);
}

// The user's own defaults win over what the application registers.
TEST_F(WindowTabbingTest, TheUsersOwnDefaultsAreRead)
{
    CocoaSimulation::setUserDefault(u"NSFullScreenMenuItemEverywhere", false);
    CocoaSimulation::setUserDefault(u"NSDisabledDictationMenuItem", false);
    // Showing nothing registers dictation as disabled, against the user's false, so dictation
    // alone comes back. Full screen is false on both sides, and the character palette has just the
    // registered true.
    CocoaWindowTabbing::setAutomaticMenuItems(CocoaWindowTabbing::AutomaticMenuItems());
    EXPECT_EQ(CocoaWindowTabbing::automaticMenuItems(), Items(CocoaWindowTabbing::DictationItem));
}
