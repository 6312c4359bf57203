// What Apple's SDK declares and GNUstep does not, as Apple's headers declare
// it, so that the macOS build's Objective-C++ reads over GNUstep's headers as
// over the SDK's. Included before every file of the Objective-C++ check.
//
// GNUstep marks nothing deprecated. The calls that Apple's SDK deprecates
// for the deployment targets the framework meets (macOS 11, 12 and 14) are
// hidden under other names while GNUstep's headers are read, and declared
// again here with Apple's marks, so that their warnings show as on a Mac.
#pragma once

#define allowedFileTypes voskarcocoa_gnustep_allowedFileTypes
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

#define VOSKARCOCOA_APPLE_DEPRECATED(version, message) \
    __attribute__((deprecated("first deprecated in macOS " version " - " message)))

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
enum : NSURLBookmarkCreationOptions {
    NSURLBookmarkCreationPreferFileIDResolution = (1UL << 8),
    NSURLBookmarkCreationMinimalBookmark = (1UL << 9),
    NSURLBookmarkCreationSuitableForBookmarkFile = (1UL << 10),
    NSURLBookmarkCreationWithSecurityScope = (1 << 11),
    NSURLBookmarkCreationSecurityScopeAllowOnlyReadAccess = (1 << 12),
    NSURLBookmarkCreationWithoutImplicitSecurityScope = (1 << 29),
};
// GNUstep declares the resolution options' type and its first three values.
enum : NSURLBookmarkResolutionOptions {
    NSURLBookmarkResolutionWithoutImplicitStartAccessing = (1 << 15),
};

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
extern "C" NSString *const NSWindowDidExitFullScreenNotification;

// The file viewer (NSWorkspace.h, macOS 10.6).
@interface NSWorkspace (VoskarCocoaAppleFileViewer)
- (void)activateFileViewerSelectingURLs:(NSArray<NSURL *> *)fileURLs;
@end

// The object runtime (objc/runtime.h, objc-internal's debug variables).
extern "C" Class *objc_copyClassList(unsigned int *outCount);
extern "C" const uintptr_t objc_debug_isa_class_mask;

// Colour spaces of bitmaps (NSColorSpace.h, macOS 10.5 and 10.12;
// NSBitmapImageRep.h, macOS 10.6).
typedef NS_ENUM(NSInteger, NSColorRenderingIntent) {
    NSColorRenderingIntentDefault,
    NSColorRenderingIntentAbsoluteColorimetric,
    NSColorRenderingIntentRelativeColorimetric,
    NSColorRenderingIntentPerceptual,
    NSColorRenderingIntentSaturation
};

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
