// The pools of EventLoopPools in the simulation: pools of the platform's own,
// ended as a host's are, so that what the host autoreleases outside its own scopes
// while a Qt application's loop runs is released after each event, as on the
// platform, and a host's leak counts agree with those on a real backend.
#include "EventLoopPools.h"

#include "CocoaRuntime.h"
#include "Runtime.h"

namespace EventLoopPools {

Pool open()
{
    sim::setPoolEndObserver([](NSAutoreleasePool *pool) { ended(pool); });
    return sim::openPlatformPool();
}

void close(Pool pool) { objc::release(static_cast<NSAutoreleasePool *>(pool)); }

bool isInnermost(Pool pool) { return pool && sim::innermostPool() == pool; }

} // namespace EventLoopPools
