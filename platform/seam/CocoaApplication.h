// Native services: the application, its menus and the workspace.
#ifndef COCOAAPPLICATION_H
#define COCOAAPPLICATION_H

#include "CocoaTypes.h"

VOSKARCOCOA_SIMULATION_NEEDS_NATIVE_CLASSES;

// The simulation's declarations of this group; elsewhere the platform's
// own, through CocoaTypes.h.
#if defined(VOSKARCOCOA_BACKEND_SIMULATION)
#    include "simulation/SimulationAppKitDeclarations.h"
#endif

namespace objc {

VOSKARCOCOA_PLATFORM_API NSApplication *NSApplication_sharedApplication();
VOSKARCOCOA_PLATFORM_API void activateIgnoringOtherApps(NSApplication *application, BOOL ignoreOtherApps);
// Null when the application has no main menu.
VOSKARCOCOA_PLATFORM_API NSMenu *mainMenu(NSApplication *application);

VOSKARCOCOA_PLATFORM_API void NSMenu_setMenuBarVisible(BOOL visible);
VOSKARCOCOA_PLATFORM_API NSInteger numberOfItems(NSMenu *menu);
// Raises NSRangeException for an index past the menu's end.
VOSKARCOCOA_PLATFORM_API NSMenuItem *itemAtIndex(NSMenu *menu, NSInteger index);
// The menu's own items, in order, autoreleased.
VOSKARCOCOA_PLATFORM_API NSArray *itemArray(NSMenu *menu);
VOSKARCOCOA_PLATFORM_API void setAutoenablesItems(NSMenu *menu, BOOL autoenables);
// Null when the item opens no submenu.
VOSKARCOCOA_PLATFORM_API NSMenu *submenu(NSMenuItem *item);
VOSKARCOCOA_PLATFORM_API void setEnabled(NSMenuItem *item, BOOL enabled);
// The icon the platform shows for the application, owned by the
// application; null when it has none.
VOSKARCOCOA_PLATFORM_API NSImage *applicationIconImage(NSApplication *application);

VOSKARCOCOA_PLATFORM_API NSWorkspace *NSWorkspace_sharedWorkspace();
// The application's full path, autoreleased, or null when none bears the name.
VOSKARCOCOA_PLATFORM_API NSString *fullPathForApplication(NSWorkspace *workspace, NSString *name);
// Icons, autoreleased; null when there is none.
VOSKARCOCOA_PLATFORM_API NSImage *iconForFile(NSWorkspace *workspace, NSString *path);
VOSKARCOCOA_PLATFORM_API NSImage *iconForFileType(NSWorkspace *workspace, NSString *fileType);
// Brings the file viewer to the front with these file URLs selected.
VOSKARCOCOA_PLATFORM_API void activateFileViewerSelectingURLs(NSWorkspace *workspace, NSArray *urls);

// The image as TIFF data, autoreleased.
VOSKARCOCOA_PLATFORM_API NSData *TIFFRepresentation(NSImage *image);
VOSKARCOCOA_PLATFORM_API const void *bytes(NSData *data);
VOSKARCOCOA_PLATFORM_API NSUInteger length(NSData *data);

} // namespace objc

#endif // COCOAAPPLICATION_H
