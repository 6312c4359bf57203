// The simulated platform's object runtime, as its services and the kit's
// controls reach it: objects with their records and reference counts
// (SimulationObjects.cpp), per-thread autorelease pools (SimulationPools.cpp),
// the call journal and recorded faults (SimulationJournal.cpp), and the
// services' resets (SimulationResets.cpp).
#ifndef SIMULATION_RUNTIME_MODEL_H
#define SIMULATION_RUNTIME_MODEL_H

#include "CocoaTypes.h"
#include "SimulationObjectMemoryModel.h"

#include <atomic>
#include <cstddef>
#include <new>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace CocoaSimulation {
struct Call;
}

namespace sim {

// Objects whose class has `std::string content() const` show it.
template<typename T, typename = void>
struct HasContent : std::false_type
{
};
template<typename T>
struct HasContent<T, std::void_t<decltype(std::declval<const T &>().content())>> : std::true_type
{
};

template<typename T>
ContentDescriber contentDescriber()
{
    if constexpr (HasContent<T>::value)
        return [](const NSObject *object) { return static_cast<const T *>(object)->content(); };
    else
        return nullptr;
}

// One address per class: what an object's record holds as its exact class.
template<typename T>
struct TypeTag
{
    static constexpr char tag = 0;
};

template<typename T>
constexpr const void *typeTagOf()
{
    return &TypeTag<std::remove_cv_t<T>>::tag;
}

// A class may keep part of its content right after itself, in the object's
// own slot, by answering how many bytes it needs for the arguments it is
// made with: `static std::size_t trailingBytes(const Args &...)`.
template<typename T, typename... Args>
auto trailingBytesOf(int, const Args &...args) -> decltype(T::trailingBytes(args...))
{
    return T::trailingBytes(args...);
}
template<typename T, typename... Args>
std::size_t trailingBytesOf(long, const Args &...)
{
    return 0;
}

// Memory for a new object, and its record once the object is built there:
// a retain count of 1 and the next serial. A failed construction gives the
// memory back.
void *newObjectMemory(std::size_t bytes, Lifetime lifetime);
void abandonObjectMemory(void *memory);
void registerObject(NSObject *object, const void *type, const char *className, Lifetime lifetime,
                    ContentDescriber describer);

template<typename T, typename... Args>
T *createWithLifetime(Lifetime lifetime, const char *className, Args &&...args)
{
    static_assert(alignof(T) <= kObjectAlignment, "object slots are 16-byte aligned");
    void *memory = newObjectMemory(sizeof(T) + trailingBytesOf<T>(0, args...), lifetime);
    T *object;
    try {
        object = new (memory) T(std::forward<Args>(args)...);
    } catch (...) {
        abandonObjectMemory(memory);
        throw;
    }
    registerObject(object, typeTagOf<T>(), className, lifetime, contentDescriber<T>());
    return object;
}

// A new object with a retain count of 1.
template<typename T, typename... Args>
T *create(const char *className, Args &&...args)
{
    return createWithLifetime<T>(Lifetime::Counted, className, std::forward<Args>(args)...);
}

// The platform takes one reference of the caller's as its own: the object is
// no longer counted as live, and a release that would take it below that
// reference is a fault. It lives until reset.
void keepForPlatform(NSObject *object);

// A new object whose one reference is the platform's (a singleton, or a part
// of the platform's own state).
template<typename T, typename... Args>
T *createPlatformOwned(const char *className, Args &&...args)
{
    T *object = create<T>(className, std::forward<Args>(args)...);
    keepForPlatform(object);
    return object;
}

// The live object at `object` as one of class T, or null when it is dead, not
// an object, or of another class. Final classes are told by their record
// alone; for the others the object's own type decides.
template<typename T>
T *objectAs(const void *object)
{
    const ObjectHeader *header = headerOf(object);
    if (!header)
        return nullptr;
    const void *type = header->type.load(std::memory_order_relaxed);
    NSObject *base = static_cast<NSObject *>(const_cast<void *>(object));
    if constexpr (std::is_final_v<std::remove_cv_t<T>>)
        return type == typeTagOf<T>() ? static_cast<T *>(base) : nullptr;
    else
        return type ? dynamic_cast<T *>(base) : nullptr;
}

inline bool isLive(const void *object)
{
    const ObjectHeader *header = headerOf(object);
    return header && header->type.load(std::memory_order_relaxed);
}

std::string describe(const void *object);
// The object's class name, or "nil".
const char *classNameOf(const void *object);
// Reference counting without a journal entry, for the journaled entry points.
void addReference(NSObject *object);
void dropReference(NSObject *object);

// The one check of every message and of every function that takes an
// object: the receiver as an object of class T, or null with a fault when it
// is dead or of another class, where the platform would crash or raise.
// A null receiver gives null and no fault (messages to nil do nothing).
// `message` is a const char * or a std::string, made into text only for a fault.
[[gnu::cold]] void messageFault(const std::string &message, const void *receiver);
[[gnu::cold]] void messageFault(const char *message, const void *receiver);
template<typename T, typename Message>
T *receiverAs(const Message &message, const void *receiver)
{
    if (!receiver)
        return nullptr;
    T *object = objectAs<T>(receiver);
    if (__builtin_expect(!object, 0))
        messageFault(message, receiver);
    return object;
}

// Puts an object into the current thread's innermost pool, as autorelease does.
void addToInnermostPool(NSObject *object);
// The current thread's innermost pool, or null.
NSAutoreleasePool *innermostPool();
// Opens a pool of the platform's own, as its event loop does, not counted as
// live; it ends as any pool does, with release or with a pool below it.
NSAutoreleasePool *openPlatformPool();
// Told of each pool openPlatformPool() made as it ends, whoever ends it.
void setPoolEndObserver(void (*observer)(NSAutoreleasePool *pool));
void drainEventLoopPool();
// How many objects the current thread autoreleased with no pool open.
std::size_t objectsOutsidePools();
// Without it, an autorelease outside every pool is a fault.
void setEventLoopPoolPresent(bool present);
// The current thread's pools are dropped without draining, for a fresh
// process whose objects all go anyway.
void forgetPools();

// For a fresh process: every object but the constants destroyed, and the
// next serial 1 with the constants before it.
void destroyAllObjects();
void restartSerials();
// Objects someone besides the platform holds, and their descriptions
// oldest first.
int countedLiveObjectCount();
std::vector<std::string> countedLiveObjectDescriptions();
// The object's references, the platform's own included; 0 when dead.
int referencesOf(const NSObject *object);
// Whether the calling thread is the process's main thread.
bool isMainThread();

// Journal. Nothing is built while it is off: the arguments come from a
// callable that answers a std::vector<std::string>, run only while it is on.
// What is built for an entry stays out of line, away from the calls' own work.
extern std::atomic<bool> g_journaling; // on, and not tearing down
inline bool journaling() { return g_journaling.load(std::memory_order_relaxed); }
[[gnu::cold]] void record(std::string name, std::vector<std::string> arguments);

template<typename Arguments>
[[gnu::cold, gnu::noinline]] void recordWith(const char *name, Arguments &arguments)
{
    record(name, arguments());
}

inline void journal(const char *name)
{
    if (__builtin_expect(journaling(), 0))
        record(name, {});
}

template<typename Arguments>
void journal(const char *name, Arguments &&arguments)
{
    if (__builtin_expect(journaling(), 0))
        recordWith(name, arguments);
}

// "-[Class selector]" with the receiver's own class.
std::string messageName(const void *receiver, const char *selector);

template<typename Arguments>
[[gnu::cold, gnu::noinline]] void recordMessageWith(const void *receiver, const char *selector, Arguments &arguments)
{
    record(messageName(receiver, selector), arguments());
}

template<typename Arguments>
void journalMessage(const void *receiver, const char *selector, Arguments &&arguments)
{
    if (__builtin_expect(journaling(), 0))
        recordMessageWith(receiver, selector, arguments);
}

typedef std::vector<std::string> Arguments;

[[gnu::cold]] void fault(std::string what);
[[gnu::cold]] void fault(const char *what);

// Whether this creation fails as a test asked; every creation counts.
bool creationRefused();
// The init of `self` unless creationRefused(); a refused one gives its object
// back, as a failing init does before it answers nil.
bool initSucceeds(NSObject *self);
void failNextCreations(int count);
void failNthCreation(int position);

// While a fresh process is made nothing is journaled and no fault counts;
// after it the journal, the faults and pending failures are empty and the
// journal is off.
void beginTeardown();
void endTeardown();
void setJournalEnabled(bool enabled);
bool isJournalEnabled();
std::vector<CocoaSimulation::Call> journalEntries();
void clearJournal();
std::vector<std::string> faultList();

std::string quoted(const std::u16string &text);
std::string boolText(BOOL value);

// A service's state is made the first time it is reached, and its reset
// joins those CocoaSimulation::reset() runs then, before every remaining
// object is destroyed: nothing runs at load time, and a service never
// reached has nothing to put back.
void registerReset(void (*reset)());
void resetServices();

// The state of type State, put back to State() at each reset.
template<typename State>
State &serviceState()
{
    static State *state = [] {
        registerReset([] { serviceState<State>() = State(); });
        return new State; // outlives every static that may release
    }();
    return *state;
}

template<typename T>
T *autoreleased(T *object)
{
    addToInnermostPool(object);
    return object;
}

template<typename T, typename... Args>
T *createAutoreleased(const char *className, Args &&...args)
{
    return autoreleased(create<T>(className, std::forward<Args>(args)...));
}

} // namespace sim

#endif // SIMULATION_RUNTIME_MODEL_H
