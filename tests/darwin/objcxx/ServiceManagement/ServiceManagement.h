// ServiceManagement's SMAppService (SMAppService.h, macOS 13) and its error
// codes (SMErrors.h), as Apple declares them, for the Objective-C++ check:
// GNUstep has no such framework.
#pragma once

#import <Foundation/Foundation.h>

#define VOSKARCOCOA_APPLE_MACOS_13 __attribute__((availability(macos, introduced = 13.0)))

enum {
    kSMErrorInternalFailure = 2,
    kSMErrorInvalidSignature,
    kSMErrorAuthorizationFailure,
    kSMErrorToolNotValid,
    kSMErrorJobNotFound,
    kSMErrorServiceUnavailable,
    kSMErrorJobPlistNotFound,
    kSMErrorJobMustBeEnabled,
    kSMErrorInvalidPlist,
    kSMErrorLaunchDeniedByUser VOSKARCOCOA_APPLE_MACOS_13,
    kSMErrorAlreadyRegistered VOSKARCOCOA_APPLE_MACOS_13,
};

typedef NS_ENUM(NSInteger, SMAppServiceStatus) {
    SMAppServiceStatusNotRegistered,
    SMAppServiceStatusEnabled,
    SMAppServiceStatusRequiresApproval,
    SMAppServiceStatusNotFound,
} VOSKARCOCOA_APPLE_MACOS_13;

VOSKARCOCOA_APPLE_MACOS_13
@interface SMAppService : NSObject
+ (SMAppService *)mainAppService;
- (BOOL)registerAndReturnError:(NSError **)error;
- (BOOL)unregisterAndReturnError:(NSError **)error;
@property (readonly) SMAppServiceStatus status;
+ (void)openSystemSettingsLoginItems;
@end
