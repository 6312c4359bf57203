// Images and their bitmap representations, their colour spaces, and the
// contexts that draw into them. Drawing a representation is
// CocoaPlatformImageDrawing.mm's, as GNUstep needs a way of its own.
#include "CocoaImages.h"

namespace objc {

NSBitmapImageRep *NSBitmapImageRep_alloc() { return [NSBitmapImageRep alloc]; }

NSBitmapImageRep *
initWithBitmapDataPlanes_pixelsWide_pixelsHigh_bitsPerSample_samplesPerPixel_hasAlpha_isPlanar_colorSpaceName_bitmapFormat_bytesPerRow_bitsPerPixel(
    NSBitmapImageRep *representation, unsigned char **planes, NSInteger pixelsWide, NSInteger pixelsHigh,
    NSInteger bitsPerSample, NSInteger samplesPerPixel, BOOL hasAlpha, BOOL isPlanar, NSString *colorSpaceName,
    NSUInteger bitmapFormat, NSInteger bytesPerRow, NSInteger bitsPerPixel)
{
    return [representation initWithBitmapDataPlanes:planes
                                         pixelsWide:pixelsWide
                                         pixelsHigh:pixelsHigh
                                      bitsPerSample:bitsPerSample
                                    samplesPerPixel:samplesPerPixel
                                           hasAlpha:hasAlpha
                                           isPlanar:isPlanar
                                     colorSpaceName:colorSpaceName
                                       bitmapFormat:NSBitmapFormat(bitmapFormat)
                                        bytesPerRow:bytesPerRow
                                       bitsPerPixel:bitsPerPixel];
}

unsigned char *bitmapData(NSBitmapImageRep *representation) { return [representation bitmapData]; }

NSInteger bytesPerRow(NSBitmapImageRep *representation) { return [representation bytesPerRow]; }

NSInteger bitsPerPixel(NSBitmapImageRep *representation) { return [representation bitsPerPixel]; }

NSUInteger bitmapFormat(NSBitmapImageRep *representation) { return NSUInteger([representation bitmapFormat]); }

BOOL isPlanar(NSBitmapImageRep *representation) { return [representation isPlanar]; }

NSInteger samplesPerPixel(NSBitmapImageRep *representation) { return [representation samplesPerPixel]; }

NSInteger pixelsWide(NSImageRep *representation) { return [representation pixelsWide]; }

NSInteger pixelsHigh(NSImageRep *representation) { return [representation pixelsHigh]; }

NSInteger bitsPerSample(NSImageRep *representation) { return [representation bitsPerSample]; }

BOOL hasAlpha(NSImageRep *representation) { return [representation hasAlpha]; }

// A struct answer from nil is not zeroed by every runtime: nil is asked nothing.
SeamSize size(NSImageRep *representation)
{
    if (!representation)
        return {0, 0};
    const NSSize size = [representation size];
    return {size.width, size.height};
}

void setSize(NSImageRep *representation, SeamSize size) { [representation setSize:NSMakeSize(size.width, size.height)]; }

NSArray *NSBitmapImageRep_imageRepsWithData(NSData *data) { return [NSBitmapImageRep imageRepsWithData:data]; }

BOOL isKindOfClass_NSBitmapImageRep(NSObject *object) { return [object isKindOfClass:[NSBitmapImageRep class]]; }

NSString *colorSpaceName(NSImageRep *representation) { return [representation colorSpaceName]; }

NSColorSpace *NSColorSpace_sRGBColorSpace() { return [NSColorSpace sRGBColorSpace]; }

NSColorSpace *colorSpace(NSBitmapImageRep *representation) { return [representation colorSpace]; }

BOOL isEqual(NSObject *object, NSObject *other) { return [object isEqual:other]; }

NSBitmapImageRep *bitmapImageRepByRetaggingWithColorSpace(NSBitmapImageRep *representation, NSColorSpace *space)
{
    return [representation bitmapImageRepByRetaggingWithColorSpace:space];
}

NSBitmapImageRep *bitmapImageRepByConvertingToColorSpace_renderingIntent(NSBitmapImageRep *representation,
                                                                         NSColorSpace *space, NSInteger renderingIntent)
{
    return [representation bitmapImageRepByConvertingToColorSpace:space
                                                  renderingIntent:NSColorRenderingIntent(renderingIntent)];
}

NSGraphicsContext *NSGraphicsContext_graphicsContextWithBitmapImageRep(NSBitmapImageRep *bitmap)
{
    return [NSGraphicsContext graphicsContextWithBitmapImageRep:bitmap];
}

void NSGraphicsContext_saveGraphicsState() { [NSGraphicsContext saveGraphicsState]; }

void NSGraphicsContext_restoreGraphicsState() { [NSGraphicsContext restoreGraphicsState]; }

void NSGraphicsContext_setCurrentContext(NSGraphicsContext *context) { [NSGraphicsContext setCurrentContext:context]; }

NSImage *NSImage_alloc() { return [NSImage alloc]; }

NSImage *initWithSize(NSImage *image, SeamSize size) { return [image initWithSize:NSMakeSize(size.width, size.height)]; }

void addRepresentation(NSImage *image, NSImageRep *representation) { [image addRepresentation:representation]; }

NSArray *representations(NSImage *image) { return [image representations]; }

SeamSize size(NSImage *image)
{
    if (!image)
        return {0, 0};
    const NSSize size = [image size];
    return {size.width, size.height};
}

} // namespace objc
