// Native services: window tabbing, for the application and each window.
#ifndef COCOATABBING_H
#define COCOATABBING_H

#include "CocoaTypes.h"

VOSKARCOCOA_SIMULATION_NEEDS_NATIVE_CLASSES;

namespace objc {

// YES unless the application forbade it.
VOSKARCOCOA_PLATFORM_API BOOL NSWindow_allowsAutomaticWindowTabbing();
VOSKARCOCOA_PLATFORM_API void NSWindow_setAllowsAutomaticWindowTabbing(BOOL allows);
// NSWindowTabbingMode: automatic 0, preferred 1, disallowed 2.
VOSKARCOCOA_PLATFORM_API NSInteger tabbingMode(NSWindow *window);
VOSKARCOCOA_PLATFORM_API void setTabbingMode(NSWindow *window, NSInteger mode);
// Never nil for a window: one of the platform's own until one is set;
// autoreleased.
VOSKARCOCOA_PLATFORM_API NSString *tabbingIdentifier(NSWindow *window);
// Copies the identifier.
VOSKARCOCOA_PLATFORM_API void setTabbingIdentifier(NSWindow *window, NSString *identifier);

} // namespace objc

#endif // COCOATABBING_H
