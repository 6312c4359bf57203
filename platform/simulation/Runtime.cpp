#include "Runtime.h"

#include "CocoaRuntime.h"
#include "CocoaSimulation.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <mutex>
#include <sstream>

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
    std::uint64_t serial;
    const char *className;
    std::string description;
    int retainCount;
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
    std::recursive_mutex mutex;
    std::map<const void *, Record> objects;
    std::uint64_t nextSerial = 1;
    std::vector<CocoaSimulation::Call> journal;
    std::vector<std::string> faults;
    int pendingCreationFailures = 0;
    bool tearingDown = false;
    bool journalEnabled = false;
};

Process &process()
{
    static Process *p = new Process; // outlives every static that may release
    return *p;
}

// Innermost last. The event loop's pool is below all of them.
thread_local std::vector<SimAutoreleasePool *> t_pools;
thread_local std::vector<NSObject *> t_eventLoopPool;

Record *recordOf(const void *object)
{
    auto &objects = process().objects;
    auto it = objects.find(object);
    return it == objects.end() ? nullptr : &it->second;
}

void drain(std::vector<NSObject *> &objects)
{
    std::vector<NSObject *> pending;
    pending.swap(objects);
    for (NSObject *object : pending)
        objc::release(object);
}

void destroy(NSObject *object)
{
    {
        std::lock_guard<std::recursive_mutex> lock(process().mutex);
        Record *record = recordOf(object);
        if (!process().tearingDown)
            journal(std::string("-[") + record->className + " dealloc]", {describe(object)});
    }
    NSObjectDeleter::destroy(object);
    std::lock_guard<std::recursive_mutex> lock(process().mutex);
    process().objects.erase(object);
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
}

} // namespace

void addReference(NSObject *object)
{
    std::lock_guard<std::recursive_mutex> lock(process().mutex);
    Record *record = recordOf(object);
    if (!record)
        fault("retain of a deallocated object");
    else if (record->lifetime == Lifetime::Counted)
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
        if (record->lifetime == Lifetime::Counted)
            last = --record->retainCount == 0;
    }
    if (last)
        destroy(object);
}

void registerObject(NSObject *object, const char *className, Lifetime lifetime)
{
    std::lock_guard<std::recursive_mutex> lock(process().mutex);
    Process &p = process();
    p.objects[object] = Record{p.nextSerial++, className, std::string(), 1, lifetime};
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
    if (!record->description.empty())
        text += " " + record->description;
    return text;
}

const char *classNameOf(const void *object)
{
    std::lock_guard<std::recursive_mutex> lock(process().mutex);
    const Record *record = object ? recordOf(object) : nullptr;
    return record ? record->className : "nil";
}

void setDescription(const NSObject *object, std::string description)
{
    std::lock_guard<std::recursive_mutex> lock(process().mutex);
    if (Record *record = recordOf(object))
        record->description = std::move(description);
}

void addToInnermostPool(NSObject *object)
{
    if (t_pools.empty())
        t_eventLoopPool.push_back(object);
    else
        t_pools.back()->objects.push_back(object);
}

void journal(std::string call, std::vector<std::string> arguments)
{
    std::lock_guard<std::recursive_mutex> lock(process().mutex);
    if (process().journalEnabled && !process().tearingDown)
        process().journal.push_back(CocoaSimulation::Call{std::move(call), std::move(arguments)});
}

void fault(std::string what)
{
    std::lock_guard<std::recursive_mutex> lock(process().mutex);
    if (!process().tearingDown)
        process().faults.push_back(std::move(what));
}

bool creationRefused()
{
    std::lock_guard<std::recursive_mutex> lock(process().mutex);
    if (process().pendingCreationFailures <= 0)
        return false;
    --process().pendingCreationFailures;
    return true;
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

using sim::journal;

CFTypeRef CFRetain(CFTypeRef object)
{
    journal("CFRetain", {sim::describe(object)});
    if (!object) {
        sim::fault("CFRetain(NULL)");
        return nullptr;
    }
    sim::addReference(static_cast<NSObject *>(const_cast<void *>(object)));
    return object;
}

void CFRelease(CFTypeRef object)
{
    journal("CFRelease", {sim::describe(object)});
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
    journal(std::string("-[") + sim::classNameOf(object) + " retain]", {sim::describe(object)});
    sim::addReference(object);
    return object;
}

void release(NSObject *object)
{
    if (!object)
        return;
    journal(std::string("-[") + sim::classNameOf(object) + " release]", {sim::describe(object)});
    sim::dropReference(object);
}

NSObject *autorelease(NSObject *object)
{
    if (!object)
        return nullptr;
    journal(std::string("-[") + sim::classNameOf(object) + " autorelease]", {sim::describe(object)});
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
    journal("-[NSAutoreleasePool init]", {sim::describe(pool)});
    sim::t_pools.push_back(static_cast<sim::SimAutoreleasePool *>(pool));
    return pool;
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
    sim::t_pools.clear();
    sim::t_eventLoopPool.clear();
    // Newest first; a destructor may make objects again, so go until none is left.
    auto newestMortal = [&p] {
        auto newest = p.objects.end();
        for (auto it = p.objects.begin(); it != p.objects.end(); ++it) {
            if (it->second.lifetime != sim::Lifetime::Constant
                && (newest == p.objects.end() || it->second.serial > newest->second.serial))
                newest = it;
        }
        return newest;
    };
    for (auto newest = newestMortal(); newest != p.objects.end(); newest = newestMortal()) {
        NSObject *object = static_cast<NSObject *>(const_cast<void *>(newest->first));
        p.objects.erase(newest);
        NSObjectDeleter::destroy(object);
    }
    p.tearingDown = false;
    p.journal.clear();
    p.faults.clear();
    p.pendingCreationFailures = 0;
    p.journalEnabled = false;
    p.nextSerial = 1;
    sim::renumberConstants();
}

void setJournalEnabled(bool enabled)
{
    std::lock_guard<std::recursive_mutex> lock(sim::process().mutex);
    sim::process().journalEnabled = enabled;
}

bool isJournalEnabled()
{
    std::lock_guard<std::recursive_mutex> lock(sim::process().mutex);
    return sim::process().journalEnabled;
}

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
    std::vector<std::string> live;
    for (const auto &entry : sim::process().objects) {
        if (entry.second.lifetime == sim::Lifetime::Counted)
            live.push_back(sim::describe(entry.first));
    }
    return live;
}

std::vector<std::string> faults()
{
    std::lock_guard<std::recursive_mutex> lock(sim::process().mutex);
    return sim::process().faults;
}

void failNextCreations(int count)
{
    std::lock_guard<std::recursive_mutex> lock(sim::process().mutex);
    sim::process().pendingCreationFailures = count;
}

void drainEventLoopPool() { sim::drain(sim::t_eventLoopPool); }

int retainCount(const NSObject *object)
{
    std::lock_guard<std::recursive_mutex> lock(sim::process().mutex);
    const sim::Record *record = object ? sim::recordOf(object) : nullptr;
    return record ? record->retainCount : 0;
}

} // namespace CocoaSimulation
