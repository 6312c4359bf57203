// Native services: images and their bitmap representations.
#ifndef COCOAIMAGES_H
#define COCOAIMAGES_H

#include "CocoaTypes.h"

VOSKARCOCOA_SIMULATION_NEEDS_NATIVE_CLASSES;

#if defined(VOSKARCOCOA_BACKEND_SIMULATION)
#    include "standin/StandInCFText.h"
#endif

// NSSize as it crosses the seam, in points: plain C++ files over the platform
// cannot see its own struct.
struct SeamSize
{
    double width;
    double height;
};

// NSRect as it crosses the seam, in points from the bottom left.
struct SeamRect
{
    double x;
    double y;
    double width;
    double height;
};

// The platform's bitmap format flags (NSBitmapFormat), with its values.
// GNUstep names only the first three, and keeps the byte orders it is given.
constexpr NSUInteger kSeamBitmapAlphaFirst = 1 << 0;
constexpr NSUInteger kSeamBitmapAlphaNonpremultiplied = 1 << 1;
constexpr NSUInteger kSeamBitmapFloatingPointSamples = 1 << 2;
// The byte order of 16-bit and 32-bit words: a sample of that size, or a
// whole pixel of that size whose samples are smaller. Without one, samples of
// 16 bits or more are in the host's order and smaller ones in the order they
// are listed.
constexpr NSUInteger kSeamBitmapSixteenBitLittleEndian = 1 << 8;
constexpr NSUInteger kSeamBitmapThirtyTwoBitLittleEndian = 1 << 9;
constexpr NSUInteger kSeamBitmapSixteenBitBigEndian = 1 << 10;
constexpr NSUInteger kSeamBitmapThirtyTwoBitBigEndian = 1 << 11;

// The longest side, in pixels, of a bitmap the framework asks the platform
// for; the simulation refuses a longer one as the platform fails on it.
constexpr NSInteger kSeamBitmapLongestSide = NSInteger(1) << 20;

// NSColorRenderingIntentDefault.
constexpr NSInteger kSeamColorRenderingIntentDefault = 0;

namespace objc {

// An uninitialised representation, owned by the caller.
VOSKARCOCOA_PLATFORM_API NSBitmapImageRep *NSBitmapImageRep_alloc();
// With null planes the representation allocates its own pixels, whose rows
// bitmapData() gives. A layout the platform has none for gives null, and the
// representation is released.
VOSKARCOCOA_PLATFORM_API NSBitmapImageRep *
initWithBitmapDataPlanes_pixelsWide_pixelsHigh_bitsPerSample_samplesPerPixel_hasAlpha_isPlanar_colorSpaceName_bitmapFormat_bytesPerRow_bitsPerPixel(
    NSBitmapImageRep *representation, unsigned char **planes, NSInteger pixelsWide, NSInteger pixelsHigh,
    NSInteger bitsPerSample, NSInteger samplesPerPixel, BOOL hasAlpha, BOOL isPlanar, NSString *colorSpaceName,
    NSUInteger bitmapFormat, NSInteger bytesPerRow, NSInteger bitsPerPixel);
// The first plane's pixels, owned by the representation.
VOSKARCOCOA_PLATFORM_API unsigned char *bitmapData(NSBitmapImageRep *representation);
VOSKARCOCOA_PLATFORM_API NSInteger bytesPerRow(NSBitmapImageRep *representation);
VOSKARCOCOA_PLATFORM_API NSInteger bitsPerPixel(NSBitmapImageRep *representation);
VOSKARCOCOA_PLATFORM_API NSUInteger bitmapFormat(NSBitmapImageRep *representation);
VOSKARCOCOA_PLATFORM_API BOOL isPlanar(NSBitmapImageRep *representation);
VOSKARCOCOA_PLATFORM_API NSInteger samplesPerPixel(NSBitmapImageRep *representation);

VOSKARCOCOA_PLATFORM_API NSInteger pixelsWide(NSImageRep *representation);
VOSKARCOCOA_PLATFORM_API NSInteger pixelsHigh(NSImageRep *representation);
VOSKARCOCOA_PLATFORM_API NSInteger bitsPerSample(NSImageRep *representation);
VOSKARCOCOA_PLATFORM_API BOOL hasAlpha(NSImageRep *representation);
// The representation's size in points: its pixels over its pixel ratio.
VOSKARCOCOA_PLATFORM_API SeamSize size(NSImageRep *representation);
VOSKARCOCOA_PLATFORM_API void setSize(NSImageRep *representation, SeamSize size);
// +[NSBitmapImageRep imageRepsWithData:]: one bitmap for each image in the
// data (TIFF's pages, say), autoreleased; null for data the platform cannot
// read.
VOSKARCOCOA_PLATFORM_API NSArray *NSBitmapImageRep_imageRepsWithData(NSData *data);
// -isKindOfClass: [NSBitmapImageRep class].
VOSKARCOCOA_PLATFORM_API BOOL isKindOfClass_NSBitmapImageRep(NSObject *object);
// The name of the representation's colour space (NSDeviceRGBColorSpace,
// NSCalibratedRGBColorSpace, ...), the platform's constant.
VOSKARCOCOA_PLATFORM_API NSString *colorSpaceName(NSImageRep *representation);

// Colour: the platform's colour spaces, which GNUstep lacks (nil there).
// +[NSColorSpace sRGBColorSpace], the platform's.
VOSKARCOCOA_PLATFORM_API NSColorSpace *NSColorSpace_sRGBColorSpace();
// The colour space the bitmap's samples are in, the platform's own object.
VOSKARCOCOA_PLATFORM_API NSColorSpace *colorSpace(NSBitmapImageRep *representation);
// -[NSObject isEqual:].
VOSKARCOCOA_PLATFORM_API BOOL isEqual(NSObject *object, NSObject *other);
// The same samples said to be in another colour space of the same model,
// autoreleased; nil for one of another model.
VOSKARCOCOA_PLATFORM_API NSBitmapImageRep *bitmapImageRepByRetaggingWithColorSpace(NSBitmapImageRep *representation,
                                                                                  NSColorSpace *space);
// The samples converted into the colour space, autoreleased; nil where the
// platform cannot convert them.
VOSKARCOCOA_PLATFORM_API NSBitmapImageRep *
bitmapImageRepByConvertingToColorSpace_renderingIntent(NSBitmapImageRep *representation, NSColorSpace *space,
                                                       NSInteger renderingIntent);

// Drawing into a bitmap.
// +[NSGraphicsContext graphicsContextWithBitmapImageRep:]: a context drawing
// into the bitmap, autoreleased; nil for a layout the platform draws into
// none.
VOSKARCOCOA_PLATFORM_API NSGraphicsContext *NSGraphicsContext_graphicsContextWithBitmapImageRep(NSBitmapImageRep *bitmap);
// The current context is saved on the thread's stack, and put back.
VOSKARCOCOA_PLATFORM_API void NSGraphicsContext_saveGraphicsState();
VOSKARCOCOA_PLATFORM_API void NSGraphicsContext_restoreGraphicsState();
VOSKARCOCOA_PLATFORM_API void NSGraphicsContext_setCurrentContext(NSGraphicsContext *context);
// -[NSImageRep drawInRect:]: the whole representation drawn over the
// current context's rect, scaled to fill it; NO when nothing could be drawn.
VOSKARCOCOA_PLATFORM_API BOOL drawInRect(NSImageRep *representation, SeamRect rect);

// An uninitialised image, owned by the caller.
VOSKARCOCOA_PLATFORM_API NSImage *NSImage_alloc();
VOSKARCOCOA_PLATFORM_API NSImage *initWithSize(NSImage *image, SeamSize size);
// The image retains the representation.
VOSKARCOCOA_PLATFORM_API void addRepresentation(NSImage *image, NSImageRep *representation);
// The image's representations in the order they were added, autoreleased.
VOSKARCOCOA_PLATFORM_API NSArray *representations(NSImage *image);
VOSKARCOCOA_PLATFORM_API SeamSize size(NSImage *image);

} // namespace objc

#endif // COCOAIMAGES_H
