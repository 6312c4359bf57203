// The simulated system facts' state, the user's defaults among them, which
// the kit's controls set and the model answers from.
#ifndef SIMULATION_SYSTEM_MODEL_H
#define SIMULATION_SYSTEM_MODEL_H

#include "SimulationRuntimeModel.h"

#include <map>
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
    // Boolean defaults: the user's own domain above the registration domain.
    std::map<std::u16string, bool> userBooleans;
    std::map<std::u16string, bool> registeredBooleans;
};

// The boolean default of that key, the user's own before a registered one.
std::optional<bool> booleanDefault(const std::u16string &key);

inline SystemState &systemState() { return sim::serviceState<SystemState>(); }

} // namespace sim::system

#endif // SIMULATION_SYSTEM_MODEL_H
