// The platform's shared document controller and its recent-documents list.
#include "CocoaDocuments.h"

namespace objc {

NSDocumentController *NSDocumentController_sharedDocumentController()
{
    return [NSDocumentController sharedDocumentController];
}

NSArray *recentDocumentURLs(NSDocumentController *controller) { return [controller recentDocumentURLs]; }

void noteNewRecentDocumentURL(NSDocumentController *controller, NSURL *url)
{
    [controller noteNewRecentDocumentURL:url];
}

void clearRecentDocuments(NSDocumentController *controller, id sender) { [controller clearRecentDocuments:sender]; }

NSUInteger maximumRecentDocumentCount(NSDocumentController *controller)
{
    return [controller maximumRecentDocumentCount];
}

} // namespace objc
