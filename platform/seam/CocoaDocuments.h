// Native services: the document controller, the recent-documents list and
// security-scoped bookmarks.
#ifndef COCOADOCUMENTS_H
#define COCOADOCUMENTS_H

#include "CocoaTypes.h"

VOSKARCOCOA_SIMULATION_NEEDS_NATIVE_CLASSES;

class CocoaDocumentController;
#if defined(__OBJC__) && !defined(VOSKARCOCOA_BACKEND_SIMULATION)
@class OSXDocumentController;
#else
class OSXDocumentController;
#endif

#if defined(VOSKARCOCOA_BACKEND_SIMULATION) || !defined(__OBJC__)
// NSURLBookmarkCreationOptions / NSURLBookmarkResolutionOptions.
constexpr NSUInteger NSURLBookmarkCreationWithSecurityScope = 1 << 11;
constexpr NSUInteger NSURLBookmarkResolutionWithSecurityScope = 1 << 10;
#endif

namespace objc {

// The first document controller made in the process; one of the platform's own
// when asked before any exists.
VOSKARCOCOA_PLATFORM_API NSDocumentController *NSDocumentController_sharedDocumentController();
// Newest first, autoreleased.
VOSKARCOCOA_PLATFORM_API NSArray *recentDocumentURLs(NSDocumentController *controller);
VOSKARCOCOA_PLATFORM_API void noteNewRecentDocumentURL(NSDocumentController *controller, NSURL *url);
VOSKARCOCOA_PLATFORM_API void clearRecentDocuments(NSDocumentController *controller, id sender);
VOSKARCOCOA_PLATFORM_API NSUInteger maximumRecentDocumentCount(NSDocumentController *controller);

// The framework's native class (OSXDocumentController.h). alloc gives a
// reference owned by the caller; a failing init gives nil and frees the object.
VOSKARCOCOA_PLATFORM_API OSXDocumentController *OSXDocumentController_alloc();
VOSKARCOCOA_PLATFORM_API OSXDocumentController *initWithParent(OSXDocumentController *controller,
                                                               CocoaDocumentController *parent);
VOSKARCOCOA_PLATFORM_API void OSXDocumentController_forgetParent(CocoaDocumentController *parent);

// Bookmark data is autoreleased; failure gives nil or sets *error to an
// autoreleased error.
VOSKARCOCOA_PLATFORM_API NSData *bookmarkDataWithOptions_includingResourceValuesForKeys_relativeToURL_error(
    NSURL *url, NSUInteger options, NSArray *keys, NSURL *relativeURL, NSError **error);
VOSKARCOCOA_PLATFORM_API NSURL *NSURL_URLByResolvingBookmarkData_options_relativeToURL_bookmarkDataIsStale_error(
    NSData *data, NSUInteger options, NSURL *relativeURL, BOOL *isStale, NSError **error);
VOSKARCOCOA_PLATFORM_API BOOL startAccessingSecurityScopedResource(NSURL *url);
VOSKARCOCOA_PLATFORM_API void stopAccessingSecurityScopedResource(NSURL *url);

} // namespace objc

#endif // COCOADOCUMENTS_H
