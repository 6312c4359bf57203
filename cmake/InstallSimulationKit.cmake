# Install rules of the test kit (VoskarCocoa::Simulation): the control
# interface's headers, the kit's own and its library, in the package's export.
# The headers also get their build tree's <VoskarCocoa/...> forwarding headers.
if(NOT TARGET VoskarCocoaSimulation)
    return()
endif()

voskarcocoa_install_headers(BASE platform FILES
    CocoaSimulation.h
    simulation/SimulationKit.h
    simulation/SimulationText.h
    simulation/SimulationSystem.h
    simulation/SimulationWindows.h
    simulation/SimulationApplication.h
    simulation/SimulationDocuments.h
    simulation/SimulationDates.h
    simulation/SimulationDialogs.h)
voskarcocoa_install_headers(BASE platform/simulation/kit FILES
    CocoaSimulationQt.h
    CocoaSimulationTest.h
    CocoaSimulationFreshProcess.h)

if(VOSKARCOCOA_INSTALL)
    install(TARGETS VoskarCocoaSimulation EXPORT VoskarCocoaTargets
        ARCHIVE DESTINATION "${CMAKE_INSTALL_LIBDIR}")
endif()
