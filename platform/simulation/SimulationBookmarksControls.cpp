// The test kit's controls of the simulated security-scoped bookmarks: how
// they are made and resolved, and the accesses the framework opened.
#include "SimulationBookmarksModel.h"
#include "CocoaSimulation.h"

using namespace sim::bookmarks;

namespace CocoaSimulation {

void setBookmarkCreation(BookmarkOutcome outcome) { bookmarkState().creation = outcome; }

void setBookmarkResolution(BookmarkOutcome outcome) { bookmarkState().resolution = outcome; }

void moveBookmarkedItem(const std::u16string &from, const std::u16string &to) { bookmarkState().moved[from] = to; }

void removeBookmarkedItem(const std::u16string &path) { bookmarkState().removed.insert(path); }

void setBookmarkStale(const std::u16string &path, bool stale)
{
    if (stale)
        bookmarkState().stale.insert(path);
    else
        bookmarkState().stale.erase(path);
}

void setSecurityScopedAccessRefused(const std::u16string &path, bool refused)
{
    if (refused)
        bookmarkState().refused.insert(path);
    else
        bookmarkState().refused.erase(path);
}

SecurityScopeCounts securityScopeCounts(const std::u16string &path)
{
    auto it = bookmarkState().access.find(path);
    return it == bookmarkState().access.end() ? SecurityScopeCounts() : it->second;
}

} // namespace CocoaSimulation
