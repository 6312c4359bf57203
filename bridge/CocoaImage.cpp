// CocoaImage: QImage, QPixmap and QIcon to NSImage and back, one bitmap
// representation a size; the pixels themselves are CocoaImageBitmaps'.
#include "CocoaImage.h"

#include "CocoaApplication.h"
#include "CocoaAutoReleasePool.h"
#include "CocoaImageBitmaps.h"
#include "CocoaImages.h"
#include "CocoaRuntime.h"
#include "ToolkitCompat.h"

#include <algorithm>

namespace {

SeamSize pointSizeOf(const QImage &image)
{
    const double ratio = ImageBitmaps::usableRatioOf(image);
    return {image.width() / ratio, image.height() / ratio};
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

qint64 pixelCountOf(NSImageRep *representation)
{
    return qint64(objc::pixelsWide(representation)) * objc::pixelsHigh(representation);
}

// The bitmaps among the representations, in order.
QList<NSBitmapImageRep *> bitmapsAmong(NSArray *representations)
{
    QList<NSBitmapImageRep *> bitmaps;
    for (NSUInteger i = 0, n = objc::count(representations); i < n; ++i) {
        NSObject *representation = objc::objectAtIndex(representations, i);
        if (objc::isKindOfClass_NSBitmapImageRep(representation))
            bitmaps.append(static_cast<NSBitmapImageRep *>(representation));
    }
    return bitmaps;
}

// The image's own bitmaps; for an image of none (an icon family, a PDF), the
// bitmaps the platform draws it into for its TIFF data.
QList<NSBitmapImageRep *> bitmapsOf(NSImage *image)
{
    const QList<NSBitmapImageRep *> own = bitmapsAmong(objc::representations(image));
    if (!own.isEmpty())
        return own;
    return bitmapsAmong(objc::NSBitmapImageRep_imageRepsWithData(objc::TIFFRepresentation(image)));
}

} // namespace

NSImage *CocoaImage::toNSImage(const QImage &image)
{
    if (image.isNull())
        return nullptr;
    // What the platform autoreleases on the way: none of the caller's is needed.
    const CocoaAutoReleasePool pool;
    return newImageWith({ImageBitmaps::newBitmapOf(image)}, pointSizeOf(image));
}

NSImage *CocoaImage::toNSImage(const QPixmap &pixmap) { return toNSImage(pixmap.toImage()); }

NSImage *CocoaImage::toNSImage(const QIcon &icon)
{
    const CocoaAutoReleasePool pool;
    QList<NSBitmapImageRep *> representations;
    QImage largest;
    for (const QSize &size : icon.availableSizes()) {
        const QImage image = Toolkit::iconPixmapOfPixels(icon, size).toImage();
        representations.append(ImageBitmaps::newBitmapOf(image));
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
    // The one with the most pixels that the platform can give.
    QList<NSBitmapImageRep *> bitmaps = bitmapsOf(image);
    std::stable_sort(bitmaps.begin(), bitmaps.end(), [](NSBitmapImageRep *a, NSBitmapImageRep *b) {
        return pixelCountOf(a) > pixelCountOf(b);
    });
    for (NSBitmapImageRep *bitmap : bitmaps) {
        const QImage pixels = ImageBitmaps::imageOf(bitmap);
        if (!pixels.isNull())
            return pixels;
    }
    return QImage();
}

QPixmap CocoaImage::toQPixmap(NSImage *image) { return QPixmap::fromImage(toQImage(image)); }

QIcon CocoaImage::toQIcon(NSImage *image)
{
    QIcon icon;
    if (!image)
        return icon;
    CocoaAutoReleasePool pool;
    for (NSBitmapImageRep *bitmap : bitmapsOf(image)) {
        const QImage pixels = ImageBitmaps::imageOf(bitmap);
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
