// The platform's shared document controller and its recent-documents list.
#include "CocoaDocuments.h"
#include "CocoaPlatformRecentDocuments.h"

using recentDocuments::keepAcrossLaunches;

namespace objc {

NSDocumentController *NSDocumentController_sharedDocumentController()
{
    return [NSDocumentController sharedDocumentController];
}

NSArray *recentDocumentURLs(NSDocumentController *controller)
{
    return recentDocuments::newestFirst(controller);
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
