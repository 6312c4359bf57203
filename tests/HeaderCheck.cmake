# Every public header, the version header included, compiles by itself in an
# Objective-C++ file of a host, as the host's own .mm files include it; on
# macOS also with automatic reference counting, which GNUstep's runtime here
# cannot compile. The check is the build of these objects.
set(header_check_headers ${VOSKARCOCOA_PUBLIC_HEADERS})
list(APPEND header_check_headers VoskarCocoaVersion.h)
set(header_check_dir ${CMAKE_CURRENT_BINARY_DIR}/header-check)
set(header_check_sources "")
foreach(header IN LISTS header_check_headers)
    get_filename_component(name ${header} NAME_WE)
    file(WRITE ${header_check_dir}/${name}.mm.in "#include \"${header}\"\n")
    configure_file(${header_check_dir}/${name}.mm.in ${header_check_dir}/${name}.mm COPYONLY)
    list(APPEND header_check_sources ${header_check_dir}/${name}.mm)
endforeach()

# header_check(target options...)
function(header_check target)
    add_library(${target} OBJECT ${header_check_sources})
    target_link_libraries(${target} PRIVATE VoskarCocoa)
    target_compile_options(${target} PRIVATE -Wall -Wextra ${ARGN})
endfunction()

header_check(voskarcocoa_objcxx_headers -fno-objc-arc)
if(VOSKARCOCOA_BACKEND STREQUAL "cocoa")
    header_check(voskarcocoa_objcxx_arc_headers -fobjc-arc)
endif()
