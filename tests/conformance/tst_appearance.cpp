// Appearances on the running platform: the application's and a window's
// settings against every answer and what the application's delegate hears,
// the user's display settings where the suite can set them, and notices that
// change nothing.
#include "CocoaAppearance.h"
#include "CocoaAppearanceDelegate.h"

#include "NativeObjectsTest.h"
#include "PlatformDifferences.h"
#include "PlatformProbe.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QMainWindow>

#include <ostream>

namespace {

using Log = std::vector<std::string>;

// These words are both the delegate's log entries and what a failed check prints, so the expected
// logs in the tables have to use the same spelling.
const char *nameOf(CocoaAppearance::Appearance appearance)
{
    switch (appearance) {
    case CocoaAppearance::Light: return "light";
    case CocoaAppearance::Dark: return "dark";
    default: return "unknown";
    }
}

// For light or dark the result always differs from the argument, so setting it is a real change.
// Unknown gives dark.
CocoaAppearance::Appearance opposite(CocoaAppearance::Appearance appearance)
{
    return appearance == CocoaAppearance::Dark ? CocoaAppearance::Light : CocoaAppearance::Dark;
}

// Writes what it hears into the fixture's log, which it holds by reference and which outlives it.
// The tests make one on the stack and hand it to nobody: constructing it is enough to be heard,
// and it hears nothing from before that.
class RecordingDelegate : public CocoaAppearanceDelegate
{
public:
    explicit RecordingDelegate(Log &log) : m_log(log) { }

    void applicationAppearanceChanged(CocoaAppearance::Appearance appearance) override
    {
        m_log.push_back(nameOf(appearance));
    }
    // The colour is logged as #rrggbb, so a change in alpha alone would not show in the text.
    void accentColorChanged(const QColor &color) override { m_log.push_back("accent " + color.name().toStdString()); }
    void contrastChanged(bool increased) override { m_log.push_back(increased ? "more contrast" : "normal contrast"); }

private:
    Log &m_log;
};

} // namespace

// GoogleTest finds this through the argument's type, so a failure prints "dark" where it would
// otherwise print a number.
void PrintTo(CocoaAppearance::Appearance appearance, std::ostream *os) { *os << nameOf(appearance); }

// Each case leaves the application following the system, as it found it.
class AppearanceTest : public NativeObjectsTest
{
protected:
    void SetUp() override
    {
        NativeObjectsTest::SetUp();
        // This leaves only the set-up: the test's body still runs, against whatever appearance the
        // user has. Tests that have to set the system's appearance therefore ask again and skip
        // themselves.
        if (platformDiffers(Difference::SystemAppearanceIsTheUsers))
            return;
        platformDiffers(Difference::AppearancesAreStandIns);
        platformDiffers(Difference::AccentAndContrastAreStandIns);
        probe::setSystemAppearance(QStringLiteral("NSAppearanceNameAqua"));
        // Delivers the change just made before any delegate exists, so that no case hears it as
        // its own.
        QCoreApplication::processEvents();
    }

    void TearDown() override
    {
        // Unknown takes the application's own setting away. The event loop then runs before the
        // base class finishes, so that nothing of this change is still queued by then.
        CocoaAppearance::setApplicationAppearance(CocoaAppearance::Unknown);
        QCoreApplication::processEvents();
        NativeObjectsTest::TearDown();
    }

    // What the delegate heard since the last look, once the event loop ran.
    Log heard()
    {
        QCoreApplication::processEvents();
        Log entries;
        // The swap leaves the log empty, so the next call returns only what came after this one.
        entries.swap(log);
        return entries;
    }

    Log log;
};

// Other cases lean on this: they take the system's appearance as a start and expect its opposite
// to be a change, and the system's to come back by name.
TEST_F(AppearanceTest, TheSystemsAppearanceIsLightOrDark)
{
    const CocoaAppearance::Appearance system = CocoaAppearance::applicationAppearance();
    EXPECT_NE(system, CocoaAppearance::Unknown) << "from 10.14 on, every appearance is one of the two";
}

// The application set to each appearance, and back to the system's.
TEST_F(AppearanceTest, TheApplicationsOwnReadsBackAndIsHeard)
{
    const CocoaAppearance::Appearance system = CocoaAppearance::applicationAppearance();
    RecordingDelegate delegate(log);

    CocoaAppearance::setApplicationAppearance(opposite(system));
    EXPECT_EQ(CocoaAppearance::applicationAppearance(), opposite(system));
    // The log is read directly, because heard() would run the event loop and so deliver the very
    // entry that must not be there yet.
    EXPECT_EQ(log, Log()) << "heard from the event loop";
    EXPECT_EQ(heard(), Log{nameOf(opposite(system))});

    CocoaAppearance::setApplicationAppearance(opposite(system));
    EXPECT_EQ(heard(), Log()) << "set to what it shows: no change";

    CocoaAppearance::setApplicationAppearance(CocoaAppearance::Unknown);
    EXPECT_EQ(CocoaAppearance::applicationAppearance(), system) << "the system's again";
    EXPECT_EQ(heard(), Log{nameOf(system)});

    // The setting changes from none to the system's own, but what the application shows does not.
    // In a light system the whole case hears "dark" and then "light", and nothing for the two
    // settings that change nothing visible.
    CocoaAppearance::setApplicationAppearance(system);
    EXPECT_EQ(heard(), Log()) << "the system's own, set: no change";
}

// Both settings fall in one turn of the event loop. Light to dark and back to light ends where it
// began, and the delegate is told of the outcome, not of the steps.
TEST_F(AppearanceTest, AChangeUndoneBeforeTheEventLoopRunsIsNoChange)
{
    const CocoaAppearance::Appearance system = CocoaAppearance::applicationAppearance();
    RecordingDelegate delegate(log);
    CocoaAppearance::setApplicationAppearance(opposite(system));
    CocoaAppearance::setApplicationAppearance(CocoaAppearance::Unknown);
    EXPECT_EQ(heard(), Log());
}

// The probe sends both notices with the present values set again, so a delegate told on every
// notice, without a comparison to the last value, would fail here.
TEST_F(AppearanceTest, NoticesOfOtherColoursAndOptionsTellNothing)
{
    RecordingDelegate delegate(log);
    probe::postSystemColorsNotice();
    probe::postDisplayOptionsNotice();
    EXPECT_EQ(heard(), Log());
}

// The system's appearance where the suite can set it, against the
// application's setting.
struct SystemCase
{
    const char *name;
    QString system;
    CocoaAppearance::Appearance application; // Unknown: none set
    // What the application is expected to show: its own setting where there is one, otherwise the
    // system's name reduced to light or dark.
    CocoaAppearance::Appearance reads;
    Log heard; // by a delegate made in a light system
};

void PrintTo(const SystemCase &c, std::ostream *os) { *os << c.name; }

class SystemAppearance : public AppearanceTest, public ::testing::WithParamInterface<SystemCase>
{
};

TEST_P(SystemAppearance, IsFollowedUnlessTheApplicationHasItsOwn)
{
    if (platformDiffers(Difference::SystemAppearanceIsTheUsers))
        GTEST_SKIP() << "the system's appearance is the user's";
    const SystemCase &c = GetParam();
    // Made while the system is still light, as SetUp() left it. That is why a dark result is heard
    // and a light one is not.
    RecordingDelegate delegate(log);
    ASSERT_TRUE(probe::setSystemAppearance(c.system));
    // Set before the event loop runs, so only the joint result counts: a dark system under a light
    // application hears nothing, and a dark one under a dark application hears "dark" once, not
    // twice.
    CocoaAppearance::setApplicationAppearance(c.application);

    EXPECT_EQ(CocoaAppearance::applicationAppearance(), c.reads);
    EXPECT_EQ(heard(), c.heard);
    // TearDown() resets the application's setting but not the system's, so the case puts that back
    // itself.
    probe::setSystemAppearance(QStringLiteral("NSAppearanceNameAqua"));
}

using A = CocoaAppearance::Appearance;
INSTANTIATE_TEST_SUITE_P(
    Table, SystemAppearance,
    ::testing::Values(
        SystemCase{"Dark", QStringLiteral("NSAppearanceNameDarkAqua"), A::Unknown, A::Dark, {"dark"}},
        SystemCase{"HighContrastDark",
                   QStringLiteral("NSAppearanceNameAccessibilityHighContrastDarkAqua"),
                   A::Unknown,
                   A::Dark,
                   {"dark"}},
        SystemCase{"VibrantLight", QStringLiteral("NSAppearanceNameVibrantLight"), A::Unknown, A::Light, {}},
        SystemCase{"DarkUnderALightApplication", QStringLiteral("NSAppearanceNameDarkAqua"), A::Light, A::Light, {}},
        SystemCase{
            "DarkUnderADarkApplication", QStringLiteral("NSAppearanceNameDarkAqua"), A::Dark, A::Dark, {"dark"}}),
    [](const ::testing::TestParamInfo<SystemCase> &info) { return info.param.name; });

// A window's own appearance against the application's.
struct WindowCase
{
    const char *name;
    // Has to be light or dark: the test compares it with what the application reads, and that is
    // never expected to be Unknown.
    CocoaAppearance::Appearance application;
    // Unknown gives the window no appearance of its own, so it reads as the application does.
    CocoaAppearance::Appearance window;
    CocoaAppearance::Appearance windowReads;
};

void PrintTo(const WindowCase &c, std::ostream *os) { *os << c.name; }

class WindowAppearance : public AppearanceTest, public ::testing::WithParamInterface<WindowCase>
{
};

TEST_P(WindowAppearance, OverridesTheApplicationsForThatWindowAlone)
{
    const WindowCase &c = GetParam();
    QMainWindow window;
    window.show();
    CocoaAppearance::setApplicationAppearance(c.application);
    // Delivers the application's change before the delegate is made. Otherwise it would land in
    // the log and be mistaken for the window's.
    QCoreApplication::processEvents();
    RecordingDelegate delegate(log);
    // Where a widget's window id is no native view there is no window to set, so the setting must
    // be refused and the reading be Unknown.
    if (platformDiffers(Difference::WinIdIsNoView)) {
        EXPECT_FALSE(CocoaAppearance::setWindowAppearance(&window, c.window));
        EXPECT_EQ(CocoaAppearance::windowAppearance(&window), CocoaAppearance::Unknown);
        return;
    }
    platformDiffers(Difference::WinIdIsAStandInView);

    EXPECT_TRUE(CocoaAppearance::setWindowAppearance(&window, c.window));

    EXPECT_EQ(CocoaAppearance::windowAppearance(&window), c.windowReads);
    EXPECT_EQ(CocoaAppearance::applicationAppearance(), c.application) << "the application's is its own";
    EXPECT_EQ(heard(), Log()) << "a window's appearance is not the application's";
}

INSTANTIATE_TEST_SUITE_P(Table, WindowAppearance,
                         ::testing::Values(WindowCase{"DarkInLight", A::Light, A::Dark, A::Dark},
                                           WindowCase{"LightInDark", A::Dark, A::Light, A::Light},
                                           WindowCase{"DarkInDark", A::Dark, A::Dark, A::Dark},
                                           WindowCase{"FollowingALightOne", A::Light, A::Unknown, A::Light},
                                           WindowCase{"FollowingADarkOne", A::Dark, A::Unknown, A::Dark}),
                         [](const ::testing::TestParamInfo<WindowCase> &info) { return info.param.name; });

TEST_F(AppearanceTest, AWindowWithoutANativeOneHasNone)
{
    // A null widget is a valid question with an answer: Unknown when read, false when set.
    EXPECT_EQ(CocoaAppearance::windowAppearance(nullptr), CocoaAppearance::Unknown);
    EXPECT_FALSE(CocoaAppearance::setWindowAppearance(nullptr, CocoaAppearance::Dark));
}

TEST_F(AppearanceTest, TheAccentColourIsAColour)
{
    const QColor accent = CocoaAppearance::accentColor();
    ASSERT_TRUE(accent.isValid());
    EXPECT_GT(accent.alphaF(), 0);
}

// The user's accent colour and contrast where the suite can set them.
TEST_F(AppearanceTest, AccentAndContrastReadBackAndAreHeardOnce)
{
    if (platformDiffers(Difference::SystemAppearanceIsTheUsers))
        GTEST_SKIP() << "the accent colour and the contrast are the user's";
    const QColor before = CocoaAppearance::accentColor();
    const bool contrastBefore = CocoaAppearance::isContrastIncreased();
    RecordingDelegate delegate(log);
    const QColor graphite = QColor::fromRgbF(0.55, 0.55, 0.55);

    ASSERT_TRUE(probe::setAccentColor(graphite));
    ASSERT_TRUE(probe::setIncreasedContrast(!contrastBefore));
    // The same colour a second time. Three settings are made, but only two differ from what was
    // last told, so two entries are expected, the accent's first.
    ASSERT_TRUE(probe::setAccentColor(graphite));
    // Compared by name, in eight bits per channel, so small rounding on the way through the
    // platform does not count: 0.55 reads #8c8c8c.
    EXPECT_EQ(CocoaAppearance::accentColor().name(), graphite.name());
    EXPECT_EQ(CocoaAppearance::isContrastIncreased(), !contrastBefore);
    EXPECT_EQ(heard(),
              (Log{"accent " + graphite.name().toStdString(), contrastBefore ? "normal contrast" : "more contrast"}));

    probe::setAccentColor(before);
    probe::setIncreasedContrast(contrastBefore);
    // Putting both back is heard as well, one entry each. This needs a starting accent other than
    // the graphite above, or only the contrast would be told.
    EXPECT_EQ(heard().size(), 2u);
}
