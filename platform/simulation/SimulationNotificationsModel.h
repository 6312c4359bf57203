// The simulated notification centers and the callbacks they make, the
// subscriptions they hold, which the kit's controls read too, and key-value
// observing.
#ifndef SIMULATION_NOTIFICATIONS_MODEL_H
#define SIMULATION_NOTIFICATIONS_MODEL_H

#include "CocoaWindows.h"
#include "SimulationRuntimeModel.h"

#include <string>
#include <vector>

namespace sim {

// Implemented by the native classes whose methods the platform calls back
// by selector: runs the method for `selector` with its one argument, or
// answers false when the class has no such method.
class MessageReceiver
{
public:
    virtual bool receive(SEL selector, NSObject *argument) = 0;

protected:
    ~MessageReceiver() = default;
};

// Posts a notification named `name` from `object` to every matching
// subscription of the center (the default one unless named), at once and in
// the order of subscription.
void postNotification(NSString *name, NSObject *object);
void postNotification(NSNotificationCenter *center, NSString *name, NSObject *object);

// The workspace's own center, apart from the default one; made on first use.
NSNotificationCenter *workspaceNotificationCenter();

// Implemented by the native classes that observe keys of other objects:
// runs -observeValueForKeyPath:ofObject:change:context: (the change is not
// modelled and comes as null).
class KeyValueObserver
{
public:
    virtual void observeValue(NSString *keyPath, NSObject *object, void *context) = 0;

protected:
    ~KeyValueObserver() = default;
};

// Tells every observer of the object's key, at once and in the order they
// began, as -didChangeValueForKey: does.
void didChangeValueForKey(NSObject *object, const std::u16string &key);

} // namespace sim

namespace sim::notifications {

struct Entry
{
    NSNotificationCenter *center;
    NSObject *observer;
    SEL selector;
    NSString *name;
    NSObject *object;

    bool operator==(const Entry &other) const
    {
        return center == other.center && observer == other.observer && selector == other.selector && name == other.name
            && object == other.object;
    }
};

// One observer of one key of an object; the object keeps no reference to it.
struct KeyValueEntry
{
    NSObject *object;
    NSObject *observer;
    std::u16string keyPath;
    void *context;
};

struct NotificationState
{
    NSNotificationCenter *center = nullptr; // the default one
    NSNotificationCenter *workspaceCenter = nullptr;
    std::vector<Entry> entries;
    std::vector<KeyValueEntry> keyValueEntries;
};

inline NotificationState &notificationState() { return sim::serviceState<NotificationState>(); }

} // namespace sim::notifications

#endif // SIMULATION_NOTIFICATIONS_MODEL_H
