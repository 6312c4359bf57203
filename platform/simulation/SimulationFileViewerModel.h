// What the simulated file viewer shares with the kit's controls: the
// selections it was asked to show.
#ifndef SIMULATION_FILEVIEWER_MODEL_H
#define SIMULATION_FILEVIEWER_MODEL_H

#include "CocoaSimulation.h"
#include "SimulationRuntimeModel.h"

#include <vector>

namespace sim::fileviewer {

struct FileViewerState
{
    std::vector<std::vector<CocoaSimulation::FileViewerItem>> selections;
};

inline FileViewerState &fileViewerState() { return sim::serviceState<FileViewerState>(); }

} // namespace sim::fileviewer

#endif // SIMULATION_FILEVIEWER_MODEL_H
