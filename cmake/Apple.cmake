# The framework bundle on macOS: what the target is built for, how it is
# named and found, and its versions.
#
# voskarcocoa_apple_defaults() chooses the minimum macOS and the architectures
# before any target exists; voskarcocoa_apple_bundle(target) then sets the
# bundle up.

# Where a host's loader finds the installed framework. The default is the
# Frameworks folder of the host's application bundle; a host that ships it
# elsewhere (or runs tests outside a bundle) chooses @rpath. The build tree's
# own copy is always found through @rpath, so that the tests and the example
# load the framework they were built with.
set(VOSKARCOCOA_INSTALL_NAME_DIR "@executable_path/../Frameworks" CACHE STRING
    "Folder part of the installed framework's install name (e.g. @rpath)")

# The Qt in use decides: the framework runs wherever that Qt runs, and is
# built for the architectures that Qt has (both only where it is universal).
# CMAKE_OSX_DEPLOYMENT_TARGET and CMAKE_OSX_ARCHITECTURES given when
# configuring win.
function(voskarcocoa_apple_defaults)
    get_target_property(qt_core Qt${VOSKARCOCOA_QT_MAJOR_VERSION}::Core LOCATION)
    if(NOT CMAKE_OSX_DEPLOYMENT_TARGET)
        set(minimum "")
        if(qt_core)
            execute_process(COMMAND otool -l "${qt_core}" OUTPUT_VARIABLE load_commands ERROR_QUIET)
            # LC_BUILD_VERSION gives "minos 11.0", the older LC_VERSION_MIN_MACOSX "version 10.13".
            if(load_commands MATCHES "LC_BUILD_VERSION[^\n]*\n[^\n]*\n[^\n]*\n[ ]*minos ([0-9.]+)")
                set(minimum "${CMAKE_MATCH_1}")
            elseif(load_commands MATCHES "LC_VERSION_MIN_MACOSX[^\n]*\n[^\n]*\n[ ]*version ([0-9.]+)")
                set(minimum "${CMAKE_MATCH_1}")
            endif()
        endif()
        if(minimum STREQUAL "")
            # What Qt itself supports, by release.
            if(Qt${VOSKARCOCOA_QT_MAJOR_VERSION}Core_VERSION VERSION_LESS 6.0)
                set(minimum 10.13)
            elseif(Qt${VOSKARCOCOA_QT_MAJOR_VERSION}Core_VERSION VERSION_LESS 6.5)
                set(minimum 10.14)
            else()
                set(minimum 11.0)
            endif()
        endif()
        set(CMAKE_OSX_DEPLOYMENT_TARGET "${minimum}" PARENT_SCOPE)
        message(STATUS "VoskarCocoa: macOS ${minimum} and later, as the Qt in use")
    endif()
    if(NOT CMAKE_OSX_ARCHITECTURES AND qt_core)
        execute_process(COMMAND lipo -archs "${qt_core}" OUTPUT_VARIABLE qt_architectures
                        OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        separate_arguments(qt_architectures UNIX_COMMAND "${qt_architectures}")
        if("arm64" IN_LIST qt_architectures AND "x86_64" IN_LIST qt_architectures)
            set(CMAKE_OSX_ARCHITECTURES "arm64;x86_64" PARENT_SCOPE)
            message(STATUS "VoskarCocoa: arm64 and x86_64, as the Qt in use")
        endif()
    endif()
endfunction()

# The bundle VoskarCocoa.framework, version PROJECT_VERSION_MAJOR, and its
# versions, all from project(): install name .../Versions/1/VoskarCocoa,
# current version the project's, compatibility version major.0.0.
function(voskarcocoa_apple_bundle target)
    if(CMAKE_VERSION VERSION_LESS 3.18)
        message(FATAL_ERROR "The macOS framework bundle needs CMake 3.18 or later.")
    endif()
    set_target_properties(${target} PROPERTIES
        FRAMEWORK TRUE
        FRAMEWORK_VERSION ${PROJECT_VERSION_MAJOR}
        MACOSX_RPATH ON
        INSTALL_NAME_DIR "${VOSKARCOCOA_INSTALL_NAME_DIR}"
        BUILD_WITH_INSTALL_NAME_DIR OFF
        MACOSX_FRAMEWORK_IDENTIFIER org.voskarcocoa.VoskarCocoa
        MACOSX_FRAMEWORK_SHORT_VERSION_STRING ${PROJECT_VERSION}
        MACOSX_FRAMEWORK_BUNDLE_VERSION ${PROJECT_VERSION}
        MACHO_CURRENT_VERSION ${PROJECT_VERSION}
        MACHO_COMPATIBILITY_VERSION ${PROJECT_VERSION_MAJOR}.0.0)
endfunction()

# The bundle's Headers folder: every public header, the version header and
# what they include (CocoaTypes.h, the backend header, and the platform's
# declarations below it, each at its place relative to CocoaTypes.h). The
# native services stay private on macOS: a host there has the SDK's own
# functions.
# Each is a source of the target as well, which Makefile and Ninja builds
# need to copy it into the bundle.
function(voskarcocoa_apple_headers target)
    list(TRANSFORM VOSKARCOCOA_PUBLIC_HEADERS PREPEND "${PROJECT_SOURCE_DIR}/include/" OUTPUT_VARIABLE public_headers)
    set(headers
        ${public_headers}
        "${PROJECT_SOURCE_DIR}/platform/seam/CocoaTypes.h"
        "${VOSKARCOCOA_GENERATED_INCLUDEDIR}/VoskarCocoaVersion.h"
        "${VOSKARCOCOA_GENERATED_INCLUDEDIR}/VoskarCocoaBackend.h")
    target_sources(${target} PRIVATE ${headers})
    set_target_properties(${target} PROPERTIES PUBLIC_HEADER "${headers}")
    foreach(header IN LISTS VOSKARCOCOA_DECLARATION_HEADERS)
        get_filename_component(folder "${header}" DIRECTORY)
        set(file "${PROJECT_SOURCE_DIR}/platform/declarations/${header}")
        target_sources(${target} PRIVATE ${file})
        if(folder)
            set_source_files_properties(${file} PROPERTIES MACOSX_PACKAGE_LOCATION Headers/${folder})
        else()
            set_source_files_properties(${file} PROPERTIES MACOSX_PACKAGE_LOCATION Headers)
        endif()
    endforeach()
endfunction()

# The system frameworks, by name: an exported target must not carry the
# build machine's SDK paths. ServiceManagement's SMAppService is macOS 13's,
# later than the framework's minimum: linked weakly, and privately, as the
# headers name nothing of it.
function(voskarcocoa_apple_link_frameworks target)
    target_link_libraries(${target} PUBLIC "-framework AppKit" "-framework Foundation" "-framework CoreFoundation")
    target_link_options(${target} PRIVATE "SHELL:-weak_framework ServiceManagement")
endfunction()

# pkg-config links a framework, not a library, and the system frameworks the
# headers reach.
set(VOSKARCOCOA_PC_LIBS
    "-F\${libdir} -framework VoskarCocoa -framework AppKit -framework Foundation -framework CoreFoundation")
