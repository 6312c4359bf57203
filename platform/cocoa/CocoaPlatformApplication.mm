// The application, its menus and the workspace.
#include "CocoaApplication.h"

namespace objc {

NSApplication *NSApplication_sharedApplication()
{
    NSApplicationLoad(); // prepared as a pool prepares it, whichever comes first
    return [NSApplication sharedApplication];
}

// Deprecated from macOS 14; its successor, -activate, cannot insist over
// other applications, which callers ask for.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wdeprecated-declarations"
void activateIgnoringOtherApps(NSApplication *application, BOOL ignoreOtherApps)
{
    [application activateIgnoringOtherApps:ignoreOtherApps];
}
#pragma clang diagnostic pop

NSMenu *mainMenu(NSApplication *application) { return [application mainMenu]; }

NSImage *applicationIconImage(NSApplication *application) { return [application applicationIconImage]; }

void NSMenu_setMenuBarVisible(BOOL visible) { [NSMenu setMenuBarVisible:visible]; }

NSInteger numberOfItems(NSMenu *menu) { return [menu numberOfItems]; }

NSMenuItem *itemAtIndex(NSMenu *menu, NSInteger index) { return [menu itemAtIndex:index]; }

NSArray *itemArray(NSMenu *menu) { return [menu itemArray]; }

void setAutoenablesItems(NSMenu *menu, BOOL autoenables) { [menu setAutoenablesItems:autoenables]; }

NSMenu *submenu(NSMenuItem *item) { return [item submenu]; }

void setEnabled(NSMenuItem *item, BOOL enabled) { [item setEnabled:enabled]; }

NSWorkspace *NSWorkspace_sharedWorkspace() { return [NSWorkspace sharedWorkspace]; }

// Deprecated from macOS 11 and 12; their successors take a bundle identifier
// and a content type, while callers have an application's name and a file
// type.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wdeprecated-declarations"
NSString *fullPathForApplication(NSWorkspace *workspace, NSString *name)
{
    return [workspace fullPathForApplication:name];
}
#pragma clang diagnostic pop

NSImage *iconForFile(NSWorkspace *workspace, NSString *path) { return [workspace iconForFile:path]; }

#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wdeprecated-declarations"
NSImage *iconForFileType(NSWorkspace *workspace, NSString *fileType) { return [workspace iconForFileType:fileType]; }
#pragma clang diagnostic pop

void activateFileViewerSelectingURLs(NSWorkspace *workspace, NSArray *urls)
{
    [workspace activateFileViewerSelectingURLs:urls];
}

NSData *TIFFRepresentation(NSImage *image) { return [image TIFFRepresentation]; }

const void *bytes(NSData *data) { return [data bytes]; }

NSUInteger length(NSData *data) { return [data length]; }

} // namespace objc
