// Window tabbing, for the application and each window (macOS 10.12, before
// every system the framework runs on).
#include "CocoaTabbing.h"

namespace objc {

BOOL NSWindow_allowsAutomaticWindowTabbing() { return [NSWindow allowsAutomaticWindowTabbing]; }

void NSWindow_setAllowsAutomaticWindowTabbing(BOOL allows) { [NSWindow setAllowsAutomaticWindowTabbing:allows]; }

NSInteger tabbingMode(NSWindow *window) { return NSInteger([window tabbingMode]); }

void setTabbingMode(NSWindow *window, NSInteger mode) { [window setTabbingMode:NSWindowTabbingMode(mode)]; }

NSString *tabbingIdentifier(NSWindow *window) { return [window tabbingIdentifier]; }

void setTabbingIdentifier(NSWindow *window, NSString *identifier) { [window setTabbingIdentifier:identifier]; }

} // namespace objc
