// Images on the running platform: QImage, QPixmap and QIcon to NSImage and
// back, through the public header alone.
#include "CocoaImage.h"

#include "CocoaAutoReleasePool.h"
#include "NativeObjectsTest.h"
#include "NativeReading.h"
#include "PlatformDifferences.h"

#include <QtGui/QIcon>
#include <QtGui/QPixmap>

namespace {

// Varied colours and alphas; an odd width pads the narrow formats' rows.
QImage patternImage(QImage::Format format, int width = 5, int height = 3)
{
    // The pixels are set in ARGB32 because setPixel takes a colour there, while in an indexed
    // format it would take a table index; the wanted format comes last, by conversion. At the
    // default size red runs from 10 to 170 and alpha cycles through 255, 195, 135 and 75. In the
    // wider images of the ratio test the colour sums leave 0 to 255, and qRgba keeps their low
    // eight bits.
    QImage source(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            source.setPixel(x, y, qRgba(40 * x + 10, 70 * y + 5, 255 - 30 * x, 255 - 60 * ((x + y) % 4)));
    }
    return source.convertToFormat(format);
}

// The native image belongs to this function, which releases it before returning. Callers therefore
// compare pixels that must outlive the NSImage they came from.
QImage roundTrip(const QImage &image)
{
    NSImage *native = CocoaImage::toNSImage(image);
    const QImage back = CocoaImage::toQImage(native);
    // CFRelease crashes on null, and toNSImage gives null for an image without pixels.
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
    // The format sent across, and the one expected back; the two are equal where no conversion
    // takes place.
    QImage::Format format;
    QImage::Format comesBackAs;
    const char *name;
};

// googletest finds this by argument-dependent lookup and prints the name for a failing case
// instead of the raw bytes of the struct.
void PrintTo(const FormatCase &c, std::ostream *os) { *os << c.name; }

class ImageFormatTest : public ImageTest, public ::testing::WithParamInterface<FormatCase>
{
};

TEST_P(ImageFormatTest, ComesBackAsTabulated)
{
    // Declared first, so that it is destroyed last among the locals and still before the fixture's
    // TearDown.
    CocoaAutoReleasePool scope;
    const QImage image = patternImage(GetParam().format);
    const QImage back = roundTrip(image);
    // The expectation is converted from the image actually sent, not from the ARGB32 source: for
    // RGB16 the low colour bits were already lost in patternImage and cannot come back.
    const QImage expected = image.convertToFormat(GetParam().comesBackAs);
    // QImage's comparison is also false for differing formats, so the format is asserted first to
    // tell a wrong layout from wrong pixels.
    ASSERT_EQ(back.format(), expected.format());
    EXPECT_TRUE(back == expected);
}

// The first argument is also turned into the case's name, so name and format cannot drift apart:
// IMAGE_FORMAT(RGB16, RGBX8888) gives Format_RGB16, Format_RGBX8888 and "RGB16".
#define IMAGE_FORMAT(format, back) FormatCase{QImage::Format_##format, QImage::Format_##back, #format}

// From ARGB32 on, the formats differ. Each converted format keeps the kind of alpha: premultiplied
// stays premultiplied and opaque stays opaque. A2RGB30 has ten bits a colour, so it goes to 16
// bits a channel rather than 8.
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
    // The ratio is only a property of the image; the pixel count stays the same. QImage's
    // comparison does not look at it, hence the separate check below.
    image.setDevicePixelRatio(GetParam().first);
    const QImage back = roundTrip(image);
    EXPECT_EQ(back.devicePixelRatio(), GetParam().first);
    EXPECT_TRUE(back == image);
}

// Each side divides by its ratio without a remainder (200 / 2 = 100, 300 / 3 = 100, 300 / 1.5 =
// 200), which lets the test compare the ratios exactly. A new pair should keep to this.
INSTANTIATE_TEST_SUITE_P(Ratios, ImageRatioTest,
                         ::testing::Values(std::make_pair(1.0, 200), std::make_pair(2.0, 200),
                                           std::make_pair(3.0, 300), std::make_pair(1.5, 300)));

TEST_F(ImageTest, PaddedRowsCrossAsPixels)
{
    CocoaAutoReleasePool scope;
    // A row has 3 * 4 = 12 bytes of pixels and 8 of padding, which keep the filler 0xee.
    const int width = 3, height = 4, stride = 20;
    std::vector<uchar> buffer(stride * height, 0xee);
    for (int y = 0; y < height; ++y) {
        // Here x counts bytes, not pixels. Each of the 48 pixel bytes gets its own value, from 0
        // to 3 * 16 + 11 = 59, so a shifted row cannot pass for the right one.
        for (int x = 0; x < width * 4; ++x)
            buffer[y * stride + x] = uchar(y * 16 + x);
    }
    // This constructor borrows the buffer without copying, so the buffer must outlive the image.
    const QImage image(buffer.data(), width, height, stride, QImage::Format_RGBA8888);
    const QImage back = roundTrip(image);
    // Wiping the source shows that the returned image has pixels of its own.
    std::fill(buffer.begin(), buffer.end(), 0);
    // Pixel (2, 3) starts at 3 * 16 + 2 * 4 = 56. Reading the padding as pixels would leave row 0
    // right and spoil the later rows, so the last pixel is the telling one.
    EXPECT_EQ(back.pixel(2, 3), qRgba(56, 57, 58, 59));
    EXPECT_EQ(back.pixel(0, 0), qRgba(0, 1, 2, 3));
}

TEST_F(ImageTest, NullAndEmptyGiveNull)
{
    CocoaAutoReleasePool scope;
    EXPECT_EQ(CocoaImage::toNSImage(QImage()), nullptr);
    // Qt makes a null image from a zero width, whatever the height.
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
    // Fatal, because the CFRelease below must not get null.
    ASSERT_NE(native, nullptr);
    const QIcon back = CocoaImage::toQIcon(native);
    EXPECT_EQ(CocoaImage::toQImage(native).size(), QSize(64, 64)) << "the largest is the best";
    // Released before the icon's sizes are read, so the icon has to stand without the native
    // image.
    CFRelease(native);
    // The lists compare in order, smallest first, as the pixmaps were added.
    EXPECT_EQ(back.availableSizes(), (QList<QSize>{QSize(16, 16), QSize(32, 32), QSize(64, 64)}));
}

TEST_F(ImageTest, PixmapComesBackWithItsPixels)
{
    CocoaAutoReleasePool scope;
    const QPixmap pixmap = QPixmap::fromImage(patternImage(QImage::Format_ARGB32_Premultiplied, 6, 6));
    NSImage *native = CocoaImage::toNSImage(pixmap);
    const QPixmap back = CocoaImage::toQPixmap(native);
    CFRelease(native);
    // QPixmap has no comparison of its own, and the platform picks its inner format; both sides
    // are brought to one format before their images are compared.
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
    // Fatal, because last() below needs a list that is not empty.
    ASSERT_FALSE(icon.availableSizes().isEmpty());
    EXPECT_FALSE(icon.pixmap(icon.availableSizes().last()).isNull());
}
