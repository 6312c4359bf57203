// Colour spaces. GNUstep 0.29 manages no colour: it has no sRGB colour space
// and cannot retag or convert a bitmap, and a bitmap names its colour space
// only. The stand-ins say so with nil, which the framework takes as the
// platform's "none": what it writes stays in the device's colour space and
// what it reads is taken as it is. A bitmap's colour space is the one its
// name stands for.
#include "CocoaImages.h"

@implementation NSColorSpace (VoskarCocoaColorSpaces)

+ (NSColorSpace *)sRGBColorSpace
{
    return nil;
}

@end

@implementation NSBitmapImageRep (VoskarCocoaColorSpaces)

- (NSColorSpace *)colorSpace
{
    NSString *name = [self colorSpaceName];
    if ([name isEqualToString:NSDeviceRGBColorSpace])
        return [NSColorSpace deviceRGBColorSpace];
    if ([name isEqualToString:NSDeviceWhiteColorSpace])
        return [NSColorSpace deviceGrayColorSpace];
    if ([name isEqualToString:NSDeviceCMYKColorSpace])
        return [NSColorSpace deviceCMYKColorSpace];
    if ([name isEqualToString:NSCalibratedRGBColorSpace])
        return [NSColorSpace genericRGBColorSpace];
    if ([name isEqualToString:NSCalibratedWhiteColorSpace])
        return [NSColorSpace genericGrayColorSpace];
    return nil;
}

- (NSBitmapImageRep *)bitmapImageRepByRetaggingWithColorSpace:(NSColorSpace *)space
{
    (void)space;
    return nil;
}

- (NSBitmapImageRep *)bitmapImageRepByConvertingToColorSpace:(NSColorSpace *)space
                                             renderingIntent:(NSColorRenderingIntent)intent
{
    (void)space;
    (void)intent;
    return nil;
}

@end
