// The control interface is for tests. The library itself and what links the
// test kit (VoskarCocoa::Simulation) may include it; production code that
// reaches it through the library's include folder alone stops here.
#ifndef SIMULATIONKIT_H
#define SIMULATIONKIT_H

#if !defined(VOSKARCOCOA_LIBRARY) && !defined(VOSKARCOCOA_SIMULATION_KIT)
#    error "The simulated platform's control interface is for tests: link them with VoskarCocoa::Simulation."
#endif

#endif // SIMULATIONKIT_H
