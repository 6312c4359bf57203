// What the platform declares besides the native classes, as the backend
// built sees it: the layer below the seam. On macOS the SDK's headers; over
// GNUstep its runtime plus the stand-ins' declarations for what it lacks; on
// the simulation its own. CocoaTypes.h includes it after the native classes,
// which these declarations name; nothing here includes a backend's sources.
#ifndef VOSKARCOCOA_PLATFORMDECLARATIONS_H
#define VOSKARCOCOA_PLATFORMDECLARATIONS_H

#if defined(VOSKARCOCOA_BACKEND_SIMULATION)
// Types only: its functions come with the seam header of their group, as
// before, so that a host's file on macOS may hold the platform's own too.
#    include "simulation/SimulationObjCTypes.h"
#    include "standin/StandInCFTypes.h"
#else
#    include <objc/runtime.h>
#    if defined(VOSKARCOCOA_BACKEND_COCOA)
#        include <CoreFoundation/CoreFoundation.h>
#        include <pthread.h>
#        include <sys/sysctl.h>
#    else
#        include "standin/StandInCoreFoundation.h"
#        include "standin/StandInSystem.h"
#        include "gnustep/GNUstepStandIns.h"
#    endif
#    if !defined(__OBJC__)
#        include "PlatformFunctions.h"
#    endif
#endif

#endif // VOSKARCOCOA_PLATFORMDECLARATIONS_H
