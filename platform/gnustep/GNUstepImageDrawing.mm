// A representation drawn into the current graphics context. GNUstep's
// contexts over a bitmap (+graphicsContextWithBitmapImageRep:) draw nothing
// into it: its cairo back end makes no surface for one. Where the current
// context is such a one, the stand-in draws with GNUstep's own drawing on an
// image's focus instead, over the bitmap's pixels, and copies the result into
// the bitmap, as the platform's context would have left it. Any other context
// is drawn in as it is.
#include "CocoaImages.h"

#include <cstring>

namespace {

// The bitmap a context draws into, or nil.
NSBitmapImageRep *bitmapOf(NSGraphicsContext *context)
{
    id destination = [[context attributes] objectForKey:NSGraphicsContextDestinationAttributeName];
    return [destination isKindOfClass:[NSBitmapImageRep class]] ? destination : nil;
}

// The layout the focus reads back in: 8-bit RGBA, premultiplied, meshed.
bool isFocusLayout(NSBitmapImageRep *bitmap)
{
    return [bitmap bitsPerSample] == 8 && [bitmap samplesPerPixel] == 4 && [bitmap hasAlpha] && ![bitmap isPlanar]
        && [bitmap bitsPerPixel] == 32 && [bitmap bitmapFormat] == 0;
}

// The pixels of one bitmap into another of the same size and layout.
bool copyPixels(NSBitmapImageRep *from, NSBitmapImageRep *to)
{
    if (!isFocusLayout(from) || [from pixelsWide] != [to pixelsWide] || [from pixelsHigh] != [to pixelsHigh])
        return false;
    const std::size_t rowBytes = std::size_t([to pixelsWide]) * 4;
    for (NSInteger y = 0; y < [to pixelsHigh]; ++y)
        std::memcpy([to bitmapData] + y * [to bytesPerRow], [from bitmapData] + y * [from bytesPerRow], rowBytes);
    return true;
}

// The representation drawn over the bitmap, which has as many points as
// pixels.
BOOL drawOver(NSBitmapImageRep *bitmap, NSImageRep *representation, NSRect rect)
{
    const NSSize size = [bitmap size];
    if (!isFocusLayout(bitmap) || size.width != [bitmap pixelsWide] || size.height != [bitmap pixelsHigh])
        return NO;
    NSImage *canvas = [[NSImage alloc] initWithSize:size];
    [canvas lockFocus];
    const NSRect whole = NSMakeRect(0, 0, size.width, size.height);
    [bitmap drawInRect:whole];
    const BOOL drawn = [representation drawInRect:rect];
    NSBitmapImageRep *result = [[NSBitmapImageRep alloc] initWithFocusedViewRect:whole];
    [canvas unlockFocus];
    [canvas release];
    const bool copied = result && copyPixels(result, bitmap);
    [result release];
    return drawn && copied ? YES : NO;
}

} // namespace

namespace objc {

BOOL drawInRect(NSImageRep *representation, SeamRect rect)
{
    const NSRect nativeRect = NSMakeRect(rect.x, rect.y, rect.width, rect.height);
    NSBitmapImageRep *bitmap = bitmapOf([NSGraphicsContext currentContext]);
    if (!bitmap)
        return [representation drawInRect:nativeRect];
    return representation ? drawOver(bitmap, representation, nativeRect) : NO;
}

} // namespace objc
