/*
 * Carries what the platform reports about user notifications from its own threads to the GUI
 * thread. Each report is reduced to plain values inside a local autorelease pool, wrapped in a
 * closure and queued on one QObject that lives on the GUI thread. When the closure runs, it reads
 * the relay's back-reference and calls the object named there, if any. attach() has to run before
 * the platform can report, since it creates that QObject; deliverPosted() and dropPosted() act on
 * the same queue.
 */
#include "UserNotificationRelay.h"

#include "CocoaPropertyLists.h"
#include "CocoaRuntime.h"
#include "CocoaString.h"
#include "CocoaUserNotificationsPrivate.h"
#include "CocoaWindows.h"
#include "UserInfoValues.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QMetaObject>
#include <QtCore/QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <utility>

namespace {

typedef CocoaUserNotifications::Response Response;
typedef CocoaUserNotifications::ResponseKind ResponseKind;
typedef std::function<void(CocoaUserNotificationsPrivate &)> Delivery;

// What the platform's threads post to: made on the GUI thread by the first
// relay, before any relay is handed to the platform, and never destroyed,
// since a platform thread may post to it at any time.
std::atomic<QObject *> s_hopTarget{nullptr};
// How many posts have run, on the GUI thread.
unsigned s_delivered = 0;

// The QObject belongs to the thread of the first call, and queued closures run there. That is why
// attach() calls this on the GUI thread; later calls from other threads only fetch the pointer.
QObject *hopTarget()
{
    static QObject *target = [] {
        auto *made = new QObject;
        s_hopTarget.store(made);
        return made;
    }();
    return target;
}

// The platform's threads have no pool of the framework's: each copy opens
// its own, with nothing else of the framework's around it.
class ThreadPool
{
public:
    ThreadPool() : m_pool(objc::init(objc::NSAutoreleasePool_alloc())) { }
    ThreadPool(const ThreadPool &) = delete;
    ThreadPool &operator=(const ThreadPool &) = delete;
    ~ThreadPool() { objc::release(m_pool); }

private:
    NSAutoreleasePool *m_pool;
};

// The relay stays alive until the delivery has run or been dropped, on
// whichever thread that happens.
void post(NSObject *relay, CocoaUserNotificationsPrivate *const *backReference, Delivery delivery)
{
    // One retain shared by every copy of the closure; the last copy to go releases it. The
    // back-reference is a field of the relay, so its address stays valid for as long as the
    // closure can run.
    const std::shared_ptr<NSObject> held(objc::retain(relay), [](NSObject *object) { objc::release(object); });
    QMetaObject::invokeMethod(
        hopTarget(),
        [held, backReference, delivery = std::move(delivery)] {
            // Counted before the back-reference is tested, so a post that finds it empty still
            // counts as run.
            ++s_delivered;
            if (CocoaUserNotificationsPrivate *notifications = *backReference)
                delivery(*notifications);
        },
        Qt::QueuedConnection);
}

QString textOf(NSString *string) { return CocoaString::toQString(objc::bridge(string)); }

// No error gives 0, but an error may also have code 0, so callers that must tell the two apart
// need the pointer as well.
int codeOf(NSError *error) { return error ? int(objc::code(error)) : 0; }

// Sorts the response by its action identifier. The two platform identifiers are tested first and
// leave actionIdentifier unset; a text reply is told by its class and must be tested before the
// last branch, which would otherwise take it as a plain action and lose the typed text.
Response responseOf(UNNotificationResponse *response)
{
    Response copied;
    UNNotificationRequest *request = objc::request(objc::notification(response));
    copied.notificationIdentifier = textOf(objc::identifier(request));
    copied.userInfo = UserInfoValues::toQt(objc::userInfo(objc::content(request)));
    const QString action = textOf(objc::actionIdentifier(response));
    if (action == textOf(objc::defaultActionIdentifier())) {
        copied.kind = ResponseKind::Clicked;
    } else if (action == textOf(objc::dismissActionIdentifier())) {
        copied.kind = ResponseKind::Dismissed;
    } else if (objc::isKindOfClass_UNTextInputNotificationResponse(response)) {
        copied.kind = ResponseKind::Replied;
        copied.actionIdentifier = action;
        copied.text = textOf(objc::userText(static_cast<UNTextInputNotificationResponse *>(response)));
    } else {
        copied.kind = ResponseKind::ActionChosen;
        copied.actionIdentifier = action;
    }
    return copied;
}

} // namespace

namespace UserNotificationRelay {

const char *const kActivationSelector = "applicationDidBecomeActive:";

void attach(NSObject *relay, CocoaUserNotificationsPrivate **backReference,
            CocoaUserNotificationsPrivate *notifications, NSString *activation)
{
    *backReference = notifications;
    hopTarget();
    objc::addObserver_selector_name_object(objc::NSNotificationCenter_defaultCenter(), relay,
                                           sel_registerName(kActivationSelector), activation, nullptr);
}

// Both steps are on the GUI thread, where the closures run too, so a closure sees the reference
// either whole or empty. Reports already queued still run afterwards, but reach no one.
void forget(NSObject *relay, CocoaUserNotificationsPrivate **backReference)
{
    objc::removeObserver(objc::NSNotificationCenter_defaultCenter(), relay);
    *backReference = nullptr;
}

NSUInteger presentationOptions(const std::atomic<bool> &shownWhileActive)
{
    // Relaxed order is enough: the flag stands alone and no other data is published through it.
    if (!shownWhileActive.load(std::memory_order_relaxed))
        return 0;
    return kSeamPresentationAlert | kSeamPresentationList | kSeamPresentationBanner | kSeamPresentationSound;
}

void heardAuthorization(NSObject *relay, CocoaUserNotificationsPrivate *const *backReference, BOOL granted,
                        NSError *error)
{
    int code = 0;
    {
        // The scope ends the pool before posting; only the integer leaves it, so the closure never
        // refers to the error object.
        const ThreadPool pool;
        code = codeOf(error);
    }
    const bool wasGranted = granted != NO;
    post(relay, backReference, [wasGranted, code](CocoaUserNotificationsPrivate &notifications) {
        notifications.authorizationAnswered(wasGranted, code);
    });
}

void heardSettings(NSObject *relay, CocoaUserNotificationsPrivate *const *backReference,
                   UNNotificationSettings *settings)
{
    NSInteger status = 0;
    {
        const ThreadPool pool;
        status = objc::authorizationStatus(settings);
    }
    post(relay, backReference,
         [status](CocoaUserNotificationsPrivate &notifications) { notifications.settingsRead(status); });
}

void heardRequestAdded(NSObject *relay, CocoaUserNotificationsPrivate *const *backReference,
                       UNNotificationRequest *request, NSError *error)
{
    QString identifier;
    int code = 0;
    {
        const ThreadPool pool;
        identifier = textOf(objc::identifier(request));
        code = codeOf(error);
    }
    // Kept apart from the code: an error with code 0 gives failed true and code 0, while success
    // gives failed false and code 0.
    const bool failed = error != nullptr;
    post(relay, backReference, [identifier, failed, code](CocoaUserNotificationsPrivate &notifications) {
        notifications.requestAdded(identifier, failed, code);
    });
}

void heardResponse(NSObject *relay, CocoaUserNotificationsPrivate *const *backReference,
                   UNNotificationResponse *response)
{
    Response copied;
    {
        const ThreadPool pool;
        copied = responseOf(response);
    }
    post(relay, backReference,
         [copied](CocoaUserNotificationsPrivate &notifications) { notifications.responseHeard(copied); });
}

// Calls straight through without a post, as it is already on the GUI thread.
void heardActivation(CocoaUserNotificationsPrivate *backReference)
{
    if (backReference)
        backReference->applicationBecameActive();
}

bool deliverPosted()
{
    QObject *target = s_hopTarget.load();
    if (!target)
        return false;
    // Compared for inequality only, so the counter may wrap around. If two posts are waiting and
    // it stands at 5, it ends at 7 and the answer is true.
    const unsigned before = s_delivered;
    QCoreApplication::sendPostedEvents(target, QEvent::MetaCall);
    return s_delivered != before;
}

void dropPosted()
{
    // Removing the events destroys their closures, which also gives up the references they hold to
    // their relays.
    if (QObject *target = s_hopTarget.load())
        QCoreApplication::removePostedEvents(target, QEvent::MetaCall);
}

} // namespace UserNotificationRelay
