/// \file
/// What the framework calls on the platform outside CoreFoundation and the
/// object messages, where the simulation or GNUstep stands in for it.
///
/// \ingroup native
#ifndef VOSKARCOCOA_STANDINSYSTEM_H
#define VOSKARCOCOA_STANDINSYSTEM_H

#include "StandInCFTypes.h"

#include <cstddef>

VOSKARCOCOA_STANDIN_BEGIN

/// Prepares the application environment for Cocoa calls from a non-Cocoa host.
VOSKARCOCOA_PLATFORM_API BOOL NSApplicationLoad();
/// Reads a kernel value by name; -1 on failure. With no buffer it reports the
/// value's size in `*oldLength`.
VOSKARCOCOA_PLATFORM_API int sysctlbyname(const char *name, void *oldValue, std::size_t *oldLength, void *newValue,
                                          std::size_t newLength);
#if !defined(VOSKARCOCOA_BACKEND_SIMULATION)
// 1 on the process's main thread, 0 on any other. Linux lacks it; the
// simulation has a main thread of its own.
VOSKARCOCOA_PLATFORM_API int pthread_main_np();
#endif

VOSKARCOCOA_STANDIN_END

VOSKARCOCOA_STANDIN_DATA_BEGIN
/// Posted by a window after it has entered full screen.
VOSKARCOCOA_PLATFORM_API extern NSString *const NSWindowDidEnterFullScreenNotification;
/// Posted by a window after it has left full screen.
VOSKARCOCOA_PLATFORM_API extern NSString *const NSWindowDidExitFullScreenNotification;
/// Posted by the workspace's own center when the user changes a display
/// option of accessibility (contrast, transparency, motion, ...).
VOSKARCOCOA_PLATFORM_API extern NSString *const NSWorkspaceAccessibilityDisplayOptionsDidChangeNotification;
#if defined(VOSKARCOCOA_BACKEND_SIMULATION)
/// Posted when a system colour changes, the accent colour among them.
VOSKARCOCOA_PLATFORM_API extern NSString *const NSSystemColorsDidChangeNotification;
#endif
VOSKARCOCOA_STANDIN_DATA_END
#if defined(VOSKARCOCOA_BACKEND_SIMULATION)
using SimulatedPlatform::NSWindowDidEnterFullScreenNotification;
using SimulatedPlatform::NSWindowDidExitFullScreenNotification;
using SimulatedPlatform::NSWorkspaceAccessibilityDisplayOptionsDidChangeNotification;
using SimulatedPlatform::NSSystemColorsDidChangeNotification;
#endif

#endif // VOSKARCOCOA_STANDINSYSTEM_H
