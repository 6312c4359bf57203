// The test kit's controls of the simulated appearances: the system's, what
// the application and its windows are set to, the accent colour and the
// contrast, each told as the platform tells it.
#include "SimulationAppearanceModel.h"

#include "CocoaSimulation.h"
#include "SimulationNotificationsModel.h"
#include "SimulationWindowsModel.h"

using namespace sim::appearance;

namespace CocoaSimulation {

void setSystemAppearance(const std::u16string &name)
{
    appearanceState().system = name;
    if (appearanceState().available)
        applicationAppearanceMayHaveChanged();
}

std::u16string applicationAppearanceName() { return nameOf(appearanceState().application); }

std::u16string windowAppearanceName(std::uintptr_t winId)
{
    const sim::windows::Window *window = sim::windows::windowOf(winId);
    return window ? nameOf(window->appearance) : std::u16string();
}

void setAppearancesAvailable(bool available) { appearanceState().available = available; }

void setAccentColor(double red, double green, double blue, double alpha)
{
    double *const accent = appearanceState().accent;
    accent[0] = red;
    accent[1] = green;
    accent[2] = blue;
    accent[3] = alpha;
    sim::postNotification(NSSystemColorsDidChangeNotification, nullptr);
}

void setIncreasedContrast(bool increased)
{
    appearanceState().increasedContrast = increased;
    sim::postNotification(sim::workspaceNotificationCenter(),
                          NSWorkspaceAccessibilityDisplayOptionsDidChangeNotification, nullptr);
}

} // namespace CocoaSimulation
