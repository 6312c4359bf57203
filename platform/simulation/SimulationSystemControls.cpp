// The test kit's controls of the simulated system facts: the kernel's
// release, the user's languages and the boolean defaults as the platform
// would report them.
#include "SimulationSystemModel.h"

#include "CocoaSimulation.h"

using namespace sim::system;

namespace CocoaSimulation {

void setKernelRelease(const std::string &text) { systemState().kernelRelease = text; }

void setKernelReleaseQueryFails(bool fails) { systemState().kernelQueryFails = fails; }

void setKernelReleaseReportedSize(long size) { systemState().kernelReportedSize = size; }

void setKernelReleaseReadWritesNothing(bool writesNothing) { systemState().kernelReadWritesNothing = writesNothing; }

void setAppleLanguages(const std::vector<std::u16string> &languages)
{
    systemState().appleLanguages = languages;
    systemState().languagesArray = nullptr; // the old one is kept until reset
}

void removeAppleLanguages()
{
    systemState().appleLanguages.reset();
    systemState().languagesArray = nullptr;
}

int appleLanguagesReads() { return systemState().appleLanguagesReads; }

std::optional<bool> registeredDefault(const std::u16string &key)
{
    const auto found = systemState().registeredBooleans.find(key);
    return found == systemState().registeredBooleans.end() ? std::nullopt : std::optional<bool>(found->second);
}

void setUserDefault(const std::u16string &key, std::optional<bool> value)
{
    if (value)
        systemState().userBooleans[key] = *value;
    else
        systemState().userBooleans.erase(key);
}

} // namespace CocoaSimulation
