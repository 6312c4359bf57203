// What the simulated login item shares with the kit's controls: its status
// and how the platform answers a registration.
#ifndef SIMULATION_LOGINITEMS_MODEL_H
#define SIMULATION_LOGINITEMS_MODEL_H

#include "CocoaServiceManagement.h"
#include "SimulationRuntimeModel.h"

#include <string>

namespace sim::loginitems {

// SMAppServiceStatus.
constexpr NSInteger kNotRegistered = 0;
constexpr NSInteger kEnabled = 1;
constexpr NSInteger kRequiresApproval = 2;

struct LoginItemsState
{
    bool available = true;
    NSInteger status = kNotRegistered;
    bool switchedOffByUser = false;
    NSInteger refusal = 0;
    bool approvalRequired = false;
    int settingsOpenings = 0;
    SMAppService *service = nullptr;
};

inline LoginItemsState &loginItemsState() { return sim::serviceState<LoginItemsState>(); }

} // namespace sim::loginitems

#endif // SIMULATION_LOGINITEMS_MODEL_H
