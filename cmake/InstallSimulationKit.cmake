# Install rules of the test kit (VoskarCocoa::Simulation, and its test main
# VoskarCocoa::SimulationMain where it is built): the control interface's
# headers, the kit's own and its libraries, in the package's export.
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
    if(TARGET VoskarCocoaSimulationMain)
        install(TARGETS VoskarCocoaSimulationMain EXPORT VoskarCocoaTargets
            ARCHIVE DESTINATION "${CMAKE_INSTALL_LIBDIR}")
    endif()
endif()
