// What the simulation declares for itself that the object runtime's and
// AppKit's headers would: selectors, and the one AppKit function whose GNUstep
// form differs. What it shares with GNUstep's stand-ins is in standin/.
#ifndef VOSKARCOCOA_SIMULATIONAPPKITDECLARATIONS_H
#define VOSKARCOCOA_SIMULATIONAPPKITDECLARATIONS_H

#include "../standin/StandInCFTypes.h"
#include "SimulationObjCTypes.h"

// The object runtime's selectors: a method named by its selector text
// ("windowDidEnterFullScreen:"). Registering the same text gives the same
// selector.
typedef const struct objc_selector *SEL;
VOSKARCOCOA_PLATFORM_API SEL sel_registerName(const char *name);
VOSKARCOCOA_PLATFORM_API const char *sel_getName(SEL selector);

// The file-type text of an HFS type code ('APPL' gives "'APPL'"), autoreleased.
VOSKARCOCOA_PLATFORM_API NSString *NSFileTypeForHFSTypeCode(OSType code);

#endif // VOSKARCOCOA_SIMULATIONAPPKITDECLARATIONS_H
