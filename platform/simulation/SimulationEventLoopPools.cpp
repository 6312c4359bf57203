// The pools of EventLoopPools in the simulation: pools of the platform's own,
// ended as a host's are, so that what the host autoreleases outside its own scopes
// while a Qt application's loop runs is released after each event, as on the
// platform, and a host's leak counts agree with those on a real backend.
#include "EventLoopPools.h"

#include "CocoaRuntime.h"
#include "SimulationRuntimeModel.h"

namespace EventLoopPools {

Pool open()
{
    sim::setPoolEndObserver([](NSAutoreleasePool *pool) { ended(pool); });
    return sim::openPlatformPool();
}

// The event loop's doing, not a call of the framework's: nothing of it, the
// releases of what the pool held included, goes into the journal.
void close(Pool pool)
{
    const bool journaling = sim::isJournalEnabled();
    sim::setJournalEnabled(false);
    sim::dropReference(static_cast<NSAutoreleasePool *>(pool));
    sim::setJournalEnabled(journaling);
}

bool isInnermost(Pool pool) { return pool && sim::innermostPool() == pool; }

} // namespace EventLoopPools
