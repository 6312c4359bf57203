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

# The Qt in use decides the minimum: the framework runs wherever that Qt runs.
# The architectures are those every binary the build links has (QtCore, and
# GoogleTest, ICU and libtiff where linked): a universal Qt beside binaries of
# one architecture builds that one, as the other slice would not link.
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
    voskarcocoa_apple_architectures()
    set(CMAKE_OSX_ARCHITECTURES "${CMAKE_OSX_ARCHITECTURES}" PARENT_SCOPE)
endfunction()

# Sets CMAKE_OSX_ARCHITECTURES, unless given, to what every linked binary
# lipo can read has, and says which and why.
function(voskarcocoa_apple_architectures)
    # The suite and the simulation's test kit link GoogleTest: found now, so
    # that it counts before any target is made.
    if(VOSKARCOCOA_BUILD_TESTS OR VOSKARCOCOA_BACKEND STREQUAL "simulation")
        find_package(GTest QUIET)
    endif()
    # Binary n of those read is described_n, "QtCore (x86_64 arm64)", and has
    # the architectures architectures_n.
    set(common "")
    set(described "")
    set(read 0)
    foreach(binary IN ITEMS "QtCore=Qt${VOSKARCOCOA_QT_MAJOR_VERSION}::Core" "GoogleTest=GTest::gtest"
                            "ICU uc=ICU::uc" "ICU i18n=ICU::i18n" "libtiff=TIFF::TIFF")
        string(REPLACE "=" ";" binary "${binary}")
        list(GET binary 0 name)
        list(GET binary 1 target)
        voskarcocoa_apple_target_architectures(${target} architectures)
        if(NOT architectures)
            continue()
        endif()
        if(read EQUAL 0)
            set(common ${architectures})
        endif()
        foreach(architecture IN LISTS common)
            if(NOT architecture IN_LIST architectures)
                list(REMOVE_ITEM common ${architecture})
            endif()
        endforeach()
        math(EXPR read "${read} + 1")
        set(architectures_${read} ${architectures})
        list(JOIN architectures " " shown)
        set(described_${read} "${name} (${shown})")
        list(APPEND described "${described_${read}}")
    endforeach()
    list(JOIN described ", " described)
    list(SORT common)

    if(CMAKE_OSX_ARCHITECTURES)
        message(STATUS "VoskarCocoa: built for ${CMAKE_OSX_ARCHITECTURES}, as CMAKE_OSX_ARCHITECTURES says")
        foreach(architecture IN LISTS CMAKE_OSX_ARCHITECTURES)
            set(lacking "")
            if(read GREATER 0)
                foreach(n RANGE 1 ${read})
                    if(NOT architecture IN_LIST architectures_${n})
                        list(APPEND lacking "${described_${n}}")
                    endif()
                endforeach()
            endif()
            if(lacking)
                list(JOIN lacking ", " lacking)
                message(WARNING "VoskarCocoa: CMAKE_OSX_ARCHITECTURES names ${architecture}, which ${lacking} "
                                "lacks: that slice will not link.")
            endif()
        endforeach()
    elseif(read EQUAL 0)
        message(STATUS "VoskarCocoa: built for the host's architecture: lipo reads none of the binaries it links")
    elseif(NOT common)
        message(FATAL_ERROR "VoskarCocoa: no architecture that every binary it links has: ${described}. "
                            "Link binaries of a common architecture, or choose with CMAKE_OSX_ARCHITECTURES.")
    else()
        list(LENGTH common count)
        if(count EQUAL 1)
            set(which "${common} alone")
        else()
            list(JOIN common " and " which)
        endif()
        set(CMAKE_OSX_ARCHITECTURES "${common}" PARENT_SCOPE)
        message(STATUS "VoskarCocoa: built for ${which}, which every binary it links has: ${described}; "
                       "CMAKE_OSX_ARCHITECTURES chooses otherwise")
    endif()
endfunction()

# voskarcocoa_apple_target_architectures(TARGET OUTPUT): the architectures of
# the file an imported TARGET links, as lipo reads them; empty where there is
# no such target or lipo cannot read it.
function(voskarcocoa_apple_target_architectures target output)
    set(architectures "")
    if(TARGET ${target})
        get_target_property(type ${target} TYPE)
        if(NOT type STREQUAL "INTERFACE_LIBRARY")
            get_target_property(file ${target} LOCATION)
        endif()
        if(file)
            execute_process(COMMAND lipo -archs "${file}" OUTPUT_VARIABLE architectures
                            OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
            separate_arguments(architectures UNIX_COMMAND "${architectures}")
        endif()
    endif()
    set(${output} ${architectures} PARENT_SCOPE)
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
