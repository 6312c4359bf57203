// CocoaImage over the simulated platform: every QImage format to an
// NSBitmapImageRep and back, pixel ratios, strides, icons, and what happens
// when the platform makes nothing.
#include "CocoaImage.h"

#include "CocoaApplication.h"
#include "CocoaImages.h"
#include "CocoaRuntime.h"
#include "CocoaString.h"
#include "SimulatedPlatformTest.h"

#include <cstring>

using CocoaSimulation::BitmapRepresentation;

namespace {

// A small image of varied colours and alphas, in the format. Odd widths make
// Qt pad the rows of the narrow formats.
QImage patternImage(QImage::Format format, int width = 5, int height = 3)
{
    QImage source(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            source.setPixel(x, y, qRgba(40 * x + 10, 70 * y + 5, 255 - 30 * x, 255 - 60 * ((x + y) % 4)));
    }
    return source.convertToFormat(format);
}

// An image made with the kit: one 8-bit RGBA representation per size, its
// pixels all `value`.
BitmapRepresentation rgbaRepresentation(long width, long height, std::uint8_t value = 0x7f)
{
    BitmapRepresentation representation;
    representation.pixelsWide = width;
    representation.pixelsHigh = height;
    representation.bitmapFormat = kSeamBitmapAlphaNonpremultiplied;
    representation.pixels.assign(std::size_t(width * height * 4), value);
    return representation;
}

void expectSamePixels(const QImage &actual, const QImage &expected)
{
    ASSERT_EQ(actual.format(), expected.format());
    ASSERT_EQ(actual.size(), expected.size());
    EXPECT_TRUE(actual == expected);
    EXPECT_EQ(actual.devicePixelRatio(), expected.devicePixelRatio());
}

} // namespace

// Every format: the same back where the platform has its layout, else the
// format it is converted to, with the pixels Qt's conversion gives.
struct FormatCase
{
    QImage::Format format;
    QImage::Format comesBackAs;
    const char *name;
};

void PrintTo(const FormatCase &c, std::ostream *os) { *os << c.name; }

#define IMAGE_FORMAT(format, back) {QImage::Format_##format, QImage::Format_##back, #format}

const FormatCase kFormats[] = {
    IMAGE_FORMAT(Mono, RGBX8888),
    IMAGE_FORMAT(MonoLSB, RGBX8888),
    IMAGE_FORMAT(Indexed8, RGBA8888), // the pattern's colour table has alpha
    IMAGE_FORMAT(RGB32, RGBX8888),
    IMAGE_FORMAT(ARGB32, RGBA8888),
    IMAGE_FORMAT(ARGB32_Premultiplied, RGBA8888_Premultiplied),
    IMAGE_FORMAT(RGB16, RGBX8888),
    IMAGE_FORMAT(ARGB8565_Premultiplied, RGBA8888_Premultiplied),
    IMAGE_FORMAT(RGB666, RGBX8888),
    IMAGE_FORMAT(ARGB6666_Premultiplied, RGBA8888_Premultiplied),
    IMAGE_FORMAT(RGB555, RGBX8888),
    IMAGE_FORMAT(ARGB8555_Premultiplied, RGBA8888_Premultiplied),
    IMAGE_FORMAT(RGB888, RGB888),
    IMAGE_FORMAT(RGB444, RGBX8888),
    IMAGE_FORMAT(ARGB4444_Premultiplied, RGBA8888_Premultiplied),
    IMAGE_FORMAT(RGBX8888, RGBX8888),
    IMAGE_FORMAT(RGBA8888, RGBA8888),
    IMAGE_FORMAT(RGBA8888_Premultiplied, RGBA8888_Premultiplied),
    IMAGE_FORMAT(BGR30, RGBX64),
    IMAGE_FORMAT(A2BGR30_Premultiplied, RGBA64_Premultiplied),
    IMAGE_FORMAT(RGB30, RGBX64),
    IMAGE_FORMAT(A2RGB30_Premultiplied, RGBA64_Premultiplied),
    IMAGE_FORMAT(Alpha8, RGBA8888_Premultiplied),
    IMAGE_FORMAT(Grayscale8, Grayscale8),
    IMAGE_FORMAT(RGBX64, RGBX64),
    IMAGE_FORMAT(RGBA64, RGBA64),
    IMAGE_FORMAT(RGBA64_Premultiplied, RGBA64_Premultiplied),
    IMAGE_FORMAT(Grayscale16, Grayscale16),
    IMAGE_FORMAT(BGR888, RGB888),
#if QT_VERSION >= QT_VERSION_CHECK(6, 2, 0)
    IMAGE_FORMAT(RGBX16FPx4, RGBX64),
    IMAGE_FORMAT(RGBA16FPx4, RGBA64),
    IMAGE_FORMAT(RGBA16FPx4_Premultiplied, RGBA64_Premultiplied),
    IMAGE_FORMAT(RGBX32FPx4, RGBX64),
    IMAGE_FORMAT(RGBA32FPx4, RGBA64),
    IMAGE_FORMAT(RGBA32FPx4_Premultiplied, RGBA64_Premultiplied),
#endif
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    IMAGE_FORMAT(CMYK8888, RGBX8888),
#endif
};

class ImageFormatTest : public SimulatedPlatformTest, public ::testing::WithParamInterface<FormatCase>
{
};

TEST_P(ImageFormatTest, ComesBackAsTheTabulatedFormatWithQtsConvertedPixels)
{
    const QImage image = patternImage(GetParam().format);
    ASSERT_EQ(image.format(), GetParam().format);
    NSImage *native = CocoaImage::toNSImage(image);
    ASSERT_NE(native, nullptr);
    const QImage back = CocoaImage::toQImage(native);
    CFRelease(native);
    expectSamePixels(back, image.convertToFormat(GetParam().comesBackAs));
    if (GetParam().comesBackAs == GetParam().format)
        expectSamePixels(back, image);
}

INSTANTIATE_TEST_SUITE_P(EveryFormat, ImageFormatTest, ::testing::ValuesIn(kFormats));

TEST(ImageFormatTable, NamesEveryFormatOfTheToolkit)
{
    for (int format = QImage::Format_Invalid + 1; format < QImage::NImageFormats; ++format) {
        EXPECT_TRUE(std::any_of(std::begin(kFormats), std::end(kFormats),
                                [=](const FormatCase &c) { return c.format == QImage::Format(format); }))
            << "format " << format;
    }
}

// An indexed image has alpha where its colour table has.
TEST_F(SimulatedPlatformTest, IndexedImageHasAlphaWhereItsColoursHave)
{
    const struct
    {
        QRgb first;
        QImage::Format comesBackAs;
    } kCases[] = {{qRgba(255, 0, 0, 128), QImage::Format_RGBA8888}, {qRgb(255, 0, 0), QImage::Format_RGBX8888}};
    for (const auto &c : kCases) {
        QImage image(3, 2, QImage::Format_Indexed8);
        image.setColorTable({c.first, qRgb(0, 255, 0)});
        image.fill(0);
        image.setPixel(1, 1, 1);
        NSImage *native = CocoaImage::toNSImage(image);
        const QImage back = CocoaImage::toQImage(native);
        CFRelease(native);
        expectSamePixels(back, image.convertToFormat(c.comesBackAs));
    }
}

// The representation the platform is given: the layout of each format that
// crosses as it is, alpha premultiplied or not.
struct LayoutCase
{
    QImage::Format format;
    long bitsPerSample;
    long samplesPerPixel;
    long bitsPerPixel;
    bool hasAlpha;
    unsigned long bitmapFormat;
};

class ImageLayoutTest : public SimulatedPlatformTest, public ::testing::WithParamInterface<LayoutCase>
{
};

TEST_P(ImageLayoutTest, RepresentationHasTheFormatsLayoutAndItsPixels)
{
    const QImage image = patternImage(GetParam().format, 7, 2);
    NSImage *native = CocoaImage::toNSImage(image);
    const std::vector<BitmapRepresentation> representations = CocoaSimulation::imageRepresentations(native);
    ASSERT_EQ(representations.size(), 1u);
    const BitmapRepresentation &r = representations[0];
    EXPECT_EQ(r.pixelsWide, 7);
    EXPECT_EQ(r.pixelsHigh, 2);
    EXPECT_EQ(r.bitsPerSample, GetParam().bitsPerSample);
    EXPECT_EQ(r.samplesPerPixel, GetParam().samplesPerPixel);
    EXPECT_EQ(r.bitsPerPixel, GetParam().bitsPerPixel);
    EXPECT_EQ(r.hasAlpha, GetParam().hasAlpha);
    EXPECT_FALSE(r.isPlanar);
    EXPECT_EQ(r.bitmapFormat, GetParam().bitmapFormat);
    const long rowBytes = 7 * GetParam().bitsPerPixel / 8;
    ASSERT_EQ(r.bytesPerRow, rowBytes);
    for (int y = 0; y < 2; ++y)
        EXPECT_EQ(std::memcmp(r.pixels.data() + y * rowBytes, image.constScanLine(y), size_t(rowBytes)), 0) << y;
    CFRelease(native);
}

INSTANTIATE_TEST_SUITE_P(
    ExactFormats, ImageLayoutTest,
    ::testing::Values(LayoutCase{QImage::Format_RGBA8888, 8, 4, 32, true, kSeamBitmapAlphaNonpremultiplied},
                      LayoutCase{QImage::Format_RGBA8888_Premultiplied, 8, 4, 32, true, 0},
                      LayoutCase{QImage::Format_RGBX8888, 8, 3, 32, false, 0},
                      LayoutCase{QImage::Format_RGB888, 8, 3, 24, false, 0},
                      LayoutCase{QImage::Format_Grayscale8, 8, 1, 8, false, 0},
                      LayoutCase{QImage::Format_Grayscale16, 16, 1, 16, false, 0},
                      LayoutCase{QImage::Format_RGBA64, 16, 4, 64, true, kSeamBitmapAlphaNonpremultiplied},
                      LayoutCase{QImage::Format_RGBA64_Premultiplied, 16, 4, 64, true, 0},
                      LayoutCase{QImage::Format_RGBX64, 16, 3, 64, false, 0}));

// Device pixel ratio: pixels over the ratio are the size in points, of the
// image and of its representation; back, the ratio is the image's again.
struct RatioCase
{
    double ratio;
    int pixels;
    double points;
};

void PrintTo(const RatioCase &c, std::ostream *os) { *os << "ratio " << c.ratio << ", " << c.pixels << " pixels"; }

class ImagePixelRatioTest : public SimulatedPlatformTest, public ::testing::WithParamInterface<RatioCase>
{
};

TEST_P(ImagePixelRatioTest, PointsArePixelsOverTheRatioAndBack)
{
    QImage image = patternImage(QImage::Format_RGBA8888, GetParam().pixels, GetParam().pixels);
    image.setDevicePixelRatio(GetParam().ratio);
    NSImage *native = CocoaImage::toNSImage(image);
    EXPECT_EQ(CocoaSimulation::imageSize(native), (std::vector<double>{GetParam().points, GetParam().points}));
    const std::vector<BitmapRepresentation> representations = CocoaSimulation::imageRepresentations(native);
    ASSERT_EQ(representations.size(), 1u);
    EXPECT_EQ(representations[0].pixelsWide, GetParam().pixels);
    EXPECT_EQ(representations[0].pointWidth, GetParam().points);
    EXPECT_EQ(representations[0].pointHeight, GetParam().points);
    const QImage back = CocoaImage::toQImage(native);
    CFRelease(native);
    EXPECT_EQ(back.devicePixelRatio(), GetParam().ratio);
    EXPECT_TRUE(back == image);
}

INSTANTIATE_TEST_SUITE_P(Ratios, ImagePixelRatioTest,
                         ::testing::Values(RatioCase{1, 200, 200}, RatioCase{2, 200, 100}, RatioCase{3, 300, 100},
                                           RatioCase{1.5, 300, 200}));

// Strides: a QImage's padded rows on the way out, a representation's on the
// way back; only the pixels cross, and the copy owns them.
TEST_F(SimulatedPlatformTest, PaddedRowsOfAnImageCrossWithoutTheirPadding)
{
    const int width = 3, height = 4, stride = 20;
    std::vector<uchar> buffer(stride * height, 0xee);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width * 4; ++x)
            buffer[y * stride + x] = uchar(y * 16 + x);
    }
    const QImage image(buffer.data(), width, height, stride, QImage::Format_RGBA8888);
    NSImage *native = CocoaImage::toNSImage(image);
    const std::vector<BitmapRepresentation> representations = CocoaSimulation::imageRepresentations(native);
    ASSERT_EQ(representations.size(), 1u);
    EXPECT_EQ(representations[0].bytesPerRow, width * 4);
    for (int y = 0; y < height; ++y)
        EXPECT_EQ(std::memcmp(representations[0].pixels.data() + y * width * 4, image.constScanLine(y), width * 4), 0);
    const QImage back = CocoaImage::toQImage(native);
    CFRelease(native);
    std::fill(buffer.begin(), buffer.end(), 0);
    EXPECT_EQ(back.pixel(2, 3), qRgba(48 + 8, 48 + 9, 48 + 10, 48 + 11));
}

TEST_F(SimulatedPlatformTest, PaddedRowsOfARepresentationComeBackWithoutTheirPadding)
{
    BitmapRepresentation padded = rgbaRepresentation(2, 2);
    padded.bytesPerRow = 12;
    padded.pixels = {1, 2, 3, 4, 5, 6, 7, 8, 99, 99, 99, 99, 9, 10, 11, 12, 13, 14, 15, 16, 99, 99, 99, 99};
    NSImage *native = CocoaSimulation::createImage(2, 2, {padded});
    const QImage back = CocoaImage::toQImage(native);
    ASSERT_EQ(back.format(), QImage::Format_RGBA8888);
    EXPECT_EQ(back.pixel(1, 0), qRgba(5, 6, 7, 8));
    EXPECT_EQ(back.pixel(0, 1), qRgba(9, 10, 11, 12));
    EXPECT_EQ(back.pixel(1, 1), qRgba(13, 14, 15, 16));
}

// What the toolkit reads back: the largest bitmap, alpha first turned last,
// and nothing for layouts it has no format for.
TEST_F(SimulatedPlatformTest, TheRepresentationWithMostPixelsIsRead)
{
    NSImage *native = CocoaSimulation::createImage(
        16, 16, {rgbaRepresentation(16, 16), rgbaRepresentation(64, 64, 0x20), rgbaRepresentation(32, 32)});
    const QImage back = CocoaImage::toQImage(native);
    EXPECT_EQ(back.size(), QSize(64, 64));
    EXPECT_EQ(back.devicePixelRatio(), 1.0);
    EXPECT_EQ(back.pixel(63, 63), qRgba(0x20, 0x20, 0x20, 0x20));
}

TEST_F(SimulatedPlatformTest, AlphaFirstIsReadAsRGBA)
{
    for (unsigned long premultiplied : {0ul, kSeamBitmapAlphaNonpremultiplied}) {
        BitmapRepresentation first = rgbaRepresentation(1, 1);
        first.bitmapFormat = kSeamBitmapAlphaFirst | premultiplied;
        first.pixels = {0x80, 0x40, 0x30, 0x20};
        const QImage back = CocoaImage::toQImage(CocoaSimulation::createImage(1, 1, {first}));
        EXPECT_EQ(back.format(), premultiplied ? QImage::Format_RGBA8888 : QImage::Format_RGBA8888_Premultiplied);
        EXPECT_EQ(std::vector<uchar>(back.constBits(), back.constBits() + 4),
                  (std::vector<uchar>{0x40, 0x30, 0x20, 0x80}));
    }
}

struct UnreadableCase
{
    const char *what;
    BitmapRepresentation representation;
};

BitmapRepresentation changed(void (*change)(BitmapRepresentation &))
{
    BitmapRepresentation representation = rgbaRepresentation(2, 2);
    change(representation);
    return representation;
}

const UnreadableCase kUnreadable[] = {
    {"planar", changed([](BitmapRepresentation &r) { r.isPlanar = true; })},
    {"floating point", changed([](BitmapRepresentation &r) { r.bitmapFormat |= kSeamBitmapFloatingPointSamples; })},
    {"16-bit alpha first", changed([](BitmapRepresentation &r) {
         r.bitsPerSample = 16;
         r.bitsPerPixel = 64;
         r.bitmapFormat |= kSeamBitmapAlphaFirst;
     })},
    {"16-bit RGB in 48 bits", changed([](BitmapRepresentation &r) {
         r.bitsPerSample = 16;
         r.samplesPerPixel = 3;
         r.hasAlpha = false;
         r.bitsPerPixel = 48;
     })},
    {"gray with alpha", changed([](BitmapRepresentation &r) {
         r.samplesPerPixel = 2;
         r.bitsPerPixel = 16;
     })},
};

TEST_F(SimulatedPlatformTest, RepresentationsTheToolkitHasNoFormatForGiveNull)
{
    for (const UnreadableCase &c : kUnreadable) {
        NSImage *native = CocoaSimulation::createImage(2, 2, {c.representation});
        EXPECT_TRUE(CocoaImage::toQImage(native).isNull()) << c.what;
        EXPECT_TRUE(CocoaImage::toQIcon(native).isNull()) << c.what;
        // A readable one beside it is the one read.
        native = CocoaSimulation::createImage(2, 2, {c.representation, rgbaRepresentation(1, 1)});
        EXPECT_EQ(CocoaImage::toQImage(native).size(), QSize(1, 1)) << c.what;
    }
    EXPECT_EQ(callsNamed("-[NSBitmapImageRep bitmapData]"), int(std::size(kUnreadable))) << "only the readable ones are read";
}

// An image of no bitmap is read as the platform draws it for its TIFF data.
TEST_F(SimulatedPlatformTest, ImageOfNoBitmapIsReadAsItsTIFFDataDrawsIt)
{
    std::vector<BitmapRepresentation> drawn;
    for (long side : {16, 32}) {
        BitmapRepresentation representation = rgbaRepresentation(side, side);
        representation.drawnOnly = true;
        const std::uint8_t colour[] = {0x10, 0x20, 0x30, 0xff};
        for (std::size_t i = 0; i < representation.pixels.size(); i += 4)
            std::copy_n(colour, 4, representation.pixels.begin() + long(i));
        drawn.push_back(representation);
    }
    NSImage *native = CocoaSimulation::createImage(16, 16, drawn);
    const QImage image = CocoaImage::toQImage(native);
    EXPECT_EQ(image.size(), QSize(32, 32));
    EXPECT_EQ(image.pixel(31, 31), qRgba(0x10, 0x20, 0x30, 0xff));
    EXPECT_EQ(CocoaImage::toQIcon(native).availableSizes(), (QList<QSize>{QSize(16, 16), QSize(32, 32)}));
    EXPECT_EQ(callsAmong({"-[NSImage TIFFRepresentation]", "+[NSBitmapImageRep imageRepsWithData:]"}).size(), 4u);
}

// Nothing in, nothing out, and nothing made.
TEST_F(SimulatedPlatformTest, NullAndEmptyImagesGiveNull)
{
    EXPECT_EQ(CocoaImage::toNSImage(QImage()), nullptr);
    EXPECT_EQ(CocoaImage::toNSImage(QImage(0, 4, QImage::Format_ARGB32)), nullptr);
    EXPECT_EQ(CocoaImage::toNSImage(QImage(4, 0, QImage::Format_RGB888)), nullptr);
    EXPECT_EQ(CocoaImage::toNSImage(QPixmap()), nullptr);
    EXPECT_EQ(CocoaImage::toNSImage(QIcon()), nullptr);
    EXPECT_TRUE(CocoaImage::toQImage(nullptr).isNull());
    EXPECT_TRUE(CocoaImage::toQPixmap(nullptr).isNull());
    EXPECT_TRUE(CocoaImage::toQIcon(nullptr).isNull());
    EXPECT_TRUE(CocoaImage::toQImage(CocoaSimulation::createImage(4, 4, {})).isNull());
    EXPECT_EQ(callsNamed("+[NSBitmapImageRep alloc]") + callsNamed("+[NSImage alloc]"), 0);
}

TEST_F(SimulatedPlatformTest, ImageThePlatformCannotMakeGivesNullAndLeavesNothingAlive)
{
    CocoaSimulation::failNextCreations(1);
    EXPECT_EQ(CocoaImage::toNSImage(patternImage(QImage::Format_ARGB32)), nullptr);
    EXPECT_EQ(callsNamed("+[NSImage alloc]"), 0);
    QIcon icon;
    for (int side : {16, 32, 64})
        icon.addPixmap(QPixmap::fromImage(patternImage(QImage::Format_ARGB32, side, side)));
    CocoaSimulation::failNextCreations(1);
    EXPECT_EQ(CocoaImage::toNSImage(icon), nullptr);
    EXPECT_EQ(callsNamed("+[NSBitmapImageRep alloc]"), 4) << "the icon's other sizes were made, then let go";
}

// An icon's sizes are the image's representations, and back.
TEST_F(SimulatedPlatformTest, IconSizesAreRepresentationsAndBack)
{
    QIcon icon;
    for (int side : {16, 32, 64})
        icon.addPixmap(QPixmap::fromImage(patternImage(QImage::Format_ARGB32, side, side)));
    NSImage *native = CocoaImage::toNSImage(icon);
    std::vector<long> sides;
    for (const BitmapRepresentation &r : CocoaSimulation::imageRepresentations(native))
        sides.push_back(r.pixelsWide);
    EXPECT_EQ(sides, (std::vector<long>{16, 32, 64}));
    EXPECT_EQ(CocoaSimulation::imageSize(native), (std::vector<double>{64, 64}));
    const QIcon back = CocoaImage::toQIcon(native);
    CFRelease(native);
    EXPECT_EQ(back.availableSizes(), (QList<QSize>{QSize(16, 16), QSize(32, 32), QSize(64, 64)}));
    EXPECT_TRUE(back.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied)
                == patternImage(QImage::Format_ARGB32_Premultiplied, 32, 32));
}

// A pixmap of ratio 2 in an icon is a representation of half its pixels in
// points, as the platform's @2x ones are, where the toolkit tells the ratio:
// Qt 5 hands every pixmap out at the screen's, here 1.
TEST_F(SimulatedPlatformTest, IconPixmapsKeepTheirRatioWhereTheToolkitTellsIt)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    const double doubledRatio = 2;
#else
    const double doubledRatio = 1;
#endif
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(patternImage(QImage::Format_ARGB32, 32, 32)));
    QImage doubled = patternImage(QImage::Format_ARGB32, 64, 64);
    doubled.setDevicePixelRatio(2);
    icon.addPixmap(QPixmap::fromImage(doubled));
    NSImage *native = CocoaImage::toNSImage(icon);
    std::vector<std::vector<double>> sizes;
    for (const BitmapRepresentation &r : CocoaSimulation::imageRepresentations(native))
        sizes.push_back({double(r.pixelsWide), r.pointWidth});
    EXPECT_EQ(sizes, (std::vector<std::vector<double>>{{32, 32}, {64, 64 / doubledRatio}}));
    EXPECT_EQ(CocoaImage::toQImage(native).devicePixelRatio(), doubledRatio);
    CFRelease(native);
}

TEST_F(SimulatedPlatformTest, PixmapCrossesAsItsImage)
{
    const QPixmap pixmap = QPixmap::fromImage(patternImage(QImage::Format_ARGB32_Premultiplied, 6, 6));
    NSImage *native = CocoaImage::toNSImage(pixmap);
    const QPixmap back = CocoaImage::toQPixmap(native);
    CFRelease(native);
    EXPECT_TRUE(back.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied)
                == pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

// The application's icon: none after reset, else what the platform shows.
TEST_F(SimulatedPlatformTest, ApplicationIconIsThePlatformsThroughTheConversion)
{
    EXPECT_TRUE(CocoaImage::applicationIcon().isNull());
    CocoaSimulation::setApplicationIconImage(
        CocoaSimulation::createImage(32, 32, {rgbaRepresentation(32, 32, 0xff), rgbaRepresentation(64, 64)}));
    const QIcon icon = CocoaImage::applicationIcon();
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{QSize(32, 32), QSize(64, 64)}));
    EXPECT_EQ(icon.pixmap(QSize(32, 32)).toImage().pixel(0, 0), qRgba(0xff, 0xff, 0xff, 0xff));
    EXPECT_EQ(callsNamed("-[NSApplication applicationIconImage]"), 2);
}

// The platform hands the icon out autoreleased: the call's own pool takes it,
// before the event loop has one.
TEST_F(SimulatedPlatformTest, ApplicationIconNeedsNoPoolOfTheCallers)
{
    CocoaSimulation::setApplicationIconImage(CocoaSimulation::createImage(16, 16, {rgbaRepresentation(16, 16)}));
    CocoaSimulation::setEventLoopPoolPresent(false);
    EXPECT_FALSE(CocoaImage::applicationIcon().isNull());
}

// The simulated platform is strict about the layouts it is given, as a
// host's own calls may get them wrong.
TEST_F(SimulatedPlatformTest, RepresentationWithALayoutThatDoesNotAddUpIsAFault)
{
    struct Layout
    {
        const char *what;
        NSInteger bitsPerSample, samplesPerPixel, bytesPerRow, bitsPerPixel;
        BOOL hasAlpha;
        const char *colorSpace;
    };
    const Layout kLayouts[] = {
        {"short rows", 8, 4, 7, 32, YES, "NSDeviceRGBColorSpace"},
        {"too few bits a pixel", 8, 4, 0, 24, YES, "NSDeviceRGBColorSpace"},
        {"3 bits a sample", 3, 4, 0, 32, YES, "NSDeviceRGBColorSpace"},
        {"grey samples for RGB", 8, 1, 0, 8, NO, "NSDeviceRGBColorSpace"},
        {"no colour space", 8, 4, 0, 32, YES, "NSPatternColorSpace"},
    };
    for (const Layout &l : kLayouts) {
        NSBitmapImageRep *representation = objc::
            initWithBitmapDataPlanes_pixelsWide_pixelsHigh_bitsPerSample_samplesPerPixel_hasAlpha_isPlanar_colorSpaceName_bitmapFormat_bytesPerRow_bitsPerPixel(
                objc::NSBitmapImageRep_alloc(), nullptr, 2, 2, l.bitsPerSample, l.samplesPerPixel, l.hasAlpha, NO,
                objc::bridge(CocoaString::toCFStringRef(QString::fromLatin1(l.colorSpace))), 0, l.bytesPerRow,
                l.bitsPerPixel);
        EXPECT_EQ(representation, nullptr) << l.what;
        EXPECT_EQ(CocoaSimulation::faults().size(), 1u) << l.what;
        resetPlatform();
    }
}
