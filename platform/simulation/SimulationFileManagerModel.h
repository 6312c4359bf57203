// What the simulated file manager shares with the kit's controls: the
// display names a test set.
#ifndef SIMULATION_FILEMANAGER_MODEL_H
#define SIMULATION_FILEMANAGER_MODEL_H

#include "CocoaSimulation.h"
#include "SimulationRuntimeModel.h"

#include <map>
#include <string>

namespace sim::filemanager {

struct FileManagerState
{
    NSFileManager *manager = nullptr;
    std::map<std::u16string, std::u16string> displayNames; // by path, exactly as set
};

inline FileManagerState &fileManagerState() { return sim::serviceState<FileManagerState>(); }

} // namespace sim::filemanager

#endif // SIMULATION_FILEMANAGER_MODEL_H
