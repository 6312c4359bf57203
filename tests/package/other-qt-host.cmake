# Configures the host in other-qt-host/ afresh against the build tree's
# package config; fails with the host's output when the host fails.
#   cmake -DCONFIG_DIR=... -DBUILT_QT_MAJOR=5|6 -DQT_DIR=<its QtNConfig.cmake folder> -DWORK_DIR=... [-DPRETEND_CMAKE_VERSION=3.18.4] -P other-qt-host.cmake
if(BUILT_QT_MAJOR STREQUAL "5")
    set(other 6)
else()
    set(other 5)
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
execute_process(
    COMMAND "${CMAKE_COMMAND}" -S "${CMAKE_CURRENT_LIST_DIR}/other-qt-host" -B "${WORK_DIR}"
            "-DVOSKARCOCOA_CONFIG_DIR=${CONFIG_DIR}" "-DBUILT_QT_MAJOR=${BUILT_QT_MAJOR}" "-DOTHER_QT_MAJOR=${other}"
            "-DQt${BUILT_QT_MAJOR}_DIR=${QT_DIR}"
            "-DPRETEND_CMAKE_VERSION=${PRETEND_CMAKE_VERSION}"
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "The host on Qt ${other} did not configure as expected:\n${output}")
endif()
