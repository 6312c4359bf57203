// Export control for the VoskarCocoa framework.
#ifndef VOSKARCOCOAGLOBAL_H
#define VOSKARCOCOAGLOBAL_H

#if defined(VOSKARCOCOA_LIBRARY)
#    define VOSKARCOCOA_EXPORT __attribute__((visibility("default")))
#else
#    define VOSKARCOCOA_EXPORT
#endif

// The native services of platform/. Where the simulated platform stands in for
// macOS, they are its public API, as the platform's own functions are public
// on macOS, so that tests can call them; over the real platform they are the
// framework's private wrappers.
#if defined(__APPLE__)
#    define VOSKARCOCOA_PLATFORM_API
#else
#    define VOSKARCOCOA_PLATFORM_API VOSKARCOCOA_EXPORT
#endif

#endif // VOSKARCOCOAGLOBAL_H
