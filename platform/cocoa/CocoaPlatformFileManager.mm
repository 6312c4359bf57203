// The file manager: the names the Finder shows.
#include "CocoaFileManager.h"

namespace objc {

NSFileManager *NSFileManager_defaultManager() { return [NSFileManager defaultManager]; }

NSString *displayNameAtPath(NSFileManager *manager, NSString *path) { return [manager displayNameAtPath:path]; }

} // namespace objc
