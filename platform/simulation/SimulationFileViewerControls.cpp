// The test kit's control of the simulated file viewer: the selections it
// was asked to show.
#include "SimulationFileViewerModel.h"

using namespace sim::fileviewer;

namespace CocoaSimulation {

std::vector<std::vector<FileViewerItem>> fileViewerSelections() { return fileViewerState().selections; }

} // namespace CocoaSimulation
