# Install rules: the library, its headers, the CMake package, the pkg-config
# file and, over GNUstep, the run script. Headers keep their layout below
# include/VoskarCocoa/, so that their own quoted includes resolve there as
# they do in the source tree.
# The header list is read without VOSKARCOCOA_INSTALL too: it also makes the
# build tree's <VoskarCocoa/...> forwarding headers.

include(CMakePackageConfigHelpers)

set(VOSKARCOCOA_INSTALL_CMAKEDIR "${CMAKE_INSTALL_LIBDIR}/cmake/VoskarCocoa")
if(DEFINED VOSKARCOCOA_BACKEND)
    set(VOSKARCOCOA_INSTALLED_BACKEND "${VOSKARCOCOA_BACKEND}")
else()
    set(VOSKARCOCOA_INSTALLED_BACKEND simulation)
endif()

# The public headers, and the native-services headers they include.
voskarcocoa_install_headers(BASE include FILES ${VOSKARCOCOA_PUBLIC_HEADERS})
# The native services, so that a host reads and releases what the framework
# hands it with the same calls on every backend; on macOS they stay private,
# and a host has the SDK's own.
voskarcocoa_install_headers(BASE platform/seam FILES CocoaTypes.h)
if(NOT VOSKARCOCOA_INSTALLED_BACKEND STREQUAL "cocoa")
    voskarcocoa_install_headers(BASE platform/seam FILES ${VOSKARCOCOA_SEAM_HEADERS})
endif()
# What the platform declares for the backend built, below the seam.
voskarcocoa_install_headers(BASE platform/declarations FILES ${VOSKARCOCOA_DECLARATION_HEADERS})
voskarcocoa_install_headers(BASE "${VOSKARCOCOA_GENERATED_INCLUDEDIR}" FILES VoskarCocoaVersion.h)
if(EXISTS "${VOSKARCOCOA_GENERATED_INCLUDEDIR}/VoskarCocoaBackend.h")
    voskarcocoa_install_headers(BASE "${VOSKARCOCOA_GENERATED_INCLUDEDIR}" FILES VoskarCocoaBackend.h)
endif()

# The simulated platform's control interface, for a host's own tests.
include(${CMAKE_CURRENT_LIST_DIR}/InstallSimulationKit.cmake)

if(NOT VOSKARCOCOA_INSTALL)
    return()
endif()

install(TARGETS VoskarCocoa EXPORT VoskarCocoaTargets
    LIBRARY DESTINATION "${CMAKE_INSTALL_LIBDIR}"
    ARCHIVE DESTINATION "${CMAKE_INSTALL_LIBDIR}"
    RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}"
    FRAMEWORK DESTINATION "${CMAKE_INSTALL_LIBDIR}")
install(EXPORT VoskarCocoaTargets
    NAMESPACE VoskarCocoa::
    DESTINATION "${VOSKARCOCOA_INSTALL_CMAKEDIR}")

# Over GNUstep, the script that runs a host's program as GNUstep needs it.
include(${CMAKE_CURRENT_LIST_DIR}/InstallGNUstepRun.cmake)

string(REPLACE ";" " " VOSKARCOCOA_QT_COMPONENTS_TEXT "${VOSKARCOCOA_QT_COMPONENTS}")
if(VOSKARCOCOA_QT_MAJOR_VERSION STREQUAL "5")
    set(VOSKARCOCOA_OTHER_QT_MAJOR_VERSION 6)
else()
    set(VOSKARCOCOA_OTHER_QT_MAJOR_VERSION 5)
endif()
configure_package_config_file(cmake/VoskarCocoaConfig.cmake.in
    "${PROJECT_BINARY_DIR}/VoskarCocoaConfig.cmake"
    INSTALL_DESTINATION "${VOSKARCOCOA_INSTALL_CMAKEDIR}")
write_basic_package_version_file("${PROJECT_BINARY_DIR}/VoskarCocoaConfigVersion.cmake"
    COMPATIBILITY SameMajorVersion)
install(FILES
    "${PROJECT_BINARY_DIR}/VoskarCocoaConfig.cmake"
    "${PROJECT_BINARY_DIR}/VoskarCocoaConfigVersion.cmake"
    DESTINATION "${VOSKARCOCOA_INSTALL_CMAKEDIR}")

# pkg-config: paths relative to the file itself, so that the install can be
# moved or made with "cmake --install --prefix".
if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}" OR IS_ABSOLUTE "${CMAKE_INSTALL_INCLUDEDIR}")
    set(VOSKARCOCOA_PC_PREFIX "${CMAKE_INSTALL_PREFIX}")
    set(VOSKARCOCOA_PC_LIBDIR "${CMAKE_INSTALL_FULL_LIBDIR}")
    set(VOSKARCOCOA_PC_INCLUDEDIR "${CMAKE_INSTALL_FULL_INCLUDEDIR}")
else()
    file(RELATIVE_PATH _voskarcocoa_pc_up "/prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig" "/prefix")
    string(REGEX REPLACE "/$" "" _voskarcocoa_pc_up "${_voskarcocoa_pc_up}")
    set(VOSKARCOCOA_PC_PREFIX "\${pcfiledir}/${_voskarcocoa_pc_up}")
    set(VOSKARCOCOA_PC_LIBDIR "\${prefix}/${CMAKE_INSTALL_LIBDIR}")
    set(VOSKARCOCOA_PC_INCLUDEDIR "\${prefix}/${CMAKE_INSTALL_INCLUDEDIR}")
endif()
list(TRANSFORM VOSKARCOCOA_QT_COMPONENTS PREPEND "Qt${VOSKARCOCOA_QT_MAJOR_VERSION}" OUTPUT_VARIABLE _voskarcocoa_pc_qt)
string(REPLACE ";" " " VOSKARCOCOA_PC_REQUIRES "${_voskarcocoa_pc_qt}")
# Qt 5 is built to need position-independent code in its users, which its
# CMake targets ask for and its pkg-config files do not.
if(VOSKARCOCOA_QT_MAJOR_VERSION STREQUAL "5")
    set(VOSKARCOCOA_PC_CFLAGS " -fPIC")
endif()
if(NOT DEFINED VOSKARCOCOA_PC_LIBS) # cmake/Apple.cmake links the framework bundle
    set(VOSKARCOCOA_PC_LIBS "-L\${libdir} -lVoskarCocoa")
endif()
configure_file(cmake/VoskarCocoa.pc.in "${PROJECT_BINARY_DIR}/VoskarCocoa.pc" @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/VoskarCocoa.pc" DESTINATION "${CMAKE_INSTALL_LIBDIR}/pkgconfig")
