// Native services: the open panel (files or folders).
//
// The panel is the platform's: +[NSOpenPanel openPanel] hands it out
// autoreleased, and it keeps what it is given (title, message, folder URL, types).
#ifndef COCOAOPENPANEL_H
#define COCOAOPENPANEL_H

#include "CocoaTypes.h"

VOSKARCOCOA_SIMULATION_NEEDS_NATIVE_CLASSES;

namespace objc {

VOSKARCOCOA_PLATFORM_API NSOpenPanel *NSOpenPanel_openPanel();

VOSKARCOCOA_PLATFORM_API void setTitle(NSSavePanel *panel, NSString *title);
// The text shown in the panel above its files.
VOSKARCOCOA_PLATFORM_API void setMessage(NSSavePanel *panel, NSString *message);
VOSKARCOCOA_PLATFORM_API void setDirectoryURL(NSSavePanel *panel, NSURL *url);
// A null array lifts any restriction.
VOSKARCOCOA_PLATFORM_API void setAllowedFileTypes(NSSavePanel *panel, NSArray *types);
VOSKARCOCOA_PLATFORM_API void setAllowsMultipleSelection(NSOpenPanel *panel, BOOL flag);
VOSKARCOCOA_PLATFORM_API void setCanChooseDirectories(NSOpenPanel *panel, BOOL flag);
VOSKARCOCOA_PLATFORM_API void setCanChooseFiles(NSOpenPanel *panel, BOOL flag);
VOSKARCOCOA_PLATFORM_API void setResolvesAliases(NSOpenPanel *panel, BOOL flag);

// Runs the panel's modal loop until the user is done; 1 means confirmed.
VOSKARCOCOA_PLATFORM_API NSInteger runModal(NSSavePanel *panel);
// The chosen file URLs, autoreleased, in the panel's order.
VOSKARCOCOA_PLATFORM_API NSArray *URLs(NSOpenPanel *panel);
VOSKARCOCOA_PLATFORM_API void orderOut(NSSavePanel *panel, id sender);

} // namespace objc

#endif // COCOAOPENPANEL_H
