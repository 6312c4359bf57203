// The simulated login item (SMAppService's main application service): its
// status as registrations, the user's approval and refusals change it.
#include "SimulationLoginItemsModel.h"

#include "SimulationValuesModel.h"

using sim::Arguments;
using sim::journal;

namespace sim::loginitems {

namespace {

// Adds nothing to its base; it is the concrete type that mainAppService creates and that
// serviceOf() asks for.
class Service final : public SMAppService
{
};

// Puts the bare message into the full method name for the receiver check. The callers take a null
// result as a wrong receiver and answer 0 or NO without touching the state.
Service *serviceOf(const char *message, SMAppService *service)
{
    return sim::receiverAs<Service>(std::string("-[SMAppService ") + message + "]", service);
}

// An item awaiting approval counts as registered, so it can be unregistered and a second
// registration is refused.
bool isRegistered() { return loginItemsState().status == kEnabled || loginItemsState().status == kRequiresApproval; }

// The code a registration fails with, or 0 when it succeeds.
NSInteger registrationRefusal()
{
    // The order matters. A code set by the test wins over all else, and the user's switching off
    // must come before isRegistered(): such an item has status 2, which counts as registered, and
    // would otherwise be reported as already registered instead of denied.
    const LoginItemsState &state = loginItemsState();
    if (state.refusal != 0)
        return state.refusal;
    if (state.switchedOffByUser)
        return kSeamLoginItemLaunchDeniedByUser;
    return isRegistered() ? kSeamLoginItemAlreadyRegistered : 0;
}

std::string slotText(NSError **slot) { return slot ? "&" + sim::describe(*slot) : "NULL"; }

// Writes a new autoreleased error of the service's domain into the caller's
// slot, if it gave one.
void setError(NSError **error, NSInteger code)
{
    if (error)
        *error = sim::autoreleasedError(u"SMAppServiceErrorDomain", code);
}

} // namespace

} // namespace sim::loginitems

using namespace sim::loginitems;

namespace objc {

SMAppService *SMAppService_mainAppService()
{
    journal("+[SMAppService mainAppService]");
    if (!loginItemsState().available)
        return nullptr;
    // Created on first use and kept in the state, so later calls return the same object.
    if (!loginItemsState().service)
        loginItemsState().service = sim::createPlatformOwned<Service>("SMAppService");
    return loginItemsState().service;
}

NSInteger status(SMAppService *service)
{
    // Like any message to nil in Objective-C this answers zero, and it leaves no journal entry.
    if (!service)
        return 0;
    journal("-[SMAppService status]", [=] { return Arguments{sim::describe(service)}; });
    return serviceOf("status", service) ? loginItemsState().status : 0;
}

BOOL registerAndReturnError(SMAppService *service, NSError **error)
{
    if (!service)
        return NO;
    journal("-[SMAppService registerAndReturnError:]", [=] {
        return Arguments{sim::describe(service), slotText(error)};
    });
    if (!serviceOf("registerAndReturnError:", service))
        return NO;
    if (const NSInteger refusal = registrationRefusal()) {
        setError(error, refusal);
        return NO;
    }
    // Both outcomes are a success for the caller; only the status tells that the user must still
    // approve. A switched-off item was refused above, so the flag is false here.
    loginItemsState().status = loginItemsState().approvalRequired ? kRequiresApproval : kEnabled;
    return YES;
}

BOOL unregisterAndReturnError(SMAppService *service, NSError **error)
{
    if (!service)
        return NO;
    journal("-[SMAppService unregisterAndReturnError:]", [=] {
        return Arguments{sim::describe(service), slotText(error)};
    });
    if (!serviceOf("unregisterAndReturnError:", service))
        return NO;
    if (!isRegistered()) {
        setError(error, kSeamLoginItemJobNotFound);
        return NO;
    }
    loginItemsState().status = kNotRegistered;
    // Cleared along with the status, or the next registration would still be refused as denied by
    // the user.
    loginItemsState().switchedOffByUser = false;
    return YES;
}

void SMAppService_openSystemSettingsLoginItems()
{
    journal("+[SMAppService openSystemSettingsLoginItems]");
    // The call is journalled either way, but counts as an opening only while the service is
    // available.
    if (loginItemsState().available)
        ++loginItemsState().settingsOpenings;
}

} // namespace objc
