// Appearances. On the platform (10.14) the application and each window have
// an appearance, the application's effective one follows the system's and a
// window's the application's; key-value observing tells of the application's
// effectiveAppearance; the accent colour is the user's; the workspace tells
// whether the user asked for more contrast. GNUstep has NSAppearance, whose
// -bestMatchFromAppearancesWithNames: answers nil, and none of the rest.
//
// The stand-ins keep the system's appearance (Aqua until the stand-in's own
// control sets another), the application's and each Qt window's (another of
// GNUstep's windows keeps none and follows the application), changed
// key-value-compliantly so that an observer hears the application's
// effectiveAppearance through GNUstep's own observing; they match an
// appearance to a family by its name, keep an accent colour (the platform's
// default blue) and the contrast, and post the platform's notifications when
// their controls change them.
#include "CocoaAppearanceServices.h"

#include "GNUstepQtWindowStandIn.h"

#include <string>

extern "C" {

NSString *const NSWorkspaceAccessibilityDisplayOptionsDidChangeNotification
    = @"NSWorkspaceAccessibilityDisplayOptionsDidChangeNotification";

} // extern "C"

namespace {

NSString *const kEffectiveAppearance = @"effectiveAppearance";

// Names and values, no native object, so that nothing the stand-ins keep is
// an object a host could be thought to have left behind.
std::string s_systemName = "NSAppearanceNameAqua";
std::string s_applicationName; // empty: it follows the system
double s_accent[4] = {0, 0.478, 1, 1}; // the platform's default, calibrated RGB
BOOL s_increasedContrast = NO;

std::string utf8Of(NSString *name) { return name ? [name UTF8String] : ""; }

NSAppearance *appearanceNamed(const std::string &name)
{
    return name.empty() ? nil : [NSAppearance appearanceNamed:[NSString stringWithUTF8String:name.c_str()]];
}

enum class Family { None, Light, Dark };

Family familyOf(NSString *name)
{
    if ([name rangeOfString:@"Dark"].location != NSNotFound)
        return Family::Dark;
    if ([name rangeOfString:@"Aqua"].location != NSNotFound || [name rangeOfString:@"Light"].location != NSNotFound)
        return Family::Light;
    return Family::None;
}

std::string windowsName(NSWindow *window)
{
    const gnustep::WindowValues *values = gnustep::valuesOf(window);
    return values ? values->appearanceName : std::string();
}

} // namespace

@implementation NSApplication (VoskarCocoaAppearance)

- (NSAppearance *)appearance
{
    return appearanceNamed(s_applicationName);
}

- (void)setAppearance:(NSAppearance *)appearance
{
    [self willChangeValueForKey:kEffectiveAppearance];
    s_applicationName = utf8Of([appearance name]);
    [self didChangeValueForKey:kEffectiveAppearance];
}

- (NSAppearance *)effectiveAppearance
{
    return appearanceNamed(s_applicationName.empty() ? s_systemName : s_applicationName);
}

- (void)setVoskarCocoaSystemAppearanceName:(NSString *)name
{
    [self willChangeValueForKey:kEffectiveAppearance];
    s_systemName = utf8Of(name);
    [self didChangeValueForKey:kEffectiveAppearance];
}

@end

@implementation NSWindow (VoskarCocoaAppearance)

- (NSAppearance *)appearance
{
    return appearanceNamed(windowsName(self));
}

- (void)setAppearance:(NSAppearance *)appearance
{
    gnustep::WindowValues *values = gnustep::valuesOf(self);
    if (!values)
        return;
    [self willChangeValueForKey:kEffectiveAppearance];
    values->appearanceName = utf8Of([appearance name]);
    [self didChangeValueForKey:kEffectiveAppearance];
}

- (NSAppearance *)effectiveAppearance
{
    const std::string own = windowsName(self);
    return own.empty() ? [NSApp effectiveAppearance] : appearanceNamed(own);
}

@end

// Replace GNUstep's own: +appearanceNamed: hands out an object it never
// releases, -bestMatchFromAppearancesWithNames: answers nil.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wobjc-protocol-method-implementation"
@implementation NSAppearance (VoskarCocoaAppearance)

+ (instancetype)appearanceNamed:(NSString *)name
{
    return [[[self alloc] initWithAppearanceNamed:name bundle:nil] autorelease];
}

// The appearance's own name when it is among them, else the first of its
// family, as the platform matches a variant to Aqua or DarkAqua.
- (NSAppearanceName)bestMatchFromAppearancesWithNames:(NSArray *)appearances
{
    NSString *name = [self name];
    if ([appearances containsObject:name])
        return name;
    const Family family = familyOf(name);
    for (NSString *candidate in appearances) {
        if (family != Family::None && familyOf(candidate) == family)
            return candidate;
    }
    return nil;
}

@end
#pragma clang diagnostic pop

@implementation NSColor (VoskarCocoaAppearance)

+ (NSColor *)controlAccentColor
{
    return [NSColor colorWithCalibratedRed:s_accent[0] green:s_accent[1] blue:s_accent[2] alpha:s_accent[3]];
}

+ (void)setVoskarCocoaControlAccentColor:(NSColor *)color
{
    NSColor *rgb = [color colorUsingColorSpaceName:NSCalibratedRGBColorSpace];
    CGFloat components[4] = {0, 0, 0, 0};
    [rgb getRed:&components[0] green:&components[1] blue:&components[2] alpha:&components[3]];
    for (int i = 0; i < 4; ++i)
        s_accent[i] = components[i];
    [[NSNotificationCenter defaultCenter] postNotificationName:NSSystemColorsDidChangeNotification object:nil];
}

@end

@implementation NSWorkspace (VoskarCocoaAccessibility)

- (BOOL)accessibilityDisplayShouldIncreaseContrast
{
    return s_increasedContrast;
}

- (void)setVoskarCocoaIncreasedContrast:(BOOL)increased
{
    s_increasedContrast = increased;
    [[self notificationCenter] postNotificationName:NSWorkspaceAccessibilityDisplayOptionsDidChangeNotification
                                             object:self];
}

@end
