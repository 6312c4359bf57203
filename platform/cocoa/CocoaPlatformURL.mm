// File URLs.
#include "CocoaURL.h"

namespace objc {

NSURL *NSURL_fileURLWithPath_isDirectory(NSString *path, BOOL isDirectory)
{
    return [NSURL fileURLWithPath:path isDirectory:isDirectory];
}

NSString *path(NSURL *url) { return [url path]; }

} // namespace objc
