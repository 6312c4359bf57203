// The dock tile on the running platform: the badge and the progress bar read
// back as set, the framework's view gone once the bar is hidden, and, where
// the backend draws the tile into a window the suite can read, what it shows.
#include "CocoaDockTile.h"

#include "NativeObjectsTest.h"
#include "PlatformDifferences.h"
#include "PlatformProbe.h"

#include <QtGui/QColor>
#include <QtGui/QImage>

#include <cstdlib>
#include <limits>

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

} // namespace

class DockTileTest : public NativeObjectsTest
{
};

struct BadgeText
{
    const char *name;
    QString text;
};

void PrintTo(const BadgeText &c, std::ostream *os) { *os << c.name; }

class DockBadge : public DockTileTest, public ::testing::WithParamInterface<BadgeText>
{
};

TEST_P(DockBadge, ReadsBackExactlyAndClears)
{
    CocoaDockTile::setBadgeText(GetParam().text);
    EXPECT_EQ(CocoaDockTile::badgeText(), GetParam().text);
    CocoaDockTile::setBadgeText(GetParam().text);
    EXPECT_EQ(CocoaDockTile::badgeText(), GetParam().text);
    CocoaDockTile::setBadgeText(QString());
    EXPECT_TRUE(CocoaDockTile::badgeText().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, DockBadge,
    ::testing::Values(BadgeText{"Empty", QString()}, BadgeText{"Short", QStringLiteral("3")},
                      BadgeText{"Long", QString(2000, QLatin1Char('x')) + QStringLiteral(" new")},
                      BadgeText{"NonBMP", QString::fromUtf16(u"\U0001F4E5 2 \U00020BB7")}));

struct ProgressValue
{
    const char *name;
    double fraction;
    double shown; // -1: no bar
};

void PrintTo(const ProgressValue &c, std::ostream *os) { *os << c.name; }

class DockProgress : public DockTileTest, public ::testing::WithParamInterface<ProgressValue>
{
};

// The view lives while the bar shows; the fixture finds it gone after.
TEST_P(DockProgress, ShowsTheFractionThenHides)
{
    CocoaDockTile::setProgress(GetParam().fraction);
    EXPECT_EQ(CocoaDockTile::progress(), GetParam().shown);
    CocoaDockTile::setProgress(GetParam().fraction);
    EXPECT_EQ(CocoaDockTile::progress(), GetParam().shown);
    CocoaDockTile::hideProgress();
    EXPECT_EQ(CocoaDockTile::progress(), -1);
}

INSTANTIATE_TEST_SUITE_P(Values, DockProgress,
                         ::testing::Values(ProgressValue{"Zero", 0, 0}, ProgressValue{"Half", 0.5, 0.5},
                                           ProgressValue{"One", 1, 1}, ProgressValue{"Negative", -0.1, -1},
                                           ProgressValue{"PastOne", 1.5, -1}, ProgressValue{"NaN", kNaN, -1}));

TEST_F(DockTileTest, AnInvalidValueHidesAShownBar)
{
    for (double hiding : {-0.1, 1.5, kNaN}) {
        CocoaDockTile::setProgress(0.25);
        CocoaDockTile::setProgress(hiding);
        EXPECT_EQ(CocoaDockTile::progress(), -1) << hiding;
    }
}

// What the tile shows, read from the icon window where the backend draws
// it there. The geometry is the drawing's: on a 64-point tile the badge's
// round right end lies in the top right corner, the bar across the lower
// part from x 6.4 to 57.6, rows 50 to 57 from the top.
class DockPixels : public DockTileTest
{
protected:
    static bool near(QRgb pixel, int red, int green, int blue)
    {
        return std::abs(qRed(pixel) - red) <= 8 && std::abs(qGreen(pixel) - green) <= 8
            && std::abs(qBlue(pixel) - blue) <= 8;
    }

    static bool isRed(QRgb pixel) { return qRed(pixel) > 190 && qGreen(pixel) < 70 && qBlue(pixel) < 70; }

    // Badge red among the pixels of the top right quarter, as a share.
    static double redShareTopRight(const QImage &image)
    {
        int red = 0, all = 0;
        for (int y = 0; y < image.height() / 4; ++y) {
            for (int x = image.width() * 3 / 4; x < image.width(); ++x, ++all)
                red += isRed(image.pixel(x, y));
        }
        return all ? double(red) / all : 0;
    }

    static QRgb barPixel(const QImage &image, double xShare)
    {
        return image.pixel(int(image.width() * xShare), int(image.height() * 0.84));
    }

    static bool drawnWhereTheSuiteReads()
    {
        if (platformDiffers(Difference::DockTileNotDrawn) || platformDiffers(Difference::DockIsAnotherProcess))
            return false;
        return platformDiffers(Difference::DockTileDrawnInTheIconWindow);
    }
};

TEST_F(DockPixels, BadgeAndBarShowOverTheIconAndGoWhenCleared)
{
    CocoaDockTile::setBadgeText(QStringLiteral("3"));
    CocoaDockTile::setProgress(0.5);
    const QImage shown = probe::applicationIconWindowImage();
    CocoaDockTile::setBadgeText(QString());
    CocoaDockTile::hideProgress();
    const QImage cleared = probe::applicationIconWindowImage();
    if (!drawnWhereTheSuiteReads()) {
        EXPECT_TRUE(shown.isNull());
        return;
    }
    ASSERT_FALSE(shown.isNull());
    ASSERT_EQ(shown.size(), cleared.size());
    EXPECT_GT(redShareTopRight(shown), 0.3);
    EXPECT_FALSE(isRed(shown.pixel(shown.width() / 8, shown.height() / 8))) << "the badge is at the right";
    EXPECT_TRUE(near(barPixel(shown, 0.2), 38, 115, 255)) << QColor(barPixel(shown, 0.2)).name().toStdString();
    EXPECT_TRUE(near(barPixel(shown, 0.8), 64, 64, 64)) << QColor(barPixel(shown, 0.8)).name().toStdString();

    EXPECT_LT(redShareTopRight(cleared), 0.05);
    EXPECT_FALSE(near(barPixel(cleared, 0.2), 38, 115, 255));
    EXPECT_FALSE(near(barPixel(cleared, 0.8), 64, 64, 64));
}

TEST_F(DockPixels, TheFillFollowsTheFraction)
{
    if (!drawnWhereTheSuiteReads())
        return;
    for (double fraction : {0.0, 0.3, 0.7, 1.0}) {
        CocoaDockTile::setProgress(fraction);
        const QImage image = probe::applicationIconWindowImage();
        ASSERT_FALSE(image.isNull());
        // Just inside each end of the fill, and just past it.
        const double start = 0.1, end = 0.1 + 0.8 * fraction;
        if (fraction > 0) {
            EXPECT_TRUE(near(barPixel(image, start + 0.03), 38, 115, 255)) << fraction;
        }
        if (fraction > 0.05) {
            EXPECT_TRUE(near(barPixel(image, end - 0.03), 38, 115, 255)) << fraction;
        }
        if (fraction < 1) {
            EXPECT_TRUE(near(barPixel(image, end + 0.03), 64, 64, 64)) << fraction;
        }
    }
    CocoaDockTile::hideProgress();
}

// The content view alone, as the platform's Dock draws it in place of the
// whole tile: the icon everywhere away from the bar, the bar's track and
// fill over it.
TEST_F(DockPixels, TheContentViewDrawsTheIconAwayFromTheBar)
{
    CocoaDockTile::setProgress(0.5);
    const probe::DockTileContentSeen seen = probe::dockTileContent();
    CocoaDockTile::hideProgress();
    if (platformDiffers(Difference::DockTileNotDrawn)) {
        EXPECT_TRUE(seen.content.isNull());
        return;
    }
    ASSERT_FALSE(seen.content.isNull());
    ASSERT_EQ(seen.content.size(), seen.icon.size());
    const QImage &content = seen.content;
    int opaque = 0, differing = 0;
    // Above the bar, which lies from 78% to 90% of the height from the top,
    // and below it, with a row to spare each side.
    for (int y = 0; y < content.height(); ++y) {
        if (y >= int(content.height() * 0.78) - 1 && y <= int(content.height() * 0.90) + 1)
            continue;
        for (int x = 0; x < content.width(); ++x) {
            opaque += qAlpha(seen.icon.pixel(x, y)) > 0;
            differing += seen.icon.pixel(x, y) != content.pixel(x, y);
        }
    }
    EXPECT_GT(opaque, 0) << "an icon to draw";
    EXPECT_EQ(differing, 0) << "pixels away from the bar that are not the icon's";
    EXPECT_TRUE(near(barPixel(content, 0.2), 38, 115, 255)) << QColor(barPixel(content, 0.2)).name().toStdString();
    EXPECT_TRUE(near(barPixel(content, 0.8), 64, 64, 64)) << QColor(barPixel(content, 0.8)).name().toStdString();
}

// Where the suite reads the drawn tile, the badge lies where the drawing's
// geometry puts it on a 64-point tile: 20.48 points high at the top right,
// never narrower than high, so that a one-character text gives a circle from
// x 43.52 to 64 with its centre at (53.76, 10.24) from the top, its corners
// cut round.
TEST_F(DockPixels, AShortBadgeIsARoundDiscAtTheTopRight)
{
    CocoaDockTile::setBadgeText(QStringLiteral("."));
    const QImage shown = probe::applicationIconWindowImage();
    CocoaDockTile::setBadgeText(QString());
    if (!drawnWhereTheSuiteReads()) {
        EXPECT_TRUE(shown.isNull());
        return;
    }
    ASSERT_FALSE(shown.isNull());
    const double scale = shown.width() / 64.0;
    const auto at = [&](double x, double y) { return shown.pixel(int(x * scale), int(y * scale)); };
    struct Point
    {
        const char *where;
        double x, y; // points from the top left
        bool red;
    };
    const Point kPoints[] = {
        {"the disc's left part, which a badge only as wide as its text leaves out", 46, 10.24, true},
        {"the disc's right part", 61.5, 10.24, true},
        {"the disc's top", 53.76, 2, true},
        {"the disc's lower part", 53.76, 18.5, true},
        {"left of the disc", 41.5, 10.24, false},
        {"below the disc", 53.76, 22.5, false},
        {"the top left corner, cut round", 44.5, 1.5, false},
        {"the top right corner, cut round", 63, 1.5, false},
        {"the bottom left corner, cut round", 44.5, 19, false},
        {"the bottom right corner, cut round", 63, 19, false},
    };
    for (const Point &point : kPoints)
        EXPECT_EQ(isRed(at(point.x, point.y)), point.red)
            << point.where << ": " << QColor(at(point.x, point.y)).name().toStdString();
}
