// What the simulated user-notification centre shares with the kit's controls
// and with the framework's relay: its state, kept under its own lock since
// the platform's thread reads and changes it too, and the messages it sends
// its delegate and completion targets there.
#ifndef SIMULATION_NOTIFICATION_CENTER_MODEL_H
#define SIMULATION_NOTIFICATION_CENTER_MODEL_H

#include "CocoaNotificationCenter.h"
#include "CocoaSimulation.h"
#include "SimulationRuntimeModel.h"

#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace sim::notificationcenter {

// What the relay answers to, on the platform's thread: the delegate's two
// messages and the completions the backend turns into messages.
class RelayMethods
{
public:
    // The UNNotificationPresentationOptions to show it with.
    virtual NSUInteger willPresentNotification(UNUserNotificationCenter *center, UNNotification *notification) = 0;
    virtual void didReceiveNotificationResponse(UNUserNotificationCenter *center, UNNotificationResponse *response) = 0;
    virtual void authorizationRequestGranted(BOOL granted, NSError *error) = 0;
    virtual void notificationSettingsRead(UNNotificationSettings *settings) = 0;
    virtual void notificationRequestAdded(UNNotificationRequest *request, NSError *error) = 0;

protected:
    ~RelayMethods() = default;
};

// A response for the delegate: its notification, the action, and the text
// of a reply.
struct DelegateResponse
{
    CocoaSimulation::NotificationRecord notification;
    std::u16string action; // empty: the default action
    std::optional<std::u16string> text;
};

struct CenterState
{
    std::u16string bundleIdentifier = u"org.voskarcocoa.simulated";
    std::u16string bundlePath = u"/Applications/Simulated.app";
    bool frameworkPresent = true;
    NSBundle *bundle = nullptr; // the platform's
    NSObject *centerClass = nullptr; // the platform's
    UNUserNotificationCenter *center = nullptr; // the platform's
    NSObject *delegate = nullptr; // not retained, as the platform's is weak

    CocoaSimulation::NotificationAuthorization authorization
        = CocoaSimulation::NotificationAuthorization::NotDetermined;
    std::deque<bool> promptAnswers;
    int promptCount = 0;
    std::vector<unsigned long> authorizationRequests;
    std::optional<long> authorizationFailure;
    std::optional<long> requestFailure;

    std::vector<CocoaSimulation::NotificationCategoryRecord> categories;
    std::vector<CocoaSimulation::NotificationRecord> delivered;
    std::vector<CocoaSimulation::NotificationRecord> pending;
    std::vector<DelegateResponse> launching; // for the first delegate
};

// Taken by whatever reads or changes the state; never while the relay or the
// framework is called.
std::mutex &centerLock();

inline CenterState &centerState() { return sim::serviceState<CenterState>(); }

// The user's response to a shown notification: it leaves the list, and the
// delegate, if any, hears it on the platform's thread. False when no
// notification of that identifier is shown or the response is not one it
// offers.
bool respond(const std::u16string &identifier, const std::u16string &action, std::optional<std::u16string> text);

// Queues the response for the delegate on the platform's thread. The lock is
// held.
void queueResponse(DelegateResponse response);

} // namespace sim::notificationcenter

#endif // SIMULATION_NOTIFICATION_CENTER_MODEL_H
