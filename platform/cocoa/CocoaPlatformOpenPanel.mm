// The open panel.
#include "CocoaOpenPanel.h"

namespace objc {

NSOpenPanel *NSOpenPanel_openPanel() { return [NSOpenPanel openPanel]; }

void setTitle(NSSavePanel *panel, NSString *title) { [panel setTitle:title]; }

void setMessage(NSSavePanel *panel, NSString *message) { [panel setMessage:message]; }

void setDirectoryURL(NSSavePanel *panel, NSURL *url) { [panel setDirectoryURL:url]; }

// Deprecated from macOS 12; its successor takes content types, while callers
// restrict the panel by file extensions.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wdeprecated-declarations"
void setAllowedFileTypes(NSSavePanel *panel, NSArray *types) { [panel setAllowedFileTypes:types]; }
#pragma clang diagnostic pop

void setAllowsMultipleSelection(NSOpenPanel *panel, BOOL flag) { [panel setAllowsMultipleSelection:flag]; }

void setCanChooseDirectories(NSOpenPanel *panel, BOOL flag) { [panel setCanChooseDirectories:flag]; }

void setCanChooseFiles(NSOpenPanel *panel, BOOL flag) { [panel setCanChooseFiles:flag]; }

void setResolvesAliases(NSOpenPanel *panel, BOOL flag) { [panel setResolvesAliases:flag]; }

NSInteger runModal(NSSavePanel *panel) { return [panel runModal]; }

NSArray *URLs(NSOpenPanel *panel) { return [panel URLs]; }

void orderOut(NSSavePanel *panel, id sender) { [panel orderOut:sender]; }

} // namespace objc
