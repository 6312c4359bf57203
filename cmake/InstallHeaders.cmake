# voskarcocoa_install_headers(BASE folder FILES header...)
#
# Installs headers below include/VoskarCocoa/, each at its path relative to
# BASE (a folder of the source tree, relative to the project's root, or an
# absolute one such as the generated include folder). A backend whose
# headers a host needs adds them with one call, e.g.
#   voskarcocoa_install_headers(BASE platform FILES cocoa/CocoaNative.h)
#
# Each header also gets a forwarding header at the same place below the
# build tree's generated VoskarCocoa/ folder, so that a project building the
# framework as a part of its own tree includes <VoskarCocoa/CocoaString.h> as
# it would from an install. Install rules are made only with
# VOSKARCOCOA_INSTALL.
function(voskarcocoa_install_headers)
    cmake_parse_arguments(HEADERS "" "BASE" "FILES" ${ARGN})
    if(NOT HEADERS_BASE OR NOT HEADERS_FILES)
        message(FATAL_ERROR "voskarcocoa_install_headers needs BASE and FILES")
    endif()
    get_filename_component(base "${HEADERS_BASE}" ABSOLUTE BASE_DIR "${PROJECT_SOURCE_DIR}")
    foreach(header IN LISTS HEADERS_FILES)
        get_filename_component(subfolder "${header}" DIRECTORY)
        set(VOSKARCOCOA_FORWARDED_HEADER "${base}/${header}")
        configure_file("${PROJECT_SOURCE_DIR}/cmake/ForwardingHeader.h.in"
            "${VOSKARCOCOA_GENERATED_INCLUDEDIR}/VoskarCocoa/${header}" @ONLY)
        if(VOSKARCOCOA_INSTALL)
            install(FILES "${base}/${header}"
                DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}/VoskarCocoa/${subfolder}")
        endif()
    endforeach()
endfunction()
