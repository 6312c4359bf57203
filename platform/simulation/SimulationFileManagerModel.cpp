// The simulated file manager: the name the Finder would show for a path, its
// last component unless a test set another.
#include "CocoaFileManager.h"
#include "SimulationFileManagerModel.h"
#include "SimulationValuesModel.h"

using sim::Arguments;
using sim::journal;
using namespace sim::filemanager;

namespace {

const char kDisplayName[] = "-[NSFileManager displayNameAtPath:]";

class FileManager final : public NSFileManager
{
};

std::u16string lastComponent(std::u16string path)
{
    while (path.size() > 1 && path.back() == u'/')
        path.pop_back();
    const std::size_t slash = path.rfind(u'/');
    return slash == std::u16string::npos || path.size() == 1 ? path : path.substr(slash + 1);
}

} // namespace

namespace objc {

NSFileManager *NSFileManager_defaultManager()
{
    journal("+[NSFileManager defaultManager]");
    if (!fileManagerState().manager)
        fileManagerState().manager = sim::createPlatformOwned<FileManager>("NSFileManager");
    return fileManagerState().manager;
}

NSString *displayNameAtPath(NSFileManager *manager, NSString *path)
{
    if (!manager)
        return nullptr;
    journal(kDisplayName, [=] { return Arguments{sim::describe(manager), sim::describe(path)}; });
    if (!sim::receiverAs<FileManager>(kDisplayName, manager))
        return nullptr;
    const sim::String *p = sim::stringOf(path);
    if (!p) {
        // The platform raises for a nil path, as its path functions do.
        sim::fault(std::string(kDisplayName) + " with a nil path");
        return nullptr;
    }
    const auto set = fileManagerState().displayNames.find(p->units);
    return sim::autoreleasedString(set != fileManagerState().displayNames.end() ? set->second
                                                                                : lastComponent(p->units));
}

} // namespace objc
