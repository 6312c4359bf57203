// Appearances of the application and its windows, the accent colour, the
// display's contrast and key-value observing. The application and its
// windows have appearances of their own, and the accent colour exists, only
// from macOS 10.14 on, which the framework may run before.
#include "CocoaAppearanceServices.h"

namespace objc {

NSAppearance *effectiveAppearance(NSApplication *application)
{
    if (@available(macOS 10.14, *))
        return [application effectiveAppearance];
    return nil;
}

NSAppearance *effectiveAppearance(NSWindow *window)
{
    if (@available(macOS 10.14, *))
        return [window effectiveAppearance];
    return nil;
}

void setAppearance(NSApplication *application, NSAppearance *appearance)
{
    if (@available(macOS 10.14, *))
        [application setAppearance:appearance];
}

void setAppearance(NSWindow *window, NSAppearance *appearance)
{
    if (@available(macOS 10.14, *))
        [window setAppearance:appearance];
}

NSAppearance *NSAppearance_appearanceNamed(NSString *name) { return [NSAppearance appearanceNamed:name]; }

NSString *bestMatchFromAppearancesWithNames(NSAppearance *appearance, NSArray *names)
{
    if (@available(macOS 10.14, *))
        return [appearance bestMatchFromAppearancesWithNames:names];
    return nil;
}

NSColor *NSColor_controlAccentColor()
{
    if (@available(macOS 10.14, *))
        return [NSColor controlAccentColor];
    return nil;
}

NSColor *colorUsingColorSpace(NSColor *color, NSColorSpace *space) { return [color colorUsingColorSpace:space]; }

void getRed_green_blue_alpha(NSColor *color, double *red, double *green, double *blue, double *alpha)
{
    CGFloat components[4] = {0, 0, 0, 0};
    [color getRed:&components[0] green:&components[1] blue:&components[2] alpha:&components[3]];
    double *const out[] = {red, green, blue, alpha};
    for (int i = 0; i < 4; ++i) {
        if (out[i])
            *out[i] = components[i];
    }
}

BOOL accessibilityDisplayShouldIncreaseContrast(NSWorkspace *workspace)
{
    return [workspace accessibilityDisplayShouldIncreaseContrast];
}

NSNotificationCenter *notificationCenter(NSWorkspace *workspace) { return [workspace notificationCenter]; }

void addObserver_forKeyPath_options_context(NSObject *object, NSObject *observer, NSString *keyPath, NSUInteger options,
                                            void *context)
{
    [object addObserver:observer forKeyPath:keyPath options:NSKeyValueObservingOptions(options) context:context];
}

void removeObserver_forKeyPath(NSObject *object, NSObject *observer, NSString *keyPath)
{
    [object removeObserver:observer forKeyPath:keyPath];
}

} // namespace objc
