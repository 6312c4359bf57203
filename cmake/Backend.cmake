# The backend: which platform stands behind platform/, macOS itself, GNUstep
# (the same Objective-C++ sources on Linux) or the simulated platform. Every
# check of the choice and of what it needs is here, before any target.
if(APPLE)
    set(VOSKARCOCOA_DEFAULT_BACKEND cocoa)
else()
    set(VOSKARCOCOA_DEFAULT_BACKEND simulation)
endif()
set(VOSKARCOCOA_BACKEND ${VOSKARCOCOA_DEFAULT_BACKEND} CACHE STRING
    "Platform behind the native services: cocoa, gnustep or simulation")
set_property(CACHE VOSKARCOCOA_BACKEND PROPERTY STRINGS cocoa gnustep simulation)
if(NOT VOSKARCOCOA_BACKEND MATCHES "^(cocoa|gnustep|simulation)$")
    message(FATAL_ERROR "VOSKARCOCOA_BACKEND is \"${VOSKARCOCOA_BACKEND}\"; "
                        "choose cocoa (macOS), gnustep (Linux) or simulation.")
endif()
if(VOSKARCOCOA_BACKEND STREQUAL "cocoa" AND NOT APPLE)
    message(FATAL_ERROR "VOSKARCOCOA_BACKEND=cocoa needs macOS and its SDK; "
                        "on Linux choose gnustep or simulation.")
endif()
if(VOSKARCOCOA_BACKEND STREQUAL "gnustep" AND (APPLE OR NOT CMAKE_SYSTEM_NAME STREQUAL "Linux"))
    message(FATAL_ERROR "VOSKARCOCOA_BACKEND=gnustep is for Linux; on macOS choose cocoa or simulation.")
endif()
if(VOSKARCOCOA_BACKEND STREQUAL "gnustep" AND NOT CMAKE_OBJCXX_COMPILER AND NOT DEFINED ENV{OBJCXX})
    # g++ cannot read Qt's headers as Objective-C++: clang compiles the backend.
    find_program(VOSKARCOCOA_CLANGXX NAMES clang++ clang++-16 clang++-15 clang++-14)
    if(NOT VOSKARCOCOA_CLANGXX)
        message(FATAL_ERROR "VOSKARCOCOA_BACKEND=gnustep compiles its Objective-C++ sources with clang, "
                            "which was not found; install it with: apt-get install clang")
    endif()
    set(CMAKE_OBJCXX_COMPILER ${VOSKARCOCOA_CLANGXX})
endif()
if(NOT VOSKARCOCOA_BACKEND STREQUAL "simulation")
    enable_language(OBJCXX)
endif()
if(VOSKARCOCOA_BACKEND STREQUAL "gnustep")
    include(${CMAKE_CURRENT_LIST_DIR}/VoskarCocoaGNUstep.cmake)
endif()
message(STATUS "VoskarCocoa backend: ${VOSKARCOCOA_BACKEND}")

# Found in the folder where the library is made, so that its imported targets
# are seen wherever CMake resolves the library's links, whichever project
# includes it.
if(VOSKARCOCOA_BACKEND STREQUAL "simulation")
    # Unicode behaviour comes from ICU; the simulated workspace hands out
    # icons as TIFF data, as the platform does.
    find_package(ICU REQUIRED COMPONENTS uc i18n)
    find_package(TIFF REQUIRED)
endif()
