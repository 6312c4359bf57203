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

// The platform's bitmap format flags (NSBitmapFormat), with its values. Only
// these mean the same on macOS and over GNUstep.
constexpr NSUInteger kSeamBitmapAlphaFirst = 1 << 0;
constexpr NSUInteger kSeamBitmapAlphaNonpremultiplied = 1 << 1;
constexpr NSUInteger kSeamBitmapFloatingPointSamples = 1 << 2;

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
