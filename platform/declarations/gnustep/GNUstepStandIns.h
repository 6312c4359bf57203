// The Objective-C side of what the framework calls on the platform and
// GNUstep lacks: AppKit's and Foundation's methods, which the stand-ins add
// as categories. The C functions and data it lacks are in standin/, with the
// simulation's.
#ifndef VOSKARCOCOA_GNUSTEP_STANDINS_H
#define VOSKARCOCOA_GNUSTEP_STANDINS_H

#if defined(__OBJC__)

enum { NSURLBookmarkCreationWithSecurityScope = 1 << 11 };

@interface NSWindow (VoskarCocoaFullScreen)
- (void)toggleFullScreen:(id)sender;
@end

@interface NSApplication (VoskarCocoaDockTile)
- (NSDockTile *)dockTile;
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
// The stand-in's own control: bookmarks of the item at the path resolve as
// stale while set.
+ (void)setVoskarCocoaBookmarksStale:(BOOL)stale forPath:(NSString *)path;
- (BOOL)startAccessingSecurityScopedResource;
- (void)stopAccessingSecurityScopedResource;
@end

// GNUstep's -[NSProcessInfo beginActivityWithOptions:reason:] answers nil: the
// stand-in's token, which keeps what the activity was begun with.
@interface VoskarCocoaActivityStandIn : NSObject {
    NSActivityOptions _options;
    NSString *_reason;
}
- (instancetype)initWithOptions:(NSActivityOptions)options reason:(NSString *)reason;
- (NSActivityOptions)options;
- (NSString *)reason;
// The activities begun and not yet ended, oldest first, autoreleased.
+ (NSArray *)openActivities;
@end

// GNUstep 0.29 has no colour management: no sRGB colour space, no bitmap's
// NSColorSpace, no retagging or conversion.
typedef NSInteger NSColorRenderingIntent;
enum { NSColorRenderingIntentDefault = 0 };

@interface NSColorSpace (VoskarCocoaColorSpaces)
+ (NSColorSpace *)sRGBColorSpace;
@end

@interface NSBitmapImageRep (VoskarCocoaColorSpaces)
- (NSColorSpace *)colorSpace;
- (NSBitmapImageRep *)bitmapImageRepByRetaggingWithColorSpace:(NSColorSpace *)space;
- (NSBitmapImageRep *)bitmapImageRepByConvertingToColorSpace:(NSColorSpace *)space
                                             renderingIntent:(NSColorRenderingIntent)intent;
@end

@interface NSWorkspace (VoskarCocoaFileViewer)
- (void)activateFileViewerSelectingURLs:(NSArray *)fileURLs;
// Each selection the stand-in was given, oldest first: arrays of file URLs
// with the paths and directory flags received, autoreleased.
+ (NSArray *)voskarCocoaFileViewerSelections;
@end

#endif

#endif // VOSKARCOCOA_GNUSTEP_STANDINS_H
