// OSXDocumentController over the simulated platform. The class keeps a list of
// its live instances, not retained, so that a controller about to be destroyed
// can empty every back-reference that names it.
#include "CocoaDocumentController.h"
#include "CocoaDocuments.h"
#include "Documents.h"
#include "OSXDocumentController.h"
#include "Runtime.h"

#include <algorithm>

using sim::journal;

namespace {

class SimOSXDocumentController;

std::vector<SimOSXDocumentController *> s_instances;

class SimOSXDocumentController final : public OSXDocumentController
{
public:
    ~SimOSXDocumentController() override
    {
        s_instances.erase(std::remove(s_instances.begin(), s_instances.end(), this), s_instances.end());
    }
};

std::string parentText(const CocoaDocumentController *parent) { return parent ? "CocoaDocumentController" : "NULL"; }

} // namespace

void sim::resetOSXDocumentControllers() { s_instances.clear(); }

NSUInteger sim::overriddenMaximumRecentDocumentCount(OSXDocumentController *controller)
{
    if (!controller->m_parent)
        return platformMaximumRecentDocumentCount();
    // Sign extension: -1 becomes the largest NSUInteger.
    return NSUInteger(NSInteger(controller->m_parent->maximumRecentDocumentCount()));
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
    controller->m_parent = parent;
    s_instances.push_back(static_cast<SimOSXDocumentController *>(controller));
    return controller;
}

void OSXDocumentController_forgetParent(CocoaDocumentController *parent)
{
    journal("+[OSXDocumentController forgetParent:]", [=] { return sim::Arguments{parentText(parent)}; });
    for (SimOSXDocumentController *controller : s_instances) {
        if (controller->m_parent == parent)
            controller->m_parent = nullptr;
    }
}

} // namespace objc
