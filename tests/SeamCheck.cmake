# Every seam operation of platform/*.h has exactly one definition in the
# backend built: the headers, as the backend's compiler reads them, list the
# operations; a generated source refers to each one by its declared type; the
# test compares those references with what the library's objects define.
set(seam_headers ${VOSKARCOCOA_SEAM_HEADERS})
if(VOSKARCOCOA_BACKEND STREQUAL "simulation")
    set(seam_extension cpp)
else()
    set(seam_extension mm)
endif()
set(seam_dir ${CMAKE_CURRENT_BINARY_DIR}/seam)
set(seam_includes "")
foreach(header IN LISTS seam_headers)
    string(APPEND seam_includes "#include \"${header}\"\n")
endforeach()
file(WRITE ${seam_dir}/SeamHeaders.${seam_extension}.in "${seam_includes}")
configure_file(${seam_dir}/SeamHeaders.${seam_extension}.in ${seam_dir}/SeamHeaders.${seam_extension} COPYONLY)

# Its "object" is the preprocessed headers, each operation marked.
add_library(voskarcocoa_seam_listing OBJECT ${seam_dir}/SeamHeaders.${seam_extension})
target_link_libraries(voskarcocoa_seam_listing PRIVATE VoskarCocoa)
target_compile_options(voskarcocoa_seam_listing PRIVATE -E -P -DVOSKARCOCOA_PLATFORM_API=__voskarcocoa_seam__)
# The compiler preprocesses for one architecture only, and the seam is the
# same on each; the library's objects are checked slice by slice.
set(seam_architectures "")
if(CMAKE_OSX_ARCHITECTURES)
    list(GET CMAKE_OSX_ARCHITECTURES 0 seam_listing_architecture)
    set_target_properties(voskarcocoa_seam_listing PROPERTIES OSX_ARCHITECTURES ${seam_listing_architecture})
    foreach(architecture IN LISTS CMAKE_OSX_ARCHITECTURES)
        list(APPEND seam_architectures --arch ${architecture})
    endforeach()
endif()

add_custom_command(
    OUTPUT ${seam_dir}/SeamReferences.${seam_extension}
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/seam-references.sh $<TARGET_OBJECTS:voskarcocoa_seam_listing>
            ${seam_headers} > ${seam_dir}/SeamReferences.${seam_extension}
    DEPENDS voskarcocoa_seam_listing $<TARGET_OBJECTS:voskarcocoa_seam_listing>
            ${CMAKE_CURRENT_SOURCE_DIR}/seam-references.sh
    COMMENT "Listing the seam operations"
    VERBATIM)
add_library(voskarcocoa_seam_references OBJECT ${seam_dir}/SeamReferences.${seam_extension})
target_link_libraries(voskarcocoa_seam_references PRIVATE VoskarCocoa)

add_test(NAME seam_operations
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/seam-check.sh ${seam_architectures} $<TARGET_OBJECTS:voskarcocoa_seam_references>
            -- $<TARGET_OBJECTS:VoskarCocoa>
    COMMAND_EXPAND_LISTS)
