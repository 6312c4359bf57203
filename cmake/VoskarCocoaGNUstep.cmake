# GNUstep's Foundation and AppKit on Linux, as gnustep-config describes them.
#
# Sets, for the library and for anything else built against the backend:
#   VOSKARCOCOA_GNUSTEP_OBJCXX_FLAGS  compile options of Objective-C++ files
#   VOSKARCOCOA_GNUSTEP_CXX_FLAGS     compile options of plain C++ files that
#                                     include the framework's headers
#   VOSKARCOCOA_GNUSTEP_LIBRARIES     what to link

set(_install_hint "install them with: apt-get install clang gnustep-make libgnustep-base-dev \
libgnustep-gui-dev gnustep-back-common gnustep-back0.29 (scripts/test.sh --backend gnustep installs them)")

find_program(GNUSTEP_CONFIG gnustep-config)
if(NOT GNUSTEP_CONFIG)
    message(FATAL_ERROR "VOSKARCOCOA_BACKEND=gnustep needs GNUstep, and gnustep-config was not found; "
                        "${_install_hint}")
endif()
execute_process(COMMAND ${GNUSTEP_CONFIG} --objc-flags OUTPUT_VARIABLE _objc_flags
                OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE _objc_result)
execute_process(COMMAND ${GNUSTEP_CONFIG} --gui-libs OUTPUT_VARIABLE _gui_libs
                OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE _gui_result)
if(NOT _objc_result EQUAL 0 OR NOT _gui_result EQUAL 0 OR NOT _gui_libs MATCHES "gnustep-gui")
    message(FATAL_ERROR "gnustep-config does not describe GNUstep's base and gui libraries; ${_install_hint}")
endif()

# These flags write dependency files into the current folder, add it to the
# include path and fix the optimisation level: CMake does all of that itself.
separate_arguments(_objc_flags UNIX_COMMAND "${_objc_flags}")
list(REMOVE_ITEM _objc_flags -MMD -MP -I. -g -O2)
separate_arguments(_gui_libs UNIX_COMMAND "${_gui_libs}")

set(_include_dirs ${_objc_flags})
list(FILTER _include_dirs INCLUDE REGEX "^-I")
list(TRANSFORM _include_dirs REPLACE "^-I" "")
set(_found_headers FALSE)
foreach(_dir IN LISTS _include_dirs)
    if(EXISTS "${_dir}/Foundation/Foundation.h" AND EXISTS "${_dir}/AppKit/AppKit.h")
        set(_found_headers TRUE)
    endif()
endforeach()
if(NOT _found_headers)
    message(FATAL_ERROR "GNUstep's Foundation and AppKit headers were not found (looked in ${_include_dirs}); "
                        "${_install_hint}")
endif()

# Debian's GNUstep uses gcc's Objective-C runtime, whose <objc/objc.h> lives
# only in gcc's own include folder: plain C++ files need it too.
execute_process(COMMAND gcc -print-file-name=include OUTPUT_VARIABLE _gcc_include
                OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE _gcc_result)
if(NOT _gcc_result EQUAL 0 OR NOT EXISTS "${_gcc_include}/objc/objc.h")
    message(FATAL_ERROR "gcc's Objective-C runtime headers (objc/objc.h) were not found; "
                        "install gcc and gobjc, or ${_install_hint}")
endif()
set(VOSKARCOCOA_GNUSTEP_CXX_FLAGS -idirafter${_gcc_include})

set(VOSKARCOCOA_GNUSTEP_OBJCXX_FLAGS ${_objc_flags} -fno-objc-arc -idirafter${_gcc_include})
if(CMAKE_OBJCXX_COMPILER_ID MATCHES "Clang")
    list(APPEND VOSKARCOCOA_GNUSTEP_OBJCXX_FLAGS -fobjc-runtime=gcc)
elseif(CMAKE_OBJCXX_COMPILER_ID STREQUAL "GNU")
    message(WARNING "g++ cannot read Qt's headers as Objective-C++ and accepts name clashes that clang rejects; "
                    "configure with -DCMAKE_OBJCXX_COMPILER=clang++.")
endif()

# Debian links with --as-needed: keep gui even where no class of it is
# named directly.
set(VOSKARCOCOA_GNUSTEP_LIBRARIES -Wl,--no-as-needed ${_gui_libs} -Wl,--as-needed)
