// Security-scoped bookmarks.
#include "CocoaDocuments.h"

namespace objc {

NSData *bookmarkDataWithOptions_includingResourceValuesForKeys_relativeToURL_error(NSURL *url, NSUInteger options,
                                                                                   NSArray *keys, NSURL *relativeURL,
                                                                                   NSError **error)
{
    return [url bookmarkDataWithOptions:options
         includingResourceValuesForKeys:keys
                          relativeToURL:relativeURL
                                  error:error];
}

NSURL *NSURL_URLByResolvingBookmarkData_options_relativeToURL_bookmarkDataIsStale_error(NSData *data,
                                                                                        NSUInteger options,
                                                                                        NSURL *relativeURL,
                                                                                        BOOL *isStale, NSError **error)
{
    return [NSURL URLByResolvingBookmarkData:data
                                     options:options
                               relativeToURL:relativeURL
                         bookmarkDataIsStale:isStale
                                       error:error];
}

BOOL startAccessingSecurityScopedResource(NSURL *url) { return [url startAccessingSecurityScopedResource]; }

void stopAccessingSecurityScopedResource(NSURL *url) { [url stopAccessingSecurityScopedResource]; }

} // namespace objc
