# Chooses the Qt major version the framework builds against and makes the
# versionless targets (Qt::Core, Qt::Gui, Qt::Widgets, and under Qt 6
# Qt::Core5Compat) available to every part of the project.

set(VOSKARCOCOA_QT_COMPONENTS Core Gui Widgets)

if(NOT DEFINED CACHE{VOSKARCOCOA_QT_MAJOR_VERSION})
    find_package(Qt5 5.15 QUIET COMPONENTS ${VOSKARCOCOA_QT_COMPONENTS})
    if(Qt5_FOUND)
        set(_voskarcocoa_default_qt 5)
    else()
        set(_voskarcocoa_default_qt 6)
    endif()
endif()
set(VOSKARCOCOA_QT_MAJOR_VERSION "${_voskarcocoa_default_qt}" CACHE STRING
    "Qt major version to build against (5 or 6; default: 5 when found, else 6)")
set_property(CACHE VOSKARCOCOA_QT_MAJOR_VERSION PROPERTY STRINGS 5 6)

if(VOSKARCOCOA_QT_MAJOR_VERSION STREQUAL "5")
    set(VOSKARCOCOA_QT_MINIMUM_VERSION 5.15)
    find_package(Qt5 ${VOSKARCOCOA_QT_MINIMUM_VERSION} REQUIRED COMPONENTS ${VOSKARCOCOA_QT_COMPONENTS})
elseif(VOSKARCOCOA_QT_MAJOR_VERSION STREQUAL "6")
    set(VOSKARCOCOA_QT_MINIMUM_VERSION 6.2)
    # QRegExp, which the filter translation keeps, lives in Core5Compat.
    find_package(Qt6 ${VOSKARCOCOA_QT_MINIMUM_VERSION} REQUIRED COMPONENTS ${VOSKARCOCOA_QT_COMPONENTS} Core5Compat)
else()
    message(FATAL_ERROR
        "VOSKARCOCOA_QT_MAJOR_VERSION is \"${VOSKARCOCOA_QT_MAJOR_VERSION}\"; it must be 5 or 6.")
endif()
message(STATUS "VoskarCocoa: Qt ${VOSKARCOCOA_QT_MAJOR_VERSION}")
