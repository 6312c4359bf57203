// CocoaAppearance and CocoaAppearanceDelegate over the simulated platform:
// the system's, the application's and a window's appearances against every
// answer and every delegate call, the accent colour and the contrast, what
// the platform lacks before 10.14, and the delegate's life.
#include "CocoaAppearance.h"
#include "CocoaAppearanceDelegate.h"

#include "SimulatedPlatformTest.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QWidget>

#include <functional>
#include <memory>
#include <ostream>

namespace {

using Log = std::vector<std::string>;

const std::u16string kAqua = u"NSAppearanceNameAqua";
const std::u16string kDarkAqua = u"NSAppearanceNameDarkAqua";

// Supplies the word used in log entries and failure messages. Values other than Light and Dark
// fall to the default, so Unknown is logged as "delegate unknown".
const char *nameOf(CocoaAppearance::Appearance appearance)
{
    switch (appearance) {
    case CocoaAppearance::Light: return "light";
    case CocoaAppearance::Dark: return "dark";
    default: return "unknown";
    }
}

// Writes what it hears into a log the delegates of a test share.
class RecordingDelegate : public CocoaAppearanceDelegate
{
public:
    // The log is kept by reference and has to outlive the delegate. The tests pass the fixture's
    // log, which outlasts the delegates that are local to a test body.
    RecordingDelegate(Log &log, std::string name) : m_log(log), m_name(std::move(name)) { }

    void applicationAppearanceChanged(CocoaAppearance::Appearance appearance) override
    {
        // The entry is written before onCall runs, because onCall may destroy this delegate; after
        // it, no member is touched.
        m_log.push_back(m_name + " " + nameOf(appearance));
        if (onCall)
            onCall();
    }
    void accentColorChanged(const QColor &color) override
    {
        // QColor::name() gives #rrggbb without the alpha, so red (1, 0, 0) is logged as "delegate
        // accent #ff0000".
        m_log.push_back(m_name + " accent " + color.name().toStdString());
        if (onCall)
            onCall();
    }
    void contrastChanged(bool increased) override
    {
        m_log.push_back(m_name + (increased ? " more contrast" : " normal contrast"));
        if (onCall)
            onCall();
    }

    // Runs at the end of each call above, after the entry is in the log; left empty, it is
    // skipped.
    std::function<void()> onCall;

private:
    Log &m_log;
    const std::string m_name;
};

// Hears only the contrast; the other calls keep the base class's.
class ContrastOnly : public CocoaAppearanceDelegate
{
public:
    void contrastChanged(bool increased) override { heard.push_back(increased); }

    std::vector<bool> heard;
};

} // namespace

void PrintTo(CocoaAppearance::Appearance appearance, std::ostream *os) { *os << nameOf(appearance); }

// The window and the log are members, so they are constructed before SetUp resets the simulation
// and are destroyed after TearDown has made its checks. The window has no native counterpart until
// it is shown or its winId is asked for.
class AppearanceTest : public SimulatedPlatformTest
{
protected:
    // A shown main window with its native window, as on the platform.
    std::uintptr_t showWindow()
    {
        // Has to be on before show(), which is when the window is created on the platform side; a
        // test that leaves it off has a window without a native view.
        CocoaSimulation::setViewsForTopLevelWindows(true);
        window.show();
        // The simulation's queries, such as windowAppearanceName, look a window up by this number.
        return std::uintptr_t(window.winId());
    }

    // The platform's notices are read once the event loop runs.
    static void processEvents() { QCoreApplication::processEvents(); }

    QMainWindow window;
    Log log;
};

// What the system shows, what the application and the window are set to,
// and what each reads then and the application's delegate hears.
struct Settings
{
    const char *name;
    std::u16string system;
    CocoaAppearance::Appearance application; // Unknown: none set
    // Unknown here means that the setter is not called at all for the window, not that it is
    // called with Unknown.
    CocoaAppearance::Appearance window;
    // What the application is set to, or with nothing set, the light or dark family of the
    // system's appearance.
    CocoaAppearance::Appearance applicationReads;
    // The window's own setting where it has one, else the same as the application's reading.
    CocoaAppearance::Appearance windowReads;
    Log heard; // by a delegate made while the system was Aqua and nothing was set
};

// Declared in the namespace of Settings, where GoogleTest looks for it by the argument's type; a
// failing row is then printed by its name instead of as raw bytes.
void PrintTo(const Settings &settings, std::ostream *os) { *os << settings.name; }

class AppearanceSettings : public AppearanceTest, public ::testing::WithParamInterface<Settings>
{
};

TEST_P(AppearanceSettings, ReadAndHeard)
{
    const Settings &c = GetParam();
    const std::uintptr_t winId = showWindow();
    // Made before the settings change, so its starting value is light. A row that ends in light
    // therefore expects an empty log.
    RecordingDelegate delegate(log, "delegate");

    // Both changes are made before the event loop runs, so the delegate is told of the net result.
    // In ApplicationLightOverDark the system turns dark and the application is then set light:
    // light before, light after, nothing heard.
    CocoaSimulation::setSystemAppearance(c.system);
    CocoaAppearance::setApplicationAppearance(c.application);
    if (c.window != CocoaAppearance::Unknown) {
        EXPECT_TRUE(CocoaAppearance::setWindowAppearance(&window, c.window));
    }
    // Changes are noticed at once but told later; an entry here would mean that the delegate was
    // called from inside a setter.
    EXPECT_EQ(log, Log()) << "heard once the event loop runs";
    processEvents();

    EXPECT_EQ(CocoaAppearance::applicationAppearance(), c.applicationReads);
    EXPECT_EQ(CocoaAppearance::windowAppearance(&window), c.windowReads);
    EXPECT_EQ(log, c.heard);
    // Indexed by the enumerator's value, so the array order has to match Unknown 0, Light 1, Dark
    // 2. Unknown maps to the empty name, which stands for no appearance set.
    const char16_t *const setNames[] = {u"", u"NSAppearanceNameAqua", u"NSAppearanceNameDarkAqua"};
    EXPECT_EQ(CocoaSimulation::applicationAppearanceName(), setNames[c.application]);
    EXPECT_EQ(CocoaSimulation::windowAppearanceName(winId), setNames[c.window]);
}

using A = CocoaAppearance::Appearance;
// The first six rows vary the system alone: high contrast and vibrant names count with their light
// or dark family, and a name of neither reads as Unknown. The next three add the application's
// setting, which wins over the system's. The last four set the window as well, which changes what
// the window reads but not what the delegate hears: WindowDarkInLight reads dark for the window
// and logs nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, AppearanceSettings,
    ::testing::Values(
        Settings{"LightSystem", kAqua, A::Unknown, A::Unknown, A::Light, A::Light, {}},
        Settings{"DarkSystem", kDarkAqua, A::Unknown, A::Unknown, A::Dark, A::Dark, {"delegate dark"}},
        Settings{"HighContrastDark",
                 u"NSAppearanceNameAccessibilityHighContrastDarkAqua",
                 A::Unknown,
                 A::Unknown,
                 A::Dark,
                 A::Dark,
                 {"delegate dark"}},
        Settings{"VibrantLight", u"NSAppearanceNameVibrantLight", A::Unknown, A::Unknown, A::Light, A::Light, {}},
        Settings{"HighContrastLight",
                 u"NSAppearanceNameAccessibilityHighContrastAqua",
                 A::Unknown,
                 A::Unknown,
                 A::Light,
                 A::Light,
                 {}},
        Settings{"NoFamily",
                 u"NSAppearanceNameOfAnotherKind",
                 A::Unknown,
                 A::Unknown,
                 A::Unknown,
                 A::Unknown,
                 {"delegate unknown"}},
        Settings{"ApplicationDark", kAqua, A::Dark, A::Unknown, A::Dark, A::Dark, {"delegate dark"}},
        Settings{"ApplicationLightOverDark", kDarkAqua, A::Light, A::Unknown, A::Light, A::Light, {}},
        Settings{"ApplicationDarkOverDark", kDarkAqua, A::Dark, A::Unknown, A::Dark, A::Dark, {"delegate dark"}},
        Settings{"WindowDarkInLight", kAqua, A::Unknown, A::Dark, A::Light, A::Dark, {}},
        Settings{"WindowLightInDark", kDarkAqua, A::Unknown, A::Light, A::Dark, A::Light, {"delegate dark"}},
        Settings{"WindowDarkOverLightApplication", kDarkAqua, A::Light, A::Dark, A::Light, A::Dark, {}},
        Settings{"WindowLightOverDarkApplication", kAqua, A::Dark, A::Light, A::Dark, A::Light, {"delegate dark"}}),
    [](const ::testing::TestParamInfo<Settings> &info) { return info.param.name; });

TEST_F(AppearanceTest, UnknownFollowsAgain)
{
    showWindow();
    // The system is dark and the application light, so that the window's reading shows which of
    // the two it falls back to.
    CocoaSimulation::setSystemAppearance(kDarkAqua);
    CocoaAppearance::setApplicationAppearance(CocoaAppearance::Light);
    ASSERT_TRUE(CocoaAppearance::setWindowAppearance(&window, CocoaAppearance::Light));
    ASSERT_EQ(CocoaAppearance::windowAppearance(&window), CocoaAppearance::Light);

    ASSERT_TRUE(CocoaAppearance::setWindowAppearance(&window, CocoaAppearance::Unknown));
    // Light can come only from the application here; a window that skipped it and followed the
    // system would read dark.
    EXPECT_EQ(CocoaAppearance::windowAppearance(&window), CocoaAppearance::Light) << "the application's";
    CocoaAppearance::setApplicationAppearance(CocoaAppearance::Unknown);
    EXPECT_EQ(CocoaAppearance::applicationAppearance(), CocoaAppearance::Dark) << "the system's";
    EXPECT_EQ(CocoaAppearance::windowAppearance(&window), CocoaAppearance::Dark);
    EXPECT_EQ(CocoaSimulation::applicationAppearanceName(), u"");
    // The journal lists the receiver first, so index 1 is the appearance passed. The last call has
    // to hand over nil, which is how AppKit is told to follow the system again.
    EXPECT_EQ(argumentsOf("-[NSApplication setAppearance:]").back().at(1), "nil");
}

// A child widget is read and set through its window, and stays no native
// widget of its own.
TEST_F(AppearanceTest, AChildWidgetGoesByItsWindow)
{
    const std::uintptr_t winId = showWindow();
    auto *child = new QWidget(&window);
    // The setter gets the child, yet it is the top-level window's native window that has to carry
    // the name checked next.
    ASSERT_TRUE(CocoaAppearance::setWindowAppearance(child, CocoaAppearance::Dark));
    EXPECT_EQ(CocoaSimulation::windowAppearanceName(winId), kDarkAqua);
    EXPECT_EQ(CocoaAppearance::windowAppearance(child), CocoaAppearance::Dark);
    // Asking a child for its own winId would make it native and set this attribute, so the
    // window's id has to be used instead.
    EXPECT_FALSE(child->testAttribute(Qt::WA_NativeWindow));
}

// A window is given its appearance before it is first shown: asking makes
// its native window.
TEST_F(AppearanceTest, AWindowNotShownYetIsSetThroughTheNativeWindowItGets)
{
    CocoaSimulation::setViewsForTopLevelWindows(true);
    ASSERT_TRUE(CocoaAppearance::setWindowAppearance(&window, CocoaAppearance::Dark));
    // Creating the native window must not show it as a side effect.
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(CocoaSimulation::windowAppearanceName(std::uintptr_t(window.winId())), kDarkAqua);
}

struct MissingWindow
{
    const char *name;
    bool nullWidget;
    bool viewWithoutWindow; // a native view, in no native window
};

void PrintTo(const MissingWindow &c, std::ostream *os) { *os << c.name; }

class AppearanceWithoutNativeWindow : public AppearanceTest, public ::testing::WithParamInterface<MissingWindow>
{
};

TEST_P(AppearanceWithoutNativeWindow, ReadsUnknownAndSetsNothing)
{
    // winId() creates the platform window that the view is attached for; the false leaves that
    // view outside a native window. In the NoNativeView case this step is skipped and there is no
    // view to ask.
    if (GetParam().viewWithoutWindow)
        CocoaSimulation::attachView(window.winId(), false);
    QWidget *target = GetParam().nullWidget ? nullptr : &window;
    // Drops the calls made while setting up, so that the count below covers the read and the set
    // alone.
    CocoaSimulation::clearJournal();

    EXPECT_EQ(CocoaAppearance::windowAppearance(target), CocoaAppearance::Unknown);
    EXPECT_FALSE(CocoaAppearance::setWindowAppearance(target, CocoaAppearance::Dark));
    EXPECT_EQ(callsNamed("-[NSWindow setAppearance:]"), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, AppearanceWithoutNativeWindow,
                         ::testing::Values(MissingWindow{"NullWidget", true, false},
                                           MissingWindow{"NoNativeView", false, false},
                                           MissingWindow{"ViewWithoutWindow", false, true}),
                         [](const ::testing::TestParamInfo<MissingWindow> &info) { return info.param.name; });

// Before 10.14 there is neither a dark appearance nor an accent colour.
TEST_F(AppearanceTest, BeforeMojaveNothingIsKnownOrSet)
{
    // Comes before the window and the delegate are made, since the delegate sets up its observing
    // and reads its first values at construction.
    CocoaSimulation::setAppearancesAvailable(false);
    showWindow();
    RecordingDelegate delegate(log, "delegate");
    CocoaSimulation::clearJournal();

    EXPECT_EQ(CocoaAppearance::applicationAppearance(), CocoaAppearance::Unknown);
    EXPECT_EQ(CocoaAppearance::windowAppearance(&window), CocoaAppearance::Unknown);
    EXPECT_FALSE(CocoaAppearance::setWindowAppearance(&window, CocoaAppearance::Dark));
    // This setter returns nothing, so its lack of effect is checked through the application's
    // name, which stays empty.
    CocoaAppearance::setApplicationAppearance(CocoaAppearance::Dark);
    EXPECT_EQ(CocoaSimulation::applicationAppearanceName(), u"");
    EXPECT_FALSE(CocoaAppearance::accentColor().isValid());
    EXPECT_EQ(callsNamed("-[NSWindow setAppearance:]"), 0);

    // The contrast is the workspace's, there since 10.10.
    CocoaSimulation::setAccentColor(1, 0, 0);
    CocoaSimulation::setIncreasedContrast(true);
    processEvents();
    // The accent was changed as well, but it reads as an invalid colour here both before and
    // after, so the contrast is the one entry.
    EXPECT_EQ(log, Log{"delegate more contrast"});
    EXPECT_EQ(callsNamed("-[NSApplication addObserver:forKeyPath:options:context:]"), 0)
        << "no key to observe before 10.14";
}

struct AccentCase
{
    const char *name;
    // Red, green, blue and alpha. Values outside 0 to 1 are allowed: BeyondSRGB gives 1.08 and
    // -0.04 and expects them read as 1 and 0.
    double components[4];
    QColor expected;
};

void PrintTo(const AccentCase &c, std::ostream *os) { *os << c.name; }

class AccentColor : public AppearanceTest, public ::testing::WithParamInterface<AccentCase>
{
};

TEST_P(AccentColor, ReadInSRGB)
{
    const double *c = GetParam().components;
    CocoaSimulation::setAccentColor(c[0], c[1], c[2], c[3]);
    // Leaves only the calls of the read below in the journal, so that exactly one conversion can
    // be demanded.
    CocoaSimulation::clearJournal();

    EXPECT_EQ(CocoaAppearance::accentColor(), GetParam().expected);
    // Checked before the event loop's pool is drained, so an object merely autoreleased into that
    // pool would still be counted.
    EXPECT_EQ(CocoaSimulation::liveObjectCount(), 0) << "released by the call's own pool";
    const auto conversions = argumentsOf("-[NSColor colorUsingColorSpace:]");
    ASSERT_EQ(conversions.size(), 1u);
    // rfind with position 0 tests for a prefix: the argument after the receiver has to be a colour
    // space object, whatever number follows the "#".
    EXPECT_EQ(conversions[0].at(1).rfind("NSColorSpace#", 0), 0u) << "converted to the sRGB space first";
}

INSTANTIATE_TEST_SUITE_P(
    Colours, AccentColor,
    ::testing::Values(AccentCase{"Blue", {0, 0.478, 1, 1}, QColor::fromRgbF(0, 0.478, 1, 1)},
                      AccentCase{"Graphite", {0.55, 0.55, 0.55, 1}, QColor::fromRgbF(0.55, 0.55, 0.55, 1)},
                      AccentCase{"Translucent", {1, 0.2, 0.4, 0.5}, QColor::fromRgbF(1, 0.2, 0.4, 0.5)},
                      // A colour of a wider space reaches past sRGB's range.
                      AccentCase{"BeyondSRGB", {1.08, -0.04, 0.5, 1}, QColor::fromRgbF(1, 0, 0.5, 1)}),
    [](const ::testing::TestParamInfo<AccentCase> &info) { return info.param.name; });

TEST_F(AppearanceTest, TheDefaultAccentIsTheSystemsBlue)
{
    // No accent was set since SetUp reset the platform; this is the same colour that the
    // SameAccent case sets again without being heard.
    EXPECT_EQ(CocoaAppearance::accentColor(), QColor::fromRgbF(0, 0.478, 1, 1));
}

TEST_F(AppearanceTest, ContrastReadsTheWorkspace)
{
    EXPECT_FALSE(CocoaAppearance::isContrastIncreased());
    CocoaSimulation::setIncreasedContrast(true);
    // The first read above also asks the workspace; clearing the journal keeps it out of the
    // count. The one call that remains shows that the value is asked for again, not remembered.
    CocoaSimulation::clearJournal();
    EXPECT_TRUE(CocoaAppearance::isContrastIncreased());
    EXPECT_EQ(callsNamed("-[NSWorkspace accessibilityDisplayShouldIncreaseContrast]"), 1);
}

// Every read and set leaves nothing for a pool of the host's.
TEST_F(AppearanceTest, CallsNeedNoPool)
{
    showWindow();
    CocoaAppearance::setApplicationAppearance(CocoaAppearance::Dark);
    CocoaAppearance::setWindowAppearance(&window, CocoaAppearance::Light);
    CocoaAppearance::applicationAppearance();
    CocoaAppearance::windowAppearance(&window);
    CocoaAppearance::accentColor();
    CocoaAppearance::isContrastIncreased();
    // Read before TearDown drains the event loop's pool; after the drain, objects left in that
    // pool would be gone and this check could not see them.
    EXPECT_EQ(CocoaSimulation::liveObjects(), std::vector<std::string>());
}

class AppearanceDelegateTest : public AppearanceTest
{
};

TEST_F(AppearanceDelegateTest, EachValueIsHeardOnceItChanged)
{
    RecordingDelegate delegate(log, "delegate");
    CocoaSimulation::setSystemAppearance(kDarkAqua);
    CocoaSimulation::setAccentColor(1, 0, 0);
    CocoaSimulation::setIncreasedContrast(true);
    EXPECT_EQ(log, Log());
    processEvents();
    // Three changes made before one run of the event loop arrive as three calls, and the
    // comparison pins their order as well.
    EXPECT_EQ(log, (Log{"delegate dark", "delegate accent #ff0000", "delegate more contrast"}));

    log.clear();
    CocoaSimulation::setIncreasedContrast(false);
    processEvents();
    // Only the contrast changed since the last telling, so the appearance and the accent are not
    // repeated.
    EXPECT_EQ(log, Log{"delegate normal contrast"});
}

// Notices that change nothing, or whose changes undo each other before the
// event loop runs, tell nothing; many notices of one change tell it once.
struct NoticeCase
{
    const char *name;
    // Run inside the test, once the platform is reset and the delegate exists, and not when the
    // table is built.
    std::function<void()> notices;
    Log heard;
};

void PrintTo(const NoticeCase &c, std::ostream *os) { *os << c.name; }

class AppearanceNotices : public AppearanceDelegateTest, public ::testing::WithParamInterface<NoticeCase>
{
};

TEST_P(AppearanceNotices, TellOnlyRealChanges)
{
    RecordingDelegate delegate(log, "delegate");
    GetParam().notices();
    processEvents();
    EXPECT_EQ(log, GetParam().heard);
    // The second run of the event loop, with no new notice, would bring out a reading still queued
    // or a value told without being remembered.
    log.clear();
    processEvents();
    EXPECT_EQ(log, Log()) << "told once";
}

// The cases start from the reset platform: Aqua, the accent (0, 0.478, 1) and normal contrast.
// Setting one of these again sends a notice without a change, and so is expected to stay silent.
INSTANTIATE_TEST_SUITE_P(
    Cases, AppearanceNotices,
    ::testing::Values(
        NoticeCase{"SameSystemAppearance", [] { CocoaSimulation::setSystemAppearance(kAqua); }, {}},
        NoticeCase{"SameFamily",
                   [] { CocoaSimulation::setSystemAppearance(u"NSAppearanceNameAccessibilityHighContrastAqua"); },
                   {}},
        NoticeCase{"SameAccent", [] { CocoaSimulation::setAccentColor(0, 0.478, 1); }, {}},
        NoticeCase{"SameContrast", [] { CocoaSimulation::setIncreasedContrast(false); }, {}},
        NoticeCase{"ApplicationSetToWhatItShows",
                   [] { CocoaAppearance::setApplicationAppearance(CocoaAppearance::Light); },
                   {}},
        NoticeCase{"ChangedAndBack",
                   [] {
                       CocoaSimulation::setSystemAppearance(kDarkAqua);
                       CocoaSimulation::setSystemAppearance(kAqua);
                       CocoaSimulation::setIncreasedContrast(true);
                       CocoaSimulation::setIncreasedContrast(false);
                   },
                   {}},
        NoticeCase{"ManyNoticesOfOneChange",
                   [] {
                       // Three rounds make six settings but change two values, so two entries are
                       // expected, one for each value.
                       for (int i = 0; i < 3; ++i) {
                           CocoaSimulation::setSystemAppearance(kDarkAqua);
                           CocoaSimulation::setAccentColor(0, 1, 0);
                       }
                   },
                   {"delegate dark", "delegate accent #00ff00"}},
        NoticeCase{"ApplicationSetByTheHost",
                   [] { CocoaAppearance::setApplicationAppearance(CocoaAppearance::Dark); },
                   {"delegate dark"}}),
    [](const ::testing::TestParamInfo<NoticeCase> &info) { return info.param.name; });

TEST_F(AppearanceDelegateTest, EveryLiveDelegateHearsAndADestroyedOneDoesNot)
{
    RecordingDelegate first(log, "first");
    // Held by pointer so that it can be destroyed in the middle of the test while the first
    // delegate lives on.
    auto second = std::make_unique<RecordingDelegate>(log, "second");
    CocoaSimulation::setSystemAppearance(kDarkAqua);
    processEvents();
    EXPECT_EQ(log, (Log{"first dark", "second dark"}));

    log.clear();
    CocoaSimulation::setSystemAppearance(kAqua);
    // The change to Aqua has already been noticed for both delegates. Destroying the second one
    // has to cancel its pending reading, or the event loop would call a deleted object.
    second.reset(); // with its reading still to come
    processEvents();
    EXPECT_EQ(log, Log{"first light"});
}

// What a delegate knows first is read when it is made.
TEST_F(AppearanceDelegateTest, ADelegateStartsFromTheValuesOfItsConstruction)
{
    CocoaSimulation::setSystemAppearance(kDarkAqua);
    CocoaSimulation::setIncreasedContrast(true);
    processEvents();
    RecordingDelegate delegate(log, "delegate");
    // The same values are set again to cause notices. A delegate that had assumed light and normal
    // contrast instead of reading them would now report two changes.
    CocoaSimulation::setSystemAppearance(kDarkAqua);
    CocoaSimulation::setIncreasedContrast(true);
    processEvents();
    EXPECT_EQ(log, Log());
}

TEST_F(AppearanceDelegateTest, ADelegateDestroyedWhileItIsToldHearsNoMore)
{
    auto delegate = std::make_unique<RecordingDelegate>(log, "delegate");
    // Captures the pointer by reference and deletes the delegate from within its own call, while
    // the code that tells it is still on the stack.
    delegate->onCall = [&delegate] { delegate.reset(); };
    CocoaSimulation::setSystemAppearance(kDarkAqua);
    CocoaSimulation::setIncreasedContrast(true);
    processEvents();
    // The contrast changed too and would be told next. Its absence shows that the telling stops
    // once the delegate is gone.
    EXPECT_EQ(log, Log{"delegate dark"});
    EXPECT_EQ(CocoaSimulation::subscriptions().size(), 0u);
}

TEST_F(AppearanceDelegateTest, CallsNotOverriddenDoNothing)
{
    ContrastOnly delegate;
    CocoaSimulation::setSystemAppearance(kDarkAqua);
    CocoaSimulation::setAccentColor(1, 1, 0);
    CocoaSimulation::setIncreasedContrast(true);
    processEvents();
    // One true and nothing else: the appearance and accent changes went to the base class's
    // versions without disturbing the contrast call.
    EXPECT_EQ(delegate.heard, std::vector<bool>{true});
}

// The observer observes the application's key and subscribes at both
// centers, and ends all three when its delegate goes.
TEST_F(AppearanceDelegateTest, ObservesTheApplicationAndBothCenters)
{
    auto delegate = std::make_unique<RecordingDelegate>(log, "delegate");
    const auto observing = argumentsOf("-[NSApplication addObserver:forKeyPath:options:context:]");
    ASSERT_EQ(observing.size(), 1u);
    // Keeps what follows the first space of the journaled key path argument, which is the quoted
    // text. Without a space, find gives npos, adding 1 wraps to 0, and the whole argument is
    // compared.
    EXPECT_EQ(observing[0].at(2).substr(observing[0].at(2).find(' ') + 1), "\"effectiveAppearance\"");
    const auto subscriptions = CocoaSimulation::subscriptions();
    ASSERT_EQ(subscriptions.size(), 2u);
    EXPECT_EQ(subscriptions[0].selector, "systemColorsDidChange:");
    EXPECT_EQ(subscriptions[0].name, u"NSSystemColorsDidChangeNotification");
    EXPECT_EQ(subscriptions[1].selector, "accessibilityDisplayOptionsDidChange:");
    EXPECT_EQ(subscriptions[1].name, u"NSWorkspaceAccessibilityDisplayOptionsDidChangeNotification");
    EXPECT_NE(subscriptions[0].center, subscriptions[1].center) << "the workspace's own center";
    // A null object subscribes to the notification from whichever sender posts it.
    EXPECT_EQ(subscriptions[0].object, nullptr);

    delegate.reset();
    EXPECT_EQ(CocoaSimulation::subscriptions().size(), 0u);
    EXPECT_EQ(callsNamed("-[NSApplication removeObserver:forKeyPath:]"), 1);
    // Changes the observed key after the delegate's end; an observation left behind would reach an
    // observer that no longer exists and show up among the faults.
    CocoaSimulation::setSystemAppearance(kDarkAqua);
    EXPECT_EQ(CocoaSimulation::faults(), std::vector<std::string>()) << "nothing observes any more";
}

TEST_F(AppearanceDelegateTest, WithoutAnObserverNothingIsHeard)
{
    // Has to stand directly before the delegate, so that the one creation that fails is the
    // delegate's native observer. The delegate itself is still made and simply hears nothing.
    CocoaSimulation::failNextCreations(1);
    RecordingDelegate delegate(log, "delegate");
    CocoaSimulation::setSystemAppearance(kDarkAqua);
    processEvents();
    EXPECT_EQ(log, Log());
    EXPECT_EQ(CocoaSimulation::subscriptions().size(), 0u);
}
