/// \file
/// The release of what the framework hands over, with the same call on
/// every backend: CFRelease(), and CFRetain().
///
/// A call that hands out a new native reference follows the Create rule
/// (CocoaString::toCFStringRef(), CocoaData::toCFDataRef(),
/// CocoaDate::toCFDateRef(), CocoaDate::toCFString(),
/// CocoaImage::toNSImage()): the caller gives it back with CFRelease(). Over
/// macOS this header brings CoreFoundation's own; where GNUstep or the
/// simulation stands in for the platform, the framework's, of the same name
/// and meaning. It names no native class, so it may come after Qt's headers
/// under Qt 5 on macOS too.
///
/// \code
/// #include <CocoaImage.h>
/// #include <CocoaRelease.h>
///
/// NSImage *image = CocoaImage::toNSImage(icon); // the caller releases it
/// // ... hand it to the platform ...
/// CFRelease(image);
/// \endcode
///
/// \ingroup memory
#ifndef COCOARELEASE_H
#define COCOARELEASE_H

#include "VoskarCocoaGlobal.h"

#if defined(VOSKARCOCOA_BACKEND_COCOA)
#    include <CoreFoundation/CoreFoundation.h>
#else
#    include "standin/StandInCFRelease.h"
#endif

#endif // COCOARELEASE_H
