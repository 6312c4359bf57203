// Native services: system facts and the user's defaults.
#ifndef COCOASYSTEM_H
#define COCOASYSTEM_H

#include "CocoaTypes.h"

VOSKARCOCOA_SIMULATION_NEEDS_NATIVE_CLASSES;

// The simulation's declarations of this group; elsewhere the platform's
// own, through CocoaTypes.h.
#if defined(VOSKARCOCOA_BACKEND_SIMULATION)
#    include "standin/StandInSystem.h"
#endif

namespace objc {

VOSKARCOCOA_PLATFORM_API NSUserDefaults *NSUserDefaults_standardUserDefaults();
VOSKARCOCOA_PLATFORM_API NSObject *objectForKey(NSUserDefaults *defaults, NSString *key);
// NO for a key with no value, or one that is no boolean.
VOSKARCOCOA_PLATFORM_API BOOL boolForKey(NSUserDefaults *defaults, NSString *key);
// Into the registration domain: below what the user and the application
// have set, for this process only, replacing what was registered for the
// same keys.
VOSKARCOCOA_PLATFORM_API void registerDefaults(NSUserDefaults *defaults, NSDictionary *registration);

} // namespace objc

#endif // COCOASYSTEM_H
