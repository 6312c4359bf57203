// The application, its menus and the workspace.
#include "CocoaApplication.h"

namespace objc {

NSApplication *NSApplication_sharedApplication()
{
    NSApplicationLoad(); // prepared as a pool prepares it, whichever comes first
    return [NSApplication sharedApplication];
}

void activateIgnoringOtherApps(NSApplication *application, BOOL ignoreOtherApps)
{
    [application activateIgnoringOtherApps:ignoreOtherApps];
}

NSMenu *mainMenu(NSApplication *application) { return [application mainMenu]; }

void NSMenu_setMenuBarVisible(BOOL visible) { [NSMenu setMenuBarVisible:visible]; }

NSInteger numberOfItems(NSMenu *menu) { return [menu numberOfItems]; }

NSMenuItem *itemAtIndex(NSMenu *menu, NSInteger index) { return [menu itemAtIndex:index]; }

NSArray *itemArray(NSMenu *menu) { return [menu itemArray]; }

void setAutoenablesItems(NSMenu *menu, BOOL autoenables) { [menu setAutoenablesItems:autoenables]; }

NSMenu *submenu(NSMenuItem *item) { return [item submenu]; }

void setEnabled(NSMenuItem *item, BOOL enabled) { [item setEnabled:enabled]; }

NSWorkspace *NSWorkspace_sharedWorkspace() { return [NSWorkspace sharedWorkspace]; }

NSString *fullPathForApplication(NSWorkspace *workspace, NSString *name)
{
    return [workspace fullPathForApplication:name];
}

NSImage *iconForFile(NSWorkspace *workspace, NSString *path) { return [workspace iconForFile:path]; }

NSImage *iconForFileType(NSWorkspace *workspace, NSString *fileType) { return [workspace iconForFileType:fileType]; }

NSData *TIFFRepresentation(NSImage *image) { return [image TIFFRepresentation]; }

const void *bytes(NSData *data) { return [data bytes]; }

NSUInteger length(NSData *data) { return [data length]; }

} // namespace objc
