// Native services: process activities, which keep the system from
// throttling the application (App Nap) or sleeping while they are open.
#ifndef COCOAACTIVITIES_H
#define COCOAACTIVITIES_H

#include "CocoaTypes.h"

#include <cstdint>

VOSKARCOCOA_SIMULATION_NEEDS_NATIVE_CLASSES;

namespace objc {

VOSKARCOCOA_PLATFORM_API NSProcessInfo *NSProcessInfo_processInfo();
// The options are the platform's NSActivityOptions (a 64-bit mask). The
// activity's token, autoreleased, or null when none was begun.
VOSKARCOCOA_PLATFORM_API NSObject *beginActivityWithOptions_reason(NSProcessInfo *processInfo,
                                                                   std::uint64_t options, NSString *reason);
// Ends an activity begun by beginActivityWithOptions_reason(), once.
VOSKARCOCOA_PLATFORM_API void endActivity(NSProcessInfo *processInfo, NSObject *activity);

} // namespace objc

#endif // COCOAACTIVITIES_H
