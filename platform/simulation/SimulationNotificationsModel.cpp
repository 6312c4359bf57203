// Simulated selectors, the default notification center and the workspace's,
// and key-value observing. A post or a change delivers at once to every
// subscription; neither a center nor an observed object holds a reference to
// its observers, so one that is deallocated while still subscribed is a fault
// at the next delivery, as it would be a crash on the platform.
#include "SimulationNotificationsModel.h"

#include "CocoaAppearanceServices.h"
#include "SimulationValuesModel.h"

#include <algorithm>
#include <map>
#include <memory>

using sim::journal;

// What a SEL points to. sel_registerName makes one per name, so two selectors of the same name are
// the same pointer.
struct objc_selector
{
    std::string name;
};

namespace sim::notifications {

// Holds no subscriptions itself: those of the default and the workspace center share one list in
// the state, where each entry names its center. The separate type is what receiverAs checks a
// center against.
class NotificationCenter final : public NSNotificationCenter
{
};

// Holds a reference to its name and object while it is delivered.
class Notification final : public NSNotification
{
public:
    // Only the object may be null, for a post that has no sender. The destructor drops exactly the
    // references added here, which the const members guarantee.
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




// Compares the text, so two string objects with the same characters are one name. A side that
// stringOf cannot read matches nothing, not even another such side.
bool sameName(NSString *a, NSString *b)
{
    const sim::String *left = sim::stringOf(a);
    const sim::String *right = sim::stringOf(b);
    return left && right && left->units == right->units;
}

// A null name or object in the entry is a wildcard; an object is compared by identity. An entry
// for name "A" with a null object hears "A" from any sender at its center but never "B", and an
// entry for a certain object does not hear a post without one.
bool matches(const Entry &entry, NSNotificationCenter *center, NSString *name, NSObject *object)
{
    return entry.center == center && (!entry.name || sameName(entry.name, name))
        && (!entry.object || entry.object == object);
}

bool stillSubscribed(const Entry &entry)
{
    const std::vector<Entry> &entries = notificationState().entries;
    return std::find(entries.begin(), entries.end(), entry) != entries.end();
}

// A receive that returns false counts as a message the observer does not answer to, and is
// reported as a fault against it.
void deliver(const Entry &entry, Notification *notification)
{
    const std::string message = std::string("notification ") + sel_getName(entry.selector);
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
    // Indexing creates an empty slot for a new name, which the next step fills. The selector lives
    // on the heap and is never removed, so the returned pointer and its name stay valid as the map
    // grows.
    std::unique_ptr<objc_selector> &selector = (*selectors)[name];
    if (!selector)
        selector.reset(new objc_selector{name});
    return selector.get();
}

const char *sel_getName(SEL selector) { return selector ? selector->name.c_str() : "<null selector>"; }

// Before the default center exists this passes a null center. That matches no entry, since
// addObserver returns early on a null center and so stores none.
void sim::postNotification(NSString *name, NSObject *object)
{
    // Nothing subscribes at a default center not yet made.
    postNotification(notificationState().center, name, object);
}

void sim::postNotification(NSNotificationCenter *center, NSString *name, NSObject *object)
{
    auto *notification = create<Notification>("NSNotification", name, object);
    // Observers may end subscriptions, their own or others', while it is delivered.
    const std::vector<Entry> snapshot = notificationState().entries;
    // Runs in the order of subscription. An entry added during delivery is not in the snapshot and
    // misses this post; one removed is still in it, so the live list is checked again before each
    // delivery. An observer subscribed twice is told twice.
    for (const Entry &entry : snapshot) {
        if (matches(entry, center, name, object) && stillSubscribed(entry))
            deliver(entry, notification);
    }
    dropReference(notification);
}

// Made on first use and then kept, because entries are matched by the center's pointer. Unlike
// defaultCenter, this leaves no journal line.
NSNotificationCenter *sim::workspaceNotificationCenter()
{
    if (!notificationState().workspaceCenter)
        notificationState().workspaceCenter = sim::createPlatformOwned<NotificationCenter>("NSNotificationCenter");
    return notificationState().workspaceCenter;
}

namespace {

// What the platform's key-value observing autoreleases as an observer begins
// or ends, as a classic implementation does.
class ObservationInfo final : public NSObject
{
};

// Called only after a registration was really added or removed, so a call that faults leaves no
// such object behind.
void noteObservationChange() { sim::createAutoreleased<ObservationInfo>("NSKeyValueObservationInfo"); }

// The context is part of the identity: two registrations that differ only there are separate ones.
bool sameObserving(const KeyValueEntry &a, const KeyValueEntry &b)
{
    return a.object == b.object && a.observer == b.observer && a.keyPath == b.keyPath && a.context == b.context;
}

// Identical registrations cannot be told apart, so while one of them remains, the snapshot copies
// of both still pass.
bool stillObserving(const KeyValueEntry &entry)
{
    const std::vector<KeyValueEntry> &entries = notificationState().keyValueEntries;
    return std::any_of(entries.begin(), entries.end(),
                       [&entry](const KeyValueEntry &other) { return sameObserving(entry, other); });
}

} // namespace

void sim::didChangeValueForKey(NSObject *object, const std::u16string &key)
{
    // Observers may stop observing, themselves or others, while they are told.
    const std::vector<KeyValueEntry> snapshot = notificationState().keyValueEntries;
    for (const KeyValueEntry &entry : snapshot) {
        // Key paths are compared whole, not split at dots: a change of "title" reaches an entry
        // for "title" but not one for "window.title".
        if (entry.object != object || entry.keyPath != key || !stillObserving(entry))
            continue;
        auto *observer = sim::receiverAs<sim::KeyValueObserver>(
            "-[NSObject observeValueForKeyPath:ofObject:change:context:]", entry.observer);
        if (!observer)
            continue;
        // Each observer gets a new string, dropped after its message; one that wants to keep it
        // must add a reference.
        String *keyPath = newString(key);
        observer->observeValue(keyPath, object, entry.context);
        dropReference(keyPath);
    }
}

namespace objc {

NSNotificationCenter *NSNotificationCenter_defaultCenter()
{
    journal("+[NSNotificationCenter defaultCenter]");
    if (!notificationState().center)
        notificationState().center = sim::createPlatformOwned<NotificationCenter>("NSNotificationCenter");
    return notificationState().center;
}

// A null center is ignored without a journal line, like a message to nil. Other calls are
// journaled before they are checked, so a faulting call shows in the journal too.
void addObserver_selector_name_object(NSNotificationCenter *center, NSObject *observer, SEL selector, NSString *name,
                                      NSObject *object)
{
    if (!center)
        return;
    journal("-[NSNotificationCenter addObserver:selector:name:object:]", [=] {
        return sim::Arguments{sim::describe(center), sim::describe(observer), selector ? sel_getName(selector) : "NULL",
                              sim::describe(name), sim::describe(object)};
    });
    if (!sim::receiverAs<NotificationCenter>("-[NSNotificationCenter addObserver:selector:name:object:]", center))
        return;
    if (!observer || !selector) {
        sim::fault("-[NSNotificationCenter addObserver:selector:name:object:] without an observer or a selector");
        return;
    }
    // Appended without a search for duplicates. The observer was only checked for null; whether it
    // can take the message is checked at delivery.
    notificationState().entries.push_back(Entry{center, observer, selector, name, object});
}

// Ends all the observer's subscriptions at this center, whatever their name or object, and leaves
// those at other centers. Having none is not a fault.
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
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [center, observer](const Entry &entry) {
                                     return entry.center == center && entry.observer == observer;
                                 }),
                  entries.end());
}

// The options only reach the journal; they are not stored. The context is journaled as a word
// rather than an address, which would vary between runs.
void addObserver_forKeyPath_options_context(NSObject *object, NSObject *observer, NSString *keyPath, NSUInteger options,
                                            void *context)
{
    if (!object)
        return;
    sim::journalMessage(object, "addObserver:forKeyPath:options:context:", [=] {
        return sim::Arguments{sim::describe(object), sim::describe(observer), sim::describe(keyPath),
                              std::to_string(options), context ? "context" : "NULL"};
    });
    if (!sim::isLive(object)) {
        sim::messageFault("-[NSObject addObserver:forKeyPath:options:context:]", object);
        return;
    }
    const sim::String *path = sim::stringOf(keyPath);
    if (!sim::isLive(observer) || !path) {
        sim::fault("-[NSObject addObserver:forKeyPath:options:context:] without an observer or a key path");
        return;
    }
    // Stores the key path's text, so later matching does not depend on the caller's string object.
    notificationState().keyValueEntries.push_back(KeyValueEntry{object, observer, path->units.str(), context});
    noteObservationChange();
}

// The context is not considered. With registrations for contexts A and then B on the same key
// path, the first call removes B, the second A, and a third faults. The observer is only compared
// by pointer, so it need not be live.
void removeObserver_forKeyPath(NSObject *object, NSObject *observer, NSString *keyPath)
{
    if (!object)
        return;
    sim::journalMessage(object, "removeObserver:forKeyPath:", [=] {
        return sim::Arguments{sim::describe(object), sim::describe(observer), sim::describe(keyPath)};
    });
    if (!sim::isLive(object)) {
        sim::messageFault("-[NSObject removeObserver:forKeyPath:]", object);
        return;
    }
    const sim::String *path = sim::stringOf(keyPath);
    std::vector<KeyValueEntry> &entries = notificationState().keyValueEntries;
    // The most recent registration goes, as on the platform.
    for (auto entry = entries.rbegin(); path && entry != entries.rend(); ++entry) {
        if (entry->object == object && entry->observer == observer && entry->keyPath == path->units) {
            // A reverse iterator's base is one past its element, hence the step. With three
            // entries and a match on the last, base() is the end and next(entry).base() is index
            // 2. Erasing invalidates the iterator, so the loop must be left at once.
            entries.erase(std::next(entry).base());
            noteObservationChange();
            return;
        }
    }
    // The platform raises NSRangeException.
    sim::fault("-[NSObject removeObserver:forKeyPath:] for an observer that does not observe the key path");
}

} // namespace objc
