/// \file
/// Export control for the VoskarCocoa framework.
#ifndef VOSKARCOCOAGLOBAL_H
#define VOSKARCOCOAGLOBAL_H

#include "VoskarCocoaBackend.h"

/// Marks what the framework exports; everything else is hidden.
#if defined(VOSKARCOCOA_LIBRARY)
#    define VOSKARCOCOA_EXPORT __attribute__((visibility("default")))
#else
#    define VOSKARCOCOA_EXPORT
#endif

/// Marks the native services of platform/.
///
/// Where the simulated platform or GNUstep stands in for macOS, they are
/// public, as the platform's own functions are public on macOS, so that a
/// host's tests can call them; over macOS they are the framework's private
/// wrappers.
#if !defined(VOSKARCOCOA_PLATFORM_API)
#    if VOSKARCOCOA_BACKEND_COCOA
#        define VOSKARCOCOA_PLATFORM_API
#    else
#        define VOSKARCOCOA_PLATFORM_API VOSKARCOCOA_EXPORT
#    endif
#endif

#endif // VOSKARCOCOAGLOBAL_H
