// The native class CocoaUserNotificationRelay over the simulated runtime:
// the messages the framework sends it, what the centre sends it on the
// platform's thread, the notification centre's activation message, and its
// dealloc.
#include "CocoaNotificationCenter.h"

#include "CocoaWindows.h"
#include "SimulationApplicationModel.h"
#include "SimulationNotificationCenterModel.h"
#include "SimulationNotificationsModel.h"
#include "SimulationRuntimeModel.h"
#include "UserNotificationRelay.h"

using sim::Arguments;
using sim::journal;

namespace {

// Passes messages for the native relay object on to UserNotificationRelay and journals them under
// their platform names. Callers come in through the functions in namespace objc, which reach the
// object through relayOf. The simulated platform comes in through the overrides: the activation
// message through receive, the notification centre's messages through the others. Both sides share
// m_notifications, which attach sets up during initialisation and forget gives up, and the
// m_shownWhileActive flag. An object has to go through alloc and then initWithNotifications before
// it is attached to any notifications.
class Relay final : public CocoaUserNotificationRelay,
                    public sim::MessageReceiver,
                    public sim::notificationcenter::RelayMethods
{
public:
    Relay *initWithNotifications(CocoaUserNotificationsPrivate *notifications);
    // Relaxed ordering is enough because the flag stands alone: no other data is published with
    // it.
    void setShownWhileActive(bool shown) { m_shownWhileActive.store(shown, std::memory_order_relaxed); }
    void forgetNotifications() { UserNotificationRelay::forget(this, &m_notifications); }

    bool receive(SEL selector, NSObject *argument) override;
    NSUInteger willPresentNotification(UNUserNotificationCenter *center, UNNotification *notification) override;
    void didReceiveNotificationResponse(UNUserNotificationCenter *center, UNNotificationResponse *response) override;
    void authorizationRequestGranted(BOOL granted, NSError *error) override;
    void notificationSettingsRead(UNNotificationSettings *settings) override;
    void notificationRequestAdded(UNNotificationRequest *request, NSError *error) override;

private:
    bool superInit();
};

// Builds the full method name for the receiver check, so "forgetNotifications" becomes
// "-[CocoaUserNotificationRelay forgetNotifications]". The result can be null, so callers test it
// before use.
Relay *relayOf(const char *method, NSObject *object)
{
    return sim::receiverAs<Relay>(std::string("-[CocoaUserNotificationRelay ") + method + "]", object);
}

// Journals the superclass's init before its outcome is decided, so a failing init is in the
// journal too.
bool Relay::superInit()
{
    journal("-[NSObject init]", [this] { return Arguments{sim::describe(this)}; });
    return sim::initSucceeds(this);
}

Relay *Relay::initWithNotifications(CocoaUserNotificationsPrivate *notifications)
{
    // A failed init gives the object back, so nothing may touch its members after this; it also
    // never gets attached.
    if (!superInit())
        return nullptr;
    UserNotificationRelay::attach(this, &m_notifications, notifications, sim::application::didBecomeActiveName());
    return this;
}

// Answers whether the selector was handled. Only the activation selector is; another one returns
// false and leaves no journal entry.
bool Relay::receive(SEL selector, NSObject *argument)
{
    if (selector != sel_registerName(UserNotificationRelay::kActivationSelector))
        return false;
    journal("-[CocoaUserNotificationRelay applicationDidBecomeActive:]", [=] {
        return Arguments{sim::describe(this), sim::describe(argument)};
    });
    // Takes the pointer itself, where the notification centre's handlers below pass its address
    // along with the relay.
    UserNotificationRelay::heardActivation(m_notifications);
    return true;
}

// The returned options stand for what the platform's method would hand to its completion handler,
// which is why there is no handler parameter.
NSUInteger Relay::willPresentNotification(UNUserNotificationCenter *center, UNNotification *notification)
{
    journal("-[CocoaUserNotificationRelay userNotificationCenter:willPresentNotification:withCompletionHandler:]", [=] {
        return Arguments{sim::describe(this), sim::describe(center), sim::describe(notification)};
    });
    return UserNotificationRelay::presentationOptions(m_shownWhileActive);
}

void Relay::didReceiveNotificationResponse(UNUserNotificationCenter *center, UNNotificationResponse *response)
{
    journal("-[CocoaUserNotificationRelay userNotificationCenter:didReceiveNotificationResponse:"
            "withCompletionHandler:]",
            [=] {
                return Arguments{sim::describe(this), sim::describe(center), sim::describe(response)};
            });
    UserNotificationRelay::heardResponse(this, &m_notifications, response);
}

void Relay::authorizationRequestGranted(BOOL granted, NSError *error)
{
    journal("-[CocoaUserNotificationRelay authorizationRequestGranted:error:]", [=] {
        return Arguments{sim::describe(this), sim::boolText(granted), sim::describe(error)};
    });
    // Both values go on unexamined; telling a refusal from an error is left to heardAuthorization.
    UserNotificationRelay::heardAuthorization(this, &m_notifications, granted, error);
}

void Relay::notificationSettingsRead(UNNotificationSettings *settings)
{
    journal("-[CocoaUserNotificationRelay notificationSettingsRead:]", [=] {
        return Arguments{sim::describe(this), sim::describe(settings)};
    });
    UserNotificationRelay::heardSettings(this, &m_notifications, settings);
}

void Relay::notificationRequestAdded(UNNotificationRequest *request, NSError *error)
{
    journal("-[CocoaUserNotificationRelay notificationRequest:addedWithError:]", [=] {
        return Arguments{sim::describe(this), sim::describe(request), sim::describe(error)};
    });
    UserNotificationRelay::heardRequestAdded(this, &m_notifications, request, error);
}

} // namespace

namespace objc {

// The new object is not yet attached to any notifications; initWithNotifications does that.
CocoaUserNotificationRelay *CocoaUserNotificationRelay_alloc()
{
    journal("+[CocoaUserNotificationRelay alloc]");
    return sim::create<Relay>("CocoaUserNotificationRelay");
}

CocoaUserNotificationRelay *initWithNotifications(CocoaUserNotificationRelay *relay,
                                                  CocoaUserNotificationsPrivate *notifications)
{
    // A null relay answers null with no journal entry, as a message to nil does nothing in
    // Objective-C.
    if (!relay)
        return nullptr;
    journal("-[CocoaUserNotificationRelay initWithNotifications:]", [=] {
        return Arguments{sim::describe(relay), notifications ? "notifications" : "NULL"};
    });
    Relay *self = relayOf("initWithNotifications:", relay);
    // Null either when the receiver is no Relay or when its init failed, so callers must use this
    // result and not the pointer they passed in.
    return self ? self->initWithNotifications(notifications) : nullptr;
}

void setShownWhileActive(CocoaUserNotificationRelay *relay, BOOL shown)
{
    if (!relay)
        return;
    journal("-[CocoaUserNotificationRelay setShownWhileActive:]", [=] {
        return Arguments{sim::describe(relay), sim::boolText(shown)};
    });
    // Comparing with NO turns any nonzero BOOL into true before it is stored.
    if (Relay *self = relayOf("setShownWhileActive:", relay))
        self->setShownWhileActive(shown != NO);
}

void forgetNotifications(CocoaUserNotificationRelay *relay)
{
    if (!relay)
        return;
    journal("-[CocoaUserNotificationRelay forgetNotifications]", [=] { return Arguments{sim::describe(relay)}; });
    if (Relay *self = relayOf("forgetNotifications", relay))
        self->forgetNotifications();
}

} // namespace objc
