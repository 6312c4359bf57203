// The test kit's controls of the simulated dock tile: what its badge and its
// content view show, how often it was redrawn, and its size.
#include "SimulationDockModel.h"

#include "CocoaSimulation.h"

using namespace sim::dock;

namespace CocoaSimulation {

std::u16string dockTileBadgeLabel() { return dockState().label.value_or(std::u16string()); }

double dockTileProgressDrawn() { return drawnFraction(); }

bool dockTileHasContentView() { return dockState().contentView != nullptr; }

int dockTileDisplayCount() { return dockState().displayCount; }

void setDockTileSize(double width, double height)
{
    dockState().width = width;
    dockState().height = height;
}

} // namespace CocoaSimulation
