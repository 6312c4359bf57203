#ifndef COCOAIMAGE_H
#define COCOAIMAGE_H

#include "CocoaTypes.h"
#include "VoskarCocoaGlobal.h"

#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <QtGui/QPixmap>

/// Images between the toolkit's QImage, QPixmap and QIcon and the platform's
/// NSImage.
///
/// A QImage becomes an NSImage holding one bitmap representation
/// (NSBitmapImageRep) with the image's pixels. The image's size in points is
/// its size in pixels over its device pixel ratio: a 200 x 200 image of ratio
/// 2 gives an NSImage of 100 x 100 points whose representation is 200 x 200
/// pixels, and back a QImage of ratio 2. A ratio that is not finite and
/// positive (0, negative, NaN, infinite) gives no size, and is taken as 1.
/// Rows are copied whole where the strides allow it; a QImage's padded rows
/// are fine either way. An image with a side longer than the platform takes,
/// 1,048,576 pixels, gives null before the platform is asked.
///
/// Formats the platform has a bitmap layout for cross as they are and come
/// back as the same format with the same pixels; the others are converted
/// first, as QImage::convertToFormat() converts them, and come back as the
/// format they were converted to:
///
/// | QImage format | crosses as, and comes back as |
/// |---|---|
/// | RGBA8888, RGBA8888_Premultiplied, RGBX8888 | itself (8-bit RGB(A) samples, 32 bits a pixel) |
/// | RGB888 | itself (8-bit RGB, 24 bits a pixel) |
/// | Grayscale8, Grayscale16 | itself (one 8- or 16-bit white sample) |
/// | RGBA64, RGBA64_Premultiplied, RGBX64 | itself (16-bit samples, 64 bits a pixel) |
/// | ARGB32 | RGBA8888 |
/// | ARGB32_Premultiplied | RGBA8888_Premultiplied |
/// | RGB32 | RGBX8888 |
/// | BGR888 | RGB888 |
/// | Alpha8 and the premultiplied 8565, 6666, 8555 and 4444 formats | RGBA8888_Premultiplied |
/// | RGB16, RGB666, RGB555, RGB444 (and Qt 6.8's CMYK8888) | RGBX8888 |
/// | Mono, MonoLSB, Indexed8 | RGBA8888 when the colour table has alpha, else RGBX8888 |
/// | BGR30, RGB30 and Qt 6's RGBX16FPx4, RGBX32FPx4 | RGBX64 |
/// | A2BGR30_Premultiplied, A2RGB30_Premultiplied, Qt 6's RGBA16FPx4_Premultiplied, RGBA32FPx4_Premultiplied | RGBA64_Premultiplied |
/// | Qt 6's RGBA16FPx4, RGBA32FPx4 | RGBA64 |
///
/// Premultiplied alpha stays premultiplied and straight alpha straight: the
/// representation's NSBitmapFormatAlphaNonpremultiplied flag says which.
/// 16-bit samples are written in the machine's own order, as Qt holds them,
/// and say so (NSBitmapFormatSixteenBitLittleEndian on a Mac).
///
/// Colour: Qt's pixels are sRGB by its own convention, so a representation
/// of RGB samples is tagged +[NSColorSpace sRGBColorSpace] where the platform
/// has it; a gray one keeps the device's white colour space, which sRGB
/// cannot tag. Back, a representation in another calibrated RGB colour space
/// (Display P3, Generic RGB) is converted to sRGB by the platform first. What
/// is left as it is: a device colour space (NSDeviceRGBColorSpace,
/// NSDeviceWhiteColorSpace), which names no colours to convert from, gray,
/// whose values are taken as they are, a conversion the platform cannot
/// make, and every colour space where the platform has no colour management
/// (GNUstep).
///
/// Back to the toolkit, the pixels are copied into a QImage that owns them:
/// nothing refers to native memory afterwards, and the native image is
/// neither retained nor released. A bitmap representation in one of the
/// layouts above is read as it is, in any byte order the platform gives it:
/// 16-bit samples in either order (NSBitmapFormatSixteenBitLittleEndian,
/// NSBitmapFormatSixteenBitBigEndian; the machine's own without a flag), and
/// 8-bit samples in 32-bit words of either order
/// (NSBitmapFormatThirtyTwoBitLittleEndian, as a CGImage often has them: B, G,
/// R, A for alpha first; NSBitmapFormatThirtyTwoBitBigEndian), with alpha
/// first or last (NSBitmapFormatAlphaFirst reads as RGBA8888, RGBA64 or their
/// premultiplied forms). An RGB representation padded to 32 or 64 bits comes
/// back as RGBX8888 or RGBX64 with the padding opaque, as those formats hold
/// it. A representation of any other layout (gray with alpha, CMYK, fewer
/// than 8 bits a sample, planar, floating-point or 32-bit samples) is drawn
/// by the platform into an 8-bit RGBA bitmap in sRGB, through a bitmap
/// graphics context, and comes back as RGBA8888_Premultiplied. The best of an
/// image's representations is the largest the platform can give. An image
/// with no bitmap at all (an icon family, one drawn from a PDF) is read as
/// the bitmaps the platform draws it into for its TIFF data
/// (-TIFFRepresentation): 8-bit RGBA, usually premultiplied. Only when that
/// gives none either is the result null.
///
/// All operations are static, on the GUI thread only. None needs an
/// autorelease pool: each opens one of its own before it reaches the
/// platform.
///
/// A conversion to NSImage hands over a new image (the Create rule), and its
/// declaration says so to Objective-C compilers (ns_returns_retained). In
/// plain C++ and under manual reference counting the caller releases it;
/// under ARC the compiler does, and the caller must not (a CFRelease there
/// releases it twice):
///
/// \code
/// // Manual reference counting, or a .cpp file
/// #include <CocoaRelease.h> // CFRelease() on every backend
///
/// NSImage *image = CocoaImage::toNSImage(QImage(":/badge.png"));
/// [button setImage:image];   // the button retains it
/// [image release];           // ours to release; CFRelease(image) in C++
///
/// // ARC
/// button.image = CocoaImage::toNSImage(QImage(":/badge.png"));   // ARC releases it
///
/// QIcon icon = CocoaImage::applicationIcon();   // what the Dock shows
/// \endcode
///
/// \ingroup bridging
class VOSKARCOCOA_EXPORT CocoaImage
{
public:
    /// The image as a new NSImage with one bitmap representation.
    ///
    /// Null for a null or empty image, one with a side longer than the
    /// platform takes, or when the platform cannot make the image; nothing is
    /// left alive then. Ownership: the Create rule, the caller releases the
    /// result (CFRelease or -release); under ARC the compiler releases it,
    /// never the caller.
    static NSImage *toNSImage(const QImage &image) VOSKARCOCOA_RETURNS_RETAINED(ns);

    /// The pixmap's image as toNSImage(const QImage &) gives it.
    static NSImage *toNSImage(const QPixmap &pixmap) VOSKARCOCOA_RETURNS_RETAINED(ns);

    /// The icon as a new NSImage with one representation for each of its
    /// sizes in pixels (QIcon::availableSizes()), at the device pixel ratio
    /// of its pixmap: a 64 x 64 pixmap added at ratio 2 is a representation of
    /// 32 x 32 points. Under Qt 5, which hands an icon's pixmaps out at the
    /// screen's ratio rather than their own, that is the screen's ratio.
    ///
    /// The image's size in points is that of the largest representation.
    /// Null for an icon with no size, or when any representation cannot be
    /// made. Ownership as for toNSImage(const QImage &): the caller releases
    /// the result, or ARC does.
    static NSImage *toNSImage(const QIcon &icon) VOSKARCOCOA_RETURNS_RETAINED(ns);

    /// The image's best representation, the one with the most pixels, as a
    /// QImage with its device pixel ratio.
    ///
    /// Null for a null image or one with no representation that can be read
    /// (see above). The image is neither retained nor released.
    static QImage toQImage(NSImage *image);

    /// toQImage() as a QPixmap; a QGuiApplication must exist, as for any
    /// QPixmap.
    static QPixmap toQPixmap(NSImage *image);

    /// An icon with one pixmap for each representation that can be read.
    ///
    /// A null icon for a null image or one with no readable representation.
    static QIcon toQIcon(NSImage *image);

    /// The application's icon as the platform shows it (the Dock, the About
    /// panel), through toQIcon().
    ///
    /// On macOS, Qt gives the application its window icon
    /// (QGuiApplication::setWindowIcon()), which this then answers; over
    /// GNUstep the backend does the same. A null icon when the platform has
    /// none. A QGuiApplication must exist.
    static QIcon applicationIcon();
};

#endif // COCOAIMAGE_H
