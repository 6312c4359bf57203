// The simulated notification center and the callbacks it makes, and the
// subscriptions it holds, which the kit's controls read too.
#ifndef SIMULATION_NOTIFICATIONS_MODEL_H
#define SIMULATION_NOTIFICATIONS_MODEL_H

#include "CocoaWindows.h"
#include "SimulationRuntimeModel.h"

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
// subscription, at once and in the order of subscription.
void postNotification(NSString *name, NSObject *object);


} // namespace sim

namespace sim::notifications {

struct Entry
{
    NSObject *observer;
    SEL selector;
    NSString *name;
    NSObject *object;

    bool operator==(const Entry &other) const
    {
        return observer == other.observer && selector == other.selector && name == other.name && object == other.object;
    }
};

struct NotificationState
{
    NSNotificationCenter *center = nullptr;
    std::vector<Entry> entries;
};

inline NotificationState &notificationState() { return sim::serviceState<NotificationState>(); }

} // namespace sim::notifications

#endif // SIMULATION_NOTIFICATIONS_MODEL_H
