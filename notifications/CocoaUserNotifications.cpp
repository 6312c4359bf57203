// CocoaUserNotifications: the centre's delegate for the object's life, the
// categories it was given, and what the relay delivers on the GUI thread.
#include "CocoaUserNotificationsPrivate.h"

#include "CocoaAutoReleasePool.h"
#include "CocoaRuntime.h"
#include "CocoaString.h"
#include "MainBundle.h"
#include "NotificationRequests.h"

#include <QtCore/QMetaMethod>
#include <QtCore/QPointer>
#include <QtCore/QUuid>

namespace {

// Lets the helpers below name the public enum's values as Status::Denied and so on.
typedef CocoaUserNotifications::AuthorizationStatus Status;

struct OptionValue
{
    CocoaUserNotifications::AuthorizationOption option;
    NSUInteger value;
};

// One row pairs a public option with the platform's bit for it. An option without a row here would
// be dropped from a request without notice, so a new public option needs a new row.
const OptionValue kOptionValues[] = {
    {CocoaUserNotifications::Badge, kSeamAuthorizationBadge},
    {CocoaUserNotifications::Sound, kSeamAuthorizationSound},
    {CocoaUserNotifications::Alert, kSeamAuthorizationAlert},
    {CocoaUserNotifications::Provisional, kSeamAuthorizationProvisional},
};

// Ors together the platform's bits for the flags that are set: Badge and Alert give
// kSeamAuthorizationBadge | kSeamAuthorizationAlert, and no flags give 0.
NSUInteger platformOptions(CocoaUserNotifications::AuthorizationOptions options)
{
    NSUInteger value = 0;
    for (const OptionValue &entry : kOptionValues) {
        if (options.testFlag(entry.option))
            value |= entry.value;
    }
    return value;
}

// Maps the platform's number to the public status. A value without a case of its own reads as
// Authorized, so a status the platform adds later would count as allowed.
Status statusOf(NSInteger platformStatus)
{
    switch (platformStatus) {
    case kSeamAuthorizationStatusNotDetermined: return Status::NotDetermined;
    case kSeamAuthorizationStatusDenied: return Status::Denied;
    case kSeamAuthorizationStatusProvisional: return Status::Provisional;
    default: return Status::Authorized; // iOS's ephemeral too: allowed
    }
}

// The platform raises at the centre's first touch in a process outside an
// application bundle.
bool isApplicationBundle() { return !MainBundle::identifier().isEmpty() && MainBundle::isApplication(); }

QString madeIdentifier() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(); }

} // namespace

// Connects the object to the centre. Each early return leaves center and relay null and status at
// Unavailable, which is how the public methods know that there is nothing to talk to.
void CocoaUserNotificationsPrivate::setUp()
{
    if (!CocoaUserNotifications::isAvailable())
        return;
    const CocoaAutoReleasePool pool;
    UNUserNotificationCenter *platformCenter = objc::UNUserNotificationCenter_currentNotificationCenter();
    if (!platformCenter)
        return;
    relay = objc::initWithNotifications(objc::CocoaUserNotificationRelay_alloc(), this);
    if (!relay)
        return;
    // Set only once the relay exists, so a non-null center means a non-null relay too. The public
    // methods test center alone and then pass the relay on.
    center = platformCenter;
    objc::setDelegate(center, relay);
    // A provisional value, set without a signal. settingsRead() replaces it, and signals, if the
    // platform then reports something else.
    status = Status::NotDetermined;
    askForSettings();
}

// The back-reference goes first: whatever the relay still hears does nothing.
void CocoaUserNotificationsPrivate::tearDown()
{
    // A null relay means that setUp() stopped early or that this has already run, so there is
    // nothing to undo.
    if (!relay)
        return;
    const CocoaAutoReleasePool pool;
    objc::forgetNotifications(relay);
    // Cleared only while it is still our relay: a delegate that other code has set since then
    // stays in place.
    if (objc::delegate(center) == relay)
        objc::setDelegate(center, nullptr);
    // Balances the alloc in setUp(). The centre is the platform's shared object and was not
    // retained here, so its pointer is merely dropped below.
    objc::release(relay);
    relay = nullptr;
    if (nativeCategories)
        objc::release(nativeCategories);
    nativeCategories = nullptr;
    center = nullptr;
}

// Starts a read of the settings, whose answer arrives in settingsRead(). It does not test center
// itself, so callers must know that it is set.
void CocoaUserNotificationsPrivate::askForSettings()
{
    const CocoaAutoReleasePool pool;
    objc::getNotificationSettingsWithCompletionHandler(center, relay);
}

// A slot may destroy the object: nothing is touched after a signal but
// through the guard.
void CocoaUserNotificationsPrivate::authorizationAnswered(bool granted, int errorCode)
{
    // Stored before the signal, so that a slot calling authorizationErrorCode() sees this answer's
    // code and not the one before.
    authorizationErrorCode = errorCode;
    const QPointer<CocoaUserNotifications> guard(q);
    emit q->authorizationRequestFinished(granted, errorCode);
    // The answer says granted or not, but not which status now holds, so the settings are read
    // again. During the signal above, authorizationStatus() may therefore still give the earlier
    // status.
    if (guard)
        askForSettings();
}

void CocoaUserNotificationsPrivate::settingsRead(NSInteger platformStatus)
{
    const Status heard = statusOf(platformStatus);
    // An unchanged status is not announced, so the repeated reads on activation and after a
    // request stay silent.
    if (heard == status)
        return;
    status = heard;
    emit q->authorizationStatusChanged(heard);
}

// A success emits nothing: post() has already returned the identifier, and the host hears of it
// again only if the request failed.
void CocoaUserNotificationsPrivate::requestAdded(const QString &identifier, bool failed, int errorCode)
{
    if (failed)
        emit q->postFailed(identifier, errorCode);
}

// A response that comes before the host has connected to responded() is kept instead of lost.
// Connecting later does not replay it; the host has to fetch it with takeKeptResponses().
void CocoaUserNotificationsPrivate::responseHeard(const CocoaUserNotifications::Response &response)
{
    if (q->isSignalConnected(QMetaMethod::fromSignal(&CocoaUserNotifications::responded)))
        emit q->responded(response);
    else
        keptResponses.append(response);
}

// The user may have changed the permission while another application was in front, so the status
// is read again on return.
void CocoaUserNotificationsPrivate::applicationBecameActive() { askForSettings(); }

CocoaUserNotifications::CocoaUserNotifications(QObject *parent)
    : QObject(parent), d(new CocoaUserNotificationsPrivate(this))
{
    // Registered before setUp() starts the delivery, so that both types can travel in a QVariant
    // or through a queued connection.
    qRegisterMetaType<CocoaUserNotifications::Response>();
    qRegisterMetaType<CocoaUserNotifications::AuthorizationStatus>();
    d->setUp();
}

CocoaUserNotifications::~CocoaUserNotifications() { d->tearDown(); }

// The bundle is tested first, and && stops there, so outside an application bundle the centre's
// class is not even looked up.
bool CocoaUserNotifications::isAvailable()
{
    const CocoaAutoReleasePool pool;
    return isApplicationBundle() && objc::UNUserNotificationCenter_class() != nullptr;
}

// True means that the request was sent, not that it was granted; the outcome comes with
// authorizationRequestFinished(). After false no such signal follows.
bool CocoaUserNotifications::requestAuthorization(AuthorizationOptions options)
{
    if (!d->center)
        return false;
    const CocoaAutoReleasePool pool;
    objc::requestAuthorizationWithOptions_completionHandler(d->center, platformOptions(options), d->relay);
    return true;
}

CocoaUserNotifications::AuthorizationStatus CocoaUserNotifications::authorizationStatus() const { return d->status; }

void CocoaUserNotifications::refreshAuthorizationStatus()
{
    if (d->center)
        d->askForSettings();
}

int CocoaUserNotifications::authorizationErrorCode() const { return d->authorizationErrorCode; }

// An empty result means that there is no centre or that the values were refused. An identifier
// means only that the request was handed over; a later failure comes through postFailed() with the
// same identifier.
QString CocoaUserNotifications::post(const Notification &notification)
{
    if (!d->center)
        return QString();
    const QString identifier = notification.identifier.isEmpty() ? madeIdentifier() : notification.identifier;
    const CocoaAutoReleasePool pool;
    UNNotificationRequest *request = NotificationRequests::requestFor(notification, identifier);
    if (!request)
        return QString();
    objc::addNotificationRequest_withCompletionHandler(d->center, request, d->relay);
    return identifier;
}

// All or nothing: if one category is refused, the set the centre already has stays in force. On
// success the new set replaces the old one as a whole and is not added to it.
bool CocoaUserNotifications::setCategories(const QList<Category> &categories)
{
    if (!d->center)
        return false;
    const CocoaAutoReleasePool pool;
    NSSet *set = NotificationRequests::categorySetFor(categories);
    if (!set)
        return false;
    objc::setNotificationCategories(d->center, set);
    if (d->nativeCategories)
        objc::release(d->nativeCategories);
    // The set is autoreleased and would go with this call's pool, so it is retained to outlive it;
    // tearDown() or the next call releases it.
    d->nativeCategories = objc::retain(set);
    d->categories = categories;
    return true;
}

QList<CocoaUserNotifications::Category> CocoaUserNotifications::categories() const { return d->categories; }

// Takes the notifications away whether they have been shown or are still waiting. If one
// identifier cannot be converted, nothing is removed.
void CocoaUserNotifications::removeNotifications(const QStringList &identifiers)
{
    if (!d->center)
        return;
    const CocoaAutoReleasePool pool;
    NSArray *native = NotificationRequests::identifierArray(identifiers);
    if (!native)
        return;
    objc::removeDeliveredNotificationsWithIdentifiers(d->center, native);
    objc::removePendingNotificationRequestsWithIdentifiers(d->center, native);
}

void CocoaUserNotifications::removeAllNotifications()
{
    if (!d->center)
        return;
    const CocoaAutoReleasePool pool;
    objc::removeAllDeliveredNotifications(d->center);
    objc::removeAllPendingNotificationRequests(d->center);
}

// The flag is stored even without a relay, so that isShownWhileActive() reads back what was set.
void CocoaUserNotifications::setShownWhileActive(bool shown)
{
    d->shownWhileActive = shown;
    if (d->relay)
        objc::setShownWhileActive(d->relay, shown ? YES : NO);
}

bool CocoaUserNotifications::isShownWhileActive() const { return d->shownWhileActive; }

// The swap hands the list over and leaves an empty one behind, so a response is returned once and
// a second call gives nothing until more arrive.
QList<CocoaUserNotifications::Response> CocoaUserNotifications::takeKeptResponses()
{
    QList<Response> taken;
    taken.swap(d->keptResponses);
    return taken;
}
