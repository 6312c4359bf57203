// The simulated platform's object runtime: object registry with reference
// counts, per-thread autorelease pools, the call journal and recorded faults.
#ifndef SIMULATION_RUNTIME_H
#define SIMULATION_RUNTIME_H

#include "CocoaTypes.h"

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace sim {

enum class Lifetime {
    Counted, // retain count, live until its last release
    Constant, // a compile-time constant string: ignores retain and release, survives reset
    Uncounted // retain count like Counted, but the platform's own: never counted as live
};

// What a journal entry shows of an object after "Class#serial": nothing for
// most objects, the text of a string or the path of a URL. Run only while the
// journal is on.
typedef std::string (*ContentDescriber)(const NSObject *object);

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

// Registers a new object with a retain count of 1.
void registerObject(NSObject *object, const char *className, Lifetime lifetime = Lifetime::Counted,
                    ContentDescriber describer = nullptr);

template<typename T, typename... Args>
T *create(const char *className, Args &&...args)
{
    T *object = new T(std::forward<Args>(args)...);
    registerObject(object, className, Lifetime::Counted, contentDescriber<T>());
    return object;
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

void renumberConstants();
bool isLive(const void *object);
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
void messageFault(const std::string &message, const void *receiver);
template<typename T, typename Message>
T *receiverAs(const Message &message, const void *receiver)
{
    if (!receiver)
        return nullptr;
    T *object = isLive(receiver) ? dynamic_cast<T *>(static_cast<NSObject *>(const_cast<void *>(receiver))) : nullptr;
    if (!object)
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
// Told of every pool as it ends, on the pool's thread.
void setPoolEndObserver(void (*observer)(NSAutoreleasePool *pool));

// Journal. Nothing is built while it is off: the arguments come from a
// callable that answers a std::vector<std::string>, run only while it is on.
bool journaling();
void record(std::string name, std::vector<std::string> arguments);

inline void journal(const char *name)
{
    if (journaling())
        record(name, {});
}

template<typename Arguments>
void journal(const char *name, Arguments &&arguments)
{
    if (journaling())
        record(name, arguments());
}

// "-[Class selector]" with the receiver's own class.
std::string messageName(const void *receiver, const char *selector);

template<typename Arguments>
void journalMessage(const void *receiver, const char *selector, Arguments &&arguments)
{
    if (journaling())
        record(messageName(receiver, selector), arguments());
}

typedef std::vector<std::string> Arguments;

void fault(std::string what);

// Consumes one pending creation failure, if any.
bool creationRefused();

std::string quoted(const std::u16string &text);
std::string boolText(BOOL value);

// Group state resets, run by CocoaSimulation::reset() before every remaining
// object is destroyed.
void resetText();
void resetSystem();
void resetDialogs();
void resetDocuments();
void resetWindows();
void resetApplication();
void resetDates();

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

#endif // SIMULATION_RUNTIME_H
