/// \file
/// Simulation controls: the application's dock tile, its badge, its content
/// view and its redraws.
///
/// \ingroup testkit
#ifndef SIMULATIONDOCK_H
#define SIMULATIONDOCK_H

#include "SimulationKit.h"
#include "CocoaTypes.h"

#include <string>

namespace CocoaSimulation {

/// The label the tile's badge shows; empty when it shows none (as after
/// reset). Read without a journal entry.
VOSKARCOCOA_EXPORT std::u16string dockTileBadgeLabel();

/// The fraction the tile's content view drew at the tile's last display, or
/// -1 when the tile has no content view of the framework's, or its view has
/// not drawn yet.
///
/// Each display of the tile has the content view draw: its bounds and the
/// fraction it was given are journaled as
/// "-[CocoaDockTileProgressView drawRect:]". Read without a journal entry.
VOSKARCOCOA_EXPORT double dockTileProgressDrawn();

/// Whether the tile holds a content view (it does not after reset).
VOSKARCOCOA_EXPORT bool dockTileHasContentView();

/// How many times the tile was displayed since reset.
VOSKARCOCOA_EXPORT int dockTileDisplayCount();

/// Sets the tile's size in points, which a content view made for it takes
/// as its bounds; 128 x 128 after reset.
VOSKARCOCOA_EXPORT void setDockTileSize(double width, double height);

} // namespace CocoaSimulation

#endif // SIMULATIONDOCK_H
