// Simulated selectors and the default notification center. A post delivers
// at once to every subscription; the center holds no reference to its
// observers, so one that is deallocated while still subscribed is a fault at
// the next delivery, as it would be a crash on the platform.
#include "SimulationNotificationsModel.h"

#include "SimulationValuesModel.h"

#include <algorithm>
#include <map>
#include <memory>

using sim::journal;

// Registers selectors by name, keeps the default center's subscriptions in a plain list, and
// delivers posts from it synchronously. A post wraps its name and object in a temporary
// notification, walks a copy of the list, and for each entry that matches and is still listed
// calls the observer through MessageReceiver. Adding and removing observers edit the shared list
// directly, which is why a post must not iterate over it.
struct objc_selector
{
    std::string name;
};

namespace sim::notifications {

class NotificationCenter final : public NSNotificationCenter
{
};

// Holds a reference to its name and object while it is delivered.
class Notification final : public NSNotification
{
public:
    // The name must not be null, since it is retained unconditionally; the object may be.
    Notification(NSString *name, NSObject *object) : name(name), object(object)
    {
        sim::addReference(name);
        if (object)
            sim::addReference(object);
    }
    ~Notification() override
    {
        if (object)
            sim::dropReference(object);
        sim::dropReference(name);
    }

    NSString *const name;
    NSObject *const object;
};




// Compares the text, so two distinct string objects with equal contents match. When either side
// yields no string the answer is false, even if both do.
bool sameName(NSString *a, NSString *b)
{
    const sim::String *left = sim::stringOf(a);
    const sim::String *right = sim::stringOf(b);
    return left && right && left->units == right->units;
}

// A null field in the entry is a wildcard. An entry with no name and object A takes every
// notification posted from A and none from B; the object is compared by identity, unlike the name.
bool matches(const Entry &entry, NSString *name, NSObject *object)
{
    return (!entry.name || sameName(entry.name, name)) && (!entry.object || entry.object == object);
}

// Looks for an equal entry, not the same one: an observer that unsubscribes and subscribes again
// identically during a post still counts as subscribed.
bool stillSubscribed(const Entry &entry)
{
    const std::vector<Entry> &entries = notificationState().entries;
    return std::find(entries.begin(), entries.end(), entry) != entries.end();
}

void deliver(const Entry &entry, Notification *notification)
{
    const std::string message = std::string("notification ") + sel_getName(entry.selector);
    // The observer may be a stale pointer, so it is checked before the virtual call. A receiver
    // that answers false has no method for the selector, and that is recorded as a fault.
    auto *receiver = sim::receiverAs<sim::MessageReceiver>(message, entry.observer);
    if (receiver && !receiver->receive(entry.selector, notification))
        sim::messageFault(message, entry.observer);
}

} // namespace sim::notifications

using namespace sim::notifications;

SEL sel_registerName(const char *name)
{
    // Selectors are the runtime's, not the process state's: they survive reset.
    static auto *selectors = new std::map<std::string, std::unique_ptr<objc_selector>>;
    // A new name inserts an empty slot, filled below. One name always gives one pointer, which
    // lets entries compare selectors by address.
    std::unique_ptr<objc_selector> &selector = (*selectors)[name];
    if (!selector)
        selector.reset(new objc_selector{name});
    return selector.get();
}

const char *sel_getName(SEL selector) { return selector ? selector->name.c_str() : "<null selector>"; }

void sim::postNotification(NSString *name, NSObject *object)
{
    auto *notification = create<Notification>("NSNotification", name, object);
    // Observers may end subscriptions, their own or others', while it is delivered.
    const std::vector<Entry> snapshot = notificationState().entries;
    for (const Entry &entry : snapshot) {
        if (matches(entry, name, object) && stillSubscribed(entry))
            deliver(entry, notification);
    }
    // Gives up the creation reference. An observer that retained the notification keeps it, and
    // with it the name and object, alive.
    dropReference(notification);
}

namespace objc {

NSNotificationCenter *NSNotificationCenter_defaultCenter()
{
    journal("+[NSNotificationCenter defaultCenter]");
    if (!notificationState().center)
        notificationState().center = sim::createPlatformOwned<NotificationCenter>("NSNotificationCenter");
    return notificationState().center;
}

void addObserver_selector_name_object(NSNotificationCenter *center, NSObject *observer, SEL selector, NSString *name,
                                      NSObject *object)
{
    if (!center)
        return;
    journal("-[NSNotificationCenter addObserver:selector:name:object:]", [=] {
        return sim::Arguments{sim::describe(center), sim::describe(observer), selector ? sel_getName(selector) : "NULL",
                              sim::describe(name), sim::describe(object)};
    });
    // Checked after journalling, so a call on a bad receiver still shows in the journal, while one
    // on a null center leaves no trace.
    if (!sim::receiverAs<NotificationCenter>("-[NSNotificationCenter addObserver:selector:name:object:]", center))
        return;
    if (!observer || !selector) {
        sim::fault("-[NSNotificationCenter addObserver:selector:name:object:] without an observer or a selector");
        return;
    }
    // Duplicates are kept: subscribing twice with the same arguments means two deliveries per
    // post.
    notificationState().entries.push_back(Entry{observer, selector, name, object});
}

void removeObserver(NSNotificationCenter *center, NSObject *observer)
{
    if (!center)
        return;
    journal("-[NSNotificationCenter removeObserver:]", [=] {
        return sim::Arguments{sim::describe(center), sim::describe(observer)};
    });
    if (!sim::receiverAs<NotificationCenter>("-[NSNotificationCenter removeObserver:]", center))
        return;
    std::vector<Entry> &entries = notificationState().entries;
    // Ends all the observer's subscriptions, whatever their selector, name or object; an observer
    // without any is no error.
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [observer](const Entry &entry) { return entry.observer == observer; }),
                  entries.end());
}

} // namespace objc
