// The simulated process info's activities: begun with options and a reason,
// kept open until ended once, or refused when a test says so.
#include "SimulationActivitiesModel.h"
#include "SimulationValuesModel.h"

#include <algorithm>
#include <cstdio>

using sim::Arguments;
using sim::journal;

namespace sim::activities {

namespace {

// Begins and ends activities on one shared process info, made on first request and kept by the
// platform. Beginning hands out an autoreleased token and lists it together with its options and
// reason; ending finds the entry by the token's address and erases it. A null process info returns
// before anything is journaled, while other calls are journaled first and checked afterwards, so a
// call that faults still has its entry.
class ProcessInfo final : public NSProcessInfo
{
};

std::string hexText(std::uint64_t value)
{
    // Room for "0x", at most 16 digits and the terminator, 19 characters in all. Leading zeros are
    // dropped: 0x00FFFFFF becomes "0xffffff".
    char text[24];
    std::snprintf(text, sizeof text, "0x%llx", static_cast<unsigned long long>(value));
    return text;
}

std::vector<OpenActivity>::iterator openOf(const NSObject *token)
{
    std::vector<OpenActivity> &open = activitiesState().open;
    // Compares addresses only and never reads the token, so even a destroyed one can be looked up.
    return std::find_if(open.begin(), open.end(), [token](const OpenActivity &a) { return a.token == token; });
}

} // namespace

} // namespace sim::activities

using namespace sim::activities;

namespace objc {

NSProcessInfo *NSProcessInfo_processInfo()
{
    journal("+[NSProcessInfo processInfo]");
    if (!activitiesState().processInfo)
        activitiesState().processInfo = sim::createPlatformOwned<ProcessInfo>("NSProcessInfo");
    return activitiesState().processInfo;
}

NSObject *beginActivityWithOptions_reason(NSProcessInfo *processInfo, std::uint64_t options, NSString *reason)
{
    if (!processInfo)
        return nullptr;
    const char *name = "-[NSProcessInfo beginActivityWithOptions:reason:]";
    journal(name, [=] { return Arguments{sim::describe(processInfo), hexText(options), sim::describe(reason)}; });
    if (!sim::receiverAs<ProcessInfo>(name, processInfo))
        return nullptr;
    const sim::String *text = sim::stringOf(reason);
    if (!text) {
        // The platform raises NSInvalidArgumentException without a reason.
        sim::fault(std::string(name) + " without a reason");
        return nullptr;
    }
    // Tested after the reason, so a missing reason is a fault even while activities are refused;
    // the refusal itself is none.
    if (activitiesState().refused)
        return nullptr;
    const CocoaSimulation::ProcessActivity begun{options, text->units};
    Activity *token = sim::createAutoreleased<Activity>("NSActivity", begun);
    activitiesState().open.push_back(OpenActivity{token, begun});
    return token;
}

void endActivity(NSProcessInfo *processInfo, NSObject *activity)
{
    if (!processInfo)
        return;
    const char *name = "-[NSProcessInfo endActivity:]";
    journal(name, [=] { return Arguments{sim::describe(processInfo), sim::describe(activity)}; });
    if (!sim::receiverAs<ProcessInfo>(name, processInfo))
        return;
    const auto found = openOf(activity);
    // A second end of the same token lands here, because the first one erased its entry.
    if (!sim::objectAs<Activity>(activity) || found == activitiesState().open.end()) {
        sim::fault(std::string(name) + " of no open activity");
        return;
    }
    activitiesState().open.erase(found);
}

} // namespace objc
