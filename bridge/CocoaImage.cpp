// CocoaImage: QImage, QPixmap and QIcon to NSImage and back, one bitmap
// representation a size, rows copied whole.
#include "CocoaImage.h"

#include "CocoaApplication.h"
#include "CocoaAutoReleasePool.h"
#include "CocoaImageLayouts.h"
#include "CocoaImages.h"
#include "CocoaRuntime.h"
#include "ToolkitCompat.h"

#include <climits>
#include <cstring>

using ImageLayouts::BitmapLayout;

namespace {

qint64 rowBytesOf(int width, int bitsPerPixel) { return (qint64(width) * bitsPerPixel + 7) / 8; }

// Rows of `rowBytes` from one stride to another, in one copy when both are
// unpadded alike.
void copyRows(uchar *to, qint64 toStride, const uchar *from, qint64 fromStride, qint64 rowBytes, int rows)
{
    if (toStride == fromStride && toStride == rowBytes) {
        std::memcpy(to, from, size_t(rowBytes * rows));
        return;
    }
    for (int row = 0; row < rows; ++row)
        std::memcpy(to + row * toStride, from + row * fromStride, size_t(rowBytes));
}

SeamSize pointSizeOf(const QImage &image)
{
    const double ratio = image.devicePixelRatio();
    return {image.width() / ratio, image.height() / ratio};
}

NSBitmapImageRep *emptyRepresentation(const QImage &image, const BitmapLayout &layout)
{
    const NSUInteger format = layout.hasAlpha && !layout.premultiplied ? kSeamBitmapAlphaNonpremultiplied : 0;
    NSString *colorSpace = objc::bridge(layout.samplesPerPixel < 3 ? CFSTR("NSDeviceWhiteColorSpace")
                                                                   : CFSTR("NSDeviceRGBColorSpace"));
    return objc::
        initWithBitmapDataPlanes_pixelsWide_pixelsHigh_bitsPerSample_samplesPerPixel_hasAlpha_isPlanar_colorSpaceName_bitmapFormat_bytesPerRow_bitsPerPixel(
            objc::NSBitmapImageRep_alloc(), nullptr, image.width(), image.height(), layout.bitsPerSample,
            layout.samplesPerPixel, layout.hasAlpha ? YES : NO, NO, colorSpace, format,
            NSInteger(rowBytesOf(image.width(), layout.bitsPerPixel)), layout.bitsPerPixel);
}

// A new representation holding the image's pixels, which are in a format
// the platform has a layout for; null when the platform makes none.
NSBitmapImageRep *newRepresentation(const QImage &image)
{
    const BitmapLayout layout = ImageLayouts::layoutOf(image.format());
    NSBitmapImageRep *representation = emptyRepresentation(image, layout);
    uchar *pixels = objc::bitmapData(representation);
    if (!pixels) {
        objc::release(representation);
        return nullptr;
    }
    copyRows(pixels, objc::bytesPerRow(representation), image.constBits(), image.bytesPerLine(),
             rowBytesOf(image.width(), layout.bitsPerPixel), image.height());
    objc::setSize(representation, pointSizeOf(image));
    return representation;
}

// The image in the format it crosses as, or null when it has no pixels.
QImage crossingImage(const QImage &image)
{
    if (image.isNull())
        return QImage();
    const QImage::Format format = ImageLayouts::crossingFormat(image);
    return format == image.format() ? image : image.convertToFormat(format);
}

NSBitmapImageRep *newRepresentationOf(const QImage &image)
{
    const QImage crossing = crossingImage(image);
    return crossing.isNull() ? nullptr : newRepresentation(crossing);
}

// A new image of that size in points holding the representations, which it
// retains; null, with nothing alive, when any is missing.
NSImage *newImageWith(const QList<NSBitmapImageRep *> &representations, SeamSize points)
{
    NSImage *image = nullptr;
    if (!representations.isEmpty() && !representations.contains(nullptr))
        image = objc::initWithSize(objc::NSImage_alloc(), points);
    for (NSBitmapImageRep *representation : representations) {
        objc::addRepresentation(image, representation);
        objc::release(representation);
    }
    return image;
}

// The layout of a representation, and the format it reads back as:
// Format_Invalid for one the toolkit has no format for.
QImage::Format readableFormatOf(NSBitmapImageRep *representation, bool *alphaFirst)
{
    const NSUInteger format = objc::bitmapFormat(representation);
    const BitmapLayout layout = {int(objc::bitsPerSample(representation)), int(objc::samplesPerPixel(representation)),
                                 int(objc::bitsPerPixel(representation)), objc::hasAlpha(representation) != NO,
                                 !(format & kSeamBitmapAlphaNonpremultiplied)};
    *alphaFirst = format & kSeamBitmapAlphaFirst;
    const bool meshedIntegers = !objc::isPlanar(representation) && !(format & kSeamBitmapFloatingPointSamples);
    if (!meshedIntegers || (*alphaFirst && (layout.bitsPerSample != 8 || !layout.hasAlpha)))
        return QImage::Format_Invalid;
    return ImageLayouts::formatOf(layout);
}

// A, R, G, B to R, G, B, A, in place.
void moveAlphaLast(QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        uchar *pixel = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x, pixel += 4) {
            const uchar alpha = pixel[0];
            std::memmove(pixel, pixel + 1, 3);
            pixel[3] = alpha;
        }
    }
}

void setPixelRatio(QImage &image, NSImageRep *representation)
{
    const SeamSize points = objc::size(representation);
    if (points.width > 0)
        image.setDevicePixelRatio(image.width() / points.width);
}

// The representation's pixels, copied; null when they cannot be read.
QImage imageOf(NSBitmapImageRep *representation)
{
    bool alphaFirst = false;
    const QImage::Format format = readableFormatOf(representation, &alphaFirst);
    const NSInteger width = objc::pixelsWide(representation);
    const NSInteger height = objc::pixelsHigh(representation);
    const uchar *pixels = objc::bitmapData(representation);
    if (format == QImage::Format_Invalid || !pixels || width <= 0 || height <= 0 || width > INT_MAX
        || height > INT_MAX)
        return QImage();
    QImage image(int(width), int(height), format);
    const qint64 rowBytes = rowBytesOf(image.width(), int(objc::bitsPerPixel(representation)));
    const qint64 stride = objc::bytesPerRow(representation);
    if (image.isNull() || stride < rowBytes)
        return QImage();
    copyRows(image.bits(), image.bytesPerLine(), pixels, stride, rowBytes, image.height());
    if (alphaFirst)
        moveAlphaLast(image);
    setPixelRatio(image, representation);
    return image;
}

// The bitmaps among the representations that the toolkit can read, in order.
QList<NSBitmapImageRep *> readableAmong(NSArray *representations)
{
    QList<NSBitmapImageRep *> readable;
    for (NSUInteger i = 0, n = objc::count(representations); i < n; ++i) {
        NSObject *representation = objc::objectAtIndex(representations, i);
        bool alphaFirst;
        if (objc::isKindOfClass_NSBitmapImageRep(representation)
            && readableFormatOf(static_cast<NSBitmapImageRep *>(representation), &alphaFirst)
                   != QImage::Format_Invalid)
            readable.append(static_cast<NSBitmapImageRep *>(representation));
    }
    return readable;
}

// The image's own readable bitmaps; for an image of none (an icon family, a
// PDF), the bitmaps the platform draws it into for its TIFF data.
QList<NSBitmapImageRep *> readableRepresentations(NSImage *image)
{
    const QList<NSBitmapImageRep *> own = readableAmong(objc::representations(image));
    if (!own.isEmpty())
        return own;
    return readableAmong(objc::NSBitmapImageRep_imageRepsWithData(objc::TIFFRepresentation(image)));
}

qint64 pixelCountOf(NSImageRep *representation)
{
    return qint64(objc::pixelsWide(representation)) * objc::pixelsHigh(representation);
}

} // namespace

NSImage *CocoaImage::toNSImage(const QImage &image)
{
    if (image.isNull())
        return nullptr;
    // What the platform autoreleases on the way: none of the caller's is needed.
    const CocoaAutoReleasePool pool;
    return newImageWith({newRepresentationOf(image)}, pointSizeOf(image));
}

NSImage *CocoaImage::toNSImage(const QPixmap &pixmap) { return toNSImage(pixmap.toImage()); }

NSImage *CocoaImage::toNSImage(const QIcon &icon)
{
    const CocoaAutoReleasePool pool;
    QList<NSBitmapImageRep *> representations;
    QImage largest;
    for (const QSize &size : icon.availableSizes()) {
        const QImage image = Toolkit::iconPixmapOfPixels(icon, size).toImage();
        representations.append(newRepresentationOf(image));
        if (qint64(image.width()) * image.height() > qint64(largest.width()) * largest.height())
            largest = image;
    }
    return newImageWith(representations, pointSizeOf(largest));
}

QImage CocoaImage::toQImage(NSImage *image)
{
    if (!image)
        return QImage();
    CocoaAutoReleasePool pool;
    NSBitmapImageRep *best = nullptr;
    for (NSBitmapImageRep *representation : readableRepresentations(image)) {
        if (!best || pixelCountOf(representation) > pixelCountOf(best))
            best = representation;
    }
    return best ? imageOf(best) : QImage();
}

QPixmap CocoaImage::toQPixmap(NSImage *image) { return QPixmap::fromImage(toQImage(image)); }

QIcon CocoaImage::toQIcon(NSImage *image)
{
    QIcon icon;
    if (!image)
        return icon;
    CocoaAutoReleasePool pool;
    for (NSBitmapImageRep *representation : readableRepresentations(image)) {
        const QImage pixels = imageOf(representation);
        if (!pixels.isNull())
            icon.addPixmap(QPixmap::fromImage(pixels));
    }
    return icon;
}

QIcon CocoaImage::applicationIcon()
{
    // The platform may hand the icon out autoreleased.
    const CocoaAutoReleasePool pool;
    return toQIcon(objc::applicationIconImage(objc::NSApplication_sharedApplication()));
}
