// Bitmap representations from an image's pixels and back. Qt's pixels are
// sRGB by its own convention, so what is written says so where the platform
// can, and what is read in another calibrated colour space is converted to
// it first; a layout the toolkit has no format for is drawn by the platform
// into one it has.
#include "CocoaImageBitmaps.h"

#include "CocoaAutoReleasePool.h"
#include "CocoaImageLayouts.h"
#include "CocoaImageRows.h"
#include "CocoaImages.h"
#include "CocoaRuntime.h"

#include <climits>
#include <cmath>

using ImageLayouts::BitmapLayout;
using ImageLayouts::ReadPlan;

namespace ImageBitmaps {
namespace {

// Qt writes 16-bit samples in the machine's own order.
constexpr NSUInteger kSixteenBitHostOrder = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? kSeamBitmapSixteenBitLittleEndian
                                                                            : kSeamBitmapSixteenBitBigEndian;

// What drawing gives: 8-bit RGBA, premultiplied.
const BitmapLayout kDrawnLayout = {8, 4, 32, true, true};

qint64 rowBytesOf(NSInteger width, int bitsPerPixel) { return (qint64(width) * bitsPerPixel + 7) / 8; }

bool fitsThePlatform(qint64 width, qint64 height)
{
    return width > 0 && height > 0 && width <= kSeamBitmapLongestSide && height <= kSeamBitmapLongestSide;
}

NSBitmapImageRep *newEmptyBitmap(NSInteger width, NSInteger height, const BitmapLayout &layout)
{
    NSUInteger format = layout.hasAlpha && !layout.premultiplied ? kSeamBitmapAlphaNonpremultiplied : 0;
    if (layout.bitsPerSample == 16)
        format |= kSixteenBitHostOrder;
    NSString *colorSpace = objc::bridge(layout.samplesPerPixel < 3 ? CFSTR("NSDeviceWhiteColorSpace")
                                                                   : CFSTR("NSDeviceRGBColorSpace"));
    return objc::
        initWithBitmapDataPlanes_pixelsWide_pixelsHigh_bitsPerSample_samplesPerPixel_hasAlpha_isPlanar_colorSpaceName_bitmapFormat_bytesPerRow_bitsPerPixel(
            objc::NSBitmapImageRep_alloc(), nullptr, width, height, layout.bitsPerSample, layout.samplesPerPixel,
            layout.hasAlpha ? YES : NO, NO, colorSpace, format, NSInteger(rowBytesOf(width, layout.bitsPerPixel)),
            layout.bitsPerPixel);
}

// The bitmap, which the caller owns, given back as the same samples tagged
// sRGB where the platform has that colour space; the caller owns the answer.
NSBitmapImageRep *taggedSRGB(NSBitmapImageRep *bitmap)
{
    NSColorSpace *sRGB = objc::NSColorSpace_sRGBColorSpace();
    if (!sRGB)
        return bitmap;
    CocoaAutoReleasePool pool; // the retagged bitmap is autoreleased
    NSBitmapImageRep *tagged = objc::bitmapImageRepByRetaggingWithColorSpace(bitmap, sRGB);
    if (!tagged)
        return bitmap;
    objc::retain(tagged);
    objc::release(bitmap);
    return tagged;
}

// The representation, or its samples converted to sRGB when they are in
// another calibrated RGB colour space. A device colour space has no profile
// to convert from, and gray stays gray.
NSBitmapImageRep *inSRGB(NSBitmapImageRep *representation)
{
    NSColorSpace *sRGB = objc::NSColorSpace_sRGBColorSpace();
    if (!sRGB || !objc::isEqual(objc::colorSpaceName(representation), objc::bridge(CFSTR("NSCalibratedRGBColorSpace")))
        || objc::isEqual(objc::colorSpace(representation), sRGB))
        return representation;
    NSBitmapImageRep *converted = objc::bitmapImageRepByConvertingToColorSpace_renderingIntent(
        representation, sRGB, kSeamColorRenderingIntentDefault);
    return converted ? converted : representation;
}

ReadPlan readPlanOf(NSBitmapImageRep *representation)
{
    const NSUInteger format = objc::bitmapFormat(representation);
    const BitmapLayout layout = {int(objc::bitsPerSample(representation)), int(objc::samplesPerPixel(representation)),
                                 int(objc::bitsPerPixel(representation)), objc::hasAlpha(representation) != NO,
                                 !(format & kSeamBitmapAlphaNonpremultiplied)};
    return ImageLayouts::readPlanOf(layout, objc::isPlanar(representation) != NO, format);
}

// The representation's rows copied into the image, which has its size, then
// put in the image format's byte and sample order.
bool copyInto(QImage &image, NSBitmapImageRep *representation, const ReadPlan &plan)
{
    const uchar *pixels = objc::bitmapData(representation);
    const int bitsPerPixel = int(objc::bitsPerPixel(representation));
    const qint64 rowBytes = rowBytesOf(image.width(), bitsPerPixel);
    const qint64 stride = objc::bytesPerRow(representation);
    if (!pixels || stride < rowBytes)
        return false;
    ImageRows::copyRows(image.bits(), image.bytesPerLine(), pixels, stride, rowBytes, image.height());
    const int sampleBytes = int(objc::bitsPerSample(representation)) / 8;
    for (int y = 0; y < image.height() && (plan.swapBytes || plan.alphaFirst || plan.opaquePadding); ++y) {
        if (plan.swapBytes)
            ImageRows::swapBytes(image.scanLine(y), rowBytes, plan.swapBytes);
        if (plan.alphaFirst)
            ImageRows::moveAlphaLast(image.scanLine(y), image.width(), bitsPerPixel / 8 / sampleBytes, sampleBytes);
        if (plan.opaquePadding)
            ImageRows::makeFourthOpaque(image.scanLine(y), image.width(), sampleBytes);
    }
    return true;
}

// A new 8-bit RGBA bitmap of the representation's size with the
// representation drawn into it by the platform, which converts its layout
// and colours; null when the platform draws nothing.
NSBitmapImageRep *newDrawingOf(NSBitmapImageRep *representation, NSInteger width, NSInteger height)
{
    NSBitmapImageRep *drawing = newEmptyBitmap(width, height, kDrawnLayout);
    if (!drawing)
        return nullptr;
    drawing = taggedSRGB(drawing);
    NSGraphicsContext *context = objc::NSGraphicsContext_graphicsContextWithBitmapImageRep(drawing);
    BOOL drawn = NO;
    if (context) {
        objc::NSGraphicsContext_saveGraphicsState();
        objc::NSGraphicsContext_setCurrentContext(context);
        drawn = objc::drawInRect(representation, {0, 0, double(width), double(height)});
        objc::NSGraphicsContext_restoreGraphicsState();
    }
    if (!drawn) {
        objc::release(drawing);
        return nullptr;
    }
    return drawing;
}

// The rows of a representation in a layout the toolkit has.
QImage copiedImage(NSBitmapImageRep *representation, const ReadPlan &plan, int width, int height)
{
    QImage image(width, height, plan.format);
    return !image.isNull() && copyInto(image, representation, plan) ? image : QImage();
}

// A representation in a layout the toolkit has none for, as the platform
// draws it.
QImage drawnImage(NSBitmapImageRep *representation, int width, int height)
{
    if (!fitsThePlatform(width, height))
        return QImage();
    // Made first, so that a size the toolkit cannot hold is refused before
    // the platform draws.
    QImage image(width, height, QImage::Format_RGBA8888_Premultiplied);
    NSBitmapImageRep *drawing = image.isNull() ? nullptr : newDrawingOf(representation, width, height);
    const ReadPlan plan = drawing ? readPlanOf(drawing) : ReadPlan{QImage::Format_Invalid, 0, false, false};
    const bool copied = plan.format == image.format() && copyInto(image, drawing, plan);
    objc::release(drawing);
    return copied ? image : QImage();
}

void setPixelRatio(QImage &image, NSImageRep *representation)
{
    const double ratio = image.width() / objc::size(representation).width;
    if (std::isfinite(ratio) && ratio > 0)
        image.setDevicePixelRatio(ratio);
}

bool hasToolkitSize(NSImageRep *representation)
{
    const NSInteger width = objc::pixelsWide(representation);
    const NSInteger height = objc::pixelsHigh(representation);
    return width > 0 && height > 0 && width <= INT_MAX && height <= INT_MAX;
}

} // namespace

qreal usableRatioOf(const QImage &image)
{
    const qreal ratio = image.devicePixelRatio();
    return std::isfinite(ratio) && ratio > 0 ? ratio : 1;
}

NSBitmapImageRep *newBitmapOf(const QImage &image)
{
    if (image.isNull() || !fitsThePlatform(image.width(), image.height()))
        return nullptr;
    const ImageLayouts::Crossing crossing = ImageLayouts::crossingOf(image);
    const QImage source = crossing.writer || crossing.format == image.format() ? image
                                                                                : image.convertToFormat(crossing.format);
    if (source.isNull())
        return nullptr;
    const BitmapLayout layout = ImageLayouts::layoutOf(crossing.format);
    NSBitmapImageRep *bitmap = newEmptyBitmap(image.width(), image.height(), layout);
    uchar *pixels = objc::bitmapData(bitmap);
    if (!pixels) {
        objc::release(bitmap);
        return nullptr;
    }
    ImageRows::copyRows(pixels, objc::bytesPerRow(bitmap), source.constBits(), source.bytesPerLine(),
                        rowBytesOf(image.width(), layout.bitsPerPixel), image.height(), crossing.writer,
                        image.width());
    if (layout.samplesPerPixel >= 3)
        bitmap = taggedSRGB(bitmap);
    const qreal ratio = usableRatioOf(image);
    objc::setSize(bitmap, {image.width() / ratio, image.height() / ratio});
    return bitmap;
}

QImage imageOf(NSBitmapImageRep *representation)
{
    if (!hasToolkitSize(representation))
        return QImage();
    NSBitmapImageRep *source = inSRGB(representation);
    if (!hasToolkitSize(source))
        return QImage();
    const int width = int(objc::pixelsWide(source));
    const int height = int(objc::pixelsHigh(source));
    const ReadPlan plan = readPlanOf(source);
    QImage image = plan.format != QImage::Format_Invalid ? copiedImage(source, plan, width, height)
                                                          : drawnImage(source, width, height);
    if (!image.isNull())
        setPixelRatio(image, representation);
    return image;
}

} // namespace ImageBitmaps
