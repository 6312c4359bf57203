// The dock tile over the simulated platform: the badge and the progress bar
// as the tile receives them, one redraw a change and none for a repeat, the
// progress view alive only while a bar shows; and the drawing's geometry.
#include "CocoaDockTile.h"

#include "DockTileDrawing.h"
#include "SimulatedPlatformTest.h"

#include <limits>

namespace {

// NaN compares unequal to everything, itself included, and both fraction < 0 and fraction > 1 are
// false for it. It therefore exercises range checks and repeat checks that ordinary numbers pass.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

} // namespace

class DockTile : public SimulatedPlatformTest
{
protected:
    // Counts redraws since the platform was last reset. clearJournal() does not set it back, so a
    // test that clears the journal midway still sees the earlier redraws here, while callsNamed()
    // sees just the later calls.
    static int displays() { return CocoaSimulation::dockTileDisplayCount(); }
};

// Badge: the text reaches the tile exactly, once.
struct BadgeCase
{
    const char *name;
    std::u16string text;
};

void PrintTo(const BadgeCase &c, std::ostream *os) { *os << c.name; }

class Badge : public DockTile, public ::testing::WithParamInterface<BadgeCase>
{
};

TEST_P(Badge, ShowsTheTextExactlyAndRedrawsOnce)
{
    const QString text = QString::fromStdU16String(GetParam().text);
    CocoaDockTile::setBadgeText(text);
    EXPECT_EQ(CocoaSimulation::dockTileBadgeLabel(), GetParam().text);
    EXPECT_EQ(CocoaDockTile::badgeText(), text);
    EXPECT_EQ(displays(), 1);
}

// A repeat must be caught before anything is sent to the tile. Clearing the journal after the
// first call leaves the second one alone in it, so both calls must be absent, while the redraw
// count stays at 1 from the first.
TEST_P(Badge, TheSameTextAgainDoesNotRedraw)
{
    const QString text = QString::fromStdU16String(GetParam().text);
    CocoaDockTile::setBadgeText(text);
    CocoaSimulation::clearJournal();
    CocoaDockTile::setBadgeText(text);
    EXPECT_EQ(displays(), 1);
    EXPECT_EQ(callsNamed("-[NSDockTile setBadgeLabel:]"), 0);
    EXPECT_EQ(callsNamed("-[NSDockTile display]"), 0);
}

TEST_P(Badge, AnEmptyTextClearsIt)
{
    CocoaDockTile::setBadgeText(QString::fromStdU16String(GetParam().text));
    CocoaDockTile::setBadgeText(QString());
    EXPECT_EQ(CocoaSimulation::dockTileBadgeLabel(), u"");
    EXPECT_TRUE(CocoaDockTile::badgeText().isEmpty());
    // One redraw for setting the text and one for clearing it; clearing counts as a change.
    EXPECT_EQ(displays(), 2);
}

// Long is 5003 units, with a distinct ending that shows up any truncation. NonBMP has 5 characters
// in 7 UTF-16 units, because its first and last are surrogate pairs that must not be split.
INSTANTIATE_TEST_SUITE_P(Texts, Badge,
                         ::testing::Values(BadgeCase{"Short", u"3"}, BadgeCase{"Rate", u"1.2 MB/s"},
                                           BadgeCase{"Long", std::u16string(5000, u'x') + u"end"},
                                           BadgeCase{"NonBMP", u"\U0001F4E5 2 \U00020BB7"}));

TEST_F(DockTile, NoBadgeReadsAsEmptyAndClearingNothingDoesNotRedraw)
{
    EXPECT_TRUE(CocoaDockTile::badgeText().isEmpty());
    // An empty string that is not null has to count as "no badge" too, so it equals the present
    // state and nothing reaches the tile.
    CocoaDockTile::setBadgeText(QStringLiteral(""));
    EXPECT_EQ(displays(), 0);
    EXPECT_EQ(callsNamed("-[NSDockTile setBadgeLabel:]"), 0);
}

TEST_F(DockTile, AnotherTextReplacesTheBadge)
{
    CocoaDockTile::setBadgeText(QStringLiteral("1"));
    CocoaDockTile::setBadgeText(QStringLiteral("2"));
    EXPECT_EQ(CocoaSimulation::dockTileBadgeLabel(), u"2");
    EXPECT_EQ(displays(), 2);
}

// Progress: what a value shows, and that the same value twice draws once.
struct ProgressCase
{
    const char *name;
    double fraction;
    double shown; // -1: no bar
};

void PrintTo(const ProgressCase &c, std::ostream *os) { *os << c.name; }

class Progress : public DockTile, public ::testing::WithParamInterface<ProgressCase>
{
};

TEST_P(Progress, ShowsTheFractionOrNoBar)
{
    const ProgressCase &c = GetParam();
    CocoaDockTile::setProgress(c.fraction);
    // The sign decides, not whether the value is nonzero: a fraction of 0 still shows a bar, with
    // an empty fill.
    const bool shown = c.shown >= 0;
    EXPECT_EQ(CocoaDockTile::progress(), c.shown);
    // This is what the view drew, whereas progress() above is what the framework remembers; the
    // two must agree, at -1 when there is no bar.
    EXPECT_EQ(CocoaSimulation::dockTileProgressDrawn(), c.shown);
    EXPECT_EQ(CocoaSimulation::dockTileHasContentView(), shown);
    EXPECT_EQ(displays(), shown ? 1 : 0);
    // A shown bar keeps its view alive, so the test takes it down before it ends. In rows without
    // a bar this does nothing.
    CocoaDockTile::hideProgress();
}

TEST_P(Progress, TheSameValueTwiceDrawsOnce)
{
    const ProgressCase &c = GetParam();
    CocoaDockTile::setProgress(c.fraction);
    CocoaDockTile::setProgress(c.fraction);
    // Rows outside the range expect no redraw from either call: there was no bar before, so an
    // invalid value changes nothing.
    EXPECT_EQ(displays(), c.shown >= 0 ? 1 : 0);
    EXPECT_EQ(callsNamed("-[CocoaDockTileProgressView drawRect:]"), c.shown >= 0 ? 1 : 0);
    CocoaDockTile::hideProgress();
}

// Both ends of the range are valid. 1.5 means no bar and is not clamped to 1, unlike in
// DockTileDrawing::progressBar(), which fills the whole track for anything past 1.
INSTANTIATE_TEST_SUITE_P(Values, Progress,
                         ::testing::Values(ProgressCase{"Zero", 0, 0}, ProgressCase{"Half", 0.5, 0.5},
                                           ProgressCase{"One", 1, 1}, ProgressCase{"Negative", -0.1, -1},
                                           ProgressCase{"PastOne", 1.5, -1}, ProgressCase{"NaN", kNaN, -1}));

TEST_F(DockTile, AChangedFractionRedrawsTheSameView)
{
    CocoaDockTile::setProgress(0.25);
    CocoaDockTile::setProgress(0.5);
    EXPECT_EQ(CocoaDockTile::progress(), 0.5);
    EXPECT_EQ(CocoaSimulation::dockTileProgressDrawn(), 0.5);
    EXPECT_EQ(displays(), 2);
    // The second fraction goes to the view already in place: one alloc and one setContentView:
    // serve both values, and just the redraw happens twice.
    EXPECT_EQ(callsNamed("+[CocoaDockTileProgressView alloc]"), 1);
    EXPECT_EQ(callsNamed("-[NSDockTile setContentView:]"), 1);
    CocoaDockTile::hideProgress();
}

TEST_F(DockTile, TheViewLivesOnlyWhileABarShows)
{
    CocoaDockTile::setProgress(0.5);
    const std::vector<std::string> alive = CocoaSimulation::liveObjects();
    ASSERT_EQ(alive.size(), 1u);
    // rfind() with position 0 tests for a prefix, so the object's number after the # does not
    // matter here.
    EXPECT_EQ(alive[0].rfind("CocoaDockTileProgressView#", 0), 0u) << alive[0];
    CocoaDockTile::hideProgress();
    EXPECT_FALSE(CocoaSimulation::dockTileHasContentView());
    EXPECT_EQ(CocoaSimulation::dockTileProgressDrawn(), -1);
    EXPECT_EQ(CocoaDockTile::progress(), -1);
    EXPECT_EQ(displays(), 2);
    // The tile lets go of the view, autoreleasing it, before the framework's
    // reference goes; the call's own pool gives the last one back.
    EXPECT_EQ(callsAmong({"-[NSDockTile setContentView:]", "-[CocoaDockTileProgressView release]"}),
              (std::vector<std::string>{"-[NSDockTile setContentView:] NSDockTile#3 CocoaDockTileProgressView#4",
                                        "-[NSDockTile setContentView:] NSDockTile#3 nil",
                                        "-[CocoaDockTileProgressView release] CocoaDockTileProgressView#4",
                                        "-[CocoaDockTileProgressView release] CocoaDockTileProgressView#4"}));
}

TEST_F(DockTile, AnInvalidValueHidesAShownBar)
{
    // Each pass has to show the bar again, because the value before it took the bar down. Without
    // that, the later values would be tried with nothing to hide.
    for (double hiding : {-0.1, 1.5, kNaN}) {
        CocoaDockTile::setProgress(0.5);
        CocoaDockTile::setProgress(hiding);
        EXPECT_FALSE(CocoaSimulation::dockTileHasContentView()) << hiding;
        EXPECT_EQ(CocoaDockTile::progress(), -1) << hiding;
    }
}

TEST_F(DockTile, HidingWithNoBarDoesNothing)
{
    CocoaDockTile::hideProgress();
    // The whole journal must be empty: not even the tile may be fetched when there is no bar to
    // remove.
    EXPECT_EQ(CocoaSimulation::journal(), std::vector<CocoaSimulation::Call>());
}

TEST_F(DockTile, TheViewDrawsOverTheTilesBounds)
{
    // The size must be set before the bar is shown, since the view is made and drawn within
    // setProgress().
    CocoaSimulation::setDockTileSize(64, 32);
    CocoaDockTile::setProgress(0.75);
    const auto draws = argumentsOf("-[CocoaDockTileProgressView drawRect:]");
    ASSERT_EQ(draws.size(), 1u);
    // Argument 0 is the receiver, so the drawn rectangle is argument 1 and the fraction argument
    // 2.
    EXPECT_EQ(draws[0].at(1), "{{0, 0}, {64, 32}}");
    EXPECT_EQ(draws[0].at(2), "0.75");
    CocoaDockTile::hideProgress();
}

TEST_F(DockTile, AViewThePlatformCannotMakeShowsNoBar)
{
    // The view is the next object to be made, so this makes exactly that creation fail and lets
    // the later one succeed.
    CocoaSimulation::failNextCreations(1);
    CocoaDockTile::setProgress(0.5);
    EXPECT_EQ(CocoaDockTile::progress(), -1);
    EXPECT_FALSE(CocoaSimulation::dockTileHasContentView());
    EXPECT_EQ(displays(), 0);
    // The same value is given again on purpose. The failed attempt must not be remembered as 0.5,
    // or this call would pass for a repeat and no bar would ever appear.
    CocoaDockTile::setProgress(0.5);
    EXPECT_EQ(CocoaDockTile::progress(), 0.5);
    CocoaDockTile::hideProgress();
}

TEST_F(DockTile, AFreshProcessStartsWithNoBar)
{
    CocoaDockTile::setProgress(0.5);
    // The reset must also clear the framework's remembered fraction. If 0.5 survived it, the next
    // setProgress(0.5) would count as a repeat and draw nothing on the fresh tile.
    resetPlatform();
    EXPECT_EQ(CocoaDockTile::progress(), -1);
    CocoaDockTile::setProgress(0.5);
    EXPECT_EQ(CocoaSimulation::dockTileProgressDrawn(), 0.5);
    EXPECT_EQ(displays(), 1);
    CocoaDockTile::hideProgress();
}

TEST_F(DockTile, BadgeAndBarAreIndependent)
{
    CocoaDockTile::setBadgeText(QStringLiteral("3"));
    CocoaDockTile::setProgress(0.5);
    CocoaDockTile::hideProgress();
    // Removing the bar clears the content view but must leave the label alone; below, clearing the
    // badge must not bring the bar back.
    EXPECT_EQ(CocoaSimulation::dockTileBadgeLabel(), u"3");
    CocoaDockTile::setBadgeText(QString());
    EXPECT_EQ(CocoaDockTile::progress(), -1);
}

// The drawing: where track, fill and badge lie for given bounds.
using DockTileDrawing::Rect;

struct BarCase
{
    const char *name;
    Rect bounds;
    double fraction;
    Rect track;
    double fillWidth;
};

void PrintTo(const BarCase &c, std::ostream *os) { *os << c.name; }

class ProgressBarDrawing : public ::testing::TestWithParam<BarCase>
{
};

TEST_P(ProgressBarDrawing, PlacesTrackAndFill)
{
    const BarCase &c = GetParam();
    const DockTileDrawing::Bar bar = DockTileDrawing::progressBar(c.bounds, c.fraction);
    EXPECT_DOUBLE_EQ(bar.track.x, c.track.x);
    EXPECT_DOUBLE_EQ(bar.track.y, c.track.y);
    EXPECT_DOUBLE_EQ(bar.track.width, c.track.width);
    EXPECT_DOUBLE_EQ(bar.track.height, c.track.height);
    // The fill starts at the track's own corner and has its height, so it grows to the right and
    // the fraction affects nothing but the width.
    EXPECT_DOUBLE_EQ(bar.fill.x, bar.track.x);
    EXPECT_DOUBLE_EQ(bar.fill.y, bar.track.y);
    EXPECT_DOUBLE_EQ(bar.fill.height, bar.track.height);
    EXPECT_DOUBLE_EQ(bar.fill.width, c.fillWidth);
}

// The track is inset by a tenth of the width and lies a tenth of the height up, with 80% of the
// width and 12% of the height. Offset shows it: x = 20 + 5 = 25, y = 30 + 20 = 50, width 40,
// height 24, and a quarter of 40 fills 10. Fractions outside 0 to 1 are clamped, and NaN gives an
// empty fill.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProgressBarDrawing,
    ::testing::Values(BarCase{"Empty", {0, 0, 100, 100}, 0, {10, 10, 80, 12}, 0},
                      BarCase{"Half", {0, 0, 100, 100}, 0.5, {10, 10, 80, 12}, 40},
                      BarCase{"Full", {0, 0, 100, 100}, 1, {10, 10, 80, 12}, 80},
                      BarCase{"Offset", {20, 30, 50, 200}, 0.25, {25, 50, 40, 24}, 10},
                      BarCase{"BelowZero", {0, 0, 100, 100}, -3, {10, 10, 80, 12}, 0},
                      BarCase{"PastOne", {0, 0, 100, 100}, 7, {10, 10, 80, 12}, 80},
                      BarCase{"NaN", {0, 0, 100, 100}, kNaN, {10, 10, 80, 12}, 0}));

struct BadgeDrawingCase
{
    const char *name;
    Rect bounds;
    double textWidth;
    Rect badge;
};

void PrintTo(const BadgeDrawingCase &c, std::ostream *os) { *os << c.name; }

class BadgeDrawing : public ::testing::TestWithParam<BadgeDrawingCase>
{
};

TEST_P(BadgeDrawing, SitsTopRightAsWideAsTheText)
{
    const BadgeDrawingCase &c = GetParam();
    const Rect badge = DockTileDrawing::badge(c.bounds, c.textWidth);
    EXPECT_DOUBLE_EQ(badge.x, c.badge.x);
    EXPECT_DOUBLE_EQ(badge.y, c.badge.y);
    EXPECT_DOUBLE_EQ(badge.width, c.badge.width);
    EXPECT_DOUBLE_EQ(badge.height, c.badge.height);
    // With a radius of half the height the ends are semicircles, so a badge as wide as it is high
    // is a circle.
    EXPECT_DOUBLE_EQ(DockTileDrawing::badgeCornerRadius(badge), c.badge.height / 2);
}

// The height is 32% of these square tiles, and the width is the text plus 19.2 on a 100-unit tile,
// kept between the height and the tile's width. So 10 gives 29.2, raised to 32; 40.8 gives 60; and
// 500 is cut to 100, which puts x at 0. y grows upwards: the top right corner of Offset is (60,
// 70), so a badge of 16 starts at (44, 54).
INSTANTIATE_TEST_SUITE_P(Cases, BadgeDrawing,
                         ::testing::Values(BadgeDrawingCase{"NoText", {0, 0, 100, 100}, 0, {68, 68, 32, 32}},
                                           BadgeDrawingCase{"OneDigitIsRound", {0, 0, 100, 100}, 10, {68, 68, 32, 32}},
                                           BadgeDrawingCase{"Wide", {0, 0, 100, 100}, 40.8, {40, 68, 60, 32}},
                                           BadgeDrawingCase{"NoWiderThanTheTile", {0, 0, 100, 100}, 500, {0, 68, 100, 32}},
                                           BadgeDrawingCase{"Offset", {10, 20, 50, 50}, 0, {44, 54, 16, 16}}));
