// What the simulated dock tile shares with the kit's controls: the badge, the
// content view it holds, its size and what the last display drew.
#ifndef SIMULATION_DOCK_MODEL_H
#define SIMULATION_DOCK_MODEL_H

#include "CocoaDock.h"
#include "SimulationRuntimeModel.h"

#include <optional>
#include <string>

namespace sim::dock {

struct DockState
{
    NSDockTile *tile = nullptr;
    std::optional<std::u16string> label;
    NSView *contentView = nullptr; // the tile's own reference
    int displayCount = 0;
    double width = 128;
    double height = 128;
};

inline DockState &dockState() { return sim::serviceState<DockState>(); }

// The fraction the tile's content view drew at its last display: -1 when
// the content is not the framework's progress view, or it has not drawn.
double drawnFraction();

} // namespace sim::dock

#endif // SIMULATION_DOCK_MODEL_H
