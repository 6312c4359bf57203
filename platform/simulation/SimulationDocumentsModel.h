// What the document services of the simulated platform share among their files.
#ifndef SIMULATION_DOCUMENTS_MODEL_H
#define SIMULATION_DOCUMENTS_MODEL_H

#include "SimulationRuntimeModel.h"
#include "SimulationRecentDocumentsModel.h"
#include "CocoaTypes.h"

class OSXDocumentController;

namespace sim {

// -[NSDocumentController init] as the platform implements it: false when it
// fails; otherwise the first controller to get here becomes the shared one,
// and the caller's reference to it the platform's own.
bool initDocumentController(NSDocumentController *controller);

// -[NSDocumentController maximumRecentDocumentCount] as the platform implements it.
NSUInteger platformMaximumRecentDocumentCount();
// OSXDocumentController's override of it.
NSUInteger overriddenMaximumRecentDocumentCount(OSXDocumentController *controller);

} // namespace sim

namespace sim::documents {

struct DocumentsState
{
    NSDocumentController *shared = nullptr; // kept by the platform
    sim::RecentDocumentList recent;
    NSUInteger defaultMaximum = 10;
    bool initFails = false;
};

inline DocumentsState &documentsState() { return sim::serviceState<DocumentsState>(); }

} // namespace sim::documents

#endif // SIMULATION_DOCUMENTS_MODEL_H
