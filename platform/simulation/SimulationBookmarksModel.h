// The simulated bookmarks' state, shared by the model and the kit's
// controls: how creation and resolution go, the items moved, made stale or
// refused, and the accesses counted.
#ifndef SIMULATION_BOOKMARKS_MODEL_H
#define SIMULATION_BOOKMARKS_MODEL_H

#include "SimulationRuntimeModel.h"
#include "CocoaSimulation.h"
#include <map>
#include <set>
#include <string>

namespace sim::bookmarks {

using CocoaSimulation::BookmarkOutcome;

struct BookmarkState
{
    BookmarkOutcome creation = BookmarkOutcome::Succeeds;
    BookmarkOutcome resolution = BookmarkOutcome::Succeeds;
    std::map<std::u16string, std::u16string> moved;
    std::set<std::u16string> stale;
    std::set<std::u16string> refused;
    std::map<std::u16string, CocoaSimulation::SecurityScopeCounts> access;
};

inline BookmarkState &bookmarkState() { return sim::serviceState<BookmarkState>(); }

} // namespace sim::bookmarks

#endif // SIMULATION_BOOKMARKS_MODEL_H
