// Security-scoped bookmarks. On the platform a bookmark is opaque data that
// finds a file or folder again in a later launch, even after a move, and
// carries the sandbox's grant to reach it; starting access to the resolved
// URL opens that grant. GNUstep has no bookmarks and no sandbox. The
// stand-in's bookmark is a tag, the item's identity on disk (its device and
// inode), when the bookmark was made, and the URL's absolute string: making
// one and resolving one fail, as the platform's do, for an item that does not
// exist (NSFileNoSuchFileError) and for data that is not a bookmark
// (NSFileReadCorruptFileError). An item no longer at its path, moved or
// renamed, is looked for by its identity in the folders around it: below the
// nearest folder of its old path that still exists, at most two levels down
// and on the same device. Starting access to a file URL always succeeds, as
// nothing restricts it. Nothing ever makes a stand-in bookmark stale by
// itself: a test marks the bookmarks made at a path stale with
// +setVoskarCocoaBookmarksStale:forPath:.
#include "CocoaDocuments.h"

#include <deque>
#include <set>
#include <string>
#include <utility>

#include <dirent.h>
#include <sys/stat.h>

namespace {

NSString *const kTag = @"VoskarCocoaBookmark2:";
const int kSearchDepth = 2;
const int kSearchEntries = 10000;

struct Identity
{
    dev_t device = 0;
    ino_t inode = 0;

    bool operator==(const Identity &other) const { return device == other.device && inode == other.inode; }
};

bool identityAt(const std::string &path, Identity *identity, bool *isDirectory = nullptr)
{
    struct stat status;
    if (stat(path.c_str(), &status) != 0)
        return false;
    *identity = Identity{status.st_dev, status.st_ino};
    if (isDirectory)
        *isDirectory = S_ISDIR(status.st_mode);
    return true;
}

std::string fileSystemPath(NSURL *url)
{
    return [url isFileURL] ? std::string([[url path] fileSystemRepresentation]) : std::string();
}

std::string parentOf(const std::string &path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos || slash == 0 ? std::string("/") : path.substr(0, slash);
}

// The item's path below `root`, looked for breadth first as far as the
// search goes, or empty; links are not followed, nor other devices entered.
std::string searchBelow(const std::string &root, const Identity &item)
{
    std::deque<std::pair<std::string, int>> folders{{root, 0}};
    int entries = 0;
    while (!folders.empty() && entries < kSearchEntries) {
        const auto [folder, depth] = folders.front();
        folders.pop_front();
        DIR *directory = opendir(folder.c_str());
        if (!directory)
            continue;
        while (dirent *entry = readdir(directory)) {
            const std::string name = entry->d_name;
            if (name == "." || name == "..")
                continue;
            if (++entries > kSearchEntries)
                break;
            const std::string path = (folder == "/" ? folder : folder + "/") + name;
            struct stat status;
            if (lstat(path.c_str(), &status) != 0 || status.st_dev != item.device)
                continue;
            if (status.st_ino == item.inode) {
                closedir(directory);
                return path;
            }
            if (S_ISDIR(status.st_mode) && depth + 1 < kSearchDepth)
                folders.emplace_back(path, depth + 1);
        }
        closedir(directory);
    }
    return std::string();
}

// Where the item is now: at its path while that is still the item, else
// wherever the search finds it, else whatever now stands at its path; empty
// when nothing does.
std::string placeOf(const std::string &path, const Identity &item)
{
    Identity there;
    const bool exists = identityAt(path, &there);
    if (exists && there == item)
        return path;
    std::string folder = parentOf(path);
    Identity ignored;
    while (folder != "/" && !identityAt(folder, &ignored))
        folder = parentOf(folder);
    const std::string found = searchBelow(folder, item);
    if (!found.empty())
        return found;
    return exists ? path : std::string();
}

// The paths whose bookmarks resolve as stale; plain strings, so that the
// control leaves no native object alive.
std::set<std::string> &stalePaths()
{
    static std::set<std::string> paths;
    return paths;
}

void setError(NSError **error, NSInteger code)
{
    if (error)
        *error = [NSError errorWithDomain:NSCocoaErrorDomain code:code userInfo:nil];
}

// What a bookmark holds: the URL, and the item's identity when it was made.
struct Bookmarked
{
    NSURL *url = nil;
    Identity item;
};

bool decode(NSData *data, Bookmarked *bookmarked)
{
    NSString *text = data ? [[[NSString alloc] initWithData:data encoding:NSUTF8StringEncoding] autorelease] : nil;
    if (![text hasPrefix:kTag])
        return false;
    NSArray *fields = [[text substringFromIndex:[kTag length]] componentsSeparatedByString:@":"];
    if ([fields count] < 4)
        return false;
    bookmarked->item.device = dev_t([[fields objectAtIndex:0] longLongValue]);
    bookmarked->item.inode = ino_t([[fields objectAtIndex:1] longLongValue]);
    NSString *urlText = [[fields subarrayWithRange:NSMakeRange(3, [fields count] - 3)] componentsJoinedByString:@":"];
    bookmarked->url = [NSURL URLWithString:urlText];
    return [bookmarked->url isFileURL];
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
    static unsigned long made = 0;
    Identity item;
    if (![self isFileURL] || !identityAt(fileSystemPath(self), &item)) {
        setError(error, NSFileNoSuchFileError);
        return nil;
    }
    // When it was made, so that each bookmark's bytes are its own, as the
    // platform's are.
    NSString *text = [NSString stringWithFormat:@"%@%llu:%llu:%.6f-%lu:%@", kTag, (unsigned long long)item.device,
                                                (unsigned long long)item.inode, [NSDate timeIntervalSinceReferenceDate],
                                                ++made, [self absoluteString]];
    return [text dataUsingEncoding:NSUTF8StringEncoding];
}

+ (instancetype)URLByResolvingBookmarkData:(NSData *)data
                                   options:(NSUInteger)options
                             relativeToURL:(NSURL *)relativeURL
                       bookmarkDataIsStale:(BOOL *)isStale
                                     error:(NSError **)error
{
    (void)options;
    (void)relativeURL;
    Bookmarked bookmarked;
    if (!decode(data, &bookmarked)) {
        setError(error, NSFileReadCorruptFileError);
        return nil;
    }
    const std::string path = fileSystemPath(bookmarked.url);
    const std::string place = placeOf(path, bookmarked.item);
    if (place.empty()) {
        setError(error, NSFileNoSuchFileError);
        return nil;
    }
    if (isStale)
        *isStale = stalePaths().count([[bookmarked.url path] UTF8String]) ? YES : NO;
    if (place == path)
        return bookmarked.url;
    NSString *found = [[NSFileManager defaultManager] stringWithFileSystemRepresentation:place.c_str()
                                                                                  length:place.size()];
    return [NSURL fileURLWithPath:found];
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
