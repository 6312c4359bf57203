// Native services: system facts.
#ifndef COCOASYSTEM_H
#define COCOASYSTEM_H

#include "CocoaTypes.h"

VOSKARCOCOA_SIMULATION_NEEDS_NATIVE_CLASSES;

#if defined(VOSKARCOCOA_BACKEND_SIMULATION)
// Reads a kernel value by name; -1 on failure. With no buffer it reports the
// value's size in *oldLength.
VOSKARCOCOA_PLATFORM_API int sysctlbyname(const char *name, void *oldValue, std::size_t *oldLength, void *newValue,
                                          std::size_t newLength);
#endif // elsewhere the system's own, through CocoaTypes.h

namespace objc {

VOSKARCOCOA_PLATFORM_API NSUserDefaults *NSUserDefaults_standardUserDefaults();
VOSKARCOCOA_PLATFORM_API NSObject *objectForKey(NSUserDefaults *defaults, NSString *key);

} // namespace objc

#endif // COCOASYSTEM_H
