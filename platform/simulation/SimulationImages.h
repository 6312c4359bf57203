/// \file
/// Simulation controls: images and their bitmap representations, and the
/// application's icon.
///
/// The simulated platform is as strict about bitmaps as the platform: a
/// layout that does not add up, more than one byte order, or a side longer
/// than 1,048,576 pixels makes -initWithBitmapDataPlanes:... answer nil with
/// a fault. It draws a representation into a bitmap as the platform does,
/// through +[NSGraphicsContext graphicsContextWithBitmapImageRep:], which it
/// makes only for 8-bit RGBA with premultiplied alpha (nil for any other
/// layout, with no fault); -[NSImageRep drawInRect:] composites the
/// representation's colours over the bitmap, scaled to the rect by the
/// nearest pixel, and draws nothing (answering NO) for a layout the platform
/// would not hold. Drawing with no current context, and
/// +restoreGraphicsState with no state saved, are faults. Retagging
/// (-bitmapImageRepByRetaggingWithColorSpace:) shares the samples and answers
/// nil for a colour space of another model; conversion
/// (-bitmapImageRepByConvertingToColorSpace:renderingIntent:) writes 8- and
/// 16-bit meshed RGB samples anew, unpadded, alpha last, in the host's order,
/// and answers nil for any other layout.
///
/// \ingroup testkit
#ifndef SIMULATIONIMAGES_H
#define SIMULATIONIMAGES_H

#include "SimulationKit.h"
#include "CocoaTypes.h"

#include <cstdint>
#include <vector>

namespace CocoaSimulation {

/// The colour spaces of the simulated platform's bitmaps.
///
/// The simulation converts between them as a model of the platform's colour
/// matching: the device spaces and sRGB take their values as sRGB's; Generic
/// RGB is sRGB's primaries with a plain 1.8 gamma; Display P3 is its own
/// primaries with sRGB's curve; gray is a gray of sRGB's curve; and CMYK is
/// converted without a profile (red is (1 - cyan)(1 - black), and so on).
enum class ColorSpace {
    /// The device space of the colour samples: NSDeviceWhiteColorSpace for
    /// one (1 is white), NSDeviceRGBColorSpace for three,
    /// NSDeviceCMYKColorSpace for four.
    Device,
    SRGB, ///< +[NSColorSpace sRGBColorSpace], named NSCalibratedRGBColorSpace.
    DisplayP3, ///< +[NSColorSpace displayP3ColorSpace], named NSCalibratedRGBColorSpace.
    GenericRGB, ///< What NSCalibratedRGBColorSpace makes.
    GenericGray, ///< What NSCalibratedWhiteColorSpace makes.
};

/// One bitmap representation of a simulated image, as the platform describes
/// it, with its pixels exactly as they are kept.
///
/// The simulation holds, draws and converts the layouts the platform makes:
/// integer samples of 1, 2, 4, 8, 16 or 32 bits, floating-point ones of 16 or
/// 32, meshed or planar, in a colour space of their number of colour samples,
/// with at most one byte order. A representation the kit is given in another
/// layout is kept and read as it is, but drawn as nothing.
struct BitmapRepresentation
{
    long pixelsWide = 0; ///< Width in pixels.
    long pixelsHigh = 0; ///< Height in pixels.
    long bitsPerSample = 8; ///< 1, 2, 4, 8, 16 or 32.
    long samplesPerPixel = 4; ///< Colour samples, then alpha when it has one.
    long bitsPerPixel = 32; ///< At least the samples' bits; more for padding; a sample's for planar.
    bool hasAlpha = true; ///< The last sample (or, with alpha first, the first) is alpha.
    bool isPlanar = false; ///< One plane a sample, which the platform draws for the framework.
    /// NSBitmapFormat's flags: 1 alpha first, 2 alpha not premultiplied, 4
    /// floating-point samples; the byte order of 16-bit words 1 << 8
    /// little-endian, 1 << 10 big-endian, of 32-bit words 1 << 9 and 1 << 11.
    /// A word of a sample's size orders each sample, one of the pixel's size
    /// orders the pixel's smaller samples, listed from its most significant
    /// byte; with none, samples of 16 bits or more are in the host's order.
    unsigned long bitmapFormat = 0;
    /// Bytes from one row to the next; 0 for rows with no padding.
    long bytesPerRow = 0;
    /// The representation's size in points, width then height; both 0 for
    /// its size in pixels.
    double pointWidth = 0;
    double pointHeight = 0; ///< See pointWidth.
    ColorSpace colorSpace = ColorSpace::Device; ///< What its samples are in.
    /// The rows, top first, bytesPerRow each (planar: each sample's plane of
    /// rows in turn); short data is padded with 0.
    std::vector<std::uint8_t> pixels;
    /// Not a bitmap: a representation the platform draws (a PDF, an icon
    /// family), which answers its size and has no bitmap data. Its pixels,
    /// 8-bit RGBA rows with straight alpha, are what it is drawn as: one page
    /// of the image's -TIFFRepresentation, which
    /// +[NSBitmapImageRep imageRepsWithData:] reads back with premultiplied
    /// alpha, as libtiff reads it.
    bool drawnOnly = false;
};

/// The representations of a simulated image, in the order they were added;
/// none for null, or for an image not made with representations (a
/// workspace icon). Read without a journal entry.
VOSKARCOCOA_EXPORT std::vector<BitmapRepresentation> imageRepresentations(const NSImage *image);

/// The image's size in points, width then height; 0, 0 for null.
VOSKARCOCOA_EXPORT std::vector<double> imageSize(const NSImage *image);

/// An image of that size in points holding these representations, owned by
/// the platform and alive until reset, for a test to hand the framework.
///
/// Each representation is a page of the image's -TIFFRepresentation, 8-bit
/// RGBA with straight alpha: a drawn one as it is drawn, a bitmap as the
/// simulation draws it (none for a layout the platform would not hold).
VOSKARCOCOA_EXPORT NSImage *createImage(double pointWidth, double pointHeight,
                                        const std::vector<BitmapRepresentation> &representations);

/// The application's icon, as -[NSApplication applicationIconImage] answers
/// it: an image createImage() made, or null (as after reset) for none.
VOSKARCOCOA_EXPORT void setApplicationIconImage(NSImage *image);

} // namespace CocoaSimulation

#endif // SIMULATIONIMAGES_H
