# Install rules of the test kit (VoskarCocoa::Simulation, and its test main
# VoskarCocoa::SimulationMain where it is built): the control interface's
# headers, the kit's own and its libraries, in the package's export.
# The headers also get their build tree's <VoskarCocoa/...> forwarding headers.
if(NOT TARGET VoskarCocoaSimulation)
    return()
endif()

# Both lists are the kit's own, in platform/simulation/kit/CMakeLists.txt.
voskarcocoa_install_headers(BASE platform FILES ${VOSKARCOCOA_SIMULATION_CONTROL_HEADERS})
voskarcocoa_install_headers(BASE platform/simulation/kit FILES ${VOSKARCOCOA_SIMULATION_KIT_HEADERS})

if(VOSKARCOCOA_INSTALL)
    install(TARGETS VoskarCocoaSimulation EXPORT VoskarCocoaTargets
        ARCHIVE DESTINATION "${CMAKE_INSTALL_LIBDIR}")
    if(TARGET VoskarCocoaSimulationMain)
        install(TARGETS VoskarCocoaSimulationMain EXPORT VoskarCocoaTargets
            ARCHIVE DESTINATION "${CMAKE_INSTALL_LIBDIR}")
    endif()
endif()
