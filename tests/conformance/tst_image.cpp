// Images on the running platform: QImage, QPixmap and QIcon to NSImage and
// back, through the public header alone.
#include "CocoaImage.h"

#include "CocoaAutoReleasePool.h"
#include "ImageBytes.h"
#include "NativeObjectsTest.h"
#include "NativeReading.h"
#include "PlatformDifferences.h"
#include "PlatformProbe.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QIcon>
#include <QtGui/QPixmap>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

namespace {

// Varied colours and alphas; an odd width pads the narrow formats' rows.
QImage patternImage(QImage::Format format, int width = 5, int height = 3)
{
    // ARGB32 takes the qRgba values as they are, with alpha not multiplied in. qRgba keeps the low
    // 8 bits of each argument, so wide images wrap instead of overflowing: red at x = 7 is 290,
    // stored as 34. Pixel (4, 2) is red 170, green 145, blue 135, alpha 255 - 60 * 2 = 135.
    QImage source(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            source.setPixel(x, y, qRgba(40 * x + 10, 70 * y + 5, 255 - 30 * x, 255 - 60 * ((x + y) % 4)));
    }
    // At the default width of 5, an RGB888 row has 15 bytes of pixels in a 16-byte scan line, so
    // code that takes rows as packed shifts every row after the first.
    return source.convertToFormat(format);
}

// The platform's NSBitmapFormat flags.
constexpr std::uint64_t kAlphaFirst = 1 << 0;
// Set when the colour samples are not multiplied by alpha; clear means premultiplied.
constexpr std::uint64_t kStraight = 1 << 1;
// The four byte-order flags say how multi-byte samples or whole pixel words lie in memory. Tests
// combine one of them with the alpha flags above.
constexpr std::uint64_t kSixteenBitLittleEndian = 1 << 8;
constexpr std::uint64_t kThirtyTwoBitLittleEndian = 1 << 9;
constexpr std::uint64_t kSixteenBitBigEndian = 1 << 10;
constexpr std::uint64_t kThirtyTwoBitBigEndian = 1 << 11;

// Sends an image through both conversions. toNSImage hands its caller a reference to release, and
// the null check is needed because CFRelease does not accept null. The result is used after the
// native image is released, so it must not depend on the native image's memory.
QImage roundTrip(const QImage &image)
{
    NSImage *native = CocoaImage::toNSImage(image);
    const QImage back = CocoaImage::toQImage(native);
    if (native)
        CFRelease(native);
    return back;
}

} // namespace

class ImageTest : public NativeObjectsTest
{
};

// The formats the reference tabulates: the same back where the platform has
// the layout, else the converted format with Qt's converted pixels.
struct FormatCase
{
    QImage::Format format;
    // What toQImage must report after the round trip; the expected pixels are Qt's own conversion
    // to this format.
    QImage::Format comesBackAs;
    const char *name;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FormatCase. Without it a failing case is printed as raw bytes.
void PrintTo(const FormatCase &c, std::ostream *os) { *os << c.name; }

class ImageFormatTest : public ImageTest, public ::testing::WithParamInterface<FormatCase>
{
};

TEST_P(ImageFormatTest, ComesBackAsTabulated)
{
    // Declared ahead of the other locals so that it is destroyed after them, at the very end of
    // the test body.
    CocoaAutoReleasePool scope;
    const QImage image = patternImage(GetParam().format);
    const QImage back = roundTrip(image);
    // When both formats of the case are the same this conversion changes nothing, and the test
    // demands the original pixels.
    const QImage expected = image.convertToFormat(GetParam().comesBackAs);
    // QImage's == is false for differing formats, so the format is asserted first to tell a wrong
    // format from wrong pixels.
    ASSERT_EQ(back.format(), expected.format());
    EXPECT_TRUE(back == expected);
}

// Builds the enumerators and the printed name from one token: IMAGE_FORMAT(RGB16, RGBX8888) gives
// Format_RGB16, Format_RGBX8888 and "RGB16".
#define IMAGE_FORMAT(format, back) FormatCase{QImage::Format_##format, QImage::Format_##back, #format}

// Each converted row keeps the kind of alpha: straight stays straight, premultiplied stays
// premultiplied, and formats without alpha come back without it. A2RGB30 has 10 bits a colour, so
// it widens to 16-bit samples rather than losing two bits. Indexed8 comes back with alpha, which
// its colour table can hold.
INSTANTIATE_TEST_SUITE_P(
    Formats, ImageFormatTest,
    ::testing::Values(IMAGE_FORMAT(RGBA8888, RGBA8888), IMAGE_FORMAT(RGBA8888_Premultiplied, RGBA8888_Premultiplied),
                      IMAGE_FORMAT(RGBX8888, RGBX8888), IMAGE_FORMAT(RGB888, RGB888),
                      IMAGE_FORMAT(Grayscale8, Grayscale8), IMAGE_FORMAT(Grayscale16, Grayscale16),
                      IMAGE_FORMAT(RGBA64, RGBA64), IMAGE_FORMAT(RGBA64_Premultiplied, RGBA64_Premultiplied),
                      IMAGE_FORMAT(RGBX64, RGBX64), IMAGE_FORMAT(ARGB32, RGBA8888),
                      IMAGE_FORMAT(ARGB32_Premultiplied, RGBA8888_Premultiplied), IMAGE_FORMAT(RGB32, RGBX8888),
                      IMAGE_FORMAT(RGB16, RGBX8888), IMAGE_FORMAT(Indexed8, RGBA8888),
                      IMAGE_FORMAT(ARGB4444_Premultiplied, RGBA8888_Premultiplied),
                      IMAGE_FORMAT(A2RGB30_Premultiplied, RGBA64_Premultiplied), IMAGE_FORMAT(BGR888, RGB888)));

// Pixel ratio: back as it was, with the same pixels.
class ImageRatioTest : public ImageTest, public ::testing::WithParamInterface<std::pair<double, int>>
{
};

TEST_P(ImageRatioTest, ComesBackWithItsRatio)
{
    CocoaAutoReleasePool scope;
    QImage image = patternImage(QImage::Format_RGBA8888, GetParam().second, GetParam().second);
    image.setDevicePixelRatio(GetParam().first);
    const QImage back = roundTrip(image);
    // Checked apart from the pixels because QImage's == does not compare the ratio.
    EXPECT_EQ(back.devicePixelRatio(), GetParam().first);
    EXPECT_TRUE(back == image);
}

// Each side divides by its ratio into whole points (300 / 1.5 = 200, 300 / 3 = 100), so the ratio
// can be recovered exactly and compared without a tolerance.
INSTANTIATE_TEST_SUITE_P(Ratios, ImageRatioTest,
                         ::testing::Values(std::make_pair(1.0, 200), std::make_pair(2.0, 200),
                                           std::make_pair(3.0, 300), std::make_pair(1.5, 300)));

// Width and height each keep their own: the ratio is the same either way.
TEST_F(ImageTest, AnImageWiderThanHighComesBackWithItsRatio)
{
    CocoaAutoReleasePool scope;
    QImage image = patternImage(QImage::Format_RGBA8888, 200, 100);
    // The size in points is 100 x 50. Dividing one side's pixels by the other side's points would
    // give 200 / 50 = 4 or 100 / 100 = 1 instead of 2.
    image.setDevicePixelRatio(2);
    const QImage back = roundTrip(image);
    EXPECT_EQ(back.devicePixelRatio(), 2.0);
    EXPECT_TRUE(back == image);
}

// A ratio that gives no size in points is taken as 1.
class ImageUnusableRatioTest : public ImageTest, public ::testing::WithParamInterface<double>
{
};

TEST_P(ImageUnusableRatioTest, IsTakenAsOne)
{
    CocoaAutoReleasePool scope;
    QImage image = patternImage(QImage::Format_RGBA8888, 8, 4);
    image.setDevicePixelRatio(GetParam());
    const QImage back = roundTrip(image);
    EXPECT_EQ(back.devicePixelRatio(), 1.0);
    // The pixel size must survive even though the ratio is replaced.
    EXPECT_EQ(back.size(), QSize(8, 4));
}

// For the 8-pixel side, 0 would give an infinite size in points, -2 a size of -4, NaN no number at
// all and infinity a size of 0.
INSTANTIATE_TEST_SUITE_P(NotFiniteAndPositive, ImageUnusableRatioTest,
                         ::testing::Values(0.0, -2.0, std::numeric_limits<double>::quiet_NaN(),
                                           std::numeric_limits<double>::infinity()));

// A side longer than the platform takes gives the failure value before the
// platform is asked.
TEST_F(ImageTest, ASideLongerThanThePlatformTakesGivesNull)
{
    CocoaAutoReleasePool scope;
    // The side is 2^20 + 1. At one pixel high the image needs about 4 MB, so Qt can create it and
    // the null result comes from the length of the side, not from an image that was null already.
    EXPECT_EQ(CocoaImage::toNSImage(QImage(1048577, 1, QImage::Format_RGBA8888)), nullptr);
    EXPECT_EQ(CocoaImage::toNSImage(QImage(1, 2000000, QImage::Format_ARGB32)), nullptr);
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(patternImage(QImage::Format_ARGB32, 16, 16)));
    // One pixmap that is too long fails the whole icon; the usable 16 x 16 one is not returned
    // alone.
    icon.addPixmap(QPixmap::fromImage(QImage(1048577, 1, QImage::Format_ARGB32)));
    EXPECT_EQ(CocoaImage::toNSImage(icon), nullptr);
}

TEST_F(ImageTest, PaddedRowsCrossAsPixels)
{
    CocoaAutoReleasePool scope;
    // A row holds 3 * 4 = 12 bytes of pixels in a stride of 20, which leaves 8 bytes of 0xee that
    // must not show up as pixels.
    const int width = 3, height = 4, stride = 20;
    std::vector<uchar> buffer(stride * height, 0xee);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width * 4; ++x)
            buffer[y * stride + x] = uchar(y * 16 + x);
    }
    // This constructor wraps the buffer without copying, so the buffer has to outlive the image.
    const QImage image(buffer.data(), width, height, stride, QImage::Format_RGBA8888);
    const QImage back = roundTrip(image);
    // Overwriting the source before the pixels are read shows that the returned image does not
    // share the buffer.
    std::fill(buffer.begin(), buffer.end(), 0);
    // Row 3 starts at 3 * 16 = 48 and pixel 2 lies 8 bytes further on, so its samples are 56 to
    // 59. A reader that took 12 bytes as the stride would land elsewhere.
    EXPECT_EQ(back.pixel(2, 3), qRgba(56, 57, 58, 59));
    EXPECT_EQ(back.pixel(0, 0), qRgba(0, 1, 2, 3));
}

TEST_F(ImageTest, NullAndEmptyGiveNull)
{
    CocoaAutoReleasePool scope;
    EXPECT_EQ(CocoaImage::toNSImage(QImage()), nullptr);
    // Qt makes a null image when either side is 0, so this is the null case reached through a
    // size.
    EXPECT_EQ(CocoaImage::toNSImage(QImage(0, 4, QImage::Format_ARGB32)), nullptr);
    EXPECT_EQ(CocoaImage::toNSImage(QPixmap()), nullptr);
    EXPECT_EQ(CocoaImage::toNSImage(QIcon()), nullptr);
    EXPECT_TRUE(CocoaImage::toQImage(nullptr).isNull());
    EXPECT_TRUE(CocoaImage::toQIcon(nullptr).isNull());
}

TEST_F(ImageTest, IconSizesComeBackAsTheIconsSizes)
{
    CocoaAutoReleasePool scope;
    QIcon icon;
    for (int side : {16, 32, 64})
        icon.addPixmap(QPixmap::fromImage(patternImage(QImage::Format_ARGB32, side, side)));
    NSImage *native = CocoaImage::toNSImage(icon);
    ASSERT_NE(native, nullptr);
    // Both reads happen before the release; the icon is examined after it and so must keep its own
    // pixels.
    const QIcon back = CocoaImage::toQIcon(native);
    EXPECT_EQ(CocoaImage::toQImage(native).size(), QSize(64, 64)) << "the largest is the best";
    CFRelease(native);
    EXPECT_EQ(back.availableSizes(), (QList<QSize>{QSize(16, 16), QSize(32, 32), QSize(64, 64)}));
}

TEST_F(ImageTest, PixmapComesBackWithItsPixels)
{
    CocoaAutoReleasePool scope;
    const QPixmap pixmap = QPixmap::fromImage(patternImage(QImage::Format_ARGB32_Premultiplied, 6, 6));
    NSImage *native = CocoaImage::toNSImage(pixmap);
    const QPixmap back = CocoaImage::toQPixmap(native);
    CFRelease(native);
    // The format toImage returns depends on how the pixmap is stored, and == fails across formats,
    // so both sides are brought to one format first.
    EXPECT_TRUE(back.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied)
                == pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

// The platform shows an icon for every application; the simulation has
// none until its kit gives it one.
TEST_F(ImageTest, ApplicationIconIsWhatThePlatformShows)
{
    CocoaAutoReleasePool scope;
    const QIcon icon = CocoaImage::applicationIcon();
    if (platformDiffers(Difference::NoApplicationIcon)) {
        EXPECT_TRUE(icon.isNull());
        return;
    }
    // Has to be fatal: last() on an empty list is invalid.
    ASSERT_FALSE(icon.availableSizes().isEmpty());
    EXPECT_FALSE(icon.pixmap(icon.availableSizes().last()).isNull());
}

// What the framework writes: 16-bit samples in the machine's order, which
// it says, and RGB tagged sRGB.
TEST_F(ImageTest, WrittenBitmapsSayTheirByteOrderAndColourSpace)
{
    CocoaAutoReleasePool scope;
    const std::uint64_t hostOrder16
        = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? kSixteenBitLittleEndian : kSixteenBitBigEndian;
    NSImage *wide = CocoaImage::toNSImage(patternImage(QImage::Format_RGBA64));
    NSImage *narrow = CocoaImage::toNSImage(patternImage(QImage::Format_RGBA8888));
    // What the probe reports is kept by value, so the native images can be released before the
    // expectations run.
    const probe::BitmapSeen wideSeen = probe::firstBitmapOf(wide);
    const probe::BitmapSeen narrowSeen = probe::firstBitmapOf(narrow);
    CFRelease(wide);
    CFRelease(narrow);
    EXPECT_EQ(wideSeen.bitmapFormat & (kSixteenBitLittleEndian | kSixteenBitBigEndian), hostOrder16);
    // Samples of 8 bits have no byte order, so neither 16-bit flag may be set.
    EXPECT_EQ(narrowSeen.bitmapFormat & (kSixteenBitLittleEndian | kSixteenBitBigEndian), 0u);
    // The expectation works both ways: where colours are not managed, a bitmap that claims the tag
    // fails as well.
    const bool tagged = !platformDiffers(Difference::ColoursAreNotManaged);
    EXPECT_EQ(wideSeen.taggedSRGB, tagged);
    EXPECT_EQ(narrowSeen.taggedSRGB, tagged);
}

TEST_F(ImageTest, ABitmapInDisplayP3IsReadInSRGB)
{
    CocoaAutoReleasePool scope;
    NSImage *native = probe::createDisplayP3Image(1, 1, {200, 100, 50, 255});
    if (platformDiffers(Difference::ColoursAreNotManaged)) {
        // Without colour management the probe has no such image to give, and the test ends here.
        EXPECT_EQ(native, nullptr);
        return;
    }
    ASSERT_NE(native, nullptr);
    const QRgb pixel = CocoaImage::toQImage(native).pixel(0, 0);
    CFRelease(native);
    // sRGB needs more of the stronger sample for a colour of a wider gamut.
    EXPECT_GT(qRed(pixel), 200);
    // A reader that ignored the bitmap's colour space would return 200 and 100 unchanged and fail
    // both strict bounds. Alpha is not a colour, so it is compared exactly.
    EXPECT_LT(qGreen(pixel), 100);
    EXPECT_EQ(qAlpha(pixel), 255);
}

// A representation of a class of its own is a bitmap all the same, read as
// one: its samples' byte order is honoured, which its TIFF data would not keep.
TEST_F(ImageTest, ABitmapOfASubclassIsRead)
{
    CocoaAutoReleasePool scope;
    probe::BitmapLayout layout;
    layout.width = 1;
    layout.height = 1;
    layout.bitsPerSample = 16;
    layout.bitsPerPixel = 64;
    // Big-endian samples make the first two bytes, 0x12 0x34, the red value 0x1234. Read in the
    // other order they would be 0x3412.
    layout.bitmapFormat = kStraight | kSixteenBitBigEndian;
    layout.ofSubclass = true;
    NSImage *native = probe::createImageWithBitmap(layout, {0x12, 0x34, 0, 0, 0, 0, 0xff, 0xff});
    ASSERT_NE(native, nullptr);
    const QImage back = CocoaImage::toQImage(native);
    CFRelease(native);
    ASSERT_EQ(back.format(), QImage::Format_RGBA64);
    // RGBA64 holds four 16-bit values per pixel in machine order: index 0 is red and index 3
    // alpha.
    EXPECT_EQ(reinterpret_cast<const quint16 *>(back.constBits())[0], 0x1234);
    EXPECT_EQ(reinterpret_cast<const quint16 *>(back.constBits())[3], 0xffff);
}

namespace {

// samplesPerPixel counts alpha too. bitsPerPixel may exceed the samples' total: three 16-bit
// samples in 64 bits leave 16 unused. Fields that are not parameters, such as isPlanar and
// ofSubclass, keep their defaults.
probe::BitmapLayout specOf(int width, int height, int bitsPerSample, int samplesPerPixel, int bitsPerPixel, bool hasAlpha,
                         std::uint64_t bitmapFormat, const char *colorSpaceName = "NSDeviceRGBColorSpace")
{
    probe::BitmapLayout layout;
    layout.width = width;
    layout.height = height;
    layout.bitsPerSample = bitsPerSample;
    layout.samplesPerPixel = samplesPerPixel;
    layout.bitsPerPixel = bitsPerPixel;
    layout.hasAlpha = hasAlpha;
    layout.bitmapFormat = bitmapFormat;
    layout.colorSpaceName = colorSpaceName;
    return layout;
}

} // namespace

// Layouts the toolkit has a format for, in the byte orders the platform
// hands them out in: their pixels exactly.
struct ByteOrderCase
{
    const char *what;
    probe::BitmapLayout layout;
    std::vector<std::uint8_t> bytes;
    QImage::Format format;
    std::vector<std::uint8_t> expected;
};

void PrintTo(const ByteOrderCase &c, std::ostream *os) { *os << c.what; }

class ImageByteOrderTest : public ImageTest, public ::testing::WithParamInterface<ByteOrderCase>
{
};

TEST_P(ImageByteOrderTest, ReadsAsThePixelsItHolds)
{
    CocoaAutoReleasePool scope;
    NSImage *native = probe::createImageWithBitmap(GetParam().layout, GetParam().bytes);
    ASSERT_NE(native, nullptr);
    const QImage back = CocoaImage::toQImage(native);
    CFRelease(native);
    ASSERT_EQ(back.format(), GetParam().format);
    // Raw bytes are compared because pixel() reduces samples to 8 bits and would miss a wrong low
    // byte in 0x1234.
    EXPECT_EQ(rowsOf(back), GetParam().expected);
}

// In the first case the word 0xffff0000, alpha then red, lies in memory as 00 00 ff ff and must
// become ff 00 00 ff in RGBA order. The 16-bit cases expect the machine's order, since Qt's 16-bit
// formats hold native integers whatever order the bitmap used.
INSTANTIATE_TEST_SUITE_P(
    Layouts, ImageByteOrderTest,
    ::testing::Values(
        ByteOrderCase{"opaque red, alpha first in 32-bit little-endian words",
                      specOf(1, 1, 8, 4, 32, true,
                             kAlphaFirst | kThirtyTwoBitLittleEndian | kStraight),
                      {0x00, 0x00, 0xff, 0xff}, QImage::Format_RGBA8888, {0xff, 0x00, 0x00, 0xff}},
        ByteOrderCase{"alpha last in 32-bit big-endian words",
                      specOf(1, 1, 8, 4, 32, true, kThirtyTwoBitBigEndian | kStraight),
                      {0x10, 0x20, 0x30, 0x80}, QImage::Format_RGBA8888, {0x10, 0x20, 0x30, 0x80}},
        ByteOrderCase{"red 0x1234, 16-bit big-endian samples",
                      specOf(1, 1, 16, 3, 48 + 16, false, kSixteenBitBigEndian),
                      samples16({0x1234, 0, 0, 0xffff}, true), QImage::Format_RGBX64,
                      samples16({0x1234, 0, 0, 0xffff}, Q_BYTE_ORDER == Q_BIG_ENDIAN)},
        ByteOrderCase{"16-bit little-endian gray", specOf(2, 1, 16, 1, 16, false, kSixteenBitLittleEndian),
                      samples16({0x1234, 0xfedc}, false), QImage::Format_Grayscale16,
                      samples16({0x1234, 0xfedc}, Q_BYTE_ORDER == Q_BIG_ENDIAN)}));

// Layouts the toolkit has no format for, drawn by the platform into 8-bit
// RGBA with premultiplied alpha: what any colour matching keeps.
struct DrawnCase
{
    const char *what;
    probe::BitmapLayout layout;
    std::vector<std::uint8_t> bytes;
    // Runs after the format and size have been asserted, so it may address each pixel of the
    // layout.
    std::function<void(const QImage &)> check;
};

void PrintTo(const DrawnCase &c, std::ostream *os) { *os << c.what; }

class ImageDrawnLayoutTest : public ImageTest, public ::testing::WithParamInterface<DrawnCase>
{
};

TEST_P(ImageDrawnLayoutTest, ReadsAsDrawnIntoRGBA)
{
    CocoaAutoReleasePool scope;
    // The answer is not used: the same checks apply whichever way the bitmap is drawn.
    platformDiffers(Difference::BitmapDrawingIsAStandIn);
    NSImage *native = probe::createImageWithBitmap(GetParam().layout, GetParam().bytes);
    ASSERT_NE(native, nullptr);
    const QImage back = CocoaImage::toQImage(native);
    CFRelease(native);
    ASSERT_EQ(back.format(), QImage::Format_RGBA8888_Premultiplied);
    ASSERT_EQ(back.size(), QSize(GetParam().layout.width, GetParam().layout.height));
    GetParam().check(back);
}

// The margin leaves room for colour matching, which may move white slightly off 255.
void expectWhite(QRgb pixel) { EXPECT_TRUE(qRed(pixel) > 240 && qGreen(pixel) > 240 && qBlue(pixel) > 240) << std::hex << pixel; }

void expectDark(QRgb pixel) { EXPECT_TRUE(qRed(pixel) < 64 && qGreen(pixel) < 64 && qBlue(pixel) < 64) << std::hex << pixel; }

INSTANTIATE_TEST_SUITE_P(
    Layouts, ImageDrawnLayoutTest,
    ::testing::Values(
        DrawnCase{"2x2 gray with alpha", specOf(2, 2, 8, 2, 16, true, kStraight, "NSDeviceWhiteColorSpace"),
                  {255, 255, 0, 255, 128, 128, 255, 0},
                  [](const QImage &image) {
                      // The bytes are pairs of gray and alpha: white and black, both opaque, then
                      // gray 128 at alpha 128 and white at alpha 0. The last two are checked for
                      // alpha alone, as premultiplying by 0 discards the colour.
                      expectWhite(image.pixel(0, 0));
                      expectDark(image.pixel(1, 0));
                      EXPECT_EQ(qAlpha(image.pixel(0, 1)), 128);
                      EXPECT_EQ(qAlpha(image.pixel(1, 1)), 0);
                  }},
        DrawnCase{"CMYK", specOf(3, 1, 8, 4, 32, false, 0, "NSDeviceCMYKColorSpace"),
                  {0, 0, 0, 0, 0, 0, 0, 255, 255, 0, 0, 0},
                  [](const QImage &image) {
                      // The samples are amounts of ink: none gives white, full black ink gives
                      // dark, and full cyan absorbs red. How strong the cyan turns out depends on
                      // colour matching, so the check is just that red is the weakest sample.
                      expectWhite(image.pixel(0, 0));
                      expectDark(image.pixel(1, 0));
                      const QRgb cyan = image.pixel(2, 0);
                      EXPECT_TRUE(qRed(cyan) < qGreen(cyan) && qRed(cyan) < qBlue(cyan)) << std::hex << cyan;
                      EXPECT_EQ(qAlpha(cyan), 255);
                  }},
        DrawnCase{"1-bit", specOf(2, 2, 1, 1, 1, false, 0, "NSDeviceWhiteColorSpace"), {0x80, 0x40},
                  [](const QImage &image) {
                      // Each row starts on a new byte, highest bit first: 0x80 is 10 for the upper
                      // row and 0x40 is 01 for the lower one, where 1 is white.
                      expectWhite(image.pixel(0, 0));
                      expectDark(image.pixel(1, 0));
                      expectDark(image.pixel(0, 1));
                      expectWhite(image.pixel(1, 1));
                  }},
        DrawnCase{"planar RGB",
                  [] {
                      // For a planar bitmap the 8 bits per pixel are those of one plane. The bytes
                      // are the red plane 255 0, the green plane 0 0 and the blue plane 0 255, so
                      // the pixels are red, then blue.
                      probe::BitmapLayout planar = specOf(2, 1, 8, 3, 8, false, 0);
                      planar.isPlanar = true;
                      return planar;
                  }(),
                  {255, 0, 0, 0, 0, 255},
                  [](const QImage &image) {
                      EXPECT_TRUE(qRed(image.pixel(0, 0)) > 200 && qBlue(image.pixel(0, 0)) < 60);
                      EXPECT_TRUE(qBlue(image.pixel(1, 0)) > 200 && qRed(image.pixel(1, 0)) < 60);
                  }},
        DrawnCase{"4-bit gray", specOf(2, 1, 4, 1, 4, false, 0, "NSDeviceWhiteColorSpace"), {0xf0},
                  [](const QImage &image) {
                      // Two pixels share the byte 0xf0; the high four bits are the left one.
                      expectWhite(image.pixel(0, 0));
                      expectDark(image.pixel(1, 0));
                  }},
        DrawnCase{"16-bit RGB in 48 bits", specOf(2, 1, 16, 3, 48, false, 0),
                  samples16({0xffff, 0, 0, 0, 0, 0}, false),
                  [](const QImage &image) {
                      // 0xffff and 0 read the same in either byte order, so this case tests the
                      // 48-bit packing apart from byte order.
                      EXPECT_TRUE(qRed(image.pixel(0, 0)) > 200 && qGreen(image.pixel(0, 0)) < 60);
                      expectDark(image.pixel(1, 0));
                  }}));

// Over GNUstep, each icon the application is given leaves an empty array
// behind, GNUstep's own leak: not the framework's.
class ApplicationIconTest : public ImageTest
{
protected:
    std::vector<std::string> liveObjectsLeft() override
    {
        std::vector<std::string> live = nativeLiveObjects();
        // Removes exact matches of the empty array's description; an array with contents, or an
        // object of another class, is still reported.
        if (platformDiffers(Difference::ApplicationIconFollowedByTheBackend))
            live.erase(std::remove(live.begin(), live.end(), std::string("GSMutableArray ()")), live.end());
        return live;
    }
};

// Qt on macOS gives the application its window icon, which is what the
// platform then shows.
TEST_F(ApplicationIconTest, FollowsTheWindowIcon)
{
    CocoaAutoReleasePool scope;
    QIcon green;
    for (int side : {32, 64}) {
        QImage image(side, side, QImage::Format_ARGB32);
        image.fill(qRgb(0, 200, 0));
        green.addPixmap(QPixmap::fromImage(image));
    }
    QGuiApplication::setWindowIcon(green);
    const QIcon followed = CocoaImage::applicationIcon();
    // The window icon is reset before any assertion, because a failing ASSERT returns at once and
    // would leave the green icon in place for later tests.
    QGuiApplication::setWindowIcon(QIcon());
    const QIcon own = CocoaImage::applicationIcon();
    if (platformDiffers(Difference::ApplicationIconIsTheKits)) {
        EXPECT_TRUE(followed.isNull());
        EXPECT_TRUE(own.isNull());
        return;
    }
    ASSERT_FALSE(followed.availableSizes().isEmpty());
    EXPECT_TRUE(followed.availableSizes().contains(QSize(64, 64)));
    const QImage largest = followed.pixmap(QSize(64, 64)).toImage();
    EXPECT_EQ(largest.pixel(32, 32), qRgb(0, 200, 0));
    ASSERT_FALSE(own.availableSizes().isEmpty());
    // Once the window icon is cleared the platform must stop showing green, which proves that the
    // icon is read afresh on each call.
    EXPECT_NE(own.pixmap(own.availableSizes().last()).toImage().pixel(32, 32), qRgb(0, 200, 0));
}
