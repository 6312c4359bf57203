// The simulated platform's objects: their records and reference counts, the
// one check of every message, and the runtime's own operations on them.
// What counts as live for a test is answered here, from the records.
#include "SimulationLockModel.h"
#include "SimulationRuntimeModel.h"

#include "CocoaRuntime.h"

#include <algorithm>
#include <cstdint>

#if defined(__APPLE__)
#    include <pthread.h>
#else
#    include <sys/syscall.h>
#    include <unistd.h>
#endif

NSObject::~NSObject() = default;

// The one place allowed to destroy native objects.
class NSObjectDeleter
{
public:
    static void destroy(NSObject *object) { object->~NSObject(); }
};

namespace sim {

namespace {

struct ObjectsState
{
    std::vector<ObjectHeader *> live; // every object not yet destroyed, constants too
    std::uint64_t nextSerial = 1;
};

ObjectsState &objects()
{
    static ObjectsState *state = new ObjectsState; // outlives every static that may release
    return *state;
}

// The record of a live object, or null.
ObjectHeader *recordOf(const void *object)
{
    ObjectHeader *header = headerOf(object);
    return header && header->type.load(std::memory_order_relaxed) ? header : nullptr;
}

void unlist(ObjectsState &state, ObjectHeader *header)
{
    ObjectHeader *last = state.live.back();
    state.live[header->liveIndex] = last;
    last->liveIndex = header->liveIndex;
    state.live.pop_back();
}

// Takes a dead object off the list and gives back its slot. The caller holds
// the lock.
void retire(ObjectsState &state, ObjectHeader *header)
{
    unlist(state, header);
    freeObjectSlot(header);
}

// At the last release. The object is live while its destructor runs, as the
// platform's is in dealloc.
[[gnu::cold, gnu::noinline]] void destroy(NSObject *object)
{
    journalMessage(object, "dealloc", [object] { return Arguments{describe(object)}; });
    NSObjectDeleter::destroy(object);
    ObjectsState &state = objects();
    Locked lock(g_lock);
    if (ObjectHeader *header = recordOf(object))
        retire(state, header);
}

// Destroys every object but the constants, newest first. A destructor may
// release others or make new ones, so this goes on until none is left.
void destroyAllMortal(ObjectsState &state)
{
    for (;;) {
        std::vector<std::pair<std::uint64_t, ObjectHeader *>> mortal;
        for (ObjectHeader *header : state.live) {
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
            retire(state, header);
        }
    }
}

void renumberConstants(ObjectsState &state)
{
    // Constants keep their place before every object of the new process.
    for (ObjectHeader *header : state.live)
        header->serial = 0;
}

// Whether the object holds a reference beyond the platform's own: one the
// framework or the host still has to release.
bool isCountedLive(const ObjectHeader *header)
{
    return header->lifetime == Lifetime::Counted && header->retainCount > header->platformReferences;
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
    ObjectsState &state = objects();
    Locked lock(g_lock);
    ObjectHeader *header = headerOf(object);
    header->className = className;
    header->describer = describer;
    header->serial = state.nextSerial++;
    header->retainCount = 1;
    header->platformReferences = 0;
    header->lifetime = lifetime;
    header->liveIndex = std::uint32_t(state.live.size());
    state.live.push_back(header);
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

bool initSucceeds(NSObject *self)
{
    if (!creationRefused())
        return true;
    dropReference(self);
    return false;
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

void destroyAllObjects()
{
    ObjectsState &state = objects();
    Locked lock(g_lock);
    destroyAllMortal(state);
    recycleMortalSlots();
}

void restartSerials()
{
    ObjectsState &state = objects();
    Locked lock(g_lock);
    state.nextSerial = 1;
    renumberConstants(state);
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

void messageFault(const char *message, const void *receiver) { messageFault(std::string(message), receiver); }

int countedLiveObjectCount()
{
    Locked lock(g_lock);
    const auto &live = objects().live;
    return int(std::count_if(live.begin(), live.end(), isCountedLive));
}

std::vector<std::string> countedLiveObjectDescriptions()
{
    Locked lock(g_lock);
    std::vector<std::pair<std::uint64_t, const void *>> live;
    for (ObjectHeader *header : objects().live) {
        if (isCountedLive(header))
            live.emplace_back(header->serial, objectOf(header));
    }
    std::sort(live.begin(), live.end());
    std::vector<std::string> descriptions;
    for (const auto &entry : live)
        descriptions.push_back(describe(entry.second));
    return descriptions;
}

int referencesOf(const NSObject *object)
{
    Locked lock(g_lock);
    const ObjectHeader *header = recordOf(object);
    return header ? header->retainCount.load() : 0;
}

// The process's first thread, as the platform's is: the one main() runs on.
bool isMainThread()
{
#if defined(__APPLE__)
    return pthread_main_np() != 0;
#else
    return syscall(SYS_gettid) == getpid();
#endif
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
    // AppKit is initialised on the main thread only.
    if (!sim::isMainThread())
        sim::fault("NSApplicationLoad off the main thread");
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

BOOL NSThread_isMainThread()
{
    journal("+[NSThread isMainThread]");
    return sim::isMainThread() ? YES : NO;
}

} // namespace objc
