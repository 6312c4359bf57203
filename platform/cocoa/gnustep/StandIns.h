// What the framework calls on the platform and GNUstep lacks, outside
// CoreFoundation. Each is defined in a file of this folder that says how it
// stands in for the platform's own.
#ifndef VOSKARCOCOA_GNUSTEP_STANDINS_H
#define VOSKARCOCOA_GNUSTEP_STANDINS_H

#include "VoskarCocoaGlobal.h"

#include <cstddef>

extern "C" {

VOSKARCOCOA_PLATFORM_API BOOL NSApplicationLoad();
VOSKARCOCOA_PLATFORM_API int sysctlbyname(const char *name, void *oldValue, std::size_t *oldLength, void *newValue,
                                          std::size_t newLength);
VOSKARCOCOA_PLATFORM_API extern NSString *const NSWindowDidEnterFullScreenNotification;
VOSKARCOCOA_PLATFORM_API extern NSString *const NSWindowDidExitFullScreenNotification;

} // extern "C"

#if defined(__OBJC__)

enum { NSURLBookmarkCreationWithSecurityScope = 1 << 11 };

@interface NSWindow (VoskarCocoaFullScreen)
- (void)toggleFullScreen:(id)sender;
@end

@interface NSURL (VoskarCocoaBookmarks)
- (NSData *)bookmarkDataWithOptions:(NSUInteger)options
     includingResourceValuesForKeys:(NSArray *)keys
                      relativeToURL:(NSURL *)relativeURL
                              error:(NSError **)error;
+ (instancetype)URLByResolvingBookmarkData:(NSData *)data
                                   options:(NSUInteger)options
                             relativeToURL:(NSURL *)relativeURL
                       bookmarkDataIsStale:(BOOL *)isStale
                                     error:(NSError **)error;
- (BOOL)startAccessingSecurityScopedResource;
- (void)stopAccessingSecurityScopedResource;
@end

#endif

#endif // VOSKARCOCOA_GNUSTEP_STANDINS_H
