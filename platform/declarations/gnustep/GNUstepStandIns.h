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

// Appearances (macOS 10.14): GNUstep has NSAppearance, but none on the
// application or its windows, and no accent colour.
@interface NSApplication (VoskarCocoaAppearance)
- (NSAppearance *)appearance;
- (void)setAppearance:(NSAppearance *)appearance;
- (NSAppearance *)effectiveAppearance;
// The stand-in's own control: the appearance the system draws with, by name
// (NSAppearanceNameAqua until set). Observers of effectiveAppearance are told.
- (void)setVoskarCocoaSystemAppearanceName:(NSString *)name;
@end

@interface NSWindow (VoskarCocoaAppearance)
- (NSAppearance *)appearance;
- (void)setAppearance:(NSAppearance *)appearance;
- (NSAppearance *)effectiveAppearance;
@end

@interface NSColor (VoskarCocoaAppearance)
+ (NSColor *)controlAccentColor;
// The stand-in's own control: the accent colour from now on; posts
// NSSystemColorsDidChangeNotification.
+ (void)setVoskarCocoaControlAccentColor:(NSColor *)color;
@end

@interface NSWorkspace (VoskarCocoaAccessibility)
- (BOOL)accessibilityDisplayShouldIncreaseContrast;
// The stand-in's own control; posts
// NSWorkspaceAccessibilityDisplayOptionsDidChangeNotification at the
// workspace's center.
- (void)setVoskarCocoaIncreasedContrast:(BOOL)increased;
@end

// Window tabbing (macOS 10.12), which GNUstep has none of.
typedef NSInteger NSWindowTabbingMode;
enum { NSWindowTabbingModeAutomatic = 0, NSWindowTabbingModePreferred = 1, NSWindowTabbingModeDisallowed = 2 };

@interface NSWindow (VoskarCocoaTabbing)
+ (BOOL)allowsAutomaticWindowTabbing;
+ (void)setAllowsAutomaticWindowTabbing:(BOOL)allows;
- (NSWindowTabbingMode)tabbingMode;
- (void)setTabbingMode:(NSWindowTabbingMode)mode;
- (NSString *)tabbingIdentifier;
- (void)setTabbingIdentifier:(NSString *)identifier;
@end

// ServiceManagement's SMAppService (macOS 13), which GNUstep has none of.
typedef NSInteger SMAppServiceStatus;
enum {
    SMAppServiceStatusNotRegistered = 0,
    SMAppServiceStatusEnabled = 1,
    SMAppServiceStatusRequiresApproval = 2,
    SMAppServiceStatusNotFound = 3
};

@interface SMAppService : NSObject
+ (SMAppService *)mainAppService;
- (SMAppServiceStatus)status;
- (BOOL)registerAndReturnError:(NSError **)error;
- (BOOL)unregisterAndReturnError:(NSError **)error;
+ (void)openSystemSettingsLoginItems;
// The stand-in's own controls, as the user in System Settings and the
// platform's answers: approve a registered item or switch an enabled one
// off; refuse every registration with a code while it is not 0; have
// registrations wait for approval; set the status; and how often the
// settings were opened.
+ (void)voskarCocoaApproveLoginItem;
+ (void)voskarCocoaSwitchOffLoginItem;
+ (void)voskarCocoaRefuseRegistrationsWithCode:(NSInteger)code;
+ (void)voskarCocoaRequireApproval:(BOOL)required;
+ (void)voskarCocoaSetLoginItemStatus:(SMAppServiceStatus)status;
+ (int)voskarCocoaSettingsOpenings;
@end

@interface NSWorkspace (VoskarCocoaFileViewer)
- (void)activateFileViewerSelectingURLs:(NSArray *)fileURLs;
// Each selection the stand-in was given, oldest first: arrays of file URLs
// with the paths and directory flags received, autoreleased.
+ (NSArray *)voskarCocoaFileViewerSelections;
@end

#endif

#endif // VOSKARCOCOA_GNUSTEP_STANDINS_H
