# The public headers: the one list that the install, the framework bundle,
# the header check and scripts/darwin-check.sh read. docs/Doxyfile reads
# include/ whole, so the folder must hold exactly these.
set(VOSKARCOCOA_PUBLIC_HEADERS
    CocoaActivity.h
    CocoaAppearance.h
    CocoaAppearanceDelegate.h
    CocoaAutoReleasePool.h
    CocoaData.h
    CocoaDate.h
    CocoaDockTile.h
    CocoaDocumentController.h
    CocoaFileDialog.h
    CocoaFullScreen.h
    CocoaFullScreenDelegate.h
    CocoaImage.h
    CocoaLoginItem.h
    CocoaOpenRecentMenu.h
    CocoaOpenRequests.h
    CocoaRelease.h
    CocoaString.h
    CocoaUserNotifications.h
    CocoaUtils.h
    CocoaWindowTabbing.h
    VoskarCocoaGlobal.h
)

file(GLOB _voskarcocoa_found RELATIVE "${PROJECT_SOURCE_DIR}/include" "${PROJECT_SOURCE_DIR}/include/*.h")
list(SORT _voskarcocoa_found)
set(_voskarcocoa_listed ${VOSKARCOCOA_PUBLIC_HEADERS})
list(SORT _voskarcocoa_listed)
if(NOT _voskarcocoa_found STREQUAL _voskarcocoa_listed)
    message(FATAL_ERROR "include/ holds ${_voskarcocoa_found}, cmake/PublicHeaders.cmake lists "
                        "${_voskarcocoa_listed}: a public header is listed there, once.")
endif()
