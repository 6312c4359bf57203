# Chooses the Qt major version the framework builds against and finds it.
# The library links the versioned targets (Qt5::Core... or Qt6::Core...),
# listed in VOSKARCOCOA_QT_TARGETS, so that its exported package names the Qt
# it needs; the rest of the tree may use the versionless ones.
#
# Inside another project the default is the Qt that project already uses,
# seen by its Qt targets or its QT_VERSION_MAJOR: one process cannot load
# Qt 5 and Qt 6 together.

set(VOSKARCOCOA_QT_COMPONENTS Core Gui Widgets)

# voskarcocoa_host_qt(VARIABLE): the Qt major of the including project, or
# empty when it has found none.
function(voskarcocoa_host_qt variable)
    set(major "")
    if(TARGET Qt5::Core AND TARGET Qt6::Core)
        if(QT_VERSION_MAJOR MATCHES "^[56]$")
            set(major ${QT_VERSION_MAJOR})
        endif()
    elseif(TARGET Qt6::Core)
        set(major 6)
    elseif(TARGET Qt5::Core)
        set(major 5)
    elseif(QT_VERSION_MAJOR MATCHES "^[56]$")
        set(major ${QT_VERSION_MAJOR})
    endif()
    set(${variable} "${major}" PARENT_SCOPE)
endfunction()

voskarcocoa_host_qt(_voskarcocoa_host_qt)
if(DEFINED VOSKARCOCOA_QT_MAJOR_VERSION)
    set(_voskarcocoa_default_qt "${VOSKARCOCOA_QT_MAJOR_VERSION}")
elseif(_voskarcocoa_host_qt)
    set(_voskarcocoa_default_qt ${_voskarcocoa_host_qt})
else()
    find_package(Qt5 5.15 QUIET COMPONENTS ${VOSKARCOCOA_QT_COMPONENTS})
    if(Qt5_FOUND)
        set(_voskarcocoa_default_qt 5)
    else()
        set(_voskarcocoa_default_qt 6)
    endif()
endif()
set(VOSKARCOCOA_QT_MAJOR_VERSION "${_voskarcocoa_default_qt}" CACHE STRING
    "Qt major version to build against (5 or 6; default: the including project's, else 5 when found, else 6)")
set_property(CACHE VOSKARCOCOA_QT_MAJOR_VERSION PROPERTY STRINGS 5 6)
if(_voskarcocoa_host_qt AND NOT _voskarcocoa_host_qt STREQUAL VOSKARCOCOA_QT_MAJOR_VERSION)
    message(WARNING "VOSKARCOCOA_QT_MAJOR_VERSION is ${VOSKARCOCOA_QT_MAJOR_VERSION}, and the project that "
                    "includes VoskarCocoa uses Qt ${_voskarcocoa_host_qt}: a program linking both loads Qt 5 and "
                    "Qt 6 into one process. Leave VOSKARCOCOA_QT_MAJOR_VERSION unset to follow the project's Qt.")
endif()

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
list(TRANSFORM VOSKARCOCOA_QT_COMPONENTS PREPEND "Qt${VOSKARCOCOA_QT_MAJOR_VERSION}::"
    OUTPUT_VARIABLE VOSKARCOCOA_QT_TARGETS)
message(STATUS "VoskarCocoa: Qt ${VOSKARCOCOA_QT_MAJOR_VERSION}")

# voskarcocoa_moc(target headers...): runs moc over the headers of the
# library's QObjects and builds its output into the target. The library runs
# no AUTOMOC (whatever an including project switches on), so each such
# header is named here once.
function(voskarcocoa_moc target)
    if(VOSKARCOCOA_QT_MAJOR_VERSION STREQUAL "5")
        qt5_wrap_cpp(moc_sources ${ARGN} TARGET ${target})
    else()
        qt6_wrap_cpp(moc_sources ${ARGN} TARGET ${target})
    endif()
    target_sources(${target} PRIVATE ${moc_sources})
endfunction()
