// The simulated platform's document controller and its recent-documents list.
// The list belongs to the platform, not to a controller object: a controller
// reaches it, and asks itself for the maximum each time it trims it.
#include "CocoaDocuments.h"
#include "SimulationDocumentsModel.h"
#include "SimulationValuesModel.h"
#include "OSXDocumentController.h"
#include "SimulationRecentDocumentsModel.h"

using sim::Arguments;
using sim::journal;

namespace sim::documents {

// One of the platform's own, made when it is asked for a shared controller
// before any exists.
class DocumentController final : public NSDocumentController
{
};



// What the receiver's class answers: a subclass's override if it has one.
NSUInteger maximumOf(NSDocumentController *controller)
{
    if (auto *own = dynamic_cast<OSXDocumentController *>(controller))
        return sim::overriddenMaximumRecentDocumentCount(own);
    return sim::platformMaximumRecentDocumentCount();
}

// Drops the oldest entries beyond what the controller answers for its maximum.
void trimRecent(NSDocumentController *controller) { documentsState().recent.trimTo(std::size_t(maximumOf(controller))); }

} // namespace sim::documents

using namespace sim::documents;

bool sim::initDocumentController(NSDocumentController *controller)
{
    if (documentsState().initFails)
        return false;
    if (!documentsState().shared) {
        // The caller's reference becomes the platform's: it keeps its shared
        // controller for the life of the process.
        documentsState().shared = controller;
        keepForPlatform(controller);
    }
    return true;
}

NSUInteger sim::platformMaximumRecentDocumentCount() { return documentsState().defaultMaximum; }

namespace objc {

NSDocumentController *NSDocumentController_sharedDocumentController()
{
    journal("+[NSDocumentController sharedDocumentController]");
    if (!documentsState().shared)
        documentsState().shared = sim::createPlatformOwned<DocumentController>("NSDocumentController");
    return documentsState().shared;
}

NSArray *recentDocumentURLs(NSDocumentController *controller)
{
    if (!controller)
        return nullptr;
    sim::journalMessage(controller, "recentDocumentURLs", [=] { return Arguments{sim::describe(controller)}; });
    if (!sim::receiverAs<NSDocumentController>(sim::messageName(controller, "recentDocumentURLs"), controller))
        return nullptr;
    std::vector<NSObject *> urls;
    trimRecent(controller);
    for (const CocoaSimulation::RecentDocument &entry : documentsState().recent) {
        sim::URL *url = sim::autoreleasedFileURL(entry.path, entry.isDirectory);
        sim::addReference(url); // the array's own
        urls.push_back(url);
    }
    return sim::autoreleasedArray(std::move(urls));
}

void noteNewRecentDocumentURL(NSDocumentController *controller, NSURL *url)
{
    if (!controller)
        return;
    sim::journalMessage(controller, "noteNewRecentDocumentURL:", [=] {
        return Arguments{sim::describe(controller), sim::describe(url)};
    });
    const std::string message = sim::messageName(controller, "noteNewRecentDocumentURL:");
    if (!sim::receiverAs<NSDocumentController>(message, controller))
        return;
    const sim::URL *u = sim::urlOf(url);
    if (url && !u)
        sim::fault(message + " with a dead or foreign object");
    if (!u)
        return;
    documentsState().recent.note(CocoaSimulation::RecentDocument{u->path, u->isDirectory});
    trimRecent(controller);
}

void clearRecentDocuments(NSDocumentController *controller, id sender)
{
    if (!controller)
        return;
    sim::journalMessage(controller, "clearRecentDocuments:", [=] {
        return Arguments{sim::describe(controller), sim::describe(sender)};
    });
    if (!sim::receiverAs<NSDocumentController>(sim::messageName(controller, "clearRecentDocuments:"), controller))
        return;
    documentsState().recent.clear();
}

NSUInteger maximumRecentDocumentCount(NSDocumentController *controller)
{
    if (!controller)
        return 0;
    sim::journalMessage(controller, "maximumRecentDocumentCount", [=] { return Arguments{sim::describe(controller)}; });
    if (!sim::receiverAs<NSDocumentController>(sim::messageName(controller, "maximumRecentDocumentCount"), controller))
        return 0;
    return maximumOf(controller);
}

} // namespace objc
