// Native services: appearances (light or dark) of the application and its
// windows, the user's accent colour, the display's contrast, and key-value
// observing, through which the application's appearance is heard.
//
// Before macOS 10.14 the application and its windows have no appearance of
// their own and there is no accent colour: those calls answer nil and set
// nothing there.
#ifndef COCOAAPPEARANCESERVICES_H
#define COCOAAPPEARANCESERVICES_H

#include "CocoaTypes.h"

VOSKARCOCOA_SIMULATION_NEEDS_NATIVE_CLASSES;

// The simulation's declarations of this group; elsewhere the platform's
// own, through CocoaTypes.h.
#if defined(VOSKARCOCOA_BACKEND_SIMULATION)
#    include "standin/StandInSystem.h"
#endif

namespace objc {

// What the application, or the window, is drawn as: the appearance set on
// it, or else the system's (the application's, for a window). nil before
// 10.14.
VOSKARCOCOA_PLATFORM_API NSAppearance *effectiveAppearance(NSApplication *application);
VOSKARCOCOA_PLATFORM_API NSAppearance *effectiveAppearance(NSWindow *window);
// Retains the appearance, releasing the one before; nil follows the system
// (the application, for a window). Nothing is set before 10.14.
VOSKARCOCOA_PLATFORM_API void setAppearance(NSApplication *application, NSAppearance *appearance);
VOSKARCOCOA_PLATFORM_API void setAppearance(NSWindow *window, NSAppearance *appearance);
// The platform's appearance of that name ("NSAppearanceNameDarkAqua"),
// autoreleased; nil for a name it has none of.
VOSKARCOCOA_PLATFORM_API NSAppearance *NSAppearance_appearanceNamed(NSString *name);
// Of the names, the one the appearance is drawn as (a variant answers the
// name of its family), or nil when none fits.
VOSKARCOCOA_PLATFORM_API NSString *bestMatchFromAppearancesWithNames(NSAppearance *appearance, NSArray *names);

// The user's accent colour, autoreleased; nil before 10.14.
VOSKARCOCOA_PLATFORM_API NSColor *NSColor_controlAccentColor();
// The colour in that space (NSColorSpace_sRGBColorSpace() of CocoaImages.h),
// autoreleased; nil when it cannot be given there.
VOSKARCOCOA_PLATFORM_API NSColor *colorUsingColorSpace(NSColor *color, NSColorSpace *space);
// The components of a colour of an RGB space, 0 to 1 (CGFloat, a double on
// every 64-bit platform).
VOSKARCOCOA_PLATFORM_API void getRed_green_blue_alpha(NSColor *color, double *red, double *green, double *blue,
                                                      double *alpha);

VOSKARCOCOA_PLATFORM_API BOOL accessibilityDisplayShouldIncreaseContrast(NSWorkspace *workspace);
// The workspace's own center, where its notifications are posted; not the
// default one.
VOSKARCOCOA_PLATFORM_API NSNotificationCenter *notificationCenter(NSWorkspace *workspace);

// The object keeps no reference to the observer, which must stop observing
// before it is deallocated; stopping what was not observed raises
// NSRangeException.
VOSKARCOCOA_PLATFORM_API void addObserver_forKeyPath_options_context(NSObject *object, NSObject *observer,
                                                                     NSString *keyPath, NSUInteger options,
                                                                     void *context);
VOSKARCOCOA_PLATFORM_API void removeObserver_forKeyPath(NSObject *object, NSObject *observer, NSString *keyPath);

} // namespace objc

#endif // COCOAAPPEARANCESERVICES_H
