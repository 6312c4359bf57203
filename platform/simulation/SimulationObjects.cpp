#include "SimulationRuntimeModel.h"

#include "CocoaDocumentController.h"
#include "CocoaRuntime.h"
#include "CocoaSimulation.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <thread>

NSObject::~NSObject() = default;

// The one place allowed to destroy native objects.
class NSObjectDeleter
{
public:
    static void destroy(NSObject *object) { object->~NSObject(); }
};

namespace sim {

std::atomic<bool> g_journaling{false};

namespace {

// Guards the simulation's own state. The framework calls from one thread, so
// the lock is all but never contended: one atomic word, taken again freely
// by the thread that holds it (a destructor run under it may release).
#if defined(__ELF__)
[[gnu::tls_model("initial-exec")]]
#endif
thread_local char t_threadToken; // its address tells the threads apart

class RecursiveSpinLock
{
public:
    constexpr RecursiveSpinLock() = default;

    void lock()
    {
        const void *self = &t_threadToken;
        if (m_owner.load(std::memory_order_relaxed) == self) {
            ++m_depth;
            return;
        }
        const void *expected = nullptr;
        while (!m_owner.compare_exchange_weak(expected, self, std::memory_order_acquire, std::memory_order_relaxed)) {
            expected = nullptr;
            std::this_thread::yield();
        }
        m_depth = 1;
    }

    void unlock()
    {
        if (--m_depth == 0)
            m_owner.store(nullptr, std::memory_order_release);
    }

private:
    std::atomic<const void *> m_owner{nullptr};
    int m_depth = 0;
};

typedef std::lock_guard<RecursiveSpinLock> Locked;

class SimAutoreleasePool final : public NSAutoreleasePool
{
public:
    ~SimAutoreleasePool() override;
    std::vector<NSObject *> objects;
};

// Constant-initialised, so that it is there before any static constructor calls in.
RecursiveSpinLock g_lock;

struct Process
{
    std::vector<ObjectHeader *> live; // every object not yet destroyed, constants too
    std::uint64_t nextSerial = 1;
    std::vector<CocoaSimulation::Call> journal;
    std::vector<std::string> faults;
    std::atomic<int> pendingCreationFailures{0};
    std::atomic<bool> tearingDown{false};
    std::atomic<bool> journalEnabled{false};
};

Process &process()
{
    static Process *p = new Process; // outlives every static that may release
    return *p;
}

void updateJournaling(const Process &p)
{
    g_journaling.store(p.journalEnabled.load() && !p.tearingDown.load(), std::memory_order_relaxed);
}

// Innermost last. The event loop's pool is below all of them.
thread_local std::vector<SimAutoreleasePool *> t_pools;
thread_local std::vector<NSObject *> t_eventLoopPool;
void (*s_poolEndObserver)(NSAutoreleasePool *pool) = nullptr;

// The record of a live object, or null.
ObjectHeader *recordOf(const void *object)
{
    ObjectHeader *header = headerOf(object);
    return header && header->type.load(std::memory_order_relaxed) ? header : nullptr;
}

void unlist(Process &p, ObjectHeader *header)
{
    ObjectHeader *last = p.live.back();
    p.live[header->liveIndex] = last;
    last->liveIndex = header->liveIndex;
    p.live.pop_back();
}

// Takes a dead object off the list and gives back its slot. The caller holds
// the lock.
void retire(Process &p, ObjectHeader *header)
{
    unlist(p, header);
    freeObjectSlot(header);
}

void drain(std::vector<NSObject *> &objects)
{
    std::vector<NSObject *> pending;
    pending.swap(objects);
    for (NSObject *object : pending)
        objc::release(object);
}

// At the last release. The object is live while its destructor runs, as the
// platform's is in dealloc.
[[gnu::cold, gnu::noinline]] void destroy(NSObject *object)
{
    journalMessage(object, "dealloc", [object] { return Arguments{describe(object)}; });
    NSObjectDeleter::destroy(object);
    Process &p = process();
    Locked lock(g_lock);
    if (ObjectHeader *header = recordOf(object))
        retire(p, header);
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
    if (s_poolEndObserver)
        s_poolEndObserver(this);
}

// Destroys every object but the constants, newest first. A destructor may
// release others or make new ones, so this goes on until none is left.
void destroyAllMortal(Process &p)
{
    for (;;) {
        std::vector<std::pair<std::uint64_t, ObjectHeader *>> mortal;
        for (ObjectHeader *header : p.live) {
            if (header->lifetime != Lifetime::Constant)
                mortal.emplace_back(header->serial, header);
        }
        if (mortal.empty())
            return;
        std::sort(mortal.rbegin(), mortal.rend());
        for (const auto &[serial, header] : mortal) {
            if (!header->type.load(std::memory_order_relaxed) || header->serial != serial)
                continue; // already gone with an object destroyed before it
            header->type.store(nullptr, std::memory_order_release);
            NSObjectDeleter::destroy(static_cast<NSObject *>(objectOf(header)));
            retire(p, header);
        }
    }
}

[[gnu::cold, gnu::noinline]] void deadReferenceFault(const char *what) { fault(what); }

[[gnu::cold, gnu::noinline]] void belowPlatformFault(const ObjectHeader *header)
{
    fault(std::string("release of ") + header->className + "#" + std::to_string(header->serial)
          + " below the platform's own reference");
}

} // namespace

void *newObjectMemory(std::size_t bytes, Lifetime lifetime)
{
    Locked lock(g_lock);
    return objectOf(allocateObjectSlot(bytes, lifetime == Lifetime::Constant));
}

void abandonObjectMemory(void *memory)
{
    Locked lock(g_lock);
    freeObjectSlot(headerOf(memory));
}

void registerObject(NSObject *object, const void *type, const char *className, Lifetime lifetime,
                    ContentDescriber describer)
{
    Process &p = process();
    Locked lock(g_lock);
    ObjectHeader *header = headerOf(object);
    header->className = className;
    header->describer = describer;
    header->serial = p.nextSerial++;
    header->retainCount = 1;
    header->platformReferences = 0;
    header->lifetime = lifetime;
    header->liveIndex = std::uint32_t(p.live.size());
    p.live.push_back(header);
    header->type.store(type, std::memory_order_release);
}

// Counts change without the lock, with one atomic step each, as the
// platform's do; the lock is for what else a release may do.
void addReference(NSObject *object)
{
    ObjectHeader *header = recordOf(object);
    if (__builtin_expect(!header, 0))
        deadReferenceFault("retain of a deallocated object");
    else if (header->lifetime != Lifetime::Constant)
        header->retainCount.fetch_add(1, std::memory_order_relaxed);
}

void dropReference(NSObject *object)
{
    ObjectHeader *header = recordOf(object);
    if (__builtin_expect(!header, 0)) {
        deadReferenceFault("release of a deallocated object");
        return;
    }
    if (header->lifetime == Lifetime::Constant)
        return;
    int count = header->retainCount.load(std::memory_order_relaxed);
    do {
        if (__builtin_expect(count <= header->platformReferences.load(std::memory_order_relaxed), 0)) {
            belowPlatformFault(header);
            return;
        }
    } while (!header->retainCount.compare_exchange_weak(count, count - 1, std::memory_order_acq_rel,
                                                        std::memory_order_relaxed));
    if (count == 1)
        destroy(object);
}

void keepForPlatform(NSObject *object)
{
    Locked lock(g_lock);
    if (ObjectHeader *header = recordOf(object))
        header->platformReferences = std::min(header->platformReferences + 1, header->retainCount.load());
}

void renumberConstants()
{
    // Constants keep their place before every object of the new process.
    Locked lock(g_lock);
    for (ObjectHeader *header : process().live)
        header->serial = 0;
}

std::string describe(const void *object)
{
    if (!object)
        return "nil";
    Locked lock(g_lock);
    const ObjectHeader *header = recordOf(object);
    if (!header)
        return "<dead object>";
    std::string text = std::string(header->className) + "#" + std::to_string(header->serial);
    if (header->describer)
        text += " " + header->describer(static_cast<const NSObject *>(object));
    return text;
}

const char *classNameOf(const void *object)
{
    Locked lock(g_lock);
    const ObjectHeader *header = recordOf(object);
    return header ? header->className : "nil";
}

void messageFault(const std::string &message, const void *receiver)
{
    const char *className = nullptr;
    {
        Locked lock(g_lock);
        if (const ObjectHeader *header = recordOf(receiver))
            className = header->className;
    }
    if (className)
        fault(message + " sent to an instance of " + className
              + ": unrecognized selector (NSInvalidArgumentException)");
    else
        fault(message + " sent to a deallocated object");
}

NSAutoreleasePool *innermostPool() { return t_pools.empty() ? nullptr : t_pools.back(); }

NSAutoreleasePool *openPlatformPool()
{
    auto *pool = createWithLifetime<SimAutoreleasePool>(Lifetime::Uncounted, "NSAutoreleasePool");
    t_pools.push_back(pool);
    return pool;
}

void setPoolEndObserver(void (*observer)(NSAutoreleasePool *pool)) { s_poolEndObserver = observer; }

void messageFault(const char *message, const void *receiver) { messageFault(std::string(message), receiver); }

void addToInnermostPool(NSObject *object)
{
    if (t_pools.empty())
        t_eventLoopPool.push_back(object);
    else
        t_pools.back()->objects.push_back(object);
}

void record(std::string name, std::vector<std::string> arguments)
{
    Locked lock(g_lock);
    process().journal.push_back(CocoaSimulation::Call{std::move(name), std::move(arguments)});
}

std::string messageName(const void *receiver, const char *selector)
{
    return std::string("-[") + classNameOf(receiver) + " " + selector + "]";
}

void fault(const char *what) { fault(std::string(what)); }

void fault(std::string what)
{
    Locked lock(g_lock);
    if (!process().tearingDown)
        process().faults.push_back(std::move(what));
}

bool creationRefused()
{
    std::atomic<int> &pending = process().pendingCreationFailures;
    for (int left = pending.load(); left > 0;) {
        if (pending.compare_exchange_weak(left, left - 1))
            return true;
    }
    return false;
}

std::string quoted(const std::u16string &text)
{
    std::string out = "\"";
    for (char16_t unit : text) {
        if (unit >= 0x20 && unit < 0x7f && unit != '"' && unit != '\\') {
            out += char(unit);
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", unsigned(unit));
            out += escape;
        }
    }
    return out + "\"";
}

std::string boolText(BOOL value) { return value ? "YES" : "NO"; }

namespace {

struct Reset // of this file's own, so that its list's code stays inside the library
{
    void (*run)();
};

std::vector<Reset> &resets()
{
    static auto *list = new std::vector<Reset>;
    return *list;
}

} // namespace

void registerReset(void (*reset)())
{
    Locked lock(g_lock);
    resets().push_back(Reset{reset});
}

void resetServices()
{
    // By index: a reset may reach a service for the first time.
    for (std::size_t i = 0; i < resets().size(); ++i)
        resets()[i].run();
}

} // namespace sim

using sim::Arguments;
using sim::journal;

CFTypeRef CFRetain(CFTypeRef object)
{
    journal("CFRetain", [object] { return Arguments{sim::describe(object)}; });
    if (!object) {
        sim::fault("CFRetain(NULL)");
        return nullptr;
    }
    sim::addReference(static_cast<NSObject *>(const_cast<void *>(object)));
    return object;
}

void CFRelease(CFTypeRef object)
{
    journal("CFRelease", [object] { return Arguments{sim::describe(object)}; });
    if (!object) {
        sim::fault("CFRelease(NULL)");
        return;
    }
    sim::dropReference(static_cast<NSObject *>(const_cast<void *>(object)));
}

BOOL NSApplicationLoad()
{
    journal("NSApplicationLoad");
    return YES;
}

namespace objc {

NSObject *retain(NSObject *object)
{
    if (!object)
        return nullptr;
    sim::journalMessage(object, "retain", [object] { return Arguments{sim::describe(object)}; });
    sim::addReference(object);
    return object;
}

void release(NSObject *object)
{
    if (!object)
        return;
    sim::journalMessage(object, "release", [object] { return Arguments{sim::describe(object)}; });
    sim::dropReference(object);
}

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
    sim::resetServices();

    sim::Process &p = sim::process();
    sim::Locked lock(sim::g_lock);
    p.tearingDown = true;
    sim::updateJournaling(p);
    sim::t_pools.clear();
    sim::t_eventLoopPool.clear();
    sim::destroyAllMortal(p);
    sim::recycleMortalSlots();
    p.tearingDown = false;
    p.journal.clear();
    p.faults.clear();
    p.pendingCreationFailures = 0;
    p.journalEnabled = false;
    sim::updateJournaling(p);
    p.nextSerial = 1;
    sim::renumberConstants();
}

void setJournalEnabled(bool enabled)
{
    sim::process().journalEnabled = enabled;
    sim::updateJournaling(sim::process());
}

bool isJournalEnabled() { return sim::process().journalEnabled; }

std::vector<Call> journal()
{
    sim::Locked lock(sim::g_lock);
    return sim::process().journal;
}

std::vector<std::string> journalNames()
{
    std::vector<std::string> names;
    for (const Call &call : journal())
        names.push_back(call.name);
    return names;
}

void clearJournal()
{
    sim::Locked lock(sim::g_lock);
    sim::process().journal.clear();
}

namespace {

// Whether the object holds a reference beyond the platform's own: one the
// framework or the host still has to release.
bool isCountedLive(const sim::ObjectHeader *header)
{
    return header->lifetime == sim::Lifetime::Counted && header->retainCount > header->platformReferences;
}

} // namespace

int liveObjectCount()
{
    sim::Locked lock(sim::g_lock);
    const auto &live = sim::process().live;
    return int(std::count_if(live.begin(), live.end(), isCountedLive));
}

std::vector<std::string> liveObjects()
{
    sim::Locked lock(sim::g_lock);
    std::vector<std::pair<std::uint64_t, const void *>> live;
    for (sim::ObjectHeader *header : sim::process().live) {
        if (isCountedLive(header))
            live.emplace_back(header->serial, sim::objectOf(header));
    }
    std::sort(live.begin(), live.end());
    std::vector<std::string> descriptions;
    for (const auto &entry : live)
        descriptions.push_back(sim::describe(entry.second));
    return descriptions;
}

std::vector<std::string> faults()
{
    sim::Locked lock(sim::g_lock);
    return sim::process().faults;
}

void failNextCreations(int count) { sim::process().pendingCreationFailures = count; }

void drainEventLoopPool() { sim::drain(sim::t_eventLoopPool); }

int retainCount(const NSObject *object)
{
    sim::Locked lock(sim::g_lock);
    const sim::ObjectHeader *header = sim::recordOf(object);
    return header ? header->retainCount.load() : 0;
}

} // namespace CocoaSimulation
