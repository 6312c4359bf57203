// Native services: views, windows and window notifications.
#ifndef COCOAWINDOWS_H
#define COCOAWINDOWS_H

#include "CocoaTypes.h"

VOSKARCOCOA_SIMULATION_NEEDS_NATIVE_CLASSES;

// The simulation's declarations of this group; elsewhere the platform's
// own, through CocoaTypes.h.
#if defined(VOSKARCOCOA_BACKEND_SIMULATION)
#    include "simulation/SimulationAppKitDeclarations.h"
#    include "standin/StandInSystem.h"
#endif

#include <cstdint>

// The selector as the seam passes it. The GNUstep runtime's header makes
// plain C++ see a pointer to const where Objective-C++ sees none; this type
// is the same in both.
#if defined(VOSKARCOCOA_BACKEND_GNUSTEP)
typedef const struct objc_selector *SeamSelector;
#else
typedef SEL SeamSelector;
#endif

#if defined(VOSKARCOCOA_BACKEND_SIMULATION) || !defined(__OBJC__)
// A window with this behaviour gets the full-screen button and may be the
// primary window of a full-screen space.
constexpr NSUInteger NSWindowCollectionBehaviorFullScreenPrimary = 1 << 7;
#endif

namespace objc {

// The native view behind a toolkit window id (QWidget::winId()). On the
// platform the id is the view itself where Qt's Cocoa platform plugin made
// the window, and names no view under any other plugin; null for 0, in the
// simulation for an id that no view answers to, and on GNUstep for an id of
// no live top-level Qt window (a stand-in's view answers for one there).
// Not a message: nothing is sent.
VOSKARCOCOA_PLATFORM_API NSView *viewForWinId(std::uintptr_t winId);

VOSKARCOCOA_PLATFORM_API NSWindow *window(NSView *view);
// Replaces the window's whole collection-behaviour mask.
VOSKARCOCOA_PLATFORM_API void setCollectionBehavior(NSWindow *window, NSUInteger behavior);
VOSKARCOCOA_PLATFORM_API void toggleFullScreen(NSWindow *window, NSObject *sender);

VOSKARCOCOA_PLATFORM_API NSNotificationCenter *NSNotificationCenter_defaultCenter();
// The center keeps no reference to the observer: it must unsubscribe before
// it is deallocated. A null name or object matches every notification.
VOSKARCOCOA_PLATFORM_API void addObserver_selector_name_object(NSNotificationCenter *center, NSObject *observer,
                                                               SeamSelector selector, NSString *name, NSObject *object);
// Ends every subscription of the observer.
VOSKARCOCOA_PLATFORM_API void removeObserver(NSNotificationCenter *center, NSObject *observer);

} // namespace objc

#endif // COCOAWINDOWS_H
