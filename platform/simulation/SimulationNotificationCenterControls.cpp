// The test kit's controls of the simulated user-notification centre: the
// bundle and the system it needs, the user's authorisation and answers, what
// the centre keeps, the user's responses, and the platform's thread.
#include "SimulationNotificationCenterModel.h"

#include "SimulationPlatformThreadModel.h"
#include "UserNotificationRelay.h"

using namespace sim::notificationcenter;

namespace CocoaSimulation {

namespace {

// What the platform's thread changes is read under the centre's lock.
template<typename Read>
auto locked(Read read)
{
    // The mutex is not recursive, so a reader passed in must not call respond() or anything else
    // that takes centerLock(). queueResponse() may be called here, as it leaves the locking to its
    // caller. The auto return type drops references, so a vector leaves as a copy made before the
    // guard lets go.
    std::lock_guard<std::mutex> guard(centerLock());
    return read(centerState());
}

} // namespace

void setMainBundle(const std::u16string &identifier, const std::u16string &path)
{
    centerState().bundleIdentifier = identifier;
    centerState().bundlePath = path;
}

void setUserNotificationsPresent(bool present) { centerState().frameworkPresent = present; }

void setNotificationAuthorization(NotificationAuthorization status)
{
    locked([status](CenterState &state) { return state.authorization = status; });
}

NotificationAuthorization notificationAuthorization()
{
    return locked([](CenterState &state) { return state.authorization; });
}

// Answers are used first in, first out, one for each prompt. A prompt that finds the queue empty
// counts as allowed.
void queueNotificationPromptAnswer(bool allow)
{
    locked([allow](CenterState &state) {
        state.promptAnswers.push_back(allow);
        return 0;
    });
}

int notificationPromptCount()
{
    return locked([](CenterState &state) { return state.promptCount; });
}

// Holds the options of each request in call order, including requests that failed or were answered
// without a prompt.
std::vector<unsigned long> notificationAuthorizationRequests()
{
    return locked([](CenterState &state) { return state.authorizationRequests; });
}

// Holds for one request, which takes the code before the authorisation is looked at, so neither
// the status nor the queued answers change.
void failNextAuthorizationRequest(long code)
{
    locked([code](CenterState &state) { return state.authorizationFailure = code; });
}

void failNextNotificationRequest(long code)
{
    locked([code](CenterState &state) { return state.requestFailure = code; });
}

std::vector<NotificationCategoryRecord> notificationCategories()
{
    return locked([](CenterState &state) { return state.categories; });
}

std::vector<NotificationRecord> deliveredNotifications()
{
    return locked([](CenterState &state) { return state.delivered; });
}

std::vector<NotificationRecord> pendingNotifications()
{
    return locked([](CenterState &state) { return state.pending; });
}

bool clickNotification(const std::u16string &identifier) { return respond(identifier, u"", std::nullopt); }

bool chooseNotificationAction(const std::u16string &identifier, const std::u16string &action)
{
    // respond() reads an empty action as a plain click, so an empty one is refused before it gets
    // there.
    return !action.empty() && respond(identifier, action, std::nullopt);
}

bool replyToNotification(const std::u16string &identifier, const std::u16string &action, const std::u16string &text)
{
    return !action.empty() && respond(identifier, action, text);
}

bool dismissNotification(const std::u16string &identifier)
{
    // The result is true even if the category does not ask to hear of dismissals; the delegate is
    // then not told.
    return respond(identifier, u"com.apple.UNNotificationDismissActionIdentifier", std::nullopt);
}

void queueLaunchingClick(const NotificationRecord &notification)
{
    // Unlike respond(), this neither looks the notification up among the delivered ones nor checks
    // the response. Without a delegate it waits in launching until setDelegate() is given one.
    locked([&notification](CenterState &state) {
        DelegateResponse response{notification, u"", std::nullopt};
        if (state.delegate)
            queueResponse(std::move(response));
        else
            state.launching.push_back(std::move(response));
        return 0;
    });
}

bool notificationCenterHasDelegate()
{
    return locked([](CenterState &state) { return state.delegate != nullptr; });
}

void holdNotificationCallbacks() { sim::platformthread::hold(); }

void releaseNotificationCallbacks() { sim::platformthread::release(); }

int waitingNotificationCallbacks() { return sim::platformthread::waiting(); }

void awaitNotificationCallbacks()
{
    // What a signal's slot asks of the platform is answered too: done once
    // the thread is idle and nothing was left to deliver.
    do {
        sim::platformthread::awaitIdle();
    } while (UserNotificationRelay::deliverPosted());
}

void awaitPlatformThread() { sim::platformthread::awaitIdle(); }

} // namespace CocoaSimulation
