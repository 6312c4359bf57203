// The test kit's controls of simulated window tabbing: what the application
// and each window were set to.
#include "SimulationWindowsModel.h"

#include "CocoaSimulation.h"

using namespace sim::windows;

namespace CocoaSimulation {

bool automaticWindowTabbingAllowed() { return windowsState().allowsAutomaticTabbing; }

NSInteger windowTabbingMode(std::uintptr_t winId)
{
    const Window *window = windowOf(winId);
    return window ? window->tabbingMode : 0;
}

std::u16string windowTabbingIdentifier(std::uintptr_t winId)
{
    const Window *window = windowOf(winId);
    return window ? window->tabbingIdentifier.value_or(std::u16string()) : std::u16string();
}

} // namespace CocoaSimulation
