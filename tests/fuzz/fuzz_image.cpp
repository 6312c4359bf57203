// Images both ways: a QImage of any format, size, stride and pixel ratio to an
// NSImage and back must come back as a format the platform has a layout for,
// with the pixels Qt's own conversion to it gives (exactly the input's where
// the format crosses as it is) and the ratio it had; and a representation of
// any layout the kit can make must read back as its rows or as null.
//
// An image of no bitmap is read through its TIFF data instead.
//
// Input: a mode byte (bit 0: read a kit-made representation instead), then
// the layout's numbers, then the pixel bytes.
#include "CocoaImage.h"
#include "CocoaRuntime.h"
#include "FuzzSupport.h"

#include <algorithm>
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

void checkRepresentation(FuzzedDataProvider &input)
{
    CocoaSimulation::BitmapRepresentation r;
    r.pixelsWide = input.ConsumeIntegralInRange<long>(0, 40);
    r.pixelsHigh = input.ConsumeIntegralInRange<long>(0, 40);
    static const long kBits[] = {1, 2, 4, 8, 16, 32};
    r.bitsPerSample = kBits[input.ConsumeIntegralInRange<int>(0, 5)];
    r.samplesPerPixel = input.ConsumeIntegralInRange<long>(1, 5);
    r.bitsPerPixel = input.ConsumeIntegralInRange<long>(1, 160);
    r.hasAlpha = input.ConsumeBool();
    r.isPlanar = input.ConsumeBool();
    r.bitmapFormat = input.ConsumeIntegralInRange<unsigned long>(0, 7);
    r.bytesPerRow = input.ConsumeIntegralInRange<long>(0, 700);
    r.pointWidth = input.ConsumeIntegralInRange<int>(0, 80) / 2.0;
    r.pointHeight = r.pointWidth;
    r.drawnOnly = input.ConsumeBool() && input.ConsumeBool();
    r.pixels = input.ConsumeRemainingBytes<std::uint8_t>();
    NSImage *native = CocoaSimulation::createImage(r.pointWidth, r.pointHeight, {r});
    const QImage back = CocoaImage::toQImage(native);
    if (back.isNull())
        return;
    const CocoaSimulation::BitmapRepresentation kept = CocoaSimulation::imageRepresentations(native).at(0);
    const std::size_t rowBytes = std::size_t(back.width() * kept.bitsPerPixel + 7) / 8;
    // A drawn one is read through TIFF's pages, and alpha first is reordered.
    const bool copiedAsIs = !kept.drawnOnly && !(kept.bitmapFormat & 1);
    FUZZ_CHECK(back.width() == kept.pixelsWide && back.height() == kept.pixelsHigh, "the size changed");
    for (int y = 0; y < back.height() && copiedAsIs; ++y)
        FUZZ_CHECK(std::memcmp(back.constScanLine(y), kept.pixels.data() + y * kept.bytesPerRow, rowBytes) == 0,
                   "row " + std::to_string(y) + " changed");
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
