// Process activities: begun and ended with the shared process info.
#include "CocoaActivities.h"

namespace objc {

NSProcessInfo *NSProcessInfo_processInfo() { return [NSProcessInfo processInfo]; }

NSObject *beginActivityWithOptions_reason(NSProcessInfo *processInfo, std::uint64_t options, NSString *reason)
{
    return static_cast<NSObject *>([processInfo beginActivityWithOptions:NSActivityOptions(options) reason:reason]);
}

void endActivity(NSProcessInfo *processInfo, NSObject *activity) { [processInfo endActivity:activity]; }

} // namespace objc
