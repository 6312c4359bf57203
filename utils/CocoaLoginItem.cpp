// CocoaLoginItem: the application as its own login item, through the
// platform's SMAppService, which only an application bundle may use.
#include "CocoaLoginItem.h"

#include "CocoaAutoReleasePool.h"
#include "CocoaPropertyLists.h"
#include "CocoaRuntime.h"
#include "CocoaServiceManagement.h"
#include "MainBundle.h"

// setEnabled() passes the platform's error code through unchanged, so the build stops here if
// these enumerators drift from it.
static_assert(CocoaLoginItem::InvalidSignatureError == kSeamLoginItemInvalidSignature
                  && CocoaLoginItem::LaunchDeniedByUserError == kSeamLoginItemLaunchDeniedByUser
                  && CocoaLoginItem::AlreadyRegisteredError == kSeamLoginItemAlreadyRegistered,
              "the public codes are the platform's");

namespace {

// Where the service is not (before macOS 13) or may not be used (outside an
// application bundle), null.
SMAppService *usableService()
{
    // The bundle test comes first, so the service is not asked for outside a bundle.
    return MainBundle::isApplication() ? objc::SMAppService_mainAppService() : nullptr;
}

// The numbers are SMAppServiceStatus values. Its own not-found value, 3, takes the default, and so
// does a value unknown here.
CocoaLoginItem::Status statusOf(NSInteger status)
{
    switch (status) {
    case 0: return CocoaLoginItem::NotRegistered;
    case 1: return CocoaLoginItem::Enabled;
    case 2: return CocoaLoginItem::RequiresApproval;
    default: return CocoaLoginItem::NotFound;
    }
}

void answer(int *error, int code)
{
    if (error)
        *error = code;
}

} // namespace

CocoaLoginItem::Status CocoaLoginItem::status()
{
    // Opened before usableService(), whose bundle test needs a pool.
    const CocoaAutoReleasePool pool;
    SMAppService *service = usableService();
    return service ? statusOf(objc::status(service)) : Unavailable;
}

bool CocoaLoginItem::setEnabled(bool enabled, int *error)
{
    const CocoaAutoReleasePool pool;
    SMAppService *service = usableService();
    if (!service) {
        answer(error, UnavailableError);
        return false;
    }
    NSError *refusal = nullptr;
    const bool changed = (enabled ? objc::registerAndReturnError(service, &refusal)
                                  : objc::unregisterAndReturnError(service, &refusal))
        != NO;
    // The error is autoreleased, so its code is taken while the pool is still open; the NSInteger
    // is narrowed to int.
    answer(error, changed ? NoError : int(objc::code(refusal)));
    return changed;
}

bool CocoaLoginItem::openSystemSettings()
{
    const CocoaAutoReleasePool pool;
    // The service only serves as a test here: the settings call is made on the class, not on it.
    if (!usableService())
        return false;
    objc::SMAppService_openSystemSettingsLoginItems();
    return true;
}
