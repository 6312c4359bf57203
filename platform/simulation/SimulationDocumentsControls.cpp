// The test kit's controls of the simulated document services: the recent
// documents list, its default maximum, and a controller's init failing.
#include "SimulationDocumentsModel.h"
#include "CocoaSimulation.h"

using namespace sim::documents;

namespace CocoaSimulation {

std::vector<RecentDocument> recentDocumentList() { return documentsState().recent.entries(); }

void presetRecentDocumentList(const std::vector<RecentDocument> &list) { documentsState().recent = list; }

void setDefaultMaximumRecentDocumentCount(NSUInteger count) { documentsState().defaultMaximum = count; }

void setDocumentControllerInitFails(bool fails) { documentsState().initFails = fails; }

} // namespace CocoaSimulation
