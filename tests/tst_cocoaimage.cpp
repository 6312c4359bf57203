// CocoaImage over the simulated platform: every QImage format to an
// NSBitmapImageRep and back, pixel ratios, strides, icons, and what happens
// when the platform makes nothing.
#include "CocoaImage.h"

#include "CocoaApplication.h"
#include "CocoaAutoReleasePool.h"
#include "CocoaImages.h"
#include "CocoaRuntime.h"
#include "CocoaString.h"
#include "ImageBytes.h"
#include "SimulatedPlatformTest.h"

#include <cmath>
#include <cstring>

using CocoaSimulation::BitmapRepresentation;

namespace {

// A small image of varied colours and alphas, in the format. Odd widths make
// Qt pad the rows of the narrow formats.
QImage patternImage(QImage::Format format, int width = 5, int height = 3)
{
    // Every format is converted from this one ARGB32 source, so the cases differ by the conversion
    // alone and not by what was painted.
    QImage source(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        // The smallest alpha is 75, so no pixel is fully transparent and no colour is lost to
        // premultiplication outright. Pixel (1, 1) is red 50, green 75, blue 225, alpha 255 - 60 *
        // 2 = 135. In the wider images the sums leave 0..255, and qRgba keeps the low eight bits
        // of each, so the pattern wraps instead of saturating.
        for (int x = 0; x < width; ++x)
            source.setPixel(x, y, qRgba(40 * x + 10, 70 * y + 5, 255 - 30 * x, 255 - 60 * ((x + y) % 4)));
    }
    return source.convertToFormat(format);
}

// An image made with the kit: one 8-bit RGBA representation per size, its
// pixels all `value`.
BitmapRepresentation rgbaRepresentation(long width, long height, std::uint8_t value = 0x7f)
{
    // Sample size, sample count, stride, point size and colour space stay at the struct's
    // defaults; a caller that needs others overwrites them on the returned copy. The alpha byte is
    // `value` too, so the default gives a half-transparent gray, not an opaque one.
    BitmapRepresentation representation;
    representation.pixelsWide = width;
    representation.pixelsHigh = height;
    representation.bitmapFormat = kSeamBitmapAlphaNonpremultiplied;
    representation.pixels.assign(std::size_t(width * height * 4), value);
    return representation;
}

// The assertions on format and size return from this helper only, not from the calling test. The
// pixel comparison after them needs both to match to mean anything.
void expectSamePixels(const QImage &actual, const QImage &expected)
{
    ASSERT_EQ(actual.format(), expected.format());
    ASSERT_EQ(actual.size(), expected.size());
    EXPECT_TRUE(actual == expected);
    // QImage's equality does not look at the device pixel ratio, so it is compared on its own.
    EXPECT_EQ(actual.devicePixelRatio(), expected.devicePixelRatio());
}

} // namespace

// Every format: the same back where the platform has its layout, else the
// format it is converted to, with the pixels Qt's conversion gives.
struct FormatCase
{
    QImage::Format format;
    // Where this equals `format`, the image must also equal the one that was sent, with no
    // conversion in between.
    QImage::Format comesBackAs;
    const char *name;
};

// GoogleTest finds this by argument-dependent lookup; without it a failing parameter would be
// printed as its raw bytes.
void PrintTo(const FormatCase &c, std::ostream *os) { *os << c.name; }

// Takes the bare enumerator names, so the name printed for a case is spelled from the same token
// as the format it tests and cannot drift from it.
#define IMAGE_FORMAT(format, back) {QImage::Format_##format, QImage::Format_##back, #format}

// The mapping follows a pattern: straight alpha stays straight, premultiplied stays premultiplied,
// and an opaque format comes back opaque. Colour formats with more than 8 bits a channel, such as
// the 10-bit and floating-point ones, land in a 16-bit format so that precision is kept; the
// others land in an 8-bit one. The version checks are needed because older toolkits lack those
// enumerators.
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
    // Guards the input: had Qt converted to some other format, the round trip below would be
    // testing the wrong row of the table.
    ASSERT_EQ(image.format(), GetParam().format);
    NSImage *native = CocoaImage::toNSImage(image);
    ASSERT_NE(native, nullptr);
    const QImage back = CocoaImage::toQImage(native);
    // toNSImage hands over a reference that the caller must release. Releasing before the
    // comparison also shows that the image read back owns its pixels and does not point into the
    // native one.
    CFRelease(native);
    // The expected pixels come from Qt's own conversion of the same image, so rounding in the
    // narrow formats is the same on both sides and an exact comparison is possible.
    expectSamePixels(back, image.convertToFormat(GetParam().comesBackAs));
    if (GetParam().comesBackAs == GetParam().format)
        expectSamePixels(back, image);
}

INSTANTIATE_TEST_SUITE_P(EveryFormat, ImageFormatTest, ::testing::ValuesIn(kFormats));

TEST(ImageFormatTable, NamesEveryFormatOfTheToolkit)
{
    // Starts after Format_Invalid and stops before NImageFormats, which counts the enumerators. A
    // toolkit that adds a format therefore fails here until kFormats has a row for it.
    for (int format = QImage::Format_Invalid + 1; format < QImage::NImageFormats; ++format) {
        EXPECT_TRUE(std::any_of(std::begin(kFormats), std::end(kFormats),
                                [=](const FormatCase &c) { return c.format == QImage::Format(format); }))
            << "format " << format;
    }
}

// An indexed image has alpha where its colour table has.
TEST_F(SimulatedPlatformTest, IndexedImageHasAlphaWhereItsColoursHave)
{
    // The two cases differ only in the first colour's alpha, 128 against the 255 that qRgb
    // implies; the second colour is opaque in both. One translucent entry is enough to ask for a
    // format with alpha.
    const struct
    {
        QRgb first;
        QImage::Format comesBackAs;
    } kCases[] = {{qRgba(255, 0, 0, 128), QImage::Format_RGBA8888}, {qRgb(255, 0, 0), QImage::Format_RGBX8888}};
    for (const auto &c : kCases) {
        QImage image(3, 2, QImage::Format_Indexed8);
        image.setColorTable({c.first, qRgb(0, 255, 0)});
        // For an indexed image the fill value and the value set below are indices into the colour
        // table, not colours: index 0 everywhere, index 1 at (1, 1), so both entries are in use.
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
    // The fields after the format are what the native representation must report for it. In the
    // RGBX formats samplesPerPixel times bitsPerSample is less than bitsPerPixel: 3 * 8 = 24 bits
    // of colour in a 32-bit pixel, the rest being padding and not alpha.
    QImage::Format format;
    long bitsPerSample;
    long samplesPerPixel;
    long bitsPerPixel;
    bool hasAlpha;
    unsigned long bitmapFormat;
    CocoaSimulation::ColorSpace colorSpace;
};

// Qt's 16-bit samples are in the machine's order, which the flag says.
constexpr unsigned long kHostOrder16 = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? kSeamBitmapSixteenBitLittleEndian
                                                                       : kSeamBitmapSixteenBitBigEndian;

class ImageLayoutTest : public SimulatedPlatformTest, public ::testing::WithParamInterface<LayoutCase>
{
};

TEST_P(ImageLayoutTest, RepresentationHasTheFormatsLayoutAndItsPixels)
{
    // A width of 7 makes Qt pad the rows of RGB888 and of both gray formats, so a stride copied
    // over from the QImage would show in bytesPerRow.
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
    EXPECT_EQ(r.colorSpace, GetParam().colorSpace) << "Qt's pixels are sRGB; gray has no sRGB of its own";
    // The native rows are expected tight. For RGB888 that is 7 * 24 / 8 = 21 bytes, where the
    // QImage's own line takes 24.
    const long rowBytes = 7 * GetParam().bitsPerPixel / 8;
    ASSERT_EQ(r.bytesPerRow, rowBytes);
    // Compared row by row because the two strides may differ. The length counts whole pixels, so
    // for the RGBX formats the unused fourth sample has to match as well.
    for (int y = 0; y < 2; ++y)
        EXPECT_EQ(std::memcmp(r.pixels.data() + y * rowBytes, image.constScanLine(y), size_t(rowBytes)), 0) << y;
    CFRelease(native);
}

using CocoaSimulation::ColorSpace;

// A bitmapFormat of 0 says that alpha, if there is any, comes last and is premultiplied; straight
// alpha needs its flag. The 16-bit rows add the host's byte order, which the 8-bit ones do not
// need. The gray rows expect the device's space.
INSTANTIATE_TEST_SUITE_P(
    ExactFormats, ImageLayoutTest,
    ::testing::Values(
        LayoutCase{QImage::Format_RGBA8888, 8, 4, 32, true, kSeamBitmapAlphaNonpremultiplied, ColorSpace::SRGB},
        LayoutCase{QImage::Format_RGBA8888_Premultiplied, 8, 4, 32, true, 0, ColorSpace::SRGB},
        LayoutCase{QImage::Format_RGBX8888, 8, 3, 32, false, 0, ColorSpace::SRGB},
        LayoutCase{QImage::Format_RGB888, 8, 3, 24, false, 0, ColorSpace::SRGB},
        LayoutCase{QImage::Format_Grayscale8, 8, 1, 8, false, 0, ColorSpace::Device},
        LayoutCase{QImage::Format_Grayscale16, 16, 1, 16, false, kHostOrder16, ColorSpace::Device},
        LayoutCase{QImage::Format_RGBA64, 16, 4, 64, true, kSeamBitmapAlphaNonpremultiplied | kHostOrder16,
                   ColorSpace::SRGB},
        LayoutCase{QImage::Format_RGBA64_Premultiplied, 16, 4, 64, true, kHostOrder16, ColorSpace::SRGB},
        LayoutCase{QImage::Format_RGBX64, 16, 3, 64, false, kHostOrder16, ColorSpace::SRGB}));

// Device pixel ratio: pixels over the ratio are the size in points, of the
// image and of its representation; back, the ratio is the image's again.
struct RatioCase
{
    // points is pixels / ratio, written out by hand: 300 pixels at 1.5 are 200 points.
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
    // A square image lets one expected number serve for both the width and the height.
    QImage image = patternImage(QImage::Format_RGBA8888, GetParam().pixels, GetParam().pixels);
    image.setDevicePixelRatio(GetParam().ratio);
    NSImage *native = CocoaImage::toNSImage(image);
    // Exact comparison of doubles is fine here, as the chosen ratios and quotients are all exactly
    // representable. A ratio such as 1.1 would need a tolerance.
    EXPECT_EQ(CocoaSimulation::imageSize(native), (std::vector<double>{GetParam().points, GetParam().points}));
    const std::vector<BitmapRepresentation> representations = CocoaSimulation::imageRepresentations(native);
    ASSERT_EQ(representations.size(), 1u);
    EXPECT_EQ(representations[0].pixelsWide, GetParam().pixels);
    EXPECT_EQ(representations[0].pointWidth, GetParam().points);
    EXPECT_EQ(representations[0].pointHeight, GetParam().points);
    const QImage back = CocoaImage::toQImage(native);
    CFRelease(native);
    // Only pixels and points cross to the platform, so the ratio has to be found again by
    // division: 300 / 200 = 1.5. The equality below leaves the ratio out, which is why it is
    // checked separately.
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
    // Three RGBA pixels fill 12 bytes, so each 20-byte row ends in 8 bytes of padding, which keep
    // the 0xee they are filled with here.
    const int width = 3, height = 4, stride = 20;
    std::vector<uchar> buffer(stride * height, 0xee);
    // Each pixel byte is y * 16 + x, and x stays below 12, so no two pixel bytes are equal and a
    // row or column that slips shows up.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width * 4; ++x)
            buffer[y * stride + x] = uchar(y * 16 + x);
    }
    // A QImage made over a buffer does not copy it, so `buffer` must outlive `image`, and clearing
    // it further down clears this image too.
    const QImage image(buffer.data(), width, height, stride, QImage::Format_RGBA8888);
    NSImage *native = CocoaImage::toNSImage(image);
    const std::vector<BitmapRepresentation> representations = CocoaSimulation::imageRepresentations(native);
    ASSERT_EQ(representations.size(), 1u);
    EXPECT_EQ(representations[0].bytesPerRow, width * 4);
    for (int y = 0; y < height; ++y)
        EXPECT_EQ(std::memcmp(representations[0].pixels.data() + y * width * 4, image.constScanLine(y), width * 4), 0);
    const QImage back = CocoaImage::toQImage(native);
    CFRelease(native);
    // Wipes the source after the native image is gone. If the image read back still shared memory
    // with the buffer, the last check would see zeros in place of bytes 8 to 11 of row 3, which
    // are 56, 57, 58 and 59.
    std::fill(buffer.begin(), buffer.end(), 0);
    EXPECT_EQ(back.pixel(2, 3), qRgba(48 + 8, 48 + 9, 48 + 10, 48 + 11));
}

TEST_F(SimulatedPlatformTest, PaddedRowsOfARepresentationComeBackWithoutTheirPadding)
{
    BitmapRepresentation padded = rgbaRepresentation(2, 2);
    // Two RGBA pixels take 8 bytes, so a 12-byte row leaves 4 of padding, marked 99. A reader that
    // ignored the stride would find 99 at pixel (0, 1), where 9, 10, 11, 12 is expected.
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
    // The largest representation stands in the middle, so taking simply the first or the last
    // would fail. Its own fill value, 0x20, tells which one was read.
    NSImage *native = CocoaSimulation::createImage(
        16, 16, {rgbaRepresentation(16, 16), rgbaRepresentation(64, 64, 0x20), rgbaRepresentation(32, 32)});
    const QImage back = CocoaImage::toQImage(native);
    EXPECT_EQ(back.size(), QSize(64, 64));
    // The ratio comes from the representation that was read, which has no point size of its own
    // here. Were it taken from the image, 64 pixels over 16 points would give 4.
    EXPECT_EQ(back.devicePixelRatio(), 1.0);
    EXPECT_EQ(back.pixel(63, 63), qRgba(0x20, 0x20, 0x20, 0x20));
}

TEST_F(SimulatedPlatformTest, AlphaFirstIsReadAsRGBA)
{
    // Zero stands for premultiplied, the flag for straight alpha. The order of the samples and the
    // meaning of alpha are independent, so moving alpha to the end must not change which of the
    // two formats results.
    for (unsigned long premultiplied : {0ul, kSeamBitmapAlphaNonpremultiplied}) {
        BitmapRepresentation first = rgbaRepresentation(1, 1);
        first.bitmapFormat = kSeamBitmapAlphaFirst | premultiplied;
        // The samples are A, R, G, B. No colour exceeds the alpha of 0x80, so the same bytes are
        // valid as premultiplied and as straight.
        first.pixels = {0x80, 0x40, 0x30, 0x20};
        const QImage back = CocoaImage::toQImage(CocoaSimulation::createImage(1, 1, {first}));
        EXPECT_EQ(back.format(), premultiplied ? QImage::Format_RGBA8888 : QImage::Format_RGBA8888_Premultiplied);
        // Looks at the stored bytes rather than at pixel(), so the order in memory itself is
        // checked: alpha moves from the first place to the last.
        EXPECT_EQ(std::vector<uchar>(back.constBits(), back.constBits() + 4),
                  (std::vector<uchar>{0x40, 0x30, 0x20, 0x80}));
    }
}

// A representation in a layout the platform hands out, with its rows.
BitmapRepresentation layoutOf(long width, long height, long bitsPerSample, long samplesPerPixel, long bitsPerPixel,
                              bool hasAlpha, unsigned long bitmapFormat, std::vector<std::uint8_t> pixels)
{
    // Stride, planarity, point size and colour space are not parameters and stay at the defaults;
    // tests that need others set them afterwards. Nothing here checks that the numbers agree with
    // each other or with the length of `pixels`.
    BitmapRepresentation representation;
    representation.pixelsWide = width;
    representation.pixelsHigh = height;
    representation.bitsPerSample = bitsPerSample;
    representation.samplesPerPixel = samplesPerPixel;
    representation.bitsPerPixel = bitsPerPixel;
    representation.hasAlpha = hasAlpha;
    representation.bitmapFormat = bitmapFormat;
    representation.pixels = std::move(pixels);
    return representation;
}

std::vector<std::uint8_t> hostSamples16(std::initializer_list<std::uint16_t> values)
{
    // The second argument asks for big-endian bytes. 0x1234 becomes 12 34 on a big-endian host and
    // 34 12 on a little-endian one, as the QImage 16-bit formats store it.
    return samples16(values, Q_BYTE_ORDER == Q_BIG_ENDIAN);
}

// A layout the platform hands out, and what it reads back as.
struct ReadCase
{
    const char *what;
    BitmapRepresentation representation;
    // The format and bytes the resulting QImage must have. `bytes` holds the rows end to end
    // without QImage's line padding, so two 16-bit gray pixels are exactly 4 bytes.
    QImage::Format format;
    std::vector<std::uint8_t> bytes;
};

void PrintTo(const ReadCase &c, std::ostream *os) { *os << c.what; }

class ImageReadTest : public SimulatedPlatformTest, public ::testing::WithParamInterface<ReadCase>
{
};

TEST_P(ImageReadTest, ReadsAsThePixelsItHolds)
{
    // The image is always given as 2 by 1 points, though some representations are 2 by 2 pixels.
    // The size expected below is that of the representation, so the image's size must not decide
    // how many rows are read.
    NSImage *native = CocoaSimulation::createImage(2, 1, {GetParam().representation});
    const QImage back = CocoaImage::toQImage(native);
    ASSERT_EQ(back.format(), GetParam().format);
    ASSERT_EQ(back.size(), QSize(int(GetParam().representation.pixelsWide), int(GetParam().representation.pixelsHigh)));
    EXPECT_EQ(rowsOf(back), GetParam().bytes);
}

// Without this flag the alpha of a representation counts as premultiplied, which is what decides
// between the two RGBA formats in the cases below.
const unsigned long kStraight = kSeamBitmapAlphaNonpremultiplied;

// Layouts the toolkit has a format for, in the byte orders the platform
// gives them: copied, then put in order.
INSTANTIATE_TEST_SUITE_P(
    ByteOrders, ImageReadTest,
    ::testing::Values(
        ReadCase{"alpha first in 32-bit little-endian words, as a CGImage gives it: B, G, R, A",
                 layoutOf(2, 1, 8, 4, 32, true, kSeamBitmapAlphaFirst | kSeamBitmapThirtyTwoBitLittleEndian | kStraight,
                          {0x00, 0x00, 0xff, 0xff, 0x30, 0x20, 0x10, 0x80}),
                 QImage::Format_RGBA8888, {0xff, 0x00, 0x00, 0xff, 0x10, 0x20, 0x30, 0x80}},
        ReadCase{"alpha last in 32-bit little-endian words: A, B, G, R",
                 layoutOf(2, 1, 8, 4, 32, true, kSeamBitmapThirtyTwoBitLittleEndian,
                          {0xff, 0x00, 0x00, 0xff, 0x80, 0x30, 0x20, 0x10}),
                 QImage::Format_RGBA8888_Premultiplied, {0xff, 0x00, 0x00, 0xff, 0x10, 0x20, 0x30, 0x80}},
        ReadCase{"RGB padded to 32-bit little-endian words",
                 layoutOf(2, 1, 8, 3, 32, false, kSeamBitmapThirtyTwoBitLittleEndian,
                          {0xff, 0x03, 0x02, 0x01, 0xff, 0x06, 0x05, 0x04}),
                 QImage::Format_RGBX8888, {0x01, 0x02, 0x03, 0xff, 0x04, 0x05, 0x06, 0xff}},
        ReadCase{"RGB whose padding the platform left 0: opaque, as the toolkit's format holds it",
                 layoutOf(2, 1, 8, 3, 32, false, 0, {1, 2, 3, 0, 4, 5, 6, 0x80}), QImage::Format_RGBX8888,
                 {1, 2, 3, 0xff, 4, 5, 6, 0xff}},
        ReadCase{"16-bit RGB whose padding the platform left 0",
                 layoutOf(2, 1, 16, 3, 64, false, 0, hostSamples16({1, 2, 3, 0, 4, 5, 6, 0x1234})),
                 QImage::Format_RGBX64, hostSamples16({1, 2, 3, 0xffff, 4, 5, 6, 0xffff})},
        ReadCase{"32-bit big-endian words: the order the samples are listed in",
                 layoutOf(2, 1, 8, 4, 32, true, kSeamBitmapThirtyTwoBitBigEndian | kStraight,
                          {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08}),
                 QImage::Format_RGBA8888, {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08}},
        ReadCase{"16-bit big-endian samples",
                 layoutOf(2, 1, 16, 4, 64, true, kSeamBitmapSixteenBitBigEndian | kStraight,
                          samples16({0x1234, 0, 0, 0xffff, 0, 0x5678, 0, 0x8000}, true)),
                 QImage::Format_RGBA64, hostSamples16({0x1234, 0, 0, 0xffff, 0, 0x5678, 0, 0x8000})},
        ReadCase{"16-bit little-endian samples",
                 layoutOf(2, 1, 16, 1, 16, false, kSeamBitmapSixteenBitLittleEndian, samples16({0x1234, 0xfedc}, false)),
                 QImage::Format_Grayscale16, hostSamples16({0x1234, 0xfedc})},
        ReadCase{"16-bit samples, alpha first, big-endian",
                 layoutOf(2, 1, 16, 4, 64, true,
                          kSeamBitmapAlphaFirst | kSeamBitmapSixteenBitBigEndian | kStraight,
                          samples16({0xffff, 0x1234, 0, 0, 0x8000, 0, 0x5678, 0}, true)),
                 QImage::Format_RGBA64, hostSamples16({0x1234, 0, 0, 0xffff, 0, 0x5678, 0, 0x8000})},
        ReadCase{"16-bit samples in the host's order, flagged so",
                 layoutOf(2, 1, 16, 3, 64, false, kHostOrder16, hostSamples16({1, 2, 3, 0xffff, 4, 5, 6, 0xffff})),
                 QImage::Format_RGBX64, hostSamples16({1, 2, 3, 0xffff, 4, 5, 6, 0xffff})}));

// Layouts the toolkit has no format for, drawn by the platform into 8-bit
// RGBA: premultiplied, in sRGB.
INSTANTIATE_TEST_SUITE_P(
    Drawn, ImageReadTest,
    ::testing::Values(
        ReadCase{"gray with alpha, straight",
                 layoutOf(2, 2, 8, 2, 16, true, kStraight, {255, 255, 0, 255, 128, 128, 64, 0}),
                 QImage::Format_RGBA8888_Premultiplied,
                 {255, 255, 255, 255, 0, 0, 0, 255, 64, 64, 64, 128, 0, 0, 0, 0}},
        ReadCase{"CMYK", layoutOf(2, 2, 8, 4, 32, false, 0, {255, 0, 0, 0, 0, 255, 0, 0, 0, 0, 255, 0, 0, 0, 0, 128}),
                 QImage::Format_RGBA8888_Premultiplied,
                 {0, 255, 255, 255, 255, 0, 255, 255, 255, 255, 0, 255, 127, 127, 127, 255}},
        ReadCase{"1-bit white", layoutOf(2, 2, 1, 1, 1, false, 0, {0x80, 0x40}), QImage::Format_RGBA8888_Premultiplied,
                 {255, 255, 255, 255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255, 255}},
        ReadCase{"4-bit white", layoutOf(2, 1, 4, 1, 4, false, 0, {0xf5}), QImage::Format_RGBA8888_Premultiplied,
                 {255, 255, 255, 255, 85, 85, 85, 255}},
        ReadCase{"planar RGB",
                 [] {
                     // In a planar bitmap bitsPerPixel counts one plane, hence 8. The three planes
                     // follow each other, red {200, 10}, green {100, 20}, blue {0, 30}, so the
                     // pixels are (200, 100, 0) and (10, 20, 30). layoutOf has no parameter for
                     // planarity, so it is set afterwards.
                     BitmapRepresentation planar = layoutOf(2, 1, 8, 3, 8, false, 0, {200, 10, 100, 20, 0, 30});
                     planar.isPlanar = true;
                     return planar;
                 }(),
                 QImage::Format_RGBA8888_Premultiplied, {200, 100, 0, 255, 10, 20, 30, 255}},
        ReadCase{"16-bit RGB in 48 bits", layoutOf(2, 1, 16, 3, 48, false, 0, hostSamples16({0xffff, 0, 0x8080, 0, 0xffff, 0})),
                 QImage::Format_RGBA8888_Premultiplied, {255, 0, 128, 255, 0, 255, 0, 255}},
        ReadCase{"32-bit floating-point samples",
                 [] {
                     // The second pixel tests clamping and premultiplication together. Red is 0.25
                     // * 0.5 * 255 = 31.9, so 32. Blue is 2.0, beyond the range: cut to 1 before
                     // the alpha of 0.5 is applied it gives 128, whereas multiplying first would
                     // give 255.
                     const float values[] = {1.0f, 0.5f, 0.0f, 1.0f, 0.25f, 0.0f, 2.0f, 0.5f};
                     std::vector<std::uint8_t> bytes(sizeof values);
                     std::memcpy(bytes.data(), values, sizeof values);
                     return layoutOf(2, 1, 32, 4, 128, true, kSeamBitmapFloatingPointSamples | kStraight, bytes);
                 }(),
                 QImage::Format_RGBA8888_Premultiplied, {255, 128, 0, 255, 32, 0, 128, 128}},
        ReadCase{"RGB with its padding first",
                 layoutOf(2, 1, 8, 3, 32, false, kSeamBitmapAlphaFirst, {0, 1, 2, 3, 0, 4, 5, 6}),
                 QImage::Format_RGBA8888_Premultiplied, {1, 2, 3, 255, 4, 5, 6, 255}},
        ReadCase{"a 16-bit order over 8-bit samples of 24-bit pixels, which orders no part of them",
                 layoutOf(2, 1, 8, 3, 24, false, kSeamBitmapSixteenBitLittleEndian, {1, 2, 3, 4, 5, 6}),
                 QImage::Format_RGBA8888_Premultiplied, {1, 2, 3, 255, 4, 5, 6, 255}}));

// The drawing: into a bitmap of the representation's size tagged sRGB,
// through a context made current for it alone.
TEST_F(SimulatedPlatformTest, ALayoutIsDrawnWholeIntoAnSRGBBitmapInAContextOfItsOwn)
{
    // Gray with alpha has no QImage format, which forces the drawing path. Two samples for each of
    // 3 * 2 pixels make the 12 bytes.
    const BitmapRepresentation grayAlpha = layoutOf(3, 2, 8, 2, 16, true, kStraight, std::vector<std::uint8_t>(12, 0x80));
    EXPECT_EQ(CocoaImage::toQImage(CocoaSimulation::createImage(3, 2, {grayAlpha})).size(), QSize(3, 2));
    std::vector<std::string> drawing;
    // The journal holds every call of the conversion, so it is reduced to the ones that prepare,
    // use and restore the context. rfind with position 0 is a test for a prefix. The drawing call
    // keeps its rectangle, to show that the whole bitmap is covered.
    for (const CocoaSimulation::Call &call : CocoaSimulation::journal()) {
        if (call.name.rfind("+[NSGraphicsContext", 0) == 0 || call.name == "-[NSImageRep drawInRect:]"
            || call.name == "-[NSBitmapImageRep bitmapImageRepByRetaggingWithColorSpace:]")
            drawing.push_back(call.name + (call.name == "-[NSImageRep drawInRect:]" ? " " + call.arguments[1] : ""));
    }
    // The order matters. Retagging yields the bitmap the context is made for, so it comes first.
    // Saving must precede setCurrentContext, or the restore at the end would bring back the
    // conversion's own context and not the caller's.
    EXPECT_EQ(drawing, (std::vector<std::string>{
                           "-[NSBitmapImageRep bitmapImageRepByRetaggingWithColorSpace:]",
                           "+[NSGraphicsContext graphicsContextWithBitmapImageRep:]",
                           "+[NSGraphicsContext saveGraphicsState]",
                           "+[NSGraphicsContext setCurrentContext:]",
                           "-[NSImageRep drawInRect:] 0.000000,0.000000 3.000000x2.000000",
                           "+[NSGraphicsContext restoreGraphicsState]",
                       }));
}

// What the platform cannot draw gives nothing, and the next best is read.
TEST_F(SimulatedPlatformTest, RepresentationThePlatformCannotDrawGivesNullAndTheNextBestIsRead)
{
    // Three bits a sample is a size the platform has no bitmap for, so this representation can be
    // neither read directly nor drawn.
    BitmapRepresentation threeBits = rgbaRepresentation(4, 4);
    threeBits.bitsPerSample = 3;
    threeBits.bitsPerPixel = 12;
    NSImage *native = CocoaSimulation::createImage(4, 4, {threeBits});
    EXPECT_TRUE(CocoaImage::toQImage(native).isNull());
    EXPECT_TRUE(CocoaImage::toQIcon(native).isNull());
    // The undrawable representation has more pixels, 16 against 4, so it is tried first and its
    // failure must lead on to the smaller one instead of ending in a null image. The icon simply
    // leaves it out.
    native = CocoaSimulation::createImage(4, 4, {threeBits, rgbaRepresentation(2, 2, 0x40)});
    EXPECT_EQ(CocoaImage::toQImage(native).pixel(1, 1), qRgba(0x40, 0x40, 0x40, 0x40));
    EXPECT_EQ(CocoaImage::toQIcon(native).availableSizes(), (QList<QSize>{QSize(2, 2)}));
}

TEST_F(SimulatedPlatformTest, LayoutThePlatformMakesNoBitmapToDrawInForGivesNullAndLeavesNothingAlive)
{
    const BitmapRepresentation grayAlpha = layoutOf(2, 2, 8, 2, 16, true, kStraight, std::vector<std::uint8_t>(8, 0x80));
    NSImage *native = CocoaSimulation::createImage(2, 2, {grayAlpha});
    // Armed after the source image exists, so the failure falls on the bitmap that the conversion
    // makes to draw into.
    CocoaSimulation::failNextCreations(1);
    EXPECT_TRUE(CocoaImage::toQImage(native).isNull());
    // With no bitmap there is nothing to make a context for, so the conversion has to stop before
    // touching the graphics state.
    EXPECT_EQ(callsNamed("+[NSGraphicsContext graphicsContextWithBitmapImageRep:]"), 0);
}

// An image of no bitmap is read as the platform draws it for its TIFF data.
TEST_F(SimulatedPlatformTest, ImageOfNoBitmapIsReadAsItsTIFFDataDrawsIt)
{
    std::vector<BitmapRepresentation> drawn;
    for (long side : {16, 32}) {
        BitmapRepresentation representation = rgbaRepresentation(side, side);
        representation.drawnOnly = true;
        // Opaque on purpose: with an alpha of 255 the premultiplied and the straight values are
        // the same, so the expected pixel does not depend on which of them the TIFF path returns.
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
    // Two conversions, with one request for the data and one reading of it apiece, make 4. Both
    // sizes of the icon must come out of a single reading.
    EXPECT_EQ(callsAmong({"-[NSImage TIFFRepresentation]", "+[NSBitmapImageRep imageRepsWithData:]"}).size(), 4u);
}

// Nothing in, nothing out, and nothing made.
TEST_F(SimulatedPlatformTest, NullAndEmptyImagesGiveNull)
{
    // Qt makes a null image when either side is 0, so these three are null images, whatever their
    // format.
    EXPECT_EQ(CocoaImage::toNSImage(QImage()), nullptr);
    EXPECT_EQ(CocoaImage::toNSImage(QImage(0, 4, QImage::Format_ARGB32)), nullptr);
    EXPECT_EQ(CocoaImage::toNSImage(QImage(4, 0, QImage::Format_RGB888)), nullptr);
    EXPECT_EQ(CocoaImage::toNSImage(QPixmap()), nullptr);
    EXPECT_EQ(CocoaImage::toNSImage(QIcon()), nullptr);
    EXPECT_TRUE(CocoaImage::toQImage(nullptr).isNull());
    EXPECT_TRUE(CocoaImage::toQPixmap(nullptr).isNull());
    EXPECT_TRUE(CocoaImage::toQIcon(nullptr).isNull());
    // This image does exist but has no representations, a different path from the null pointers
    // above.
    EXPECT_TRUE(CocoaImage::toQImage(CocoaSimulation::createImage(4, 4, {})).isNull());
    EXPECT_EQ(callsNamed("+[NSBitmapImageRep alloc]") + callsNamed("+[NSImage alloc]"), 0);
}

TEST_F(SimulatedPlatformTest, ImageThePlatformCannotMakeGivesNullAndLeavesNothingAlive)
{
    CocoaSimulation::failNextCreations(1);
    EXPECT_EQ(CocoaImage::toNSImage(patternImage(QImage::Format_ARGB32)), nullptr);
    // The bitmap representation is made before the image that is to hold it, so when the first
    // creation fails the image must not even be allocated.
    EXPECT_EQ(callsNamed("+[NSImage alloc]"), 0);
    QIcon icon;
    for (int side : {16, 32, 64})
        icon.addPixmap(QPixmap::fromImage(patternImage(QImage::Format_ARGB32, side, side)));
    // Only the first of the icon's three sizes fails. The count below covers the whole test: 1
    // representation for the single image and 3 for the icon. One missing size makes the whole
    // icon null; it is not returned incomplete.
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
    // The image as a whole takes the size of its largest representation, in points.
    EXPECT_EQ(CocoaSimulation::imageSize(native), (std::vector<double>{64, 64}));
    const QIcon back = CocoaImage::toQIcon(native);
    CFRelease(native);
    EXPECT_EQ(back.availableSizes(), (QList<QSize>{QSize(16, 16), QSize(32, 32), QSize(64, 64)}));
    // Asking for a size the icon holds exactly avoids scaling. Both sides are brought to one
    // format first, because the format a pixmap's image comes in depends on the toolkit's platform
    // and is not promised.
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
    // Pairs pixels with points for each representation: the 64-pixel one is 64 / 2 = 32 points
    // wide where the ratio is kept, and 64 where the toolkit reports 1. The 32-pixel one is 32
    // points either way.
    for (const BitmapRepresentation &r : CocoaSimulation::imageRepresentations(native))
        sizes.push_back({double(r.pixelsWide), r.pointWidth});
    EXPECT_EQ(sizes, (std::vector<std::vector<double>>{{32, 32}, {64, 64 / doubledRatio}}));
    // The representation with more pixels is the one read, so this is the ratio of the doubled
    // pixmap and not of the plain one.
    EXPECT_EQ(CocoaImage::toQImage(native).devicePixelRatio(), doubledRatio);
    CFRelease(native);
}

TEST_F(SimulatedPlatformTest, PixmapCrossesAsItsImage)
{
    const QPixmap pixmap = QPixmap::fromImage(patternImage(QImage::Format_ARGB32_Premultiplied, 6, 6));
    NSImage *native = CocoaImage::toNSImage(pixmap);
    const QPixmap back = CocoaImage::toQPixmap(native);
    CFRelease(native);
    // The native format of a pixmap may differ from that of the image it was made from, so both
    // are normalised before they are compared.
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
    // One call to the platform for each applicationIcon(), the one that found no icon included;
    // nothing is cached between the two.
    EXPECT_EQ(callsNamed("-[NSApplication applicationIconImage]"), 2);
}

// The platform hands the icon out autoreleased: the call's own pool takes it,
// before the event loop has one.
TEST_F(SimulatedPlatformTest, ApplicationIconNeedsNoPoolOfTheCallers)
{
    CocoaSimulation::setApplicationIconImage(CocoaSimulation::createImage(16, 16, {rgbaRepresentation(16, 16)}));
    // From here on there is no pool around the call, so one must be opened inside it. The icon is
    // examined after that pool has drained, so its pixels must have been copied out before.
    CocoaSimulation::setEventLoopPoolPresent(false);
    EXPECT_FALSE(CocoaImage::applicationIcon().isNull());
}

struct InitLayout
{
    const char *what;
    // The initialisers below are positional, and bytesPerRow comes before bitsPerPixel. A
    // bytesPerRow of 0 leaves the row length to the kit. There is no height: newBitmapOf gives all
    // of them 2 rows.
    NSInteger width, bitsPerSample, samplesPerPixel, bytesPerRow, bitsPerPixel;
    BOOL hasAlpha, isPlanar;
    const char *colorSpace;
    NSUInteger bitmapFormat;
};

// Returns a representation that the caller releases, or null when the layout is refused. Null data
// planes make the kit allocate the pixels itself.
NSBitmapImageRep *newBitmapOf(const InitLayout &l)
{
    const CFStringRef colorSpace = CocoaString::toCFStringRef(QString::fromLatin1(l.colorSpace));
    NSBitmapImageRep *representation = objc::
        initWithBitmapDataPlanes_pixelsWide_pixelsHigh_bitsPerSample_samplesPerPixel_hasAlpha_isPlanar_colorSpaceName_bitmapFormat_bytesPerRow_bitsPerPixel(
            objc::NSBitmapImageRep_alloc(), nullptr, l.width, 2, l.bitsPerSample, l.samplesPerPixel, l.hasAlpha,
            l.isPlanar, objc::bridge(colorSpace), l.bitmapFormat, l.bytesPerRow, l.bitsPerPixel);
    // The string was created for this call, so its reference is given up on both outcomes, whether
    // or not the initialiser accepted the layout.
    CFRelease(colorSpace);
    return representation;
}

// The simulated platform is strict about the layouts it is given, as a
// host's own calls may get them wrong.
TEST_F(SimulatedPlatformTest, RepresentationWithALayoutThatDoesNotAddUpIsAFault)
{
    // The rows break one rule at a time, so a refusal can be put down to it. Two 32-bit pixels
    // need 8 bytes where "short rows" allows 7, and four 8-bit samples need 32 bits where the
    // second row allows 24. The last width is one above the longest that the next test accepts.
    const InitLayout kLayouts[] = {
        {"short rows", 2, 8, 4, 7, 32, YES, NO, "NSDeviceRGBColorSpace", 0},
        {"too few bits a pixel", 2, 8, 4, 0, 24, YES, NO, "NSDeviceRGBColorSpace", 0},
        {"3 bits a sample", 2, 3, 4, 0, 32, YES, NO, "NSDeviceRGBColorSpace", 0},
        {"grey samples for RGB", 2, 8, 1, 0, 8, NO, NO, "NSDeviceRGBColorSpace", 0},
        {"RGB samples for white", 2, 8, 3, 0, 24, NO, NO, "NSDeviceWhiteColorSpace", 0},
        {"no colour space", 2, 8, 4, 0, 32, YES, NO, "NSPatternColorSpace", 0},
        {"two byte orders", 2, 16, 4, 0, 64, YES, NO, "NSDeviceRGBColorSpace",
         kSeamBitmapSixteenBitLittleEndian | kSeamBitmapSixteenBitBigEndian},
        {"8-bit floating point", 2, 8, 4, 0, 32, YES, NO, "NSDeviceRGBColorSpace", kSeamBitmapFloatingPointSamples},
        {"a side longer than the platform takes", 1048577, 8, 4, 0, 32, YES, NO, "NSDeviceRGBColorSpace", 0},
    };
    for (const InitLayout &l : kLayouts) {
        EXPECT_EQ(newBitmapOf(l), nullptr) << l.what;
        // Exactly one fault: the layout has to be reported, and reported once. The reset below
        // clears the list, so that the next row starts counting from zero.
        EXPECT_EQ(CocoaSimulation::faults().size(), 1u) << l.what;
        resetPlatform();
    }
}

// And it makes what the platform makes, with zeroed pixels for every plane.
TEST_F(SimulatedPlatformTest, RepresentationsOfLayoutsThePlatformHoldsAreMade)
{
    const InitLayout kLayouts[] = {
        {"CMYK", 2, 8, 4, 0, 32, NO, NO, "NSDeviceCMYKColorSpace", 0},
        {"planar RGB", 2, 8, 3, 0, 8, NO, YES, "NSDeviceRGBColorSpace", 0},
        {"1-bit white", 9, 1, 1, 0, 1, NO, NO, "NSCalibratedWhiteColorSpace", 0},
        {"32-bit floating point", 2, 32, 4, 0, 128, YES, NO, "NSCalibratedRGBColorSpace",
         kSeamBitmapFloatingPointSamples},
        {"16-bit little-endian", 2, 16, 2, 0, 32, YES, NO, "NSDeviceWhiteColorSpace",
         kSeamBitmapSixteenBitLittleEndian},
        {"alpha first in 32-bit little-endian words", 2, 8, 4, 0, 32, YES, NO, "NSDeviceRGBColorSpace",
         kSeamBitmapAlphaFirst | kSeamBitmapThirtyTwoBitLittleEndian},
        {"the longest side the platform takes", 1048576, 8, 1, 0, 8, NO, NO, "NSDeviceWhiteColorSpace", 0},
    };
    // Runs parallel to kLayouts, so a row added there needs its size here at the same index. The
    // sizes are for 2 rows: planar RGB is 2 bytes * 2 rows * 3 planes = 12, and nine 1-bit pixels
    // round up to 2 bytes a row, making 4.
    const std::size_t kPixelBytes[] = {16, 12, 4, 64, 16, 16, 2 * 1048576};
    for (std::size_t i = 0; i < std::size(kLayouts); ++i) {
        NSBitmapImageRep *representation = newBitmapOf(kLayouts[i]);
        ASSERT_NE(representation, nullptr) << kLayouts[i].what;
        NSImage *image = objc::initWithSize(objc::NSImage_alloc(), {1, 1});
        // The simulation shows representations only through an image, so this one is put into a
        // throwaway image. The image holds its own reference, which is why both objects are
        // released below.
        objc::addRepresentation(image, representation);
        const BitmapRepresentation kept = CocoaSimulation::imageRepresentations(image).at(0);
        EXPECT_EQ(kept.pixels, std::vector<std::uint8_t>(kPixelBytes[i], 0)) << kLayouts[i].what;
        objc::release(representation);
        objc::release(image);
        EXPECT_TRUE(CocoaSimulation::faults().empty()) << kLayouts[i].what;
    }
}

// Colour: a bitmap in another calibrated RGB space is converted to sRGB
// before it is read; sRGB's, the device's and gray are read as they are.
TEST_F(SimulatedPlatformTest, ABitmapInAnotherCalibratedRGBSpaceIsReadConvertedToSRGB)
{
    for (ColorSpace space : {ColorSpace::DisplayP3, ColorSpace::GenericRGB}) {
        BitmapRepresentation wide = layoutOf(1, 1, 8, 4, 32, true, kStraight, {200, 100, 50, 255});
        wide.colorSpace = space;
        const QImage back = CocoaImage::toQImage(CocoaSimulation::createImage(1, 1, {wide}));
        ASSERT_EQ(back.format(), QImage::Format_RGBA8888);
        // Only a change is asked for here, as the exact values depend on the space; the direction
        // of the change is checked after the loop for Display P3.
        EXPECT_NE(back.pixel(0, 0), qRgba(200, 100, 50, 255)) << int(space);
        EXPECT_EQ(qAlpha(back.pixel(0, 0)), 255);
        // The first index is the call, the second its argument. The receiver and the colour space
        // come before the rendering intent, which is therefore at 2.
        const std::vector<std::vector<std::string>> conversions
            = argumentsOf("-[NSBitmapImageRep bitmapImageRepByConvertingToColorSpace:renderingIntent:]");
        ASSERT_EQ(conversions.size(), 1u);
        EXPECT_EQ(conversions[0][2], "0") << "the default intent";
        // Empties the journal, so that the next space again counts exactly one conversion.
        resetPlatform();
    }
    BitmapRepresentation p3 = layoutOf(1, 1, 8, 4, 32, true, kStraight, {200, 100, 50, 255});
    p3.colorSpace = ColorSpace::DisplayP3;
    // By the usual conversion matrices this colour comes to roughly 215 red and 92 green in sRGB.
    // The bounds ask only for that direction, not for the rounding.
    const QRgb pixel = CocoaImage::toQImage(CocoaSimulation::createImage(1, 1, {p3})).pixel(0, 0);
    EXPECT_GT(qRed(pixel), 200) << "sRGB needs more of the stronger sample for a wider gamut's colour";
    EXPECT_LT(qGreen(pixel), 100);
}

TEST_F(SimulatedPlatformTest, BitmapsInSRGBTheDevicesSpaceOrGrayAreReadAsTheyAre)
{
    struct Case
    {
        ColorSpace space;
        BitmapRepresentation representation;
    };
    const Case kCases[] = {
        {ColorSpace::SRGB, layoutOf(1, 1, 8, 4, 32, true, kStraight, {200, 100, 50, 255})},
        {ColorSpace::Device, layoutOf(1, 1, 8, 4, 32, true, kStraight, {200, 100, 50, 255})},
        {ColorSpace::GenericGray, layoutOf(1, 1, 8, 1, 8, false, 0, {77})},
    };
    // Taken by value because the colour space is written into the representation, and the table is
    // const. The space in the case replaces the default that layoutOf leaves.
    for (Case c : kCases) {
        c.representation.colorSpace = c.space;
        const QImage back = CocoaImage::toQImage(CocoaSimulation::createImage(1, 1, {c.representation}));
        // Untouched samples are the evidence here: even a conversion with a small rounding error
        // would fail, and the journal check below rules out one that happens to change nothing.
        EXPECT_EQ(rowsOf(back), c.representation.pixels) << int(c.space);
        EXPECT_EQ(callsNamed("-[NSBitmapImageRep bitmapImageRepByConvertingToColorSpace:renderingIntent:]"), 0);
        resetPlatform();
    }
}

// Limits: what the platform cannot take is refused before it is asked.
TEST_F(SimulatedPlatformTest, ASideLongerThanThePlatformTakesGivesNullBeforeThePlatformIsAsked)
{
    EXPECT_EQ(CocoaImage::toNSImage(QImage(1048577, 1, QImage::Format_RGBA8888)), nullptr);
    // The height is limited as well as the width, and the limit holds whether or not the format
    // would need converting first.
    EXPECT_EQ(CocoaImage::toNSImage(QImage(1, 2000000, QImage::Format_ARGB32)), nullptr);
    EXPECT_EQ(CocoaImage::toNSImage(QImage(1048577, 1, QImage::Format_Grayscale8)), nullptr);
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(patternImage(QImage::Format_ARGB32, 16, 16)));
    // Added after an acceptable size, which is therefore already made when this one is refused.
    // One side too long makes the whole icon null, and the finished representation has to be
    // released.
    icon.addPixmap(QPixmap::fromImage(QImage(1, 1048577, QImage::Format_ARGB32)));
    EXPECT_EQ(CocoaImage::toNSImage(icon), nullptr);
    EXPECT_EQ(callsNamed("+[NSImage alloc]"), 0);
    EXPECT_EQ(callsNamed("+[NSBitmapImageRep alloc]"), 1) << "the icon's other size, let go";
    // The limit itself is still accepted: 1048576 passes where 1048577 was refused above.
    NSImage *longest = CocoaImage::toNSImage(QImage(1048576, 1, QImage::Format_Grayscale8));
    EXPECT_NE(longest, nullptr);
    CFRelease(longest);
}

// A representation the platform holds whose drawing would be longer than it
// takes is not drawn.
TEST_F(SimulatedPlatformTest, ARepresentationTooLongToDrawGivesNull)
{
    // Gray with alpha has to be drawn, and that needs a new bitmap of the same width, one pixel
    // over the limit. The conversion must see this beforehand, so the count of allocations stays
    // 0.
    const BitmapRepresentation grayAlpha
        = layoutOf(1048577, 1, 8, 2, 16, true, kStraight, std::vector<std::uint8_t>(2 * 1048577, 0xff));
    EXPECT_TRUE(CocoaImage::toQImage(CocoaSimulation::createImage(1, 1, {grayAlpha})).isNull());
    EXPECT_EQ(callsNamed("+[NSBitmapImageRep alloc]"), 0);
}

// A ratio that is no size in points is taken as 1, both ways.
TEST_F(SimulatedPlatformTest, ARatioNotFiniteAndPositiveIsTakenAsOne)
{
    // HUGE_VAL is infinity. Dividing 8 by any of these ratios gives infinity, a negative size, NaN
    // or 0, none of which is a size in points, so the pixels are used as the points.
    for (double ratio : {0.0, -2.0, std::nan(""), HUGE_VAL}) {
        QImage image = patternImage(QImage::Format_RGBA8888, 8, 4);
        image.setDevicePixelRatio(ratio);
        NSImage *native = CocoaImage::toNSImage(image);
        EXPECT_EQ(CocoaSimulation::imageSize(native), (std::vector<double>{8, 4})) << ratio;
        const BitmapRepresentation kept = CocoaSimulation::imageRepresentations(native).at(0);
        EXPECT_EQ((std::vector<double>{kept.pointWidth, kept.pointHeight}), (std::vector<double>{8, 4})) << ratio;
        EXPECT_EQ(CocoaImage::toQImage(native).devicePixelRatio(), 1.0) << ratio;
        CFRelease(native);
    }
    // The same rule in the other direction, where the ratio is pixels over points: 4 / 0 is
    // infinite, 4 / -4 is negative, 4 / infinity is 0, and NaN stays NaN. A good height beside a
    // bad width does not rescue the ratio.
    for (double points : {0.0, -4.0, HUGE_VAL, std::nan("")}) {
        BitmapRepresentation representation = rgbaRepresentation(4, 4);
        representation.pointWidth = points;
        representation.pointHeight = 4;
        EXPECT_EQ(CocoaImage::toQImage(CocoaSimulation::createImage(4, 4, {representation})).devicePixelRatio(), 1.0)
            << points;
    }
}

// Rows whose bytes are fewer than their stride are copied row by row, even
// where both strides are the same.
TEST_F(SimulatedPlatformTest, RowsShorterThanEqualStridesKeepTheLastRow)
{
    // A row has 9 bytes of pixels and 3 of padding. Copying 2 * 9 = 18 bytes in one block would
    // end 6 bytes into the second row, which starts at 12, and lose its last pixel, 17, 18, 19.
    // That is the pixel checked at (2, 1).
    BitmapRepresentation rgb = layoutOf(3, 2, 8, 3, 24, false, 0,
                                        {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0, 11, 12, 13, 14, 15, 16, 17, 18, 19, 0, 0, 0});
    rgb.bytesPerRow = 12; // QImage's padded line for 3 RGB888 pixels
    const QImage back = CocoaImage::toQImage(CocoaSimulation::createImage(3, 2, {rgb}));
    ASSERT_EQ(back.format(), QImage::Format_RGB888);
    // The case depends on Qt's line being exactly as long as the representation's, so this is made
    // sure of before the pixels are looked at.
    ASSERT_EQ(back.bytesPerLine(), 12);
    EXPECT_EQ(back.pixel(2, 1), qRgb(17, 18, 19));
    EXPECT_EQ(back.pixel(0, 1), qRgb(11, 12, 13));
}

// The kit's default point size is the pixels', width and height each.
TEST_F(SimulatedPlatformTest, AKitBitmapWithNoPointSizeIsOfRatioOne)
{
    // Unequal sides would expose a default that took the width for both.
    const QImage back = CocoaImage::toQImage(CocoaSimulation::createImage(4, 2, {rgbaRepresentation(4, 2)}));
    EXPECT_EQ(back.size(), QSize(4, 2));
    EXPECT_EQ(back.devicePixelRatio(), 1.0);
}

// An image's TIFF data: its straight alpha written as such, so that reading
// premultiplies it once, and its rows top first.
TEST_F(SimulatedPlatformTest, TIFFDataPremultipliesStraightAlphaOnceAndKeepsTheTopRowFirst)
{
    BitmapRepresentation drawn = rgbaRepresentation(1, 2);
    drawn.drawnOnly = true;
    // The top pixel is straight: 200 * 128 / 255 gives 100, 100 gives 50 and 50 gives 25.
    // Premultiplied a second time, red would drop to 50. The opaque blue pixel below it shows
    // whether the rows were flipped.
    drawn.pixels = {200, 100, 50, 128, 0, 0, 255, 255};
    const QImage back = CocoaImage::toQImage(CocoaSimulation::createImage(1, 2, {drawn}));
    ASSERT_EQ(back.format(), QImage::Format_RGBA8888_Premultiplied);
    EXPECT_EQ(rowsOf(back), (std::vector<std::uint8_t>{100, 50, 25, 128, 0, 0, 255, 255}));
}

// Every representation is a page of the TIFF data, a bitmap as the
// simulation draws it.
TEST_F(SimulatedPlatformTest, ABitmapIsAPageOfItsImagesTIFFData)
{
    BitmapRepresentation drawn = rgbaRepresentation(1, 1);
    drawn.drawnOnly = true;
    // The second gray pixel has a value of 64 but an alpha of 0, so drawing it must give four
    // zeros, while the opaque white one becomes 255 throughout.
    const BitmapRepresentation grayAlpha = layoutOf(2, 1, 8, 2, 16, true, kStraight, {255, 255, 64, 0});
    // The TIFF data and the array of pages come back autoreleased, so a pool has to be open around
    // them and must last until the second page has been read.
    CocoaAutoReleasePool pool;
    NSArray *pages = objc::NSBitmapImageRep_imageRepsWithData(
        objc::TIFFRepresentation(CocoaSimulation::createImage(2, 1, {drawn, grayAlpha})));
    ASSERT_EQ(objc::count(pages), 2u);
    // The page is wrapped in an image because its pixels can be inspected only through one. This
    // image is allocated here, not autoreleased, and so needs the release at the end.
    NSImage *second = objc::initWithSize(objc::NSImage_alloc(), {2, 1});
    objc::addRepresentation(second, static_cast<NSImageRep *>(objc::objectAtIndex(pages, 1)));
    EXPECT_EQ(CocoaSimulation::imageRepresentations(second).at(0).pixels,
              (std::vector<std::uint8_t>{255, 255, 255, 255, 0, 0, 0, 0}));
    objc::release(second);
}

// The simulated drawing is as strict as the platform: what would raise
// there, or draw nowhere, is a fault.
TEST_F(SimulatedPlatformTest, DrawingWithNoContextOrRestoringNoSavedStateIsAFault)
{
    NSImage *image = CocoaSimulation::createImage(1, 1, {rgbaRepresentation(1, 1)});
    {
        // The array of representations is autoreleased; the pool confines it to this block.
        CocoaAutoReleasePool pool;
        NSImageRep *representation = static_cast<NSImageRep *>(objc::objectAtIndex(objc::representations(image), 0));
        EXPECT_EQ(objc::drawInRect(representation, {0, 0, 1, 1}), NO);
    }
    ASSERT_EQ(CocoaSimulation::faults().size(), 1u);
    EXPECT_NE(CocoaSimulation::faults()[0].find("no current context"), std::string::npos);
    // Clears the first fault so that the second is counted alone. The reset at the end does the
    // same for the second, so an expected fault is not left on record.
    resetPlatform();
    objc::NSGraphicsContext_restoreGraphicsState();
    ASSERT_EQ(CocoaSimulation::faults().size(), 1u);
    EXPECT_NE(CocoaSimulation::faults()[0].find("no state saved"), std::string::npos);
    resetPlatform();
}

// A context draws only into 8-bit RGBA with premultiplied alpha; it holds
// its bitmap, and the current context is held until it is replaced.
TEST_F(SimulatedPlatformTest, AContextIsMadeForPremultipliedRGBAAloneAndHoldsItsBitmap)
{
    // The rows differ from the accepted layout further down in one respect each: straight alpha,
    // the place of alpha, the number of samples, their size.
    const InitLayout kRefused[] = {
        {"straight alpha", 2, 8, 4, 0, 32, YES, NO, "NSDeviceRGBColorSpace", kSeamBitmapAlphaNonpremultiplied},
        {"alpha first", 2, 8, 4, 0, 32, YES, NO, "NSDeviceRGBColorSpace", kSeamBitmapAlphaFirst},
        {"gray", 2, 8, 1, 0, 8, NO, NO, "NSDeviceWhiteColorSpace", 0},
        {"16-bit", 2, 16, 4, 0, 64, YES, NO, "NSDeviceRGBColorSpace", 0},
    };
    for (const InitLayout &l : kRefused) {
        NSBitmapImageRep *bitmap = newBitmapOf(l);
        EXPECT_EQ(objc::NSGraphicsContext_graphicsContextWithBitmapImageRep(bitmap), nullptr) << l.what;
        objc::release(bitmap);
    }
    // Refusing a bitmap is an ordinary null answer here and not a misuse, unlike the impossible
    // layouts above, so no fault may be recorded.
    EXPECT_TRUE(CocoaSimulation::faults().empty());
    NSBitmapImageRep *bitmap = newBitmapOf({"RGBA", 2, 8, 4, 0, 32, YES, NO, "NSDeviceRGBColorSpace", 0});
    {
        CocoaAutoReleasePool pool;
        NSGraphicsContext *context = objc::NSGraphicsContext_graphicsContextWithBitmapImageRep(bitmap);
        ASSERT_NE(context, nullptr);
        // Gives up the test's own reference while the context is in use; from here the context
        // alone keeps the bitmap alive.
        objc::release(bitmap);
        // Saved before the context is made current, so that the restore below returns to having
        // none. That drops the last reference to the context, and with it the bitmap, which takes
        // the count from 2 to 0.
        objc::NSGraphicsContext_saveGraphicsState();
        objc::NSGraphicsContext_setCurrentContext(context);
    }
    EXPECT_EQ(CocoaSimulation::liveObjectCount(), 2) << "the current context and its bitmap";
    objc::NSGraphicsContext_restoreGraphicsState();
    EXPECT_EQ(CocoaSimulation::liveObjectCount(), 0);
}

// Retagging keeps the samples and takes only a space of their model.
TEST_F(SimulatedPlatformTest, RetaggingKeepsTheSamplesAndTakesASpaceOfTheirModelOnly)
{
    NSBitmapImageRep *gray = newBitmapOf({"gray", 2, 8, 1, 0, 8, NO, NO, "NSDeviceWhiteColorSpace", 0});
    NSBitmapImageRep *rgb = newBitmapOf({"RGB", 2, 8, 3, 0, 24, NO, NO, "NSDeviceRGBColorSpace", 0});
    // The kit hands out zeroed pixels, so a nonzero sample is needed to tell a kept bitmap from a
    // fresh one.
    objc::bitmapData(rgb)[0] = 42;
    {
        CocoaAutoReleasePool pool;
        // sRGB describes three colour samples and a gray bitmap has one, so there is no way to
        // reinterpret it, and the answer is null.
        EXPECT_EQ(objc::bitmapImageRepByRetaggingWithColorSpace(gray, objc::NSColorSpace_sRGBColorSpace()), nullptr);
        NSBitmapImageRep *tagged = objc::bitmapImageRepByRetaggingWithColorSpace(rgb, objc::NSColorSpace_sRGBColorSpace());
        ASSERT_NE(tagged, nullptr);
        EXPECT_EQ(objc::bitmapData(tagged)[0], 42);
        EXPECT_TRUE(objc::isEqual(objc::colorSpace(tagged), objc::NSColorSpace_sRGBColorSpace()));
        // Retagging yields a new representation and leaves the original in its own space. Code
        // that goes on using the old pointer would still have the untagged bitmap.
        EXPECT_FALSE(objc::isEqual(objc::colorSpace(rgb), objc::NSColorSpace_sRGBColorSpace()));
        EXPECT_TRUE(objc::isEqual(objc::colorSpaceName(tagged), objc::bridge(CFSTR("NSCalibratedRGBColorSpace"))));
    }
    // Only the two bitmaps made by newBitmapOf are owned here; the retagged one was autoreleased
    // and went with the pool.
    objc::release(gray);
    objc::release(rgb);
}
