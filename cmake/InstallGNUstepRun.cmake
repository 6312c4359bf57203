# Install rules of the GNUstep build's run script, bin/voskarcocoa-gnustep-run
# (scripts/gnustep-run.sh), and the scripts it shares with the test suite,
# which go to libexec/VoskarCocoa/. The installed copy is told where they are
# from the folder it is installed in.
if(NOT VOSKARCOCOA_INSTALL OR NOT VOSKARCOCOA_BACKEND STREQUAL "gnustep")
    return()
endif()

set(_run_library "${CMAKE_INSTALL_LIBEXECDIR}/VoskarCocoa")
file(RELATIVE_PATH VOSKARCOCOA_GNUSTEP_RUN_LIBRARY "${CMAKE_INSTALL_FULL_BINDIR}"
    "${CMAKE_INSTALL_FULL_LIBEXECDIR}/VoskarCocoa")
configure_file(scripts/gnustep-run.sh "${PROJECT_BINARY_DIR}/voskarcocoa-gnustep-run" @ONLY)
install(PROGRAMS "${PROJECT_BINARY_DIR}/voskarcocoa-gnustep-run"
    DESTINATION "${CMAKE_INSTALL_BINDIR}" COMPONENT GNUstepRun)
install(PROGRAMS scripts/lib/gnustep-home.sh DESTINATION "${_run_library}" COMPONENT GNUstepRun)
install(FILES scripts/lib/gnustep-leftovers.sh DESTINATION "${_run_library}" COMPONENT GNUstepRun)
