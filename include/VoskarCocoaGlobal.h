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
#    if defined(VOSKARCOCOA_BACKEND_COCOA)
#        define VOSKARCOCOA_PLATFORM_API
#    else
#        define VOSKARCOCOA_PLATFORM_API VOSKARCOCOA_EXPORT
#    endif
#endif

/// Marks a conversion whose result the caller owns (the Create rule), for
/// clang reading Objective-C: `kind` is `ns` for an Objective-C object
/// (ns_returns_retained), `cf` for a CoreFoundation reference
/// (cf_returns_retained).
///
/// The static analyzer then knows who releases the result, and under ARC an
/// Objective-C object so marked is the compiler's to release, not the
/// caller's. Empty in plain C++, where clang would warn, and where the
/// simulated platform stands in, whose native objects are not the runtime's.
#if defined(__OBJC__) && defined(__clang__) && !defined(VOSKARCOCOA_BACKEND_SIMULATION)
#    define VOSKARCOCOA_RETURNS_RETAINED(kind) __attribute__((kind##_returns_retained))
#else
#    define VOSKARCOCOA_RETURNS_RETAINED(kind)
#endif

// Qt's forward declarations of the native classes in plain C++, in Qt 6's
// form under either Qt, so that they agree with CocoaTypes.h's and mangle as
// Objective-C++ does; CocoaTypes.h says why. Where Qt 5's headers came first
// on Darwin, their own form stands and the native classes get no bodies.
#if !defined(__OBJC__) && !defined(VOSKARCOCOA_NATIVE_CLASS_BODIES)
#    if !defined(Q_FORWARD_DECLARE_OBJC_CLASS)
#        define Q_FORWARD_DECLARE_OBJC_CLASS(classname) class classname
#        define VOSKARCOCOA_NATIVE_CLASS_BODIES 1
#    elif !defined(__APPLE__) || (defined(QT_VERSION) && QT_VERSION >= 0x060000)
#        define VOSKARCOCOA_NATIVE_CLASS_BODIES 1
#    else
#        define VOSKARCOCOA_NATIVE_CLASS_BODIES 0
#    endif
#endif

#endif // VOSKARCOCOAGLOBAL_H
