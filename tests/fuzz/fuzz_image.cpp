// Images both ways: a QImage of any format, size, stride and pixel ratio to an
// NSImage and back must come back as a format the platform has a layout for,
// with the pixels Qt's own conversion to it gives (exactly the input's where
// the format crosses as it is) and the ratio it had; and a representation of
// any layout, flags and colour space the kit can make must read back as null
// or at its size, and, where the platform holds that layout, as the colours
// the platform says it holds: those of its page of the image's TIFF data,
// which the platform draws.
//
// An image of no bitmap is read through its TIFF data instead.
//
// Input: a mode byte (bit 0: read a kit-made representation instead), then
// the layout's numbers, then the pixel bytes.
#include "CocoaImage.h"
#include "CocoaApplication.h"
#include "CocoaImages.h"
#include "CocoaRuntime.h"
#include "FuzzSupport.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <cmath>
#include <cstring>

namespace {

int colourCountOf(QImage::Format format)
{
    switch (format) {
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
        return 2;
    case QImage::Format_Indexed8:
        return 256;
    default:
        return 0;
    }
}

// Qt holds the padding of RGBX formats opaque.
void makePaddingOpaque(QImage &image)
{
    const int sampleBytes = image.format() == QImage::Format_RGBX8888 ? 1 : image.format() == QImage::Format_RGBX64 ? 2 : 0;
    for (int y = 0; y < image.height() && sampleBytes; ++y) {
        for (int x = 0; x < image.width(); ++x)
            std::memset(image.scanLine(y) + (x * 4 + 3) * sampleBytes, 0xff, std::size_t(sampleBytes));
    }
}

// An image over a buffer of the input's bytes, with rows padded as asked.
QImage imageFrom(FuzzedDataProvider &input, std::vector<uchar> &buffer)
{
    const auto format = QImage::Format(input.ConsumeIntegralInRange<int>(1, QImage::NImageFormats - 1));
    const int width = input.ConsumeIntegralInRange<int>(1, 40);
    const int height = input.ConsumeIntegralInRange<int>(1, 40);
    const int depth = QImage(1, 1, format).depth();
    const int stride = ((width * depth + 31) / 32) * 4 + 4 * input.ConsumeIntegralInRange<int>(0, 3);
    static const double kRatios[] = {1, 1.5, 2, 3, 0.5, 1.25};
    const double ratio = kRatios[input.ConsumeIntegralInRange<int>(0, 5)];
    std::vector<QRgb> colours;
    for (int i = 0, n = colourCountOf(format); i < n; ++i)
        colours.push_back(input.ConsumeIntegral<QRgb>());
    buffer.assign(std::size_t(stride) * height, 0);
    const std::vector<uchar> bytes = input.ConsumeRemainingBytes<uchar>();
    std::copy_n(bytes.begin(), std::min(bytes.size(), buffer.size()), buffer.begin());
    QImage image(buffer.data(), width, height, stride, format);
    makePaddingOpaque(image);
    if (!colours.empty())
        image.setColorTable(QVector<QRgb>(colours.begin(), colours.end()));
    image.setDevicePixelRatio(ratio);
    return image;
}

void checkImage(FuzzedDataProvider &input)
{
    std::vector<uchar> buffer;
    const QImage image = imageFrom(input, buffer);
    NSImage *native = CocoaImage::toNSImage(image);
    FUZZ_CHECK(native, "no native image for a format " + std::to_string(image.format()));
    const QImage back = CocoaImage::toQImage(native);
    CFRelease(native);
    FUZZ_CHECK(!back.isNull() && back.size() == image.size(), "the image did not come back");
    FUZZ_CHECK(std::fabs(back.devicePixelRatio() - image.devicePixelRatio()) < 1e-9, "the ratio changed");
    FUZZ_CHECK(back == image.convertToFormat(back.format()),
               "pixels changed from format " + std::to_string(image.format()) + " to "
                   + std::to_string(back.format()));
    FUZZ_CHECK(back.format() != image.format() || back == image, "an exact format changed its pixels");
}

CocoaSimulation::BitmapRepresentation representationFrom(FuzzedDataProvider &input)
{
    CocoaSimulation::BitmapRepresentation r;
    r.pixelsWide = input.ConsumeIntegralInRange<long>(0, 40);
    r.pixelsHigh = input.ConsumeIntegralInRange<long>(0, 40);
    static const long kBits[] = {1, 2, 4, 8, 16, 32, 3, 12};
    r.bitsPerSample = kBits[input.ConsumeIntegralInRange<int>(0, 7)];
    r.samplesPerPixel = input.ConsumeIntegralInRange<long>(1, 5);
    r.hasAlpha = input.ConsumeBool();
    r.isPlanar = input.ConsumeBool();
    // Mostly the layout's own bits a pixel, with padding or not.
    const long natural = r.isPlanar ? r.bitsPerSample : r.bitsPerSample * r.samplesPerPixel;
    const int padding = input.ConsumeIntegralInRange<int>(0, 3);
    r.bitsPerPixel = padding == 3 ? input.ConsumeIntegralInRange<long>(1, 160) : natural + padding * 8;
    static const unsigned long kByteOrders[] = {0,
                                                kSeamBitmapSixteenBitLittleEndian,
                                                kSeamBitmapSixteenBitBigEndian,
                                                kSeamBitmapThirtyTwoBitLittleEndian,
                                                kSeamBitmapThirtyTwoBitBigEndian,
                                                kSeamBitmapSixteenBitLittleEndian | kSeamBitmapThirtyTwoBitBigEndian};
    r.bitmapFormat = input.ConsumeIntegralInRange<unsigned long>(0, 7)
        | kByteOrders[input.ConsumeIntegralInRange<int>(0, int(std::size(kByteOrders)) - 1)];
    r.colorSpace = CocoaSimulation::ColorSpace(input.ConsumeIntegralInRange<int>(0, 4));
    r.bytesPerRow = input.ConsumeBool() ? 0 : input.ConsumeIntegralInRange<long>(0, 700);
    r.pointWidth = input.ConsumeIntegralInRange<int>(0, 80) / 2.0;
    r.pointHeight = r.pointWidth;
    r.drawnOnly = input.ConsumeBool() && input.ConsumeBool();
    r.pixels = input.ConsumeRemainingBytes<std::uint8_t>();
    return r;
}

// The image's first page of TIFF data, as the platform draws its
// representation: 8-bit RGBA, premultiplied; empty where it draws none.
std::vector<std::uint8_t> tiffPageOf(NSImage *native)
{
    NSArray *pages = objc::NSBitmapImageRep_imageRepsWithData(objc::TIFFRepresentation(native));
    if (objc::count(pages) == 0)
        return {};
    NSImage *page = objc::initWithSize(objc::NSImage_alloc(), {1, 1});
    objc::addRepresentation(page, static_cast<NSImageRep *>(objc::objectAtIndex(pages, 0)));
    std::vector<std::uint8_t> pixels = CocoaSimulation::imageRepresentations(page).at(0).pixels;
    objc::release(page);
    return pixels;
}

void checkRepresentation(FuzzedDataProvider &input)
{
    const CocoaSimulation::BitmapRepresentation r = representationFrom(input);
    NSImage *native = CocoaSimulation::createImage(r.pointWidth, r.pointHeight, {r});
    const QImage back = CocoaImage::toQImage(native);
    if (back.isNull())
        return;
    const CocoaSimulation::BitmapRepresentation kept = CocoaSimulation::imageRepresentations(native).at(0);
    FUZZ_CHECK(back.width() == kept.pixelsWide && back.height() == kept.pixelsHigh, "the size changed");
    // Premultiplied, each colour is what the platform holds, give or take the
    // rounding of two conversions. Premultiplied samples above their alpha
    // mean nothing: they count as the alpha.
    const std::vector<std::uint8_t> page = tiffPageOf(native);
    if (page.empty())
        return;
    const QImage read = back.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    for (int y = 0; y < read.height(); ++y) {
        const uchar *pixel = read.constScanLine(y);
        for (int x = 0; x < read.width() * 4; ++x) {
            const int value = x % 4 == 3 ? pixel[x] : std::min(pixel[x], pixel[x - x % 4 + 3]);
            const int held = page[std::size_t(y * read.width() * 4 + x)];
            FUZZ_CHECK(std::abs(value - held) <= 2, "sample " + std::to_string(x) + " of row " + std::to_string(y)
                                                         + " reads " + std::to_string(value) + ", the platform holds "
                                                         + std::to_string(held));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::beginInput();
    FuzzedDataProvider input(data, size);
    if (input.ConsumeIntegral<uint8_t>() & 1)
        checkRepresentation(input);
    else
        checkImage(input);
    Fuzz::endInput();
    return 0;
}
