// Where the platform's recent-documents list needs a hand: over GNUstep its
// stand-in (gnustep/GNUstepRecentDocuments.mm) writes the list as it changes
// and hands it out newest first; on macOS the platform does both itself.
#ifndef COCOAPLATFORMRECENTDOCUMENTS_H
#define COCOAPLATFORMRECENTDOCUMENTS_H

#include "CocoaTypes.h"

namespace recentDocuments {

#if VOSKARCOCOA_BACKEND_GNUSTEP
void keepAcrossLaunches();
NSArray *newestFirst(NSDocumentController *controller);
#else
inline void keepAcrossLaunches() {}
inline NSArray *newestFirst(NSDocumentController *controller) { return [controller recentDocumentURLs]; }
#endif

} // namespace recentDocuments

#endif // COCOAPLATFORMRECENTDOCUMENTS_H
