// Native services: the file manager, for what the user is shown of a file.
#ifndef COCOAFILEMANAGER_H
#define COCOAFILEMANAGER_H

#include "CocoaTypes.h"

VOSKARCOCOA_SIMULATION_NEEDS_NATIVE_CLASSES;

namespace objc {

VOSKARCOCOA_PLATFORM_API NSFileManager *NSFileManager_defaultManager();
// The item's name as the Finder shows it (localized, its extension left out
// where the user hides it), autoreleased; the path's last component for an
// item that is not there.
VOSKARCOCOA_PLATFORM_API NSString *displayNameAtPath(NSFileManager *manager, NSString *path);

} // namespace objc

#endif // COCOAFILEMANAGER_H
