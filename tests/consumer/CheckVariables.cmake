# Stops the configure step unless the framework's documented variables,
# whichever way it was brought in, hold what the consumer check expects
# (CONSUMER_EXPECTED_VERSION, _BACKEND, _QT_MAJOR_VERSION).
foreach(name IN ITEMS VERSION BACKEND QT_MAJOR_VERSION)
    if(NOT "${VoskarCocoa_${name}}" STREQUAL "${CONSUMER_EXPECTED_${name}}")
        message(FATAL_ERROR "VoskarCocoa_${name} is \"${VoskarCocoa_${name}}\", "
                            "expected \"${CONSUMER_EXPECTED_${name}}\"")
    endif()
endforeach()
set(_consumer_parts "${VoskarCocoa_VERSION_MAJOR}.${VoskarCocoa_VERSION_MINOR}.${VoskarCocoa_VERSION_PATCH}")
if(NOT _consumer_parts STREQUAL VoskarCocoa_VERSION)
    message(FATAL_ERROR "VoskarCocoa_VERSION is ${VoskarCocoa_VERSION}, its parts give ${_consumer_parts}")
endif()
message(STATUS "VoskarCocoa ${VoskarCocoa_VERSION}, backend ${VoskarCocoa_BACKEND}, "
               "Qt ${VoskarCocoa_QT_MAJOR_VERSION}")
