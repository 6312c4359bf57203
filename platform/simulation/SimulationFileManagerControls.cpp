// The test kit's control of the simulated file manager: the names it shows.
#include "SimulationFileManagerModel.h"

using namespace sim::filemanager;

namespace CocoaSimulation {

void setFileDisplayName(const std::u16string &path, const std::u16string &name)
{
    if (name.empty())
        fileManagerState().displayNames.erase(path);
    else
        fileManagerState().displayNames[path] = name;
}

} // namespace CocoaSimulation
