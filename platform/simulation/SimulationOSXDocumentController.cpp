// OSXDocumentController over the simulated platform.
#include "CocoaDocuments.h"
#include "DocumentControllerParents.h"
#include "SimulationDocumentsModel.h"
#include "OSXDocumentController.h"
#include "SimulationRuntimeModel.h"

using sim::journal;

namespace {

// Implements the controller's alloc, init and parent handling, with DocumentControllerParents
// tracking the link to the C++ parent. Alloc creates the object, initWithParent attaches the
// address of its m_parent, and the destructor detaches that same address. An object can die
// without ever being attached, after a failed init for instance, so detach has to accept that.
class SimOSXDocumentController final : public OSXDocumentController
{
public:
    // The object's dealloc: the runtime destroys it at its last release.
    ~SimOSXDocumentController() override { DocumentControllerParents::detach(&m_parent); }
};

// Tells only whether there is a parent; two different parents read the same in the journal.
std::string parentText(const CocoaDocumentController *parent) { return parent ? "CocoaDocumentController" : "NULL"; }

} // namespace

NSUInteger sim::overriddenMaximumRecentDocumentCount(OSXDocumentController *controller)
{
    return DocumentControllerParents::maximumRecentDocumentCount(controller->m_parent,
                                                                 sim::platformMaximumRecentDocumentCount);
}

namespace objc {

OSXDocumentController *OSXDocumentController_alloc()
{
    journal("+[OSXDocumentController alloc]");
    return sim::create<SimOSXDocumentController>("OSXDocumentController");
}

OSXDocumentController *initWithParent(OSXDocumentController *controller, CocoaDocumentController *parent)
{
    if (!controller)
        return nullptr;
    journal("-[OSXDocumentController initWithParent:]", [=] {
        return sim::Arguments{sim::describe(controller), parentText(parent)};
    });
    if (!sim::receiverAs<SimOSXDocumentController>("-[OSXDocumentController initWithParent:]", controller))
        return nullptr;
    if (!sim::initDocumentController(controller)) {
        sim::dropReference(controller); // a failing init frees the object
        return nullptr;
    }
    // Attached only once init has succeeded, and by address, so m_parent must stay in place until
    // the destructor detaches it.
    DocumentControllerParents::attach(&controller->m_parent, parent);
    return controller;
}

// Takes the parent alone, without a controller to send it to.
void OSXDocumentController_forgetParent(CocoaDocumentController *parent)
{
    journal("+[OSXDocumentController forgetParent:]", [=] { return sim::Arguments{parentText(parent)}; });
    DocumentControllerParents::forget(parent);
}

} // namespace objc
