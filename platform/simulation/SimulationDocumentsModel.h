// What the document services of the simulated platform share among their files.
#ifndef SIMULATION_DOCUMENTS_MODEL_H
#define SIMULATION_DOCUMENTS_MODEL_H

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

#endif // SIMULATION_DOCUMENTS_MODEL_H
