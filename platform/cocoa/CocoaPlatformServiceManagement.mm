// The application as a login item, through ServiceManagement's SMAppService
// (macOS 13). The framework links ServiceManagement weakly, so that it loads
// on earlier systems, where the class is missing and nothing is asked.
#include "CocoaServiceManagement.h"

#if defined(VOSKARCOCOA_BACKEND_COCOA)
#    import <ServiceManagement/ServiceManagement.h>

static_assert(kSeamLoginItemInvalidSignature == kSMErrorInvalidSignature, "the seam's codes are the SDK's");
static_assert(kSeamLoginItemJobNotFound == kSMErrorJobNotFound, "the seam's codes are the SDK's");
static_assert(kSeamLoginItemLaunchDeniedByUser == kSMErrorLaunchDeniedByUser, "the seam's codes are the SDK's");
static_assert(kSeamLoginItemAlreadyRegistered == kSMErrorAlreadyRegistered, "the seam's codes are the SDK's");
#endif

namespace objc {

SMAppService *SMAppService_mainAppService()
{
    if (@available(macOS 13.0, *))
        return [SMAppService mainAppService];
    return nil;
}

NSInteger status(SMAppService *service)
{
    if (@available(macOS 13.0, *))
        return NSInteger([service status]);
    return 0;
}

BOOL registerAndReturnError(SMAppService *service, NSError **error)
{
    if (@available(macOS 13.0, *))
        return [service registerAndReturnError:error];
    return NO;
}

BOOL unregisterAndReturnError(SMAppService *service, NSError **error)
{
    if (@available(macOS 13.0, *))
        return [service unregisterAndReturnError:error];
    return NO;
}

void SMAppService_openSystemSettingsLoginItems()
{
    if (@available(macOS 13.0, *))
        [SMAppService openSystemSettingsLoginItems];
}

} // namespace objc
