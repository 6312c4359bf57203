/*
 * Keeps the books of the simulated Objective-C runtime: one record per registered object, with its
 * retain count, serial number and lifetime. CFRetain, CFRelease and the objc functions journal a
 * message, then change the count through addReference and dropReference; the last drop destroys
 * the object. Autoreleased objects wait in the calling thread's innermost pool, or in its event
 * loop list when no pool is open. Misuse is recorded as a fault and execution goes on. Records,
 * journal and faults share one recursive mutex. CocoaSimulation::reset takes down everything but
 * the constants and starts the numbering again.
 */
#include "Runtime.h"

#include "CocoaRuntime.h"
#include "CocoaSimulation.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <unordered_map>

NSObject::~NSObject() = default;

// The one place allowed to destroy native objects.
class NSObjectDeleter
{
public:
    static void destroy(NSObject *object) { delete object; }
};

namespace sim {
namespace {

struct Record
{
    // Goes up with each registration until a reset; it orders objects by age and tells apart two
    // that had the same address in turn.
    std::uint64_t serial;
    const char *className;
    ContentDescriber describer;
    int retainCount;
    int platformReferences; // the part of retainCount that is the platform's own
    Lifetime lifetime;
};

class SimAutoreleasePool final : public NSAutoreleasePool
{
public:
    ~SimAutoreleasePool() override;
    std::vector<NSObject *> objects;
};

struct Process
{
    // Recursive because functions that hold it call others that lock it again, as dropReference
    // does with fault and liveObjects with describe.
    std::recursive_mutex mutex;
    std::unordered_map<const void *, Record> objects;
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

// Innermost last. The event loop's pool is below all of them.
thread_local std::vector<SimAutoreleasePool *> t_pools;
thread_local std::vector<NSObject *> t_eventLoopPool;
void (*s_poolEndObserver)(NSAutoreleasePool *pool) = nullptr;

Record *recordOf(const void *object)
{
    auto &objects = process().objects;
    auto it = objects.find(object);
    return it == objects.end() ? nullptr : &it->second;
}

void drain(std::vector<NSObject *> &objects)
{
    // The list is emptied before the first release, so an object autoreleased during the loop
    // cannot move the elements being walked.
    std::vector<NSObject *> pending;
    pending.swap(objects);
    for (NSObject *object : pending)
        objc::release(object);
}

void destroy(NSObject *object)
{
    journalMessage(object, "dealloc", [object] { return Arguments{describe(object)}; });
    // The record goes after the destructor, so isLive still answers true for the object while it
    // runs.
    NSObjectDeleter::destroy(object);
    std::lock_guard<std::recursive_mutex> lock(process().mutex);
    process().objects.erase(object);
}

SimAutoreleasePool::~SimAutoreleasePool()
{
    // Pools opened inside this one and not yet ended end with it.
    auto self = std::find(t_pools.begin(), t_pools.end(), this);
    // Ending A after opening A, B and C releases C, then B. A pool that ends erases itself from
    // t_pools, which invalidates the iterator, so self is looked up again. A pool that is not in
    // t_pools, because it had no init or a reset cleared the list, skips the loop.
    while (self != t_pools.end() && t_pools.back() != this) {
        objc::release(t_pools.back());
        self = std::find(t_pools.begin(), t_pools.end(), this);
    }
    drain(objects);
    if (self != t_pools.end())
        t_pools.erase(self);
    // Told last, when the pool has been drained and taken off the stack; the pointer serves only
    // to identify the pool, which is already being destroyed.
    if (s_poolEndObserver)
        s_poolEndObserver(this);
}

// Destroys every object but the constants, newest first. A destructor may
// release others or make new ones, so this goes on until none is left.
void destroyAllMortal(Process &p)
{
    for (;;) {
        std::vector<std::pair<std::uint64_t, const void *>> mortal;
        for (const auto &entry : p.objects) {
            if (entry.second.lifetime != Lifetime::Constant)
                mortal.emplace_back(entry.second.serial, entry.first);
        }
        if (mortal.empty())
            return;
        // Sorting through reverse iterators puts the highest serial first: serials 3, 7, 5 are
        // destroyed as 7, 5, 3.
        std::sort(mortal.rbegin(), mortal.rend());
        for (const auto &[serial, address] : mortal) {
            const Record *record = recordOf(address);
            if (!record || record->serial != serial)
                continue; // already gone with an object destroyed before it
            // Unlike in destroy, the record goes first, so a release of this object from its own
            // destructor or a later one finds nothing and cannot destroy it twice; the fault this
            // raises is muted by tearingDown.
            p.objects.erase(address);
            NSObjectDeleter::destroy(static_cast<NSObject *>(const_cast<void *>(address)));
        }
    }
}

} // namespace

void addReference(NSObject *object)
{
    std::lock_guard<std::recursive_mutex> lock(process().mutex);
    Record *record = recordOf(object);
    if (!record)
        fault("retain of a deallocated object");
    else if (record->lifetime != Lifetime::Constant)
        ++record->retainCount;
}

void dropReference(NSObject *object)
{
    bool last = false;
    {
        std::lock_guard<std::recursive_mutex> lock(process().mutex);
        Record *record = recordOf(object);
        if (!record) {
            fault("release of a deallocated object");
            return;
        }
        if (record->lifetime == Lifetime::Constant)
            return;
        // With a count of 2, one of them the platform's, the first release leaves 1 and a second
        // is a fault that changes nothing. With no platform reference, a count of 1 drops to 0 and
        // the object goes.
        if (record->retainCount <= record->platformReferences) {
            fault(std::string("release of ") + record->className + "#" + std::to_string(record->serial)
                  + " below the platform's own reference");
            return;
        }
        last = --record->retainCount == 0;
    }
    if (last)
        destroy(object);
}

void keepForPlatform(NSObject *object)
{
    std::lock_guard<std::recursive_mutex> lock(process().mutex);
    // Capped at the count, because this marks an existing reference and adds none. At count 2, a
    // third call still leaves 2.
    if (Record *record = recordOf(object))
        record->platformReferences = std::min(record->platformReferences + 1, record->retainCount);
}

void registerObject(NSObject *object, const char *className, Lifetime lifetime, ContentDescriber describer)
{
    std::lock_guard<std::recursive_mutex> lock(process().mutex);
    Process &p = process();
    p.objects[object] = Record{p.nextSerial++, className, describer, 1, 0, lifetime};
}

void renumberConstants()
{
    // Constants keep their place before every object of the new process.
    std::lock_guard<std::recursive_mutex> lock(process().mutex);
    for (auto &entry : process().objects)
        entry.second.serial = 0;
}

bool isLive(const void *object)
{
    std::lock_guard<std::recursive_mutex> lock(process().mutex);
    return recordOf(object) != nullptr;
}

std::string describe(const void *object)
{
    if (!object)
        return "nil";
    std::lock_guard<std::recursive_mutex> lock(process().mutex);
    const Record *record = recordOf(object);
    if (!record)
        return "<dead object>";
    std::string text = std::string(record->className) + "#" + std::to_string(record->serial);
    if (record->describer)
        text += " " + record->describer(static_cast<const NSObject *>(object));
    return text;
}

const char *classNameOf(const void *object)
{
    std::lock_guard<std::recursive_mutex> lock(process().mutex);
    const Record *record = object ? recordOf(object) : nullptr;
    return record ? record->className : "nil";
}

void messageFault(const std::string &message, const void *receiver)
{
    const Record *record;
    {
        std::lock_guard<std::recursive_mutex> lock(process().mutex);
        record = recordOf(receiver);
    }
    if (record)
        fault(message + " sent to an instance of " + record->className
              + ": unrecognized selector (NSInvalidArgumentException)");
    else
        fault(message + " sent to a deallocated object");
}

NSAutoreleasePool *innermostPool() { return t_pools.empty() ? nullptr : t_pools.back(); }

NSAutoreleasePool *openPlatformPool()
{
    auto *pool = new SimAutoreleasePool;
    // Uncounted keeps the platform's pool out of liveObjects, so an open one does not look like a
    // host's leak.
    registerObject(pool, "NSAutoreleasePool", Lifetime::Uncounted);
    t_pools.push_back(pool);
    return pool;
}

void setPoolEndObserver(void (*observer)(NSAutoreleasePool *pool)) { s_poolEndObserver = observer; }

void addToInnermostPool(NSObject *object)
{
    // No count changes here: each entry stands for one release due later, so an object added twice
    // is released twice.
    if (t_pools.empty())
        t_eventLoopPool.push_back(object);
    else
        t_pools.back()->objects.push_back(object);
}

bool journaling()
{
    const Process &p = process();
    // Off during teardown, so the messages of objects destroyed by reset are not recorded.
    return p.journalEnabled.load(std::memory_order_relaxed) && !p.tearingDown.load(std::memory_order_relaxed);
}

void record(std::string name, std::vector<std::string> arguments)
{
    std::lock_guard<std::recursive_mutex> lock(process().mutex);
    process().journal.push_back(CocoaSimulation::Call{std::move(name), std::move(arguments)});
}

std::string messageName(const void *receiver, const char *selector)
{
    return std::string("-[") + classNameOf(receiver) + " " + selector + "]";
}

void fault(std::string what)
{
    std::lock_guard<std::recursive_mutex> lock(process().mutex);
    // Teardown ignores ownership, so releases of objects already gone are expected then and not
    // reported.
    if (!process().tearingDown)
        process().faults.push_back(std::move(what));
}

bool creationRefused()
{
    std::atomic<int> &pending = process().pendingCreationFailures;
    // A failed exchange reloads left, so the loop retries with the current number. After
    // failNextCreations(2), two calls return true and the third false, even when threads compete.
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
        // A dead object is reported and handed back but not pooled, as the pool would release it
        // again.
        sim::messageFault("-autorelease", object);
        return object;
    }
    sim::addToInnermostPool(object);
    return object;
}

NSAutoreleasePool *NSAutoreleasePool_alloc()
{
    journal("+[NSAutoreleasePool alloc]");
    // Not yet on the stack: until init, autoreleased objects still go to the pool that was
    // innermost before.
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
    sim::resetText();
    sim::resetSystem();
    sim::resetDialogs();
    sim::resetDocuments();
    sim::resetWindows();
    sim::resetApplication();
    sim::resetDates();

    sim::Process &p = sim::process();
    std::unique_lock<std::recursive_mutex> lock(p.mutex);
    p.tearingDown = true;
    // Forgotten, not released: the pools are objects with records, and destroyAllMortal ends them.
    // With t_pools empty, their destructors neither end other pools nor have a place to erase.
    sim::t_pools.clear();
    sim::t_eventLoopPool.clear();
    sim::destroyAllMortal(p);
    p.tearingDown = false;
    p.journal.clear();
    p.faults.clear();
    p.pendingCreationFailures = 0;
    p.journalEnabled = false;
    p.nextSerial = 1;
    sim::renumberConstants();
}

void setJournalEnabled(bool enabled) { sim::process().journalEnabled = enabled; }

bool isJournalEnabled() { return sim::process().journalEnabled; }

std::vector<Call> journal()
{
    std::lock_guard<std::recursive_mutex> lock(sim::process().mutex);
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
    std::lock_guard<std::recursive_mutex> lock(sim::process().mutex);
    sim::process().journal.clear();
}

int liveObjectCount() { return int(liveObjects().size()); }

std::vector<std::string> liveObjects()
{
    std::lock_guard<std::recursive_mutex> lock(sim::process().mutex);
    std::vector<std::pair<std::uint64_t, const void *>> live;
    for (const auto &entry : sim::process().objects) {
        const sim::Record &record = entry.second;
        // Lists only what the host still owns: an object with count 1 that the platform keeps is
        // left out, one with count 2 is listed.
        if (record.lifetime == sim::Lifetime::Counted && record.retainCount > record.platformReferences)
            live.emplace_back(record.serial, entry.first);
    }
    std::sort(live.begin(), live.end());
    std::vector<std::string> descriptions;
    for (const auto &entry : live)
        descriptions.push_back(sim::describe(entry.second));
    return descriptions;
}

std::vector<std::string> faults()
{
    std::lock_guard<std::recursive_mutex> lock(sim::process().mutex);
    return sim::process().faults;
}

void failNextCreations(int count) { sim::process().pendingCreationFailures = count; }

// Releases what this thread autoreleased with no pool open; what is added meanwhile waits for the
// next call.
void drainEventLoopPool() { sim::drain(sim::t_eventLoopPool); }

int retainCount(const NSObject *object)
{
    std::lock_guard<std::recursive_mutex> lock(sim::process().mutex);
    const sim::Record *record = object ? sim::recordOf(object) : nullptr;
    // Includes the platform's references; a constant stays at 1, and null or a dead object gives
    // 0.
    return record ? record->retainCount : 0;
}

} // namespace CocoaSimulation
