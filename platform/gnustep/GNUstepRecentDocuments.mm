// Recent documents across launches, and their order. The platform keeps the
// list itself and writes it as it changes. GNUstep keeps it in the user's
// defaults (NSRecentDocuments) and leaves them to be written later, by its run
// loop or when its application terminates, neither of which happens in a Qt
// application; the framework has no exit step of its own. So the stand-in
// writes the defaults whenever the list changes.
//
// The platform lists the newest document first; GNUstep lists the same
// documents oldest first, so the stand-in hands them out reversed.
#include "../cocoa/CocoaPlatformRecentDocuments.h"

void recentDocuments::keepAcrossLaunches() { [[NSUserDefaults standardUserDefaults] synchronize]; }

NSArray *recentDocuments::newestFirst(NSDocumentController *controller)
{
    return [[[controller recentDocumentURLs] reverseObjectEnumerator] allObjects];
}
