// Native services: the application as a login item (ServiceManagement's
// SMAppService, macOS 13), and the main bundle it must live in.
#ifndef COCOASERVICEMANAGEMENT_H
#define COCOASERVICEMANAGEMENT_H

#include "CocoaTypes.h"

VOSKARCOCOA_SIMULATION_NEEDS_NATIVE_CLASSES;

#if defined(__OBJC__) && !defined(VOSKARCOCOA_BACKEND_SIMULATION)
@class SMAppService;
#endif

// The codes of ServiceManagement's SMErrors.h (kSMError...) the platform
// refuses a change with.
constexpr NSInteger kSeamLoginItemInvalidSignature = 3;
constexpr NSInteger kSeamLoginItemJobNotFound = 6;
constexpr NSInteger kSeamLoginItemLaunchDeniedByUser = 11;
constexpr NSInteger kSeamLoginItemAlreadyRegistered = 12;

namespace objc {

// The platform's service for the application itself; nil before macOS 13,
// where ServiceManagement, linked weakly, has no such class.
VOSKARCOCOA_PLATFORM_API SMAppService *SMAppService_mainAppService();
// SMAppServiceStatus: not registered 0, enabled 1, requires approval 2, not
// found 3.
VOSKARCOCOA_PLATFORM_API NSInteger status(SMAppService *service);
// NO, with an autoreleased error in *error (when it is not null), when the
// platform refuses.
VOSKARCOCOA_PLATFORM_API BOOL registerAndReturnError(SMAppService *service, NSError **error);
VOSKARCOCOA_PLATFORM_API BOOL unregisterAndReturnError(SMAppService *service, NSError **error);
// Does nothing before macOS 13.
VOSKARCOCOA_PLATFORM_API void SMAppService_openSystemSettingsLoginItems();

} // namespace objc

#endif // COCOASERVICEMANAGEMENT_H
