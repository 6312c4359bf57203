// Native services: system facts.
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

} // namespace objc

#endif // COCOASYSTEM_H
