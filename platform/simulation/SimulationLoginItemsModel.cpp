// The simulated login item (SMAppService's main application service): its
// status as registrations, the user's approval and refusals change it; and
// the main bundle, which tells whether the program is an application.
#include "SimulationLoginItemsModel.h"

#include "SimulationValuesModel.h"

using sim::Arguments;
using sim::journal;

namespace sim::loginitems {

namespace {

class Service final : public SMAppService
{
};

class Bundle final : public NSBundle
{
};

Service *serviceOf(const char *message, SMAppService *service)
{
    return sim::receiverAs<Service>(std::string("-[SMAppService ") + message + "]", service);
}

bool isRegistered() { return loginItemsState().status == kEnabled || loginItemsState().status == kRequiresApproval; }

// The code a registration fails with, or 0 when it succeeds.
NSInteger registrationRefusal()
{
    const LoginItemsState &state = loginItemsState();
    if (state.refusal != 0)
        return state.refusal;
    if (state.switchedOffByUser)
        return kSeamLoginItemLaunchDeniedByUser;
    return isRegistered() ? kSeamLoginItemAlreadyRegistered : 0;
}

std::string slotText(NSError **slot) { return slot ? "&" + sim::describe(*slot) : "NULL"; }

} // namespace

} // namespace sim::loginitems

using namespace sim::loginitems;

namespace objc {

SMAppService *SMAppService_mainAppService()
{
    journal("+[SMAppService mainAppService]");
    if (!loginItemsState().available)
        return nullptr;
    if (!loginItemsState().service)
        loginItemsState().service = sim::createPlatformOwned<Service>("SMAppService");
    return loginItemsState().service;
}

NSInteger status(SMAppService *service)
{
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
        sim::setError(error, refusal);
        return NO;
    }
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
        sim::setError(error, kSeamLoginItemJobNotFound);
        return NO;
    }
    loginItemsState().status = kNotRegistered;
    loginItemsState().switchedOffByUser = false;
    return YES;
}

void SMAppService_openSystemSettingsLoginItems()
{
    journal("+[SMAppService openSystemSettingsLoginItems]");
    if (loginItemsState().available)
        ++loginItemsState().settingsOpenings;
}

NSInteger code(NSError *error)
{
    if (!error)
        return 0;
    journal("-[NSError code]", [=] { return Arguments{sim::describe(error)}; });
    const sim::Error *e = sim::receiverAs<const sim::Error>("-[NSError code]", error);
    return e ? e->code : 0;
}

NSBundle *NSBundle_mainBundle()
{
    journal("+[NSBundle mainBundle]");
    if (!loginItemsState().bundle)
        loginItemsState().bundle = sim::createPlatformOwned<Bundle>("NSBundle");
    return loginItemsState().bundle;
}

NSString *bundlePath(NSBundle *bundle)
{
    if (!bundle)
        return nullptr;
    journal("-[NSBundle bundlePath]", [=] { return Arguments{sim::describe(bundle)}; });
    if (!sim::receiverAs<Bundle>("-[NSBundle bundlePath]", bundle))
        return nullptr;
    return sim::autoreleasedString(loginItemsState().bundlePath);
}

} // namespace objc
