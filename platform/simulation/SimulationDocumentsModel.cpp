// The simulated platform's document controller and its recent-documents list.
// The list belongs to the platform, not to a controller object: a controller
// reaches it, and asks itself for the maximum each time it trims it.
#include "CocoaDocumentController.h"
#include "CocoaDocuments.h"
#include "SimulationDocumentsModel.h"
#include "SimulationValuesModel.h"
#include "OSXDocumentController.h"
#include "SimulationRecentDocumentsModel.h"

using sim::Arguments;
using sim::journal;

namespace {

// One of the platform's own, made when it is asked for a shared controller
// before any exists.
class DocumentController final : public NSDocumentController
{
};

struct DocumentsState
{
    NSDocumentController *shared = nullptr; // kept by the platform
    sim::RecentDocumentList recent;
    NSUInteger defaultMaximum = 10;
    bool initFails = false;
};

DocumentsState s_documents;

// What the receiver's class answers: a subclass's override if it has one.
NSUInteger maximumOf(NSDocumentController *controller)
{
    if (auto *own = dynamic_cast<OSXDocumentController *>(controller))
        return sim::overriddenMaximumRecentDocumentCount(own);
    return sim::platformMaximumRecentDocumentCount();
}

// Drops the oldest entries beyond what the controller answers for its maximum.
void trimRecent(NSDocumentController *controller) { s_documents.recent.trimTo(std::size_t(maximumOf(controller))); }

} // namespace

void sim::resetDocuments()
{
    // A fresh process has no registered controller. Unregistering it first
    // lets it stop its accesses and release its URLs while they still live.
    CocoaDocumentController::registerInstance(nullptr);
    s_documents = DocumentsState();
    resetOSXDocumentControllers();
    resetBookmarks();
}

bool sim::initDocumentController(NSDocumentController *controller)
{
    if (s_documents.initFails)
        return false;
    if (!s_documents.shared) {
        // The caller's reference becomes the platform's: it keeps its shared
        // controller for the life of the process.
        s_documents.shared = controller;
        keepForPlatform(controller);
    }
    return true;
}

NSUInteger sim::platformMaximumRecentDocumentCount() { return s_documents.defaultMaximum; }

namespace objc {

NSDocumentController *NSDocumentController_sharedDocumentController()
{
    journal("+[NSDocumentController sharedDocumentController]");
    if (!s_documents.shared)
        s_documents.shared = sim::createPlatformOwned<DocumentController>("NSDocumentController");
    return s_documents.shared;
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
    for (const CocoaSimulation::RecentDocument &entry : s_documents.recent) {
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
    s_documents.recent.note(CocoaSimulation::RecentDocument{u->path, u->isDirectory});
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
    s_documents.recent.clear();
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

namespace CocoaSimulation {

std::vector<RecentDocument> recentDocumentList() { return s_documents.recent.entries(); }

void presetRecentDocumentList(const std::vector<RecentDocument> &list) { s_documents.recent = list; }

void setDefaultMaximumRecentDocumentCount(NSUInteger count) { s_documents.defaultMaximum = count; }

void setDocumentControllerInitFails(bool fails) { s_documents.initFails = fails; }

} // namespace CocoaSimulation
