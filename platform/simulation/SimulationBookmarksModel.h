// The simulated bookmarks' state, shared by the model and the kit's
// controls: how creation and resolution go, the items moved, removed, made
// stale or refused, and the accesses counted; and the bookmarks made.
#ifndef SIMULATION_BOOKMARKS_MODEL_H
#define SIMULATION_BOOKMARKS_MODEL_H

#include "SimulationRuntimeModel.h"
#include "CocoaSimulation.h"
#include <atomic>
#include <cstdint>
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
    std::set<std::u16string> removed;
    std::set<std::u16string> stale;
    std::set<std::u16string> refused;
    std::map<std::u16string, CocoaSimulation::SecurityScopeCounts> access;
};

inline BookmarkState &bookmarkState() { return sim::serviceState<BookmarkState>(); }

// How many bookmarks were made, each told apart by its number. Like the
// platform's clock, which its bookmarks hold, it never goes back: not at a
// reset, and a later launch goes on from an earlier one's.
std::atomic<std::uint32_t> &bookmarksMade();

} // namespace sim::bookmarks

#endif // SIMULATION_BOOKMARKS_MODEL_H
