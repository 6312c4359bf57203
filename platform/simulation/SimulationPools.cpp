// The simulated platform's autorelease pools: each thread's stack of them,
// and below it the event loop's pool, which a test drains itself where no
// event loop runs.
#include "SimulationRuntimeModel.h"

#include "CocoaRuntime.h"

#include <algorithm>
#include <atomic>

namespace sim {

namespace {

class SimAutoreleasePool final : public NSAutoreleasePool
{
public:
    ~SimAutoreleasePool() override;
    std::vector<NSObject *> objects;
    bool platforms = false; // opened by openPlatformPool(), on the event loop's thread
};

// Innermost last. The event loop's pool is below all of them.
thread_local std::vector<SimAutoreleasePool *> t_pools;
thread_local std::vector<NSObject *> t_eventLoopPool;
// Set from the event loop's thread while pools end on any.
std::atomic<void (*)(NSAutoreleasePool *pool)> s_poolEndObserver{nullptr};
// Taken away, every thread's event-loop pool is missing, as before the
// platform's event loop runs.
std::atomic<bool> s_eventLoopPoolPresent{true};

void drain(std::vector<NSObject *> &objects)
{
    std::vector<NSObject *> pending;
    pending.swap(objects);
    for (NSObject *object : pending)
        objc::release(object);
}

SimAutoreleasePool::~SimAutoreleasePool()
{
    // Pools opened inside this one and not yet ended end with it.
    auto self = std::find(t_pools.begin(), t_pools.end(), this);
    while (self != t_pools.end() && t_pools.back() != this) {
        objc::release(t_pools.back());
        self = std::find(t_pools.begin(), t_pools.end(), this);
    }
    drain(objects);
    if (self != t_pools.end())
        t_pools.erase(self);
    // Only the platform's own pools are the observer's: a worker thread's
    // pools end while the event loop runs.
    void (*observer)(NSAutoreleasePool *) = s_poolEndObserver.load();
    if (platforms && observer)
        observer(this);
}

} // namespace

NSAutoreleasePool *innermostPool() { return t_pools.empty() ? nullptr : t_pools.back(); }

NSAutoreleasePool *openPlatformPool()
{
    auto *pool = createWithLifetime<SimAutoreleasePool>(Lifetime::Uncounted, "NSAutoreleasePool");
    pool->platforms = true;
    t_pools.push_back(pool);
    return pool;
}

void setPoolEndObserver(void (*observer)(NSAutoreleasePool *pool)) { s_poolEndObserver = observer; }

void addToInnermostPool(NSObject *object)
{
    if (!t_pools.empty())
        t_pools.back()->objects.push_back(object);
    else if (s_eventLoopPoolPresent)
        t_eventLoopPool.push_back(object);
    else
        fault(describe(object) + " autoreleased with no pool in place"); // left alive: it leaks
}

void drainEventLoopPool() { drain(t_eventLoopPool); }

std::size_t objectsOutsidePools() { return t_eventLoopPool.size(); }

void setEventLoopPoolPresent(bool present) { s_eventLoopPoolPresent = present; }

void forgetPools()
{
    t_pools.clear();
    t_eventLoopPool.clear();
    s_eventLoopPoolPresent = true;
}

} // namespace sim

using sim::Arguments;
using sim::journal;

namespace objc {

NSObject *autorelease(NSObject *object)
{
    if (!object)
        return nullptr;
    sim::journalMessage(object, "autorelease", [object] { return Arguments{sim::describe(object)}; });
    if (!sim::isLive(object)) {
        sim::messageFault("-autorelease", object);
        return object;
    }
    sim::addToInnermostPool(object);
    return object;
}

NSAutoreleasePool *NSAutoreleasePool_alloc()
{
    journal("+[NSAutoreleasePool alloc]");
    return sim::create<sim::SimAutoreleasePool>("NSAutoreleasePool");
}

NSAutoreleasePool *init(NSAutoreleasePool *pool)
{
    if (!pool)
        return nullptr;
    journal("-[NSAutoreleasePool init]", [pool] { return Arguments{sim::describe(pool)}; });
    auto *p = sim::receiverAs<sim::SimAutoreleasePool>("-[NSAutoreleasePool init]", pool);
    if (p)
        sim::t_pools.push_back(p);
    return p;
}

} // namespace objc
