// The simulated notification center and the callbacks it makes.
#ifndef SIMULATION_NOTIFICATIONS_MODEL_H
#define SIMULATION_NOTIFICATIONS_MODEL_H

#include "CocoaWindows.h"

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

#endif // SIMULATION_NOTIFICATIONS_MODEL_H
