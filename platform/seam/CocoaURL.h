// Native services: file URLs.
#ifndef COCOAURL_H
#define COCOAURL_H

#include "CocoaTypes.h"

VOSKARCOCOA_SIMULATION_NEEDS_NATIVE_CLASSES;

namespace objc {

VOSKARCOCOA_PLATFORM_API NSURL *NSURL_fileURLWithPath_isDirectory(NSString *path, BOOL isDirectory);
VOSKARCOCOA_PLATFORM_API NSString *path(NSURL *url);

} // namespace objc

#endif // COCOAURL_H
