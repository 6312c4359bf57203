// The test kit's controls of the simulated open panels: the answers the
// next runs give, and what the framework asked of the panels.
#include "SimulationDialogsModel.h"
#include "CocoaSimulation.h"

using namespace sim::dialogs;

namespace CocoaSimulation {

void setOpenPanelResponse(NSInteger result, const std::vector<std::u16string> &paths)
{
    dialogState().response = Response{result, paths};
}

void confirmOpenPanel(const std::vector<std::u16string> &paths) { setOpenPanelResponse(1, paths); }

void cancelOpenPanel() { setOpenPanelResponse(0); }

void queueOpenPanelResponse(NSInteger result, const std::vector<std::u16string> &paths)
{
    dialogState().queued.push_back(Response{result, paths});
}

void queueOpenPanelConfirmation(const std::vector<std::u16string> &paths) { queueOpenPanelResponse(1, paths); }

void queueOpenPanelCancellation() { queueOpenPanelResponse(0); }

int queuedOpenPanelResponses() { return int(dialogState().queued.size()); }

int openPanelsMade() { return dialogState().panelsMade; }

OpenPanelSettings lastOpenPanel() { return dialogState().last; }

std::vector<OpenPanelRun> openPanelRuns() { return dialogState().runs; }

} // namespace CocoaSimulation
