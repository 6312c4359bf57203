// The simulated user-notification centre and what it is given: the main
// bundle it needs, the content, sounds, requests, actions and categories the
// framework makes, and the settings, notifications and responses it hands
// the relay on the platform's thread. It keeps what it is given as records,
// as the platform keeps its notifications, and makes new objects of them for
// each callback, released once the callback has returned.
#include "SimulationNotificationCenterModel.h"

#include "CocoaPropertyLists.h"
#include "CocoaRuntime.h"
#include "SimulationApplicationModel.h"
#include "SimulationPlatformThreadModel.h"
#include "SimulationPropertyListsModel.h"
#include "SimulationValuesModel.h"

#include <algorithm>
#include <memory>

using CocoaSimulation::NotificationActionRecord;
using CocoaSimulation::NotificationAuthorization;
using CocoaSimulation::NotificationCategoryRecord;
using CocoaSimulation::NotificationRecord;
using CocoaSimulation::NotificationSoundRecord;
using sim::Arguments;
using sim::journal;

namespace sim::notificationcenter {

namespace {

// tellResponse() puts this in place of the empty action that stands for a click inside the
// simulation.
const char16_t kDefaultAction[] = u"com.apple.UNNotificationDefaultActionIdentifier";
// respond() compares with this text, and dismissNotification() and dismissActionIdentifier() spell
// it out themselves, so the three must stay equal.
const char16_t kDismissAction[] = u"com.apple.UNNotificationDismissActionIdentifier";
const char16_t kErrorDomain[] = u"UNErrorDomain";
// UNErrorCodeNotificationsNotAllowed.
const long kNotAllowed = 1;

class Bundle final : public NSBundle
{
};

class CenterClass final : public NSObject
{
};

class Center final : public UNUserNotificationCenter
{
};

// A snapshot: the status is fixed when the settings are asked for, and a later change of the
// authorisation does not reach it.
class Settings final : public UNNotificationSettings
{
public:
    explicit Settings(NSInteger status) : status(status) { }
    std::string content() const { return "status " + std::to_string(status); }

    const NSInteger status;
};

class Sound final : public UNNotificationSound
{
public:
    explicit Sound(std::optional<std::u16string> name) : name(std::move(name)) { }

    const std::optional<std::u16string> name; // none: the default sound
};

// Mutable until a request copies it. Holds a reference to its sound and its
// user information.
class NotificationContent final : public UNMutableNotificationContent
{
public:
    // Gives back the references that copyOf(), setSound() and setUserInfo() took, or that
    // requestOf() handed over. Either pointer may be null.
    ~NotificationContent() override
    {
        if (sound)
            dropReference(sound);
        if (userInfo)
            dropReference(userInfo);
    }

    std::u16string title;
    std::u16string subtitle;
    std::u16string body;
    std::u16string threadIdentifier;
    std::u16string categoryIdentifier;
    Sound *sound = nullptr;
    NSObject *userInfo = nullptr;
};

// Holds a reference to its content.
class Request final : public UNNotificationRequest
{
public:
    // Takes over the caller's reference to the content and adds none, so the caller must not drop
    // it afterwards. The content must not be null, as the destructor drops it without a test.
    Request(std::u16string identifier, NotificationContent *content)
        : identifier(std::move(identifier)), content(content)
    {
    }
    ~Request() override { dropReference(content); }

    const std::u16string identifier;
    NotificationContent *const content;
};

class PlainAction final : public UNNotificationAction
{
public:
    explicit PlainAction(NotificationActionRecord record) : record(std::move(record)) { }

    const NotificationActionRecord record;
};

// Shares no simulation base with PlainAction, so code that accepts either has to try both, as
// isAction() and actionRecordOf() do.
class TextAction final : public UNTextInputNotificationAction
{
public:
    explicit TextAction(NotificationActionRecord record) : record(std::move(record)) { }

    const NotificationActionRecord record;
};

class Category final : public UNNotificationCategory
{
public:
    explicit Category(NotificationCategoryRecord record) : record(std::move(record)) { }

    const NotificationCategoryRecord record;
};

// Holds a reference to its request.
class Notification final : public UNNotification
{
public:
    // Takes over the caller's reference to the request, so dropping the last reference to the
    // notification also lets go of the request and, through it, the content.
    explicit Notification(Request *request) : request(request) { }
    ~Notification() override { dropReference(request); }

    Request *const request;
};

// Holds a reference to its notification.
class PlainResponse final : public UNNotificationResponse
{
public:
    // Takes over the reference to the notification, as the other owners in this chain do:
    // response, notification, request, content. One dropReference() on the response therefore lets
    // go of the whole chain.
    PlainResponse(Notification *notification, std::u16string action)
        : notification(notification), action(std::move(action))
    {
    }
    ~PlainResponse() override { dropReference(notification); }

    Notification *const notification;
    const std::u16string action;
};

class TextResponse final : public UNTextInputNotificationResponse
{
public:
    TextResponse(Notification *notification, std::u16string action, std::u16string text)
        : notification(notification), action(std::move(action)), text(std::move(text))
    {
    }
    ~TextResponse() override { dropReference(notification); }

    Notification *const notification;
    const std::u16string action;
    const std::u16string text;
};

// Copies of a callback share one count, so however often the callback is copied, one reference is
// taken and one is given back.
typedef std::shared_ptr<NSObject> Held;

// A reference of its own for a callback, given back where the callback is
// destroyed: after it ran, or when the queue is dropped.
Held held(NSObject *object)
{
    // A null object is allowed and gives a Held whose get() is null. shared_ptr still runs its
    // deleter for a null pointer given with one, which is why the deleter tests for null as well.
    if (object)
        addReference(object);
    return Held(object, [](NSObject *kept) {
        if (kept)
            dropReference(kept);
    });
}

std::u16string unitsOf(NSString *string)
{
    // Where stringOf() finds no string the result is an empty one, so callers cannot tell the two
    // apart.
    const String *text = stringOf(string);
    return text ? text->units.str() : std::u16string();
}

// Null, with a fault, where the platform would raise on a nil argument or
// crash on a dead one.
template<typename T>
const T *required(const char *operation, const void *object)
{
    return requireObject<T>(operation, object);
}

Center *centerOf(const char *selector, UNUserNotificationCenter *center)
{
    // Puts the selector into the full message name for receiverAs(). Callers must stop when the
    // result is null, before they touch the centre's state.
    return receiverAs<Center>(std::string("-[UNUserNotificationCenter ") + selector + "]", center);
}

NotificationContent *contentOf(const char *selector, UNMutableNotificationContent *content)
{
    return receiverAs<NotificationContent>(std::string("-[UNMutableNotificationContent ") + selector + "]", content);
}

// The platform copies the text it is given.
void setText(const char *selector, UNMutableNotificationContent *content, NSString *text,
             std::u16string NotificationContent::*field)
{
    // A message to nil does nothing in Objective-C, so it leaves no entry in the journal either.
    // The objc functions below begin with the same test for their receivers.
    if (!content)
        return;
    journalMessage(content, selector, [=] { return Arguments{describe(content), describe(text)}; });
    NotificationContent *self = contentOf(selector, content);
    // The text is checked even if the receiver turned out to be unusable, so both are examined
    // before either result is used.
    const String *units
        = required<String>((std::string("-[UNMutableNotificationContent ") + selector + "]").c_str(), text);
    // The field is left as it was when either check fails. The member pointer picks the field:
    // setTitle() passes &NotificationContent::title, so the units land in title.
    if (self && units)
        self->*field = units->units.str();
}

NotificationContent *copyOf(const NotificationContent &content)
{
    // The copy starts with a reference for the caller, which the Request made from it takes over.
    // Changes to the original content after this point do not reach the request.
    NotificationContent *copy = create<NotificationContent>("UNNotificationContent");
    copy->title = content.title;
    copy->subtitle = content.subtitle;
    copy->body = content.body;
    copy->threadIdentifier = content.threadIdentifier;
    copy->categoryIdentifier = content.categoryIdentifier;
    // The sound object is shared, not cloned. Both contents drop it when destroyed, so the copy
    // needs a reference of its own; the same holds for the user information below.
    copy->sound = content.sound;
    if (copy->sound)
        addReference(copy->sound);
    copy->userInfo = content.userInfo;
    if (copy->userInfo)
        addReference(copy->userInfo);
    return copy;
}

// The request as the platform keeps it; nothing when its user information
// is no property list, which the platform raises on.
std::optional<NotificationRecord> recordOf(const Request &request)
{
    const NotificationContent &content = *request.content;
    NotificationRecord record;
    record.identifier = request.identifier;
    record.title = content.title;
    record.subtitle = content.subtitle;
    record.body = content.body;
    record.threadIdentifier = content.threadIdentifier;
    record.categoryIdentifier = content.categoryIdentifier;
    if (content.sound) {
        // A Sound without a name is the default sound. Default is recorded with an empty
        // soundName, while a named sound gives Named and its name.
        record.sound = content.sound->name ? NotificationSoundRecord::Named : NotificationSoundRecord::Default;
        record.soundName = content.sound->name.value_or(std::u16string());
    }
    if (content.userInfo) {
        std::optional<CocoaSimulation::PropertyList> userInfo = plists::recordOf(content.userInfo);
        // The outermost object has to be a dictionary: an array at the top is refused even though
        // it can be a property list itself.
        if (!userInfo || userInfo->kind != CocoaSimulation::PropertyList::Kind::Dictionary)
            return std::nullopt;
        record.userInfo = std::move(*userInfo);
    }
    return record;
}

// A new request of the record, as the platform decodes a kept notification.
Request *requestOf(const NotificationRecord &record)
{
    // Undoes recordOf(): the caller gets new objects on each call, so the relay sees none of the
    // objects the application passed in.
    NotificationContent *content = create<NotificationContent>("UNNotificationContent");
    content->title = record.title;
    content->subtitle = record.subtitle;
    content->body = record.body;
    content->threadIdentifier = record.threadIdentifier;
    content->categoryIdentifier = record.categoryIdentifier;
    if (record.sound != NotificationSoundRecord::None) {
        // The content takes over the new sound's reference, so none is added here, unlike in
        // copyOf(). For None the pointer stays null.
        content->sound = create<Sound>("UNNotificationSound",
                                       record.sound == NotificationSoundRecord::Named
                                           ? std::optional<std::u16string>(record.soundName)
                                           : std::nullopt);
    }
    // Stored without adding a reference, unlike in setUserInfo(), because the content takes over
    // the one objectOf() returns and drops it in its destructor.
    content->userInfo = plists::objectOf(record.userInfo);
    return create<Request>("UNNotificationRequest", record.identifier, content);
}

NSInteger platformStatus(NotificationAuthorization authorization)
{
    // The switch has no default label, so a compiler can point out an enumerator added later
    // without a case. The return after it is reached just by a value outside the enumeration.
    switch (authorization) {
    case NotificationAuthorization::NotDetermined: return kSeamAuthorizationStatusNotDetermined;
    case NotificationAuthorization::Denied: return kSeamAuthorizationStatusDenied;
    case NotificationAuthorization::Authorized: return kSeamAuthorizationStatusAuthorized;
    case NotificationAuthorization::Provisional: return kSeamAuthorizationStatusProvisional;
    }
    return kSeamAuthorizationStatusNotDetermined;
}

// The relay a completion was given, which the block would have retained.
RelayMethods *completionTarget(const char *message, NSObject *relay)
{
    return receiverAs<RelayMethods>(message, relay);
}

// The delegate, retained for the message, as the platform loads its weak
// reference; null when there is none.
Held currentDelegate()
{
    // Callers must not hold centerLock(), since the mutex is not recursive. The reference is taken
    // under the same lock as the read, so setDelegate() cannot swap the pointer between the two
    // steps.
    std::lock_guard<std::mutex> locked(centerLock());
    NSObject *delegate = centerState().delegate;
    // The state keeps the delegate without a reference, so the object can be gone by the time it
    // is needed. Such a delegate is reported as a fault and then treated as none.
    if (delegate && !isLive(delegate)) {
        messageFault("the centre's delegate", delegate);
        return Held();
    }
    return held(delegate);
}

std::unique_ptr<NSError, void (*)(NSError *)> errorOf(std::optional<long> code)
{
    // No code means no error object, and the completion then hears null. A code of 1 gives an
    // NSError of UNErrorDomain with code 1. The object lasts as long as the returned pointer, so
    // the callback has to run within that scope.
    NSError *error = code ? create<Error>("NSError", kErrorDomain, NSInteger(*code)) : nullptr;
    return std::unique_ptr<NSError, void (*)(NSError *)>(error, [](NSError *made) {
        if (made)
            dropReference(made);
    });
}

// Whether the delegate asked to show it while the application is in front.
bool presentedWhileActive(UNUserNotificationCenter *center, const NotificationRecord &record)
{
    // The local Held keeps the delegate alive until the answer is back, even if the application
    // replaces it meanwhile.
    const Held delegate = currentDelegate();
    if (!delegate)
        return false;
    RelayMethods *methods = receiverAs<RelayMethods>(
        "-[UNUserNotificationCenterDelegate userNotificationCenter:willPresentNotification:withCompletionHandler:]",
        delegate.get());
    if (!methods)
        return false;
    // The notification owns the new request, so the single dropReference() below releases both
    // after the delegate has answered.
    Notification *notification = create<Notification>("UNNotification", requestOf(record));
    const NSUInteger options = methods->willPresentNotification(center, notification);
    dropReference(notification);
    // Either bit alone is enough. Options with neither make the result false, but deliver() still
    // adds the notification to the delivered ones, with banner false.
    return (options & (kSeamPresentationAlert | kSeamPresentationBanner)) != 0;
}

// On the platform's thread: the request leaves the pending ones and is
// shown, then the completion hears how it went.
void deliver(UNUserNotificationCenter *center, Held relay, Held request, std::optional<long> failure,
             bool shownAsBanner, bool askDelegate)
{
    std::optional<NotificationRecord> record;
    // The cast holds because addNotificationRequest() checked the object as a Request before it
    // was posted. The text is copied as it is needed in both locked sections below.
    const std::u16string identifier = static_cast<Request *>(request.get())->identifier;
    {
        // The lock covers just the search and the removal. It has to be free before the relay is
        // called, since the relay may call back into the centre, which takes the same mutex.
        std::lock_guard<std::mutex> locked(centerLock());
        std::vector<NotificationRecord> &pending = centerState().pending;
        const auto found = std::find_if(pending.begin(), pending.end(), [&](const NotificationRecord &entry) {
            return entry.identifier == identifier;
        });
        // Nothing is found when the application removed the request before this ran, or when it
        // failed and was not added. If two entries share the identifier, the older one is taken,
        // as new ones are appended.
        if (found != pending.end()) {
            record = *found;
            pending.erase(found);
        }
    }
    if (RelayMethods *target
        = completionTarget("-[CocoaUserNotificationRelay notificationRequest:addedWithError:]", relay.get())) {
        // The error lives to the end of this block, so it outlasts the message but not the block.
        // A relay that wants it longer needs its own reference.
        const auto error = errorOf(failure);
        target->notificationRequestAdded(static_cast<UNNotificationRequest *>(request.get()), error.get());
    }
    // A request removed while pending ends here: its completion has heard of it, but nothing is
    // delivered.
    if (failure || !record)
        return;
    // The delegate is asked just when the banner is not settled already, and without the lock,
    // because currentDelegate() takes it. The flags were fixed when the request was added.
    record->banner = shownAsBanner || (askDelegate && presentedWhileActive(center, *record));
    std::lock_guard<std::mutex> locked(centerLock());
    std::vector<NotificationRecord> &delivered = centerState().delivered;
    // A delivered notification is replaced by a later one with its identifier, which goes to the
    // end. With a and b delivered, delivering a again leaves b, a.
    delivered.erase(std::remove_if(delivered.begin(), delivered.end(),
                                   [&](const NotificationRecord &entry) { return entry.identifier == identifier; }),
                    delivered.end());
    delivered.push_back(std::move(*record));
}

// On the platform's thread.
void tellResponse(UNUserNotificationCenter *center, const DelegateResponse &told)
{
    // With no delegate the click only brings the application forward.
    const Held delegate = currentDelegate();
    // The delegate is looked up when the response is told, not when it was queued, so one set or
    // cleared in between is what counts.
    if (!delegate)
        return;
    RelayMethods *methods = receiverAs<RelayMethods>("-[UNUserNotificationCenterDelegate "
                                                     "userNotificationCenter:didReceiveNotificationResponse:"
                                                     "withCompletionHandler:]",
                                                     delegate.get());
    if (!methods)
        return;
    // The reference made here passes to the response below, whichever kind it is, so it is not
    // dropped separately.
    auto *notification = create<Notification>("UNNotification", requestOf(told.notification));
    const std::u16string action = told.action.empty() ? kDefaultAction : told.action;
    // The test is whether there is a text at all, not whether it has characters: a reply with an
    // empty text still makes a TextResponse.
    NSObject *response = told.text ? static_cast<NSObject *>(
                             create<TextResponse>("UNTextInputNotificationResponse", notification, action, *told.text))
                                   : create<PlainResponse>("UNNotificationResponse", notification, action);
    methods->didReceiveNotificationResponse(center, static_cast<UNNotificationResponse *>(response));
    // Releases the response along with its notification and request, unless the delegate took
    // references of its own.
    dropReference(response);
}

// Which of the category's actions the user may choose for the notification.
const NotificationActionRecord *actionOf(const NotificationRecord &notification, const std::u16string &action)
{
    // The caller holds centerLock(). The pointer returned leads into the categories, so it must
    // not be used after the lock is released, when setNotificationCategories() may replace them.
    for (const NotificationCategoryRecord &category : centerState().categories) {
        // The search goes on after a matching category without the action, so a second category of
        // the same identifier is looked through too.
        if (category.identifier != notification.categoryIdentifier)
            continue;
        for (const NotificationActionRecord &record : category.actions) {
            if (record.identifier == action)
                return &record;
        }
    }
    return nullptr;
}

bool hearsDismissal(const NotificationRecord &notification)
{
    // Called under centerLock(). The first category with the identifier decides; a notification
    // whose category is not registered is dismissed unheard.
    for (const NotificationCategoryRecord &category : centerState().categories) {
        if (category.identifier == notification.categoryIdentifier)
            return (category.options & kSeamCategoryCustomDismissAction) != 0;
    }
    return false;
}

// Whether the response is one the user can give for the notification.
bool isPossible(const NotificationRecord &notification, const std::u16string &action,
                const std::optional<std::u16string> &text)
{
    // A click or a dismissal is possible for any notification, with or without a category, as long
    // as no text comes with it.
    if (action.empty() || action == kDismissAction)
        return !text;
    const NotificationActionRecord *record = actionOf(notification, action);
    // The two must agree: a text input action needs a text and a plain action must have none. So
    // replying through a plain action is impossible, and so is choosing a text input action
    // without a reply.
    return record && record->textInput == bool(text);
}

template<typename Record>
void eraseIdentified(std::vector<Record> &records, const std::vector<std::u16string> &identifiers)
{
    // Erases each record whose identifier is in the list. Identifiers that match no record are
    // ignored, and an empty list erases nothing.
    records.erase(std::remove_if(records.begin(), records.end(),
                                 [&](const Record &record) {
                                     return std::find(identifiers.begin(), identifiers.end(), record.identifier)
                                         != identifiers.end();
                                 }),
                  records.end());
}

std::vector<std::u16string> identifiersIn(const char *operation, NSArray *identifiers)
{
    std::vector<std::u16string> list;
    const Array *array = required<Array>(operation, identifiers);
    // An unusable array gives an empty list, so the removals that use it leave the records as they
    // are.
    if (!array)
        return list;
    for (NSObject *element : array->elements)
        list.push_back(unitsOf(static_cast<NSString *>(element)));
    return list;
}

NotificationActionRecord actionRecordOf(NSObject *action)
{
    // The object must have passed isAction() first: the fallback uses the result of objectAs()
    // without a test for null.
    if (const PlainAction *plain = objectAs<const PlainAction>(action))
        return plain->record;
    return objectAs<const TextAction>(action)->record;
}

bool isAction(NSObject *action) { return objectAs<const PlainAction>(action) || objectAs<const TextAction>(action); }

std::string identifiersText(NSArray *identifiers) { return describe(identifiers); }

} // namespace

std::mutex &centerLock()
{
    static auto *lock = new std::mutex; // the platform's thread may outlive every static
    return *lock;
}

void queueResponse(DelegateResponse response)
{
    // Takes no lock itself, as its callers respond(), setDelegate() and queueLaunchingClick() hold
    // it already; locking here would block them on their own mutex. For the same reason the posted
    // work must not run inside post(), since tellResponse() takes the lock too.
    UNUserNotificationCenter *center = centerState().center;
    platformthread::post([center, response = std::move(response)] { tellResponse(center, response); });
}

bool respond(const std::u16string &identifier, const std::u16string &action, std::optional<std::u16string> text)
{
    // Held to the end, so the search, the check, the removal and the queueing are one step to the
    // platform's thread.
    std::lock_guard<std::mutex> locked(centerLock());
    std::vector<NotificationRecord> &delivered = centerState().delivered;
    const auto found = std::find_if(delivered.begin(), delivered.end(),
                                    [&](const NotificationRecord &entry) { return entry.identifier == identifier; });
    // isPossible() reads the categories registered now, not those at delivery, so replacing the
    // categories changes what the user can choose on a notification already shown.
    if (found == delivered.end() || !isPossible(*found, action, text))
        return false;
    // Copies the record before the erase below, which makes found invalid.
    DelegateResponse response{*found, action, std::move(text)};
    // Any accepted response takes the notification away, so a second response to the same
    // identifier returns false until it is delivered again.
    delivered.erase(found);
    // The dismissal did happen, so the result is true, but the delegate hears of it just when the
    // category has kSeamCategoryCustomDismissAction.
    if (action == kDismissAction && !hearsDismissal(response.notification))
        return true;
    // With no delegate the click only brings the application forward.
    if (centerState().delegate)
        queueResponse(std::move(response));
    return true;
}

} // namespace sim::notificationcenter

using namespace sim::notificationcenter;

namespace objc {

NSBundle *NSBundle_mainBundle()
{
    journal("+[NSBundle mainBundle]");
    // Made on first use and kept in the state, so later calls return the same object for as long
    // as the state keeps it.
    if (!centerState().bundle)
        centerState().bundle = sim::createPlatformOwned<Bundle>("NSBundle");
    return centerState().bundle;
}

NSString *bundleIdentifier(NSBundle *bundle)
{
    if (!bundle)
        return nullptr;
    journal("-[NSBundle bundleIdentifier]", [=] { return Arguments{sim::describe(bundle)}; });
    // An empty identifier is answered with nil, as for a program that has no bundle identifier.
    // bundlePath() makes no such difference and returns an empty string for an empty path.
    if (!sim::receiverAs<Bundle>("-[NSBundle bundleIdentifier]", bundle) || centerState().bundleIdentifier.empty())
        return nullptr;
    return sim::autoreleasedString(centerState().bundleIdentifier);
}

NSString *bundlePath(NSBundle *bundle)
{
    if (!bundle)
        return nullptr;
    journal("-[NSBundle bundlePath]", [=] { return Arguments{sim::describe(bundle)}; });
    if (!sim::receiverAs<Bundle>("-[NSBundle bundlePath]", bundle))
        return nullptr;
    return sim::autoreleasedString(centerState().bundlePath);
}

NSObject *UNUserNotificationCenter_class()
{
    journal("+[UNUserNotificationCenter class]");
    // Answers null without a fault, so a caller can test for the framework here before it asks for
    // the current centre, which does fault without it.
    if (!centerState().frameworkPresent)
        return nullptr;
    if (!centerState().centerClass)
        centerState().centerClass = sim::createPlatformOwned<CenterClass>("UNUserNotificationCenter class");
    return centerState().centerClass;
}

UNUserNotificationCenter *UNUserNotificationCenter_currentNotificationCenter()
{
    journal("+[UNUserNotificationCenter currentNotificationCenter]");
    CenterState &state = centerState();
    if (!state.frameworkPresent) {
        sim::fault("+[UNUserNotificationCenter currentNotificationCenter] on a system without UserNotifications");
        return nullptr;
    }
    // The length is tested first because size() - 4 would wrap around for a shorter path. For
    // u"/A/Demo.app" the size is 11 and the comparison starts at 7, where ".app" begins. A path of
    // just ".app" has size 4 and is refused.
    const bool bundled = !state.bundleIdentifier.empty() && state.bundlePath.size() > 4
        && state.bundlePath.compare(state.bundlePath.size() - 4, 4, u".app") == 0;
    if (!bundled) {
        sim::fault("+[UNUserNotificationCenter currentNotificationCenter] outside an application bundle "
                   "(NSInternalInconsistencyException: bundleProxyForCurrentProcess is nil)");
        return nullptr;
    }
    if (!state.center)
        state.center = sim::createPlatformOwned<Center>("UNUserNotificationCenter");
    return state.center;
}

void setDelegate(UNUserNotificationCenter *center, CocoaUserNotificationRelay *delegate)
{
    if (!center)
        return;
    journal("-[UNUserNotificationCenter setDelegate:]", [=] {
        return Arguments{sim::describe(center), sim::describe(delegate)};
    });
    if (!centerOf("setDelegate:", center))
        return;
    std::lock_guard<std::mutex> locked(centerLock());
    CenterState &state = centerState();
    // No reference is taken, like the platform's weak delegate property, so currentDelegate() has
    // to check that the object is still alive.
    state.delegate = delegate;
    // Clearing the delegate leaves any waiting launch clicks where they are, for the next delegate
    // that is set.
    if (!delegate)
        return;
    // The click that launched the application goes to the first delegate.
    std::vector<DelegateResponse> launching;
    // Swapping empties the waiting list under the lock, so each launch click is queued once even
    // if another delegate is set later.
    launching.swap(state.launching);
    for (DelegateResponse &response : launching)
        queueResponse(std::move(response));
}

NSObject *delegate(UNUserNotificationCenter *center)
{
    if (!center)
        return nullptr;
    journal("-[UNUserNotificationCenter delegate]", [=] { return Arguments{sim::describe(center)}; });
    if (!centerOf("delegate", center))
        return nullptr;
    std::lock_guard<std::mutex> locked(centerLock());
    return centerState().delegate;
}

void requestAuthorizationWithOptions_completionHandler(UNUserNotificationCenter *center, NSUInteger options,
                                                       CocoaUserNotificationRelay *relay)
{
    if (!center)
        return;
    journal("-[UNUserNotificationCenter requestAuthorizationWithOptions:completionHandler:]", [=] {
        return Arguments{sim::describe(center), std::to_string(options), sim::describe(relay)};
    });
    if (!centerOf("requestAuthorizationWithOptions:completionHandler:", center))
        return;
    bool granted = false;
    std::optional<long> failure;
    {
        std::lock_guard<std::mutex> locked(centerLock());
        CenterState &state = centerState();
        // Recorded before the outcome is decided, so requests that fail or need no prompt are
        // listed as well.
        state.authorizationRequests.push_back(options);
        const bool provisional = (options & kSeamAuthorizationProvisional) != 0;
        if (state.authorizationFailure) {
            // Takes the code out of the state, so the next request goes the normal way. The failed
            // one reports granted as false and leaves the status and the prompts alone.
            failure = std::exchange(state.authorizationFailure, std::nullopt);
        } else if (state.authorization == NotificationAuthorization::Authorized) {
            granted = true;
        } else if (state.authorization == NotificationAuthorization::Denied) {
            granted = false;
        } else if (provisional) {
            // Provisional authorisation is given without a prompt, and moves the status just from
            // NotDetermined. If it is Provisional already, it stays so.
            if (state.authorization == NotificationAuthorization::NotDetermined)
                state.authorization = NotificationAuthorization::Provisional;
            granted = true;
        } else {
            // Reached while the status is NotDetermined or Provisional and the options lack the
            // provisional bit, so a full request can raise a provisional status.
            ++state.promptCount;
            // With the answers false, true queued, the first prompt sets Denied. Later requests
            // are then refused without a prompt, so true stays queued until the test resets the
            // status.
            granted = state.promptAnswers.empty() || state.promptAnswers.front();
            if (!state.promptAnswers.empty())
                state.promptAnswers.pop_front();
            state.authorization = granted ? NotificationAuthorization::Authorized : NotificationAuthorization::Denied;
        }
    }
    // The status and the prompt have changed by now even if there is no relay to tell.
    if (!relay)
        return;
    // The outcome is captured by value: changing the authorisation while the callback waits does
    // not alter what it reports. The Held keeps the relay alive until then.
    sim::platformthread::post([relay = held(relay), granted, failure] {
        RelayMethods *target
            = completionTarget("-[CocoaUserNotificationRelay authorizationRequestGranted:error:]", relay.get());
        if (!target)
            return;
        const auto error = errorOf(failure);
        target->authorizationRequestGranted(granted ? YES : NO, error.get());
    });
}

void getNotificationSettingsWithCompletionHandler(UNUserNotificationCenter *center, CocoaUserNotificationRelay *relay)
{
    if (!center)
        return;
    journal("-[UNUserNotificationCenter getNotificationSettingsWithCompletionHandler:]", [=] {
        return Arguments{sim::describe(center), sim::describe(relay)};
    });
    if (!centerOf("getNotificationSettingsWithCompletionHandler:", center) || !relay)
        return;
    NSInteger status = 0;
    {
        std::lock_guard<std::mutex> locked(centerLock());
        // Read at the call, not when the callback runs, so the settings handed over later show the
        // status of this moment.
        status = platformStatus(centerState().authorization);
    }
    sim::platformthread::post([relay = held(relay), status] {
        RelayMethods *target = completionTarget("-[CocoaUserNotificationRelay notificationSettingsRead:]", relay.get());
        if (!target)
            return;
        auto *settings = sim::create<Settings>("UNNotificationSettings", status);
        target->notificationSettingsRead(settings);
        // The settings last for the callback; the relay has to read the status there or take its
        // own reference.
        sim::dropReference(settings);
    });
}

NSInteger authorizationStatus(UNNotificationSettings *settings)
{
    if (!settings)
        return 0;
    journal("-[UNNotificationSettings authorizationStatus]", [=] { return Arguments{sim::describe(settings)}; });
    const Settings *self = sim::receiverAs<const Settings>("-[UNNotificationSettings authorizationStatus]", settings);
    // Zero is also what a message to nil returns for an integer, so an unusable receiver looks the
    // same to the caller as nil.
    return self ? self->status : 0;
}

void setNotificationCategories(UNUserNotificationCenter *center, NSSet *categories)
{
    if (!center)
        return;
    journal("-[UNUserNotificationCenter setNotificationCategories:]", [=] {
        return Arguments{sim::describe(center), sim::describe(categories)};
    });
    if (!centerOf("setNotificationCategories:", center))
        return;
    const sim::plists::Set *set
        = required<sim::plists::Set>("-[UNUserNotificationCenter setNotificationCategories:]", categories);
    if (!set)
        return;
    // Collected apart from the state, so that a member that is no category leaves the earlier
    // registration whole.
    std::vector<NotificationCategoryRecord> records;
    for (NSObject *member : set->members) {
        const Category *category = sim::objectAs<const Category>(member);
        if (!category) {
            sim::fault("-[UNUserNotificationCenter setNotificationCategories:] with a member that is no category");
            return;
        }
        records.push_back(category->record);
    }
    std::lock_guard<std::mutex> locked(centerLock());
    // Replaces the earlier categories altogether; one that is missing from the new set is no
    // longer known, even to notifications delivered with it.
    centerState().categories = std::move(records);
}

void addNotificationRequest_withCompletionHandler(UNUserNotificationCenter *center, UNNotificationRequest *request,
                                                  CocoaUserNotificationRelay *relay)
{
    if (!center)
        return;
    journal("-[UNUserNotificationCenter addNotificationRequest:withCompletionHandler:]", [=] {
        return Arguments{sim::describe(center), sim::describe(request), sim::describe(relay)};
    });
    if (!centerOf("addNotificationRequest:withCompletionHandler:", center))
        return;
    const Request *self
        = required<Request>("-[UNUserNotificationCenter addNotificationRequest:withCompletionHandler:]", request);
    if (!self)
        return;
    // Taken at the call, so what is delivered later comes from this record. With unusable user
    // information the method ends before anything is posted, and the completion is not called.
    std::optional<NotificationRecord> record = recordOf(*self);
    if (!record) {
        sim::fault("-[UNUserNotificationCenter addNotificationRequest:withCompletionHandler:] with user information "
                   "that is no property list (NSInvalidArgumentException)");
        return;
    }
    // The application in front at the post decides whether the delegate is asked.
    const bool active = sim::application::applicationState().active;
    std::optional<long> failure;
    bool banner = false;
    bool askDelegate = false;
    {
        std::lock_guard<std::mutex> locked(centerLock());
        CenterState &state = centerState();
        // A failure set by the test comes before the authorisation check, so it is used up even
        // when the request would have been refused anyway.
        if (state.requestFailure)
            failure = std::exchange(state.requestFailure, std::nullopt);
        else if (state.authorization == NotificationAuthorization::NotDetermined
                 || state.authorization == NotificationAuthorization::Denied)
            failure = kNotAllowed;
        const bool authorized = state.authorization == NotificationAuthorization::Authorized;
        // With Authorized, a request made in the background is shown as a banner and one made in
        // front is left to the delegate. With Provisional both flags are false, so the
        // notification is delivered without a banner and nobody is asked.
        banner = authorized && !active;
        askDelegate = authorized && active && !failure;
        // A refused request is posted below for its completion, but does not appear among the
        // pending ones.
        if (!failure)
            state.pending.push_back(*record);
    }
    // The request and the relay are retained until the callback is destroyed, so the caller may
    // release its own references at once. The flags keep the state at the call, even if the
    // application changes between front and back before delivery.
    sim::platformthread::post([center, relay = held(relay), kept = held(request), failure, banner, askDelegate] {
        deliver(center, relay, kept, failure, banner, askDelegate);
    });
}

void removeDeliveredNotificationsWithIdentifiers(UNUserNotificationCenter *center, NSArray *identifiers)
{
    if (!center)
        return;
    journal("-[UNUserNotificationCenter removeDeliveredNotificationsWithIdentifiers:]", [=] {
        return Arguments{sim::describe(center), identifiersText(identifiers)};
    });
    if (!centerOf("removeDeliveredNotificationsWithIdentifiers:", center))
        return;
    // The identifiers are read before the lock is taken, so the lock covers just the change to the
    // state.
    const std::vector<std::u16string> list
        = identifiersIn("-[UNUserNotificationCenter removeDeliveredNotificationsWithIdentifiers:]", identifiers);
    std::lock_guard<std::mutex> locked(centerLock());
    eraseIdentified(centerState().delivered, list);
}

void removePendingNotificationRequestsWithIdentifiers(UNUserNotificationCenter *center, NSArray *identifiers)
{
    if (!center)
        return;
    journal("-[UNUserNotificationCenter removePendingNotificationRequestsWithIdentifiers:]", [=] {
        return Arguments{sim::describe(center), identifiersText(identifiers)};
    });
    if (!centerOf("removePendingNotificationRequestsWithIdentifiers:", center))
        return;
    const std::vector<std::u16string> list
        = identifiersIn("-[UNUserNotificationCenter removePendingNotificationRequestsWithIdentifiers:]", identifiers);
    std::lock_guard<std::mutex> locked(centerLock());
    // The callback already posted is not withdrawn. deliver() then finds no pending record, so it
    // tells the completion and delivers nothing.
    eraseIdentified(centerState().pending, list);
}

void removeAllDeliveredNotifications(UNUserNotificationCenter *center)
{
    if (!center)
        return;
    journal("-[UNUserNotificationCenter removeAllDeliveredNotifications]",
            [=] { return Arguments{sim::describe(center)}; });
    if (!centerOf("removeAllDeliveredNotifications", center))
        return;
    std::lock_guard<std::mutex> locked(centerLock());
    // Requests still pending are untouched and can be delivered after this.
    centerState().delivered.clear();
}

void removeAllPendingNotificationRequests(UNUserNotificationCenter *center)
{
    if (!center)
        return;
    journal("-[UNUserNotificationCenter removeAllPendingNotificationRequests]",
            [=] { return Arguments{sim::describe(center)}; });
    if (!centerOf("removeAllPendingNotificationRequests", center))
        return;
    std::lock_guard<std::mutex> locked(centerLock());
    // As when removing by identifier, the posted callbacks still run and tell their completions,
    // but find no record to deliver.
    centerState().pending.clear();
}

UNMutableNotificationContent *UNMutableNotificationContent_alloc()
{
    journal("+[UNMutableNotificationContent alloc]");
    return sim::create<NotificationContent>("UNMutableNotificationContent");
}

UNMutableNotificationContent *init(UNMutableNotificationContent *content)
{
    if (!content)
        return nullptr;
    journal("-[UNMutableNotificationContent init]", [=] { return Arguments{sim::describe(content)}; });
    NotificationContent *self = contentOf("init", content);
    if (!self)
        return nullptr;
    // initSucceeds() can make this return null for a valid object, so callers have to go on with
    // the result and not with the pointer from alloc.
    return sim::initSucceeds(self) ? self : nullptr;
}

void setTitle(UNMutableNotificationContent *content, NSString *title)
{
    // A nil title does not clear the field: setText() keeps the earlier value when the text is
    // unusable.
    setText("setTitle:", content, title, &NotificationContent::title);
}

void setSubtitle(UNMutableNotificationContent *content, NSString *subtitle)
{
    setText("setSubtitle:", content, subtitle, &NotificationContent::subtitle);
}

void setBody(UNMutableNotificationContent *content, NSString *body)
{
    setText("setBody:", content, body, &NotificationContent::body);
}

void setThreadIdentifier(UNMutableNotificationContent *content, NSString *identifier)
{
    setText("setThreadIdentifier:", content, identifier, &NotificationContent::threadIdentifier);
}

void setCategoryIdentifier(UNMutableNotificationContent *content, NSString *identifier)
{
    // The identifier is not compared with the registered categories. A notification whose category
    // is unknown can still be clicked or dismissed, but offers no actions.
    setText("setCategoryIdentifier:", content, identifier, &NotificationContent::categoryIdentifier);
}

void setSound(UNMutableNotificationContent *content, UNNotificationSound *sound)
{
    if (!content)
        return;
    journal("-[UNMutableNotificationContent setSound:]", [=] {
        return Arguments{sim::describe(content), sim::describe(sound)};
    });
    NotificationContent *self = contentOf("setSound:", content);
    if (!self)
        return;
    // Nil is accepted here and takes the sound away, unlike in the text setters. A sound that is
    // not usable leaves the earlier one in place.
    Sound *given = sound ? sim::receiverAs<Sound>("-[UNMutableNotificationContent setSound:]", sound) : nullptr;
    if (sound && !given)
        return;
    // The new reference is taken before the old one is dropped. If the same sound is set again,
    // the other order could destroy it in between.
    if (given)
        sim::addReference(given);
    if (self->sound)
        sim::dropReference(self->sound);
    self->sound = given;
}

void setUserInfo(UNMutableNotificationContent *content, NSDictionary *userInfo)
{
    if (!content)
        return;
    journal("-[UNMutableNotificationContent setUserInfo:]", [=] {
        return Arguments{sim::describe(content), sim::describe(userInfo)};
    });
    NotificationContent *self = contentOf("setUserInfo:", content);
    if (!self)
        return;
    // Nil is not accepted here, so user information once set can be replaced but not removed.
    if (!required<sim::plists::Dictionary>("-[UNMutableNotificationContent setUserInfo:]", userInfo))
        return;
    // The copy of an immutable dictionary is the dictionary.
    sim::addReference(userInfo);
    // Dropped after the new reference is taken, so setting the same dictionary twice does not
    // destroy it.
    if (self->userInfo)
        sim::dropReference(self->userInfo);
    self->userInfo = userInfo;
}

UNNotificationSound *UNNotificationSound_defaultSound()
{
    journal("+[UNNotificationSound defaultSound]");
    // A Sound with no name stands for the default one, and recordOf() tells the two apart by that.
    return sim::createAutoreleased<Sound>("UNNotificationSound", std::nullopt);
}

UNNotificationSound *UNNotificationSound_soundNamed(NSString *name)
{
    journal("+[UNNotificationSound soundNamed:]", [=] { return Arguments{sim::describe(name)}; });
    const sim::String *text = required<sim::String>("+[UNNotificationSound soundNamed:]", name);
    if (!text)
        return nullptr;
    // The name is kept as given; no sound file is looked for, so a name without a file is recorded
    // just the same.
    return sim::createAutoreleased<Sound>("UNNotificationSound", text->units.str());
}

UNNotificationRequest *UNNotificationRequest_requestWithIdentifier_content_trigger(NSString *identifier,
                                                                                   UNNotificationContent *content,
                                                                                   NSObject *trigger)
{
    journal("+[UNNotificationRequest requestWithIdentifier:content:trigger:]", [=] {
        return Arguments{sim::describe(identifier), sim::describe(content), sim::describe(trigger)};
    });
    const char *operation = "+[UNNotificationRequest requestWithIdentifier:content:trigger:]";
    // The identifier and the content are both checked before the method gives up, so each is
    // examined even when the other is unusable.
    const sim::String *text = required<sim::String>(operation, identifier);
    const NotificationContent *given = required<NotificationContent>(operation, content);
    if (!text || !given)
        return nullptr;
    // Only requests for immediate delivery are supported; a trigger gives a fault and no request.
    if (trigger) {
        sim::fault(std::string(operation) + " with a trigger, which the simulation does not model");
        return nullptr;
    }
    // The request gets its own copy of the content, so the caller can go on changing the mutable
    // one. copyOf() returns a reference that the request takes over.
    return sim::createAutoreleased<Request>("UNNotificationRequest", text->units.str(), copyOf(*given));
}

UNNotificationAction *UNNotificationAction_actionWithIdentifier_title_options(NSString *identifier, NSString *title,
                                                                              NSUInteger options)
{
    journal("+[UNNotificationAction actionWithIdentifier:title:options:]", [=] {
        return Arguments{sim::describe(identifier), sim::describe(title), std::to_string(options)};
    });
    const char *operation = "+[UNNotificationAction actionWithIdentifier:title:options:]";
    const sim::String *name = required<sim::String>(operation, identifier);
    const sim::String *text = required<sim::String>(operation, title);
    if (!name || !text)
        return nullptr;
    NotificationActionRecord record;
    record.identifier = name->units.str();
    record.title = text->units.str();
    record.options = options;
    // textInput keeps its default in this record, while the text input variant below sets it to
    // true.
    return sim::createAutoreleased<PlainAction>("UNNotificationAction", std::move(record));
}

UNTextInputNotificationAction *
UNTextInputNotificationAction_actionWithIdentifier_title_options_textInputButtonTitle_textInputPlaceholder(
    NSString *identifier, NSString *title, NSUInteger options, NSString *buttonTitle, NSString *placeholder)
{
    journal("+[UNTextInputNotificationAction actionWithIdentifier:title:options:textInputButtonTitle:"
            "textInputPlaceholder:]",
            [=] {
                return Arguments{sim::describe(identifier), sim::describe(title), std::to_string(options),
                                 sim::describe(buttonTitle), sim::describe(placeholder)};
            });
    const char *operation = "+[UNTextInputNotificationAction "
                            "actionWithIdentifier:title:options:textInputButtonTitle:textInputPlaceholder:]";
    // All four texts are required, including the placeholder: it may be an empty string but not
    // nil.
    const sim::String *name = required<sim::String>(operation, identifier);
    const sim::String *text = required<sim::String>(operation, title);
    const sim::String *button = required<sim::String>(operation, buttonTitle);
    const sim::String *empty = required<sim::String>(operation, placeholder);
    if (!name || !text || !button || !empty)
        return nullptr;
    NotificationActionRecord record;
    record.identifier = name->units.str();
    record.title = text->units.str();
    record.options = options;
    // This is what isPossible() compares with the presence of a reply, so the action can be
    // answered just with a text.
    record.textInput = true;
    record.buttonTitle = button->units.str();
    record.placeholder = empty->units.str();
    return sim::createAutoreleased<TextAction>("UNTextInputNotificationAction", std::move(record));
}

UNNotificationCategory *UNNotificationCategory_categoryWithIdentifier_actions_intentIdentifiers_options(
    NSString *identifier, NSArray *actions, NSArray *intentIdentifiers, NSUInteger options)
{
    journal("+[UNNotificationCategory categoryWithIdentifier:actions:intentIdentifiers:options:]", [=] {
        return Arguments{sim::describe(identifier), sim::describe(actions), sim::describe(intentIdentifiers),
                         std::to_string(options)};
    });
    const char *operation = "+[UNNotificationCategory categoryWithIdentifier:actions:intentIdentifiers:options:]";
    const sim::String *name = required<sim::String>(operation, identifier);
    const sim::Array *list = required<sim::Array>(operation, actions);
    // The intent identifiers must be an array, but they are not put in the record, so tests cannot
    // see them.
    if (!name || !list || !required<sim::Array>(operation, intentIdentifiers))
        return nullptr;
    NotificationCategoryRecord record;
    record.identifier = name->units.str();
    record.options = options;
    for (NSObject *action : list->elements) {
        // One wrong element makes the whole category null. The test also guards actionRecordOf(),
        // which relies on it.
        if (!isAction(action)) {
            sim::fault(std::string(operation) + " with an action that is no UNNotificationAction");
            return nullptr;
        }
        // The action's record is copied, so the category needs no reference to the action object.
        record.actions.push_back(actionRecordOf(action));
    }
    return sim::createAutoreleased<Category>("UNNotificationCategory", std::move(record));
}

NSString *actionIdentifier(UNNotificationResponse *response)
{
    if (!response)
        return nullptr;
    journal("-[UNNotificationResponse actionIdentifier]", [=] { return Arguments{sim::describe(response)}; });
    // PlainResponse and TextResponse are separate classes with an action each, so both are tried.
    // An object that is neither, or no longer usable as one, ends in the fault below.
    if (const PlainResponse *plain = sim::objectAs<const PlainResponse>(response))
        return sim::autoreleasedString(plain->action);
    if (const TextResponse *text = sim::objectAs<const TextResponse>(response))
        return sim::autoreleasedString(text->action);
    sim::messageFault("-[UNNotificationResponse actionIdentifier]", response);
    return nullptr;
}

UNNotification *notification(UNNotificationResponse *response)
{
    if (!response)
        return nullptr;
    journal("-[UNNotificationResponse notification]", [=] { return Arguments{sim::describe(response)}; });
    // Returns the response's own notification without adding a reference, so it is valid while the
    // response lives. A caller that keeps it longer must take a reference.
    if (const PlainResponse *plain = sim::objectAs<const PlainResponse>(response))
        return plain->notification;
    if (const TextResponse *text = sim::objectAs<const TextResponse>(response))
        return text->notification;
    sim::messageFault("-[UNNotificationResponse notification]", response);
    return nullptr;
}

BOOL isKindOfClass_UNTextInputNotificationResponse(NSObject *object)
{
    if (!object)
        return NO;
    journal("-[NSObject isKindOfClass:]", [=] {
        return Arguments{sim::describe(object), "UNTextInputNotificationResponse"};
    });
    // Tested before the kind, so that asking a dead object gives a fault and not just a quiet NO.
    if (!sim::isLive(object)) {
        sim::messageFault("-[NSObject isKindOfClass:]", object);
        return NO;
    }
    return sim::objectAs<const TextResponse>(object) ? YES : NO;
}

NSString *userText(UNTextInputNotificationResponse *response)
{
    if (!response)
        return nullptr;
    journal("-[UNTextInputNotificationResponse userText]", [=] { return Arguments{sim::describe(response)}; });
    // A PlainResponse is not accepted here. Callers find out with
    // isKindOfClass_UNTextInputNotificationResponse() before they treat a response as one with a
    // text.
    const TextResponse *self
        = sim::receiverAs<const TextResponse>("-[UNTextInputNotificationResponse userText]", response);
    return self ? sim::autoreleasedString(self->text) : nullptr;
}

UNNotificationRequest *request(UNNotification *notification)
{
    if (!notification)
        return nullptr;
    journal("-[UNNotification request]", [=] { return Arguments{sim::describe(notification)}; });
    const Notification *self = sim::receiverAs<const Notification>("-[UNNotification request]", notification);
    // Lent by the notification, which holds the reference; it may go when the notification does.
    return self ? self->request : nullptr;
}

NSString *identifier(UNNotificationRequest *request)
{
    if (!request)
        return nullptr;
    journal("-[UNNotificationRequest identifier]", [=] { return Arguments{sim::describe(request)}; });
    const Request *self = sim::receiverAs<const Request>("-[UNNotificationRequest identifier]", request);
    return self ? sim::autoreleasedString(self->identifier) : nullptr;
}

UNNotificationContent *content(UNNotificationRequest *request)
{
    if (!request)
        return nullptr;
    journal("-[UNNotificationRequest content]", [=] { return Arguments{sim::describe(request)}; });
    const Request *self = sim::receiverAs<const Request>("-[UNNotificationRequest content]", request);
    // Also lent, by the request. For a request the application made this is the copy from
    // copyOf(), not the content it passed in.
    return self ? self->content : nullptr;
}

NSDictionary *userInfo(UNNotificationContent *content)
{
    if (!content)
        return nullptr;
    journal("-[UNNotificationContent userInfo]", [=] { return Arguments{sim::describe(content)}; });
    const NotificationContent *self
        = sim::receiverAs<const NotificationContent>("-[UNNotificationContent userInfo]", content);
    // Null when none was set. The cast fits what setUserInfo() stores, as it accepts nothing but a
    // dictionary.
    return self ? static_cast<NSDictionary *>(self->userInfo) : nullptr;
}

// Has to spell the same text as kDefaultAction, since the relay can compare it with the
// actionIdentifier() of a response.
NSString *defaultActionIdentifier() { return objc::bridge(CFSTR("com.apple.UNNotificationDefaultActionIdentifier")); }

// Must match kDismissAction in the same way, as respond() passes that text on as the action of a
// dismissal.
NSString *dismissActionIdentifier() { return objc::bridge(CFSTR("com.apple.UNNotificationDismissActionIdentifier")); }

} // namespace objc
