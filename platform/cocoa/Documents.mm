// The platform's shared document controller and its recent-documents list.
#include "CocoaDocuments.h"

#if VOSKARCOCOA_BACKEND_GNUSTEP
namespace gnustep {
void writeRecentDocuments();
NSArray *recentDocumentURLs(NSDocumentController *controller);
}
#endif

namespace {

// The platform writes the list as it changes; on GNUstep the stand-in does.
void keepAcrossLaunches()
{
#if VOSKARCOCOA_BACKEND_GNUSTEP
    gnustep::writeRecentDocuments();
#endif
}

} // namespace

namespace objc {

NSDocumentController *NSDocumentController_sharedDocumentController()
{
    return [NSDocumentController sharedDocumentController];
}

NSArray *recentDocumentURLs(NSDocumentController *controller)
{
#if VOSKARCOCOA_BACKEND_GNUSTEP
    return gnustep::recentDocumentURLs(controller); // newest first, as the platform's
#else
    return [controller recentDocumentURLs];
#endif
}

void noteNewRecentDocumentURL(NSDocumentController *controller, NSURL *url)
{
    [controller noteNewRecentDocumentURL:url];
    keepAcrossLaunches();
}

void clearRecentDocuments(NSDocumentController *controller, id sender)
{
    [controller clearRecentDocuments:sender];
    keepAcrossLaunches();
}

NSUInteger maximumRecentDocumentCount(NSDocumentController *controller)
{
    return [controller maximumRecentDocumentCount];
}

} // namespace objc
