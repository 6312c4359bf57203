// A 1024 x 1024 ARGB32 image to the native side and back (CocoaImage's
// toNSImage, toQImage and the release of the NSImage) against what the
// toolkit pays for two deep copies of it: the conversion copies the pixels
// once each way, the swizzle ARGB32 needs to a layout the platform has
// riding on the first, and the platform zeroes the bitmap it makes. Both
// sides take their blocks from reused memory (BenchMain.cpp).
#include "Measurements.h"

#include "CocoaImage.h"
#include "CocoaRuntime.h"
#include "CocoaSimulation.h"

#include <benchmark/benchmark.h>

#include <QtGui/QImage>

namespace {

const int kSide = 1024;

QImage sampleImage()
{
    QImage image(kSide, kSide, QImage::Format_ARGB32);
    for (int y = 0; y < kSide; ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < kSide; ++x)
            row[x] = qRgba(x, y, x ^ y, (x + y) & 0xff);
    }
    return image;
}

void twoDeepCopies(benchmark::State &state)
{
    const QImage image = sampleImage();
    for (auto _ : state) {
        const QImage first = image.copy();
        const QImage second = first.copy();
        benchmark::DoNotOptimize(second.constBits());
    }
    state.SetBytesProcessed(state.iterations() * image.sizeInBytes() * 2);
}

void toNativeAndBack(benchmark::State &state)
{
    CocoaSimulation::reset();
    const QImage image = sampleImage();
    for (auto _ : state) {
        NSImage *native = CocoaImage::toNSImage(image);
        const QImage back = CocoaImage::toQImage(native);
        CFRelease(native);
        benchmark::DoNotOptimize(back.constBits());
    }
    state.SetBytesProcessed(state.iterations() * image.sizeInBytes() * 2);
}

} // namespace

void registerImageBenchmarks()
{
    const std::string anchor = "QImage::copy twice/1024x1024 ARGB32";
    const std::string conversion = "CocoaImage to NSImage and back/1024x1024 ARGB32";
    Measurements::repeatedShort(benchmark::RegisterBenchmark(anchor.c_str(), twoDeepCopies));
    Measurements::repeatedShort(benchmark::RegisterBenchmark(conversion.c_str(), toNativeAndBack));
    Measurements::compare(conversion, anchor, 1.5);
}
