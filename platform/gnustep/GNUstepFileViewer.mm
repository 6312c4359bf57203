// The file viewer. On the platform -activateFileViewerSelectingURLs: brings
// the Finder forward with the items selected. GNUstep lacks the call, and its
// -selectFile:inFileViewerRootedAtPath: answers NO with no file viewer
// installed. The stand-in keeps each selection as the viewer would have
// received it, each URL's path and directory flag, and shows nothing.
#include "CocoaApplication.h"

#include <string>
#include <utility>
#include <vector>

namespace {

struct Item
{
    std::string path; // UTF-8
    BOOL isDirectory;
};

// Each selection, oldest first. Nothing native, so that the record is no
// object a host could be thought to have left behind.
std::vector<std::vector<Item>> s_selections;

// The one fact of a file URL GNUstep's NSURL keeps only in its text.
BOOL hasDirectoryFlag(NSURL *url) { return [[url absoluteString] hasSuffix:@"/"]; }

} // namespace

@implementation NSWorkspace (VoskarCocoaFileViewer)

- (void)activateFileViewerSelectingURLs:(NSArray *)fileURLs
{
    std::vector<Item> items;
    for (NSURL *url in fileURLs)
        items.push_back(Item{[[url path] UTF8String], hasDirectoryFlag(url)});
    s_selections.push_back(std::move(items));
}

+ (NSArray *)voskarCocoaFileViewerSelections
{
    NSMutableArray *selections = [NSMutableArray array];
    for (const std::vector<Item> &items : s_selections) {
        NSMutableArray *urls = [NSMutableArray array];
        for (const Item &item : items)
            [urls addObject:[NSURL fileURLWithPath:[NSString stringWithUTF8String:item.path.c_str()]
                                             isDirectory:item.isDirectory]];
        [selections addObject:urls];
    }
    return selections;
}

@end
