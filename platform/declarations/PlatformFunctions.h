// The platform's own C functions and data that Objective-C++ files get from
// AppKit and Foundation, declared as the platform declares them for plain
// C++ files, which cannot read those headers.
#ifndef VOSKARCOCOA_PLATFORMFUNCTIONS_H
#define VOSKARCOCOA_PLATFORMFUNCTIONS_H

#if defined(VOSKARCOCOA_BACKEND_COCOA)
extern "C" {
BOOL NSApplicationLoad(void);
NSString *NSFileTypeForHFSTypeCode(OSType hfsFileTypeCode);
extern NSString *const NSWindowDidEnterFullScreenNotification;
extern NSString *const NSWindowDidExitFullScreenNotification;
extern NSString *NSSystemColorsDidChangeNotification;
extern NSString *const NSWorkspaceAccessibilityDisplayOptionsDidChangeNotification;
}
#else
// GNUstep's takes the code as an NSUInteger.
extern "C" NSString *NSFileTypeForHFSTypeCode(NSUInteger hfsFileTypeCode);
// GNUstep's own; the workspace's display-options one is the stand-ins'.
extern "C" NSString *NSSystemColorsDidChangeNotification;
#endif

#endif // VOSKARCOCOA_PLATFORMFUNCTIONS_H
