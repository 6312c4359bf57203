// The test kit's controls of the simulated process as a whole: a fresh
// process, the journal, the live objects and the faults. Each reads the part
// of the runtime it controls; only reset() reaches above the platform.
#include "SimulationLockModel.h"
#include "SimulationRuntimeModel.h"

#include "CocoaDockTile.h"
#include "CocoaDocumentController.h"
#include "CocoaSimulation.h"
#include "SimulationPlatformThreadModel.h"
#include "UserNotificationRelay.h"

namespace CocoaSimulation {

std::string Call::toString() const
{
    std::string text = name;
    for (const std::string &argument : arguments)
        text += " " + argument;
    return text;
}

void reset()
{
    // A fresh process has no registered controller. Unregistering it first
    // lets it stop its accesses and release its URLs while they still live.
    CocoaDocumentController::registerInstance(nullptr);
    // The dock tile's view, kept while a bar shows, is let go the same way.
    CocoaDockTile::hideProgress();
    // The platform's thread ends, and what it has not yet done, or posted to
    // the GUI thread, is dropped: a fresh process hears nothing of the old one.
    sim::platformthread::stop();
    UserNotificationRelay::dropPosted();
    sim::resetServices();

    sim::Locked lock(sim::g_lock);
    sim::beginTeardown();
    sim::forgetPools();
    sim::destroyAllObjects();
    sim::endTeardown();
    sim::restartSerials();
}

void setJournalEnabled(bool enabled) { sim::setJournalEnabled(enabled); }

bool isJournalEnabled() { return sim::isJournalEnabled(); }

std::vector<Call> journal() { return sim::journalEntries(); }

std::vector<std::string> journalNames()
{
    std::vector<std::string> names;
    for (const Call &call : journal())
        names.push_back(call.name);
    return names;
}

void clearJournal() { sim::clearJournal(); }

int liveObjectCount() { return sim::countedLiveObjectCount(); }

std::vector<std::string> liveObjects() { return sim::countedLiveObjectDescriptions(); }

std::vector<std::string> faults() { return sim::faultList(); }

void failNextCreations(int count) { sim::failNextCreations(count); }

void failNthCreation(int position) { sim::failNthCreation(position); }

void drainEventLoopPool() { sim::drainEventLoopPool(); }

void setEventLoopPoolPresent(bool present) { sim::setEventLoopPoolPresent(present); }

int retainCount(const NSObject *object) { return sim::referencesOf(object); }

} // namespace CocoaSimulation
