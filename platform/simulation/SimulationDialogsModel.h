// The simulated open panels' state, shared by the model and the kit's
// controls: the answers queued for the next runs, and what the panels were
// given.
#ifndef SIMULATION_DIALOGS_MODEL_H
#define SIMULATION_DIALOGS_MODEL_H

#include "SimulationRuntimeModel.h"
#include "CocoaSimulation.h"
#include <deque>
#include <string>
#include <vector>

namespace sim::dialogs {

struct Response
{
    NSInteger result = 0;
    std::vector<std::u16string> paths;
};

struct DialogState
{
    Response response; // once the queue is empty
    std::deque<Response> queued;
    int panelsMade = 0;
    CocoaSimulation::OpenPanelSettings last;
    std::vector<CocoaSimulation::OpenPanelRun> runs;
};

inline DialogState &dialogState() { return sim::serviceState<DialogState>(); }

} // namespace sim::dialogs

#endif // SIMULATION_DIALOGS_MODEL_H
