// The simulated platform's object runtime: object registry with reference
// counts, per-thread autorelease pools, the call journal and recorded faults.
#ifndef SIMULATION_RUNTIME_H
#define SIMULATION_RUNTIME_H

#include "CocoaTypes.h"

#include <string>
#include <utility>
#include <vector>

namespace sim {

enum class Lifetime {
    Counted, // an ordinary object: retain count, live until its last release
    Immortal, // a singleton or an object of the platform's own state; gone at reset
    Constant // a compile-time constant string; survives reset
};

// Registers a new object with a retain count of 1. Immortal and constant
// objects ignore retain and release and are not counted as live.
void registerObject(NSObject *object, const char *className, Lifetime lifetime = Lifetime::Counted);

template<typename T, typename... Args>
T *create(const char *className, Args &&...args)
{
    T *object = new T(std::forward<Args>(args)...);
    registerObject(object, className, Lifetime::Counted);
    return object;
}

template<typename T, typename... Args>
T *createImmortal(const char *className, Args &&...args)
{
    T *object = new T(std::forward<Args>(args)...);
    registerObject(object, className, Lifetime::Immortal);
    return object;
}

void renumberConstants();
bool isLive(const void *object);
std::string describe(const void *object);
// The object's class name, or "nil".
const char *classNameOf(const void *object);
void setDescription(const NSObject *object, std::string description);
// Reference counting without a journal entry, for the journaled entry points.
void addReference(NSObject *object);
void dropReference(NSObject *object);

// Puts an object into the current thread's innermost pool, as autorelease does.
void addToInnermostPool(NSObject *object);

// Journal and faults.
void journal(std::string call, std::vector<std::string> arguments = {});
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
