// The application as a login item. On the platform (macOS 13) SMAppService's
// main application service registers the application, which the user sees
// in System Settings and may switch off or approve there. GNUstep has
// nothing of it: the stand-in keeps the status for the process's life,
// answers registrations as the platform does (the simulation's model, with
// the same codes), opens no settings, and lets the suite act as the user
// would through its own controls.
#include "CocoaServiceManagement.h"

namespace {

SMAppService *s_service = nil;
SMAppServiceStatus s_status = SMAppServiceStatusNotRegistered;
BOOL s_switchedOffByUser = NO;
NSInteger s_refusal = 0;
BOOL s_approvalRequired = NO;
int s_settingsOpenings = 0;

BOOL isRegistered() { return s_status == SMAppServiceStatusEnabled || s_status == SMAppServiceStatusRequiresApproval; }

NSInteger registrationRefusal()
{
    if (s_refusal != 0)
        return s_refusal;
    if (s_switchedOffByUser)
        return kSeamLoginItemLaunchDeniedByUser;
    return isRegistered() ? kSeamLoginItemAlreadyRegistered : 0;
}

BOOL refuse(NSError **error, NSInteger code)
{
    if (error)
        *error = [NSError errorWithDomain:@"SMAppServiceErrorDomain" code:code userInfo:nil];
    return NO;
}

} // namespace

@implementation SMAppService

+ (SMAppService *)mainAppService
{
    if (!s_service)
        s_service = [[SMAppService alloc] init]; // the platform's own, for the process's life
    return s_service;
}

- (SMAppServiceStatus)status
{
    return s_status;
}

- (BOOL)registerAndReturnError:(NSError **)error
{
    if (const NSInteger code = registrationRefusal())
        return refuse(error, code);
    s_status = s_approvalRequired ? SMAppServiceStatusRequiresApproval : SMAppServiceStatusEnabled;
    return YES;
}

- (BOOL)unregisterAndReturnError:(NSError **)error
{
    if (!isRegistered())
        return refuse(error, kSeamLoginItemJobNotFound);
    s_status = SMAppServiceStatusNotRegistered;
    s_switchedOffByUser = NO;
    return YES;
}

+ (void)openSystemSettingsLoginItems
{
    ++s_settingsOpenings;
}

+ (void)voskarCocoaApproveLoginItem
{
    if (s_status != SMAppServiceStatusRequiresApproval)
        return;
    s_status = SMAppServiceStatusEnabled;
    s_switchedOffByUser = NO;
}

+ (void)voskarCocoaSwitchOffLoginItem
{
    if (s_status != SMAppServiceStatusEnabled)
        return;
    s_status = SMAppServiceStatusRequiresApproval;
    s_switchedOffByUser = YES;
}

+ (void)voskarCocoaRefuseRegistrationsWithCode:(NSInteger)code
{
    s_refusal = code;
}

+ (void)voskarCocoaRequireApproval:(BOOL)required
{
    s_approvalRequired = required;
}

+ (void)voskarCocoaSetLoginItemStatus:(SMAppServiceStatus)status
{
    s_status = status;
    s_switchedOffByUser = status == SMAppServiceStatusRequiresApproval;
}

+ (int)voskarCocoaSettingsOpenings
{
    return s_settingsOpenings;
}

@end
