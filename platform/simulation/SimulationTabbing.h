/// \file
/// Simulation controls: window tabbing, for the application and each
/// window, as the platform keeps it.
///
/// The user defaults that keep AppKit's other automatic menu items out are
/// read with registeredDefault() (SimulationSystem.h).
///
/// \ingroup testkit
#ifndef SIMULATIONTABBING_H
#define SIMULATIONTABBING_H

#include "SimulationKit.h"
#include "CocoaTypes.h"

#include <cstdint>
#include <string>

namespace CocoaSimulation {

/// Whether automatic window tabbing is allowed (it is after reset).
VOSKARCOCOA_EXPORT bool automaticWindowTabbingAllowed();

/// The tabbing mode (NSWindowTabbingMode: automatic 0, preferred 1,
/// disallowed 2) of the window behind `winId`; 0 for a new window or when
/// there is none.
VOSKARCOCOA_EXPORT NSInteger windowTabbingMode(std::uintptr_t winId);

/// The tabbing identifier set on the window behind `winId`; empty when none
/// was set (the window has the platform's own, "NSWindow") or there is no
/// such window.
VOSKARCOCOA_EXPORT std::u16string windowTabbingIdentifier(std::uintptr_t winId);

} // namespace CocoaSimulation

#endif // SIMULATIONTABBING_H
