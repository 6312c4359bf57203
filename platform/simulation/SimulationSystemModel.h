// The simulated system facts' state, which the kit's controls set and the
// model answers from.
#ifndef SIMULATION_SYSTEM_MODEL_H
#define SIMULATION_SYSTEM_MODEL_H

#include "SimulationRuntimeModel.h"

#include <optional>
#include <string>
#include <vector>

namespace sim::system {

struct SystemState
{
    std::string kernelRelease = "14.5.0";
    bool kernelQueryFails = false;
    long kernelReportedSize = -1;
    bool kernelReadWritesNothing = false;
    std::optional<std::vector<std::u16string>> appleLanguages = std::vector<std::u16string>{u"en-US"};
    int appleLanguagesReads = 0;
    NSUserDefaults *defaults = nullptr;
    NSArray *languagesArray = nullptr; // kept by the defaults, made on first read
};

inline SystemState &systemState() { return sim::serviceState<SystemState>(); }

} // namespace sim::system

#endif // SIMULATION_SYSTEM_MODEL_H
