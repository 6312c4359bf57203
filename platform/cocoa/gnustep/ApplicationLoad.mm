// NSApplicationLoad. The platform prepares a non-Cocoa host for AppKit calls
// and answers YES once it is ready; the stand-in makes the shared application
// object, which is all GNUstep's AppKit needs, and answers whether there is one.
#include "CocoaRuntime.h"

extern "C" BOOL NSApplicationLoad() { return [NSApplication sharedApplication] != nil ? YES : NO; }
