// What Apple's SDK declares and GNUstep does not, as Apple's headers declare
// it, so that the macOS build's Objective-C++ reads over GNUstep's headers as
// over the SDK's. Included before every file of the Objective-C++ check.
//
// GNUstep marks nothing deprecated. The calls that Apple's SDK deprecates
// for the deployment targets the framework meets (macOS 11, 12 and 14) are
// hidden under other names while GNUstep's headers are read, and declared
// again here with Apple's marks, so that their warnings show as on a Mac.
#pragma once

// Gives the compiler declarations without implementations, enough to check calls against but
// nothing to link or run. The order matters: the five macros must stand before the imports,
// because #import reads a header once and a later rename would not reach it, and the #undefs must
// stand before the categories that declare the real names again. After that come additions to
// GNUstep's classes, made as categories, and the UserNotifications types, declared whole.
#define allowedFileTypes voskarcocoa_gnustep_allowedFileTypes
// The setter needs a macro of its own: the preprocessor replaces whole tokens, so the one for
// allowedFileTypes leaves setAllowedFileTypes alone.
#define setAllowedFileTypes voskarcocoa_gnustep_setAllowedFileTypes
#define fullPathForApplication voskarcocoa_gnustep_fullPathForApplication
#define iconForFileType voskarcocoa_gnustep_iconForFileType
#define activateIgnoringOtherApps voskarcocoa_gnustep_activateIgnoringOtherApps
#import <Foundation/Foundation.h>
#import <AppKit/AppKit.h>
#undef allowedFileTypes
#undef setAllowedFileTypes
#undef fullPathForApplication
#undef iconForFileType
#undef activateIgnoringOtherApps

#include <stdint.h>

// Both arguments must be string literals, since the text is joined by literal concatenation:
// "12.0" and "Use -allowedContentTypes instead" give "first deprecated in macOS 12.0 - Use
// -allowedContentTypes instead". The version is only text here, so the warning shows whatever the
// deployment target.
#define VOSKARCOCOA_APPLE_DEPRECATED(version, message) \
    __attribute__((deprecated("first deprecated in macOS " version " - " message)))

// A category adds declarations to a class already read, and the compiler asks for no
// implementation. Its name must be unique for the class: NSWorkspace and NSApplication can reuse
// this one, but a further category on NSApplication needs another name.
@interface NSSavePanel (VoskarCocoaAppleDeclarations)
- (NSArray *)allowedFileTypes VOSKARCOCOA_APPLE_DEPRECATED("12.0", "Use -allowedContentTypes instead");
- (void)setAllowedFileTypes:(NSArray *)allowedFileTypes
    VOSKARCOCOA_APPLE_DEPRECATED("12.0", "Use -allowedContentTypes instead");
@end

@interface NSWorkspace (VoskarCocoaAppleDeclarations)
- (NSString *)fullPathForApplication:(NSString *)appName
    VOSKARCOCOA_APPLE_DEPRECATED("11.0", "Use -[NSWorkspace URLForApplicationWithBundleIdentifier:] instead.");
- (NSImage *)iconForFileType:(NSString *)fileType
    VOSKARCOCOA_APPLE_DEPRECATED("12.0", "Use -[NSWorkspace iconForContentType:] instead.");
@end

@interface NSApplication (VoskarCocoaAppleDeclarations)
- (void)activateIgnoringOtherApps:(BOOL)flag
    VOSKARCOCOA_APPLE_DEPRECATED("14.0", "This method will be deprecated in a future release. Use NSApp.activate instead.");
@end

// The application's dock tile (NSApplication.h, macOS 10.5).
@interface NSApplication (VoskarCocoaAppleDockTile)
@property (readonly, strong) NSDockTile *dockTile;
@end

// Security-scoped bookmarks (NSURL.h).
typedef NSUInteger NSURLBookmarkCreationOptions;
// The enumerators have NSUInteger beneath them and the options type is a plain integer, so
// combined flags pass without a cast, even in C++: security scope with read-only access is 2048 |
// 4096 = 6144.
enum : NSURLBookmarkCreationOptions {
    NSURLBookmarkCreationPreferFileIDResolution = (1UL << 8),
    NSURLBookmarkCreationMinimalBookmark = (1UL << 9),
    NSURLBookmarkCreationSuitableForBookmarkFile = (1UL << 10),
    NSURLBookmarkCreationWithSecurityScope = (1 << 11),
    NSURLBookmarkCreationSecurityScopeAllowOnlyReadAccess = (1 << 12),
    // Shifted as an int, yet still below its sign bit, so the value stays positive when widened to
    // NSUInteger.
    NSURLBookmarkCreationWithoutImplicitSecurityScope = (1 << 29),
};
// GNUstep declares the resolution options' type and its first three values.
enum : NSURLBookmarkResolutionOptions {
    // Only the missing value is added; repeating an enumerator that GNUstep declares would be a
    // redefinition error.
    NSURLBookmarkResolutionWithoutImplicitStartAccessing = (1 << 15),
};

// The two bookmark methods are a round trip: the data from the first is what the second resolves,
// perhaps in a later run. A start of access that answers YES is to be balanced by a stop on the
// same URL.
@interface NSURL (VoskarCocoaAppleDeclarations)
- (NSData *)bookmarkDataWithOptions:(NSURLBookmarkCreationOptions)options
     includingResourceValuesForKeys:(NSArray<NSString *> *)keys
                      relativeToURL:(NSURL *)relativeURL
                              error:(NSError **)error;
+ (instancetype)URLByResolvingBookmarkData:(NSData *)bookmarkData
                                   options:(NSURLBookmarkResolutionOptions)options
                             relativeToURL:(NSURL *)relativeURL
                       bookmarkDataIsStale:(BOOL *)isStale
                                     error:(NSError **)error;
- (BOOL)startAccessingSecurityScopedResource;
- (void)stopAccessingSecurityScopedResource;
@end

// The event mask of every event (NSEvent.h, macOS 10.12; GNUstep names it
// NSAnyEventMask).
static const NSEventMask NSEventMaskAny = NSUIntegerMax;

// Whether a file URL names a folder (NSURL.h, macOS 10.11).
@interface NSURL (VoskarCocoaAppleDirectoryPath)
@property(readonly) BOOL hasDirectoryPath;
@end

// Cocoa made ready for a process whose loop is not AppKit's (NSApplication.h).
extern "C" BOOL NSApplicationLoad(void);

// Full screen (NSWindow.h).
@interface NSWindow (VoskarCocoaAppleDeclarations)
- (void)toggleFullScreen:(id)sender;
@end
extern "C" NSString *const NSWindowDidEnterFullScreenNotification;
// Declared and not defined, like the other notification names here: it satisfies the compiler,
// while a link would need the symbol from elsewhere.
extern "C" NSString *const NSWindowDidExitFullScreenNotification;

// The file viewer (NSWorkspace.h, macOS 10.6).
@interface NSWorkspace (VoskarCocoaAppleFileViewer)
- (void)activateFileViewerSelectingURLs:(NSArray<NSURL *> *)fileURLs;
@end

// Appearances (NSApplication.h, NSWindow.h, NSAppearance.h, macOS 10.14;
// NSColor.h; NSWorkspace.h, macOS 10.10), which GNUstep has only in part.
@interface NSApplication (VoskarCocoaAppleAppearance)
@property (strong) NSAppearance *appearance;
// The appearance in force, and so the one to read for dark or light; the writable property above
// is only a request, and is nil while the application follows the system.
@property (readonly, strong) NSAppearance *effectiveAppearance;
@end
@interface NSWindow (VoskarCocoaAppleAppearance)
@property (strong) NSAppearance *appearance;
// A window whose own appearance is nil inherits one, which this property then reports.
@property (readonly, strong) NSAppearance *effectiveAppearance;
@end
@interface NSColor (VoskarCocoaAppleAppearance)
@property (class, strong, readonly) NSColor *controlAccentColor;
@end
@interface NSColorSpace (VoskarCocoaAppleAppearance)
@property (class, readonly, strong) NSColorSpace *sRGBColorSpace;
@end
@interface NSWorkspace (VoskarCocoaAppleAccessibility)
@property (readonly) BOOL accessibilityDisplayShouldIncreaseContrast;
@end
extern "C" NSString *const NSWorkspaceAccessibilityDisplayOptionsDidChangeNotification;

// Window tabbing (NSWindow.h, macOS 10.12).
typedef NS_ENUM(NSInteger, NSWindowTabbingMode) {
    // The modes count up from 0, so their order is part of their values: automatic 0, preferred 1,
    // disallowed 2. A message to a nil window answers 0 as well, which reads as automatic.
    NSWindowTabbingModeAutomatic,
    NSWindowTabbingModePreferred,
    NSWindowTabbingModeDisallowed
};
// Allowing automatic tabbing is a class property, one switch for the whole application, while mode
// and identifier are kept by each window.
@interface NSWindow (VoskarCocoaAppleTabbing)
@property (class) BOOL allowsAutomaticWindowTabbing;
@property NSWindowTabbingMode tabbingMode;
// With copy, a mutable string changed after the assignment does not change the window's
// identifier.
@property (copy) NSString *tabbingIdentifier;
- (void)toggleTabBar:(id)sender;
@end

// The object runtime (objc/runtime.h, objc-internal's debug variables).
extern "C" Class *objc_copyClassList(unsigned int *outCount);
// An object's isa word can hold other bits beside its class pointer; ANDing the word with this
// mask leaves the pointer. It is a variable of the runtime, so it is read when the program runs
// and not fixed at compile time.
extern "C" const uintptr_t objc_debug_isa_class_mask;

// Colour spaces of bitmaps (NSColorSpace.h, macOS 10.5 and 10.12;
// NSBitmapImageRep.h, macOS 10.6).
typedef NS_ENUM(NSInteger, NSColorRenderingIntent) {
    // Used by the converting method below, which computes new pixel values to keep the colours.
    // The retagging method takes no intent, because it keeps the values and changes only the space
    // they are read in.
    NSColorRenderingIntentDefault,
    NSColorRenderingIntentAbsoluteColorimetric,
    NSColorRenderingIntentRelativeColorimetric,
    NSColorRenderingIntentPerceptual,
    NSColorRenderingIntentSaturation
};

// sRGBColorSpace is also declared in the appearance category above. The category names differ, so
// both stand, but a change to one declaration belongs in the other too.
@interface NSColorSpace (VoskarCocoaAppleColorSpaces)
@property (class, readonly, strong) NSColorSpace *sRGBColorSpace;
@property (class, readonly, strong) NSColorSpace *displayP3ColorSpace;
@end

@interface NSBitmapImageRep (VoskarCocoaAppleColorSpaces)
@property (readonly, strong) NSColorSpace *colorSpace;
- (NSBitmapImageRep *)bitmapImageRepByConvertingToColorSpace:(NSColorSpace *)targetSpace
                                             renderingIntent:(NSColorRenderingIntent)renderingIntent;
- (NSBitmapImageRep *)bitmapImageRepByRetaggingWithColorSpace:(NSColorSpace *)newSpace;
@end

// UserNotifications (UserNotifications.framework, macOS 10.14), as its
// headers declare what the framework calls. GNUstep's headers have none of
// it; <UserNotifications/UserNotifications.h> is a stand-in of this folder's
// that leaves them to this prefix. Availability is Apple's, marked as the SDK
// marks it.
#define VOSKARCOCOA_APPLE_AVAILABLE(version) __attribute__((availability(macos, introduced = version)))

typedef NS_OPTIONS(NSUInteger, UNAuthorizationOptions) {
    // Single bits, to be combined with |: sound and alert together are 2 | 4 = 6.
    UNAuthorizationOptionBadge = (1 << 0),
    UNAuthorizationOptionSound = (1 << 1),
    UNAuthorizationOptionAlert = (1 << 2),
    UNAuthorizationOptionCarPlay = (1 << 3),
    UNAuthorizationOptionCriticalAlert = (1 << 4),
    UNAuthorizationOptionProvidesAppNotificationSettings = (1 << 5),
    UNAuthorizationOptionProvisional = (1 << 6),
} VOSKARCOCOA_APPLE_AVAILABLE(10.14);

// Counted values and not bits, so they are compared with == and never masked. Provisional, 3, also
// lets notifications through, so a check for Authorized, 2, alone would miss it.
typedef NS_ENUM(NSInteger, UNAuthorizationStatus) {
    UNAuthorizationStatusNotDetermined = 0,
    UNAuthorizationStatusDenied,
    UNAuthorizationStatusAuthorized,
    UNAuthorizationStatusProvisional,
} VOSKARCOCOA_APPLE_AVAILABLE(10.14);

typedef NS_OPTIONS(NSUInteger, UNNotificationPresentationOptions) {
    UNNotificationPresentationOptionBadge = (1 << 0),
    UNNotificationPresentationOptionSound = (1 << 1),
    UNNotificationPresentationOptionAlert VOSKARCOCOA_APPLE_DEPRECATED(
        "11.0", "Use UNNotificationPresentationOptionList and UNNotificationPresentationOptionBanner") = (1 << 2),
    UNNotificationPresentationOptionList VOSKARCOCOA_APPLE_AVAILABLE(11.0) = (1 << 3),
    UNNotificationPresentationOptionBanner VOSKARCOCOA_APPLE_AVAILABLE(11.0) = (1 << 4),
} VOSKARCOCOA_APPLE_AVAILABLE(10.14);

typedef NS_OPTIONS(NSUInteger, UNNotificationActionOptions) {
    // With no bit set, choosing the action does not bring the application forward; that takes the
    // foreground bit, 4.
    UNNotificationActionOptionAuthenticationRequired = (1 << 0),
    UNNotificationActionOptionDestructive = (1 << 1),
    UNNotificationActionOptionForeground = (1 << 2),
} VOSKARCOCOA_APPLE_AVAILABLE(10.14);

typedef NS_OPTIONS(NSUInteger, UNNotificationCategoryOptions) {
    // Without this bit a dismissed notification is not reported to the delegate. The values are 1,
    // 4 and 8, with 2 left out, so the shifts must stay written out and not be counted on from the
    // first.
    UNNotificationCategoryOptionCustomDismissAction = (1 << 0),
    UNNotificationCategoryOptionHiddenPreviewsShowTitle = (1 << 2),
    UNNotificationCategoryOptionHiddenPreviewsShowSubtitle = (1 << 3),
} VOSKARCOCOA_APPLE_AVAILABLE(10.14);

// A plain alias, so the compiler accepts an ordinary NSString as a sound's name.
typedef NSString *UNNotificationSoundName;

// Placed before @interface, the mark covers the whole class. It names macOS alone, so the compiler
// heeds it only when building for macOS.
VOSKARCOCOA_APPLE_AVAILABLE(10.14)
@interface UNNotificationSound : NSObject <NSCopying, NSSecureCoding>
@property (class, readonly, copy) UNNotificationSound *defaultSound;
+ (instancetype)soundNamed:(UNNotificationSoundName)name;
@end

VOSKARCOCOA_APPLE_AVAILABLE(10.14)
@interface UNNotificationContent : NSObject <NSCopying, NSMutableCopying, NSSecureCoding>
@property (readonly, copy) NSString *threadIdentifier;
// Read-only here and redeclared writable in UNMutableNotificationContent, as Objective-C allows a
// subclass to do. Content is therefore filled in through the mutable class and only read from a
// delivered notification.
@property (readonly, copy) NSString *title;
@property (readonly, copy) NSString *subtitle;
@property (readonly, copy) NSString *body;
@property (readonly, copy) UNNotificationSound *sound;
@property (readonly, copy) NSString *categoryIdentifier;
@property (readonly, copy) NSDictionary *userInfo;
@end

VOSKARCOCOA_APPLE_AVAILABLE(10.14)
@interface UNMutableNotificationContent : UNNotificationContent
@property (copy) NSString *threadIdentifier;
@property (copy) NSString *title;
@property (copy) NSString *subtitle;
@property (copy) NSString *body;
// Left nil, the notification arrives without a sound.
@property (copy) UNNotificationSound *sound;
@property (copy) NSString *categoryIdentifier;
// Goes with the notification and comes back in the response, perhaps to a later run of the
// application, so it must hold property list types only.
@property (copy) NSDictionary *userInfo;
@end

VOSKARCOCOA_APPLE_AVAILABLE(10.14)
@interface UNNotificationTrigger : NSObject <NSCopying, NSSecureCoding>
@end

VOSKARCOCOA_APPLE_AVAILABLE(10.14)
@interface UNNotificationRequest : NSObject <NSCopying, NSSecureCoding>
@property (readonly, copy) NSString *identifier;
// Copied, so a mutable content object can be changed for the next request without altering this
// one.
@property (readonly, copy) UNNotificationContent *content;
// nil asks for delivery at once instead of at a time or on a condition.
@property (readonly, copy) UNNotificationTrigger *trigger;
+ (instancetype)requestWithIdentifier:(NSString *)identifier
                              content:(UNNotificationContent *)content
                              trigger:(UNNotificationTrigger *)trigger;
@end

VOSKARCOCOA_APPLE_AVAILABLE(10.14)
@interface UNNotificationAction : NSObject <NSCopying, NSSecureCoding>
@property (readonly, copy) NSString *identifier;
@property (readonly, copy) NSString *title;
@property (readonly) UNNotificationActionOptions options;
+ (instancetype)actionWithIdentifier:(NSString *)identifier
                               title:(NSString *)title
                             options:(UNNotificationActionOptions)options;
@end

VOSKARCOCOA_APPLE_AVAILABLE(10.14)
@interface UNTextInputNotificationAction : UNNotificationAction
@property (readonly, copy) NSString *textInputButtonTitle;
// Shown in the empty field only; the text the user enters comes back as userText of a
// UNTextInputNotificationResponse.
@property (readonly, copy) NSString *textInputPlaceholder;
+ (instancetype)actionWithIdentifier:(NSString *)identifier
                               title:(NSString *)title
                             options:(UNNotificationActionOptions)options
                textInputButtonTitle:(NSString *)textInputButtonTitle
                textInputPlaceholder:(NSString *)textInputPlaceholder;
@end

VOSKARCOCOA_APPLE_AVAILABLE(10.14)
@interface UNNotificationCategory : NSObject <NSCopying, NSSecureCoding>
@property (readonly, copy) NSString *identifier;
// These buttons appear on a notification whose content names this category in categoryIdentifier,
// provided the category was registered with setNotificationCategories:. That call replaces the
// registered set, so it must be given every category still in use.
@property (readonly, copy) NSArray<UNNotificationAction *> *actions;
@property (readonly, copy) NSArray<NSString *> *intentIdentifiers;
@property (readonly) UNNotificationCategoryOptions options;
+ (instancetype)categoryWithIdentifier:(NSString *)identifier
                               actions:(NSArray<UNNotificationAction *> *)actions
                     intentIdentifiers:(NSArray<NSString *> *)intentIdentifiers
                               options:(UNNotificationCategoryOptions)options;
@end

VOSKARCOCOA_APPLE_AVAILABLE(10.14)
@interface UNNotificationSettings : NSObject <NSCopying, NSSecureCoding>
@property (readonly) UNAuthorizationStatus authorizationStatus;
@end

VOSKARCOCOA_APPLE_AVAILABLE(10.14)
@interface UNNotification : NSObject <NSCopying, NSSecureCoding>
@property (readonly, copy) NSDate *date;
// The way back to what was posted: a response leads through its notification and this request to
// the content and its userInfo.
@property (readonly, copy) UNNotificationRequest *request;
@end

extern "C" NSString *const UNNotificationDefaultActionIdentifier VOSKARCOCOA_APPLE_AVAILABLE(10.14);
// Arrives only for a category that has UNNotificationCategoryOptionCustomDismissAction.
extern "C" NSString *const UNNotificationDismissActionIdentifier VOSKARCOCOA_APPLE_AVAILABLE(10.14);
// An error's code has this framework's meaning only when its domain equals this string.
extern "C" NSString *const UNErrorDomain VOSKARCOCOA_APPLE_AVAILABLE(10.14);

VOSKARCOCOA_APPLE_AVAILABLE(10.14)
@interface UNNotificationResponse : NSObject <NSCopying, NSSecureCoding>
@property (readonly, copy) UNNotification *notification;
// Either one of the two constants above or the identifier given to a UNNotificationAction, so it
// is compared with isEqualToString: and not by pointer. For a text action the response is of the
// subclass below; its class is to be checked before userText is read.
@property (readonly, copy) NSString *actionIdentifier;
@end

VOSKARCOCOA_APPLE_AVAILABLE(10.14)
@interface UNTextInputNotificationResponse : UNNotificationResponse
@property (readonly, copy) NSString *userText;
@end

@class UNUserNotificationCenter;

// Both methods are optional, so the compiler does not report a missing or misspelt one; it is
// simply not called. Each must call its completion handler when done, and options of 0 in the
// first show nothing while the application is in front. The center holds its delegate weakly, so
// something else must keep the delegate alive.
VOSKARCOCOA_APPLE_AVAILABLE(10.14)
@protocol UNUserNotificationCenterDelegate <NSObject>
@optional
- (void)userNotificationCenter:(UNUserNotificationCenter *)center
       willPresentNotification:(UNNotification *)notification
         withCompletionHandler:(void (^)(UNNotificationPresentationOptions options))completionHandler;
- (void)userNotificationCenter:(UNUserNotificationCenter *)center
    didReceiveNotificationResponse:(UNNotificationResponse *)response
             withCompletionHandler:(void (^)(void))completionHandler;
@end

VOSKARCOCOA_APPLE_AVAILABLE(10.14)
@interface UNUserNotificationCenter : NSObject
@property (weak) id<UNUserNotificationCenterDelegate> delegate;
+ (UNUserNotificationCenter *)currentNotificationCenter;
- (instancetype)init __attribute__((unavailable));
- (void)requestAuthorizationWithOptions:(UNAuthorizationOptions)options
                      completionHandler:(void (^)(BOOL granted, NSError *error))completionHandler;
- (void)setNotificationCategories:(NSSet<UNNotificationCategory *> *)categories;
- (void)getNotificationSettingsWithCompletionHandler:(void (^)(UNNotificationSettings *settings))completionHandler;
- (void)addNotificationRequest:(UNNotificationRequest *)request
         withCompletionHandler:(void (^)(NSError *error))completionHandler;
- (void)removePendingNotificationRequestsWithIdentifiers:(NSArray<NSString *> *)identifiers;
- (void)removeAllPendingNotificationRequests;
- (void)removeDeliveredNotificationsWithIdentifiers:(NSArray<NSString *> *)identifiers;
- (void)removeAllDeliveredNotifications;
@end
