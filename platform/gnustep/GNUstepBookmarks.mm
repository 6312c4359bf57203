// Security-scoped bookmarks. On the platform a bookmark is opaque data that
// finds a file or folder again in a later launch, even after a move, and
// carries the sandbox's grant to reach it; starting access to the resolved
// URL opens that grant. GNUstep has no bookmarks and no sandbox. The
// stand-in's bookmark is a tag followed by the URL's absolute string: making
// one and resolving one fail, as the platform's do, for an item that does not
// exist (NSFileNoSuchFileError) and for data that is not a bookmark
// (NSFileReadCorruptFileError). A moved item is not followed, and starting
// access to a file URL always succeeds, as nothing restricts it. Nothing ever
// makes a stand-in bookmark stale by itself: a test marks the bookmarks of a
// path stale with +setVoskarCocoaBookmarksStale:forPath:.
#include "CocoaDocuments.h"

#include <set>
#include <string>

namespace {

NSString *const kTag = @"VoskarCocoaBookmark1:";

BOOL existsAt(NSURL *url) { return [url isFileURL] && [[NSFileManager defaultManager] fileExistsAtPath:[url path]]; }

// The paths whose bookmarks resolve as stale; plain strings, so that the
// control leaves no native object alive.
std::set<std::string> &stalePaths()
{
    static std::set<std::string> paths;
    return paths;
}

BOOL isMarkedStale(NSURL *url) { return stalePaths().count([[url path] UTF8String]) ? YES : NO; }

void setError(NSError **error, NSInteger code)
{
    if (error)
        *error = [NSError errorWithDomain:NSCocoaErrorDomain code:code userInfo:nil];
}

} // namespace

@implementation NSURL (VoskarCocoaBookmarks)

- (NSData *)bookmarkDataWithOptions:(NSUInteger)options
     includingResourceValuesForKeys:(NSArray *)keys
                      relativeToURL:(NSURL *)relativeURL
                              error:(NSError **)error
{
    (void)options;
    (void)keys;
    (void)relativeURL;
    if (!existsAt(self)) {
        setError(error, NSFileNoSuchFileError);
        return nil;
    }
    return [[kTag stringByAppendingString:[self absoluteString]] dataUsingEncoding:NSUTF8StringEncoding];
}

+ (instancetype)URLByResolvingBookmarkData:(NSData *)data
                                   options:(NSUInteger)options
                             relativeToURL:(NSURL *)relativeURL
                       bookmarkDataIsStale:(BOOL *)isStale
                                     error:(NSError **)error
{
    (void)options;
    (void)relativeURL;
    NSString *text = data ? [[[NSString alloc] initWithData:data encoding:NSUTF8StringEncoding] autorelease] : nil;
    NSURL *url = [text hasPrefix:kTag] ? [NSURL URLWithString:[text substringFromIndex:[kTag length]]] : nil;
    if (![url isFileURL]) {
        setError(error, NSFileReadCorruptFileError);
        return nil;
    }
    if (!existsAt(url)) {
        setError(error, NSFileNoSuchFileError);
        return nil;
    }
    if (isStale)
        *isStale = isMarkedStale(url);
    return url;
}

+ (void)setVoskarCocoaBookmarksStale:(BOOL)stale forPath:(NSString *)path
{
    if (!path)
        return;
    if (stale)
        stalePaths().insert([path UTF8String]);
    else
        stalePaths().erase([path UTF8String]);
}

- (BOOL)startAccessingSecurityScopedResource
{
    return [self isFileURL];
}

- (void)stopAccessingSecurityScopedResource
{
}

@end
