// The test kit's controls of the simulated system facts: the kernel's
// release and the user's languages as the platform would report them.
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

} // namespace CocoaSimulation
