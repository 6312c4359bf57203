// The accounting over the simulation's own records. The simulated process is
// not reset between tests, so that it lives on as a real one does: objects
// alive at the last nativeResetAccounting() are remembered by serial and
// left out, and so are the faults recorded before it.
#include "NativeAccounting.h"

#include "CocoaSimulation.h"

#include <set>

namespace {

std::set<std::string> s_earlierObjects;
std::size_t s_earlierFaults = 0;

// "NSString#12 "abc"" is known by "NSString#12": a description may change.
std::string identityOf(const std::string &description) { return description.substr(0, description.find(' ')); }

} // namespace

std::vector<std::string> nativeLiveObjects()
{
    CocoaSimulation::drainEventLoopPool();
    std::vector<std::string> live;
    for (const std::string &description : CocoaSimulation::liveObjects()) {
        if (s_earlierObjects.count(identityOf(description)) == 0)
            live.push_back(description);
    }
    return live;
}

int nativeLiveObjectCount() { return int(nativeLiveObjects().size()); }

std::vector<std::string> nativeFaults()
{
    const std::vector<std::string> all = CocoaSimulation::faults();
    return std::vector<std::string>(all.begin() + std::ptrdiff_t(std::min(s_earlierFaults, all.size())), all.end());
}

// The simulation's stands below every thread's pools.
void nativeEndBasePool()
{
    CocoaSimulation::drainEventLoopPool();
    CocoaSimulation::setEventLoopPoolPresent(false);
}

void nativeResetAccounting()
{
    CocoaSimulation::drainEventLoopPool();
    s_earlierObjects.clear();
    for (const std::string &description : CocoaSimulation::liveObjects())
        s_earlierObjects.insert(identityOf(description));
    s_earlierFaults = CocoaSimulation::faults().size();
}
