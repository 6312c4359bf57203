/// \file
/// Simulation controls: the user-notification centre (UserNotifications):
/// the application's bundle, the user's authorisation and answers to its
/// prompt, the categories, the notifications shown and still to be shown,
/// and what the user does with them; and the platform's own thread, which
/// the centre answers on.
///
/// The centre answers as the platform does, later and on a thread of its
/// own: every completion handler and every message to its delegate runs on
/// the simulated platform's thread, one after another, and what the framework
/// posts from there reaches the GUI thread through its event loop. A test
/// calls awaitNotificationCallbacks() after each step, which waits for the
/// platform's thread and delivers on the GUI thread what it posted:
///
/// \code
/// TEST_F(NotesTest, AClickShowsTheNote)
/// {
///     CocoaSimulation::setNotificationAuthorization(CocoaSimulation::NotificationAuthorization::Authorized);
///     NotesWindow window(settings);
///     window.saveAllNotes();                          // posts "Saved 2 notes"
///     CocoaSimulation::awaitNotificationCallbacks();
///     const auto shown = CocoaSimulation::deliveredNotifications();
///     ASSERT_EQ(shown.size(), 1u);
///     CocoaSimulation::clickNotification(shown[0].identifier);
///     CocoaSimulation::awaitNotificationCallbacks(); // the window hears the click
///     EXPECT_EQ(window.notePath(), lastSaved);
/// }
/// \endcode
///
/// holdNotificationCallbacks() keeps them back instead, so that a test can
/// destroy the framework's object while its answers are on their way.
///
/// \ingroup testkit
#ifndef SIMULATIONNOTIFICATIONCENTER_H
#define SIMULATIONNOTIFICATIONCENTER_H

#include "SimulationKit.h"
#include "CocoaTypes.h"
#include "SimulationPropertyLists.h"

#include <string>
#include <vector>

namespace CocoaSimulation {

/// The user's authorisation (UNAuthorizationStatus).
enum class NotificationAuthorization {
    NotDetermined, ///< Not asked yet, as after reset: the next request shows the prompt.
    Denied, ///< Refused: requests are not granted, posts fail with code 1.
    Authorized, ///< Allowed: notifications show as banners and in the list.
    Provisional ///< Allowed quietly: in the list, no banner; a request without Provisional prompts.
};

/// The main bundle's identifier and folder.
///
/// After reset the application is bundled: "org.voskarcocoa.simulated" in
/// "/Applications/Simulated.app". A process without an identifier, or whose
/// folder does not end in ".app", has no notification centre: reaching it
/// (+[UNUserNotificationCenter currentNotificationCenter]) is recorded as a
/// fault, as the platform raises NSInternalInconsistencyException there; nor
/// may such a process be a login item (SimulationLoginItems.h).
VOSKARCOCOA_EXPORT void setMainBundle(const std::u16string &identifier, const std::u16string &path);

/// Whether the system has the UserNotifications framework, which macOS 10.14
/// and later have; after reset it has. Without it the class is missing
/// (+[UNUserNotificationCenter class] answers nil), as for a framework
/// weak-linked on an older system. The kernel release is not consulted.
VOSKARCOCOA_EXPORT void setUserNotificationsPresent(bool present);

/// Sets the authorisation, as the user would in System Settings; nothing is
/// told to the application (it asks again when it becomes active).
VOSKARCOCOA_EXPORT void setNotificationAuthorization(NotificationAuthorization status);
/// The authorisation now.
VOSKARCOCOA_EXPORT NotificationAuthorization notificationAuthorization();

/// The user's answer to the next prompt for authorisation: allow or refuse.
///
/// Each prompt takes the next one; with none queued the user allows. A
/// request prompts only while not determined, or while provisional and
/// asking for more than Provisional; Provisional alone is granted at once.
VOSKARCOCOA_EXPORT void queueNotificationPromptAnswer(bool allow);
/// How many prompts were shown since reset.
VOSKARCOCOA_EXPORT int notificationPromptCount();
/// The options (UNAuthorizationOptions) of every request for authorisation,
/// oldest first.
VOSKARCOCOA_EXPORT std::vector<unsigned long> notificationAuthorizationRequests();
/// The next request for authorisation fails: it is not granted, and its
/// completion has an NSError of UNErrorDomain with this code (1 is what an
/// application signed ad hoc gets); the authorisation stays as it is.
VOSKARCOCOA_EXPORT void failNextAuthorizationRequest(long code);
/// The next notification request added fails with an NSError of
/// UNErrorDomain with this code, and is not shown.
VOSKARCOCOA_EXPORT void failNextNotificationRequest(long code);

/// An action of a category, as the centre keeps it.
struct NotificationActionRecord
{
    std::u16string identifier; ///< The action's identifier.
    std::u16string title; ///< The button's text.
    unsigned long options = 0; ///< UNNotificationActionOptions: 2 destructive, 4 foreground.
    bool textInput = false; ///< A UNTextInputNotificationAction.
    std::u16string buttonTitle; ///< A text input's send button.
    std::u16string placeholder; ///< A text input's placeholder.
};

/// A category, as the centre keeps it.
struct NotificationCategoryRecord
{
    std::u16string identifier; ///< The category's identifier.
    std::vector<NotificationActionRecord> actions; ///< In order.
    unsigned long options = 0; ///< UNNotificationCategoryOptions: 1 for the dismissal told.
};

/// The categories as the centre was last given them, in the order given.
VOSKARCOCOA_EXPORT std::vector<NotificationCategoryRecord> notificationCategories();

/// A notification's sound.
enum class NotificationSoundRecord {
    None, ///< No sound.
    Default, ///< +[UNNotificationSound defaultSound].
    Named ///< +[UNNotificationSound soundNamed:].
};

/// A notification, as the centre keeps it.
struct NotificationRecord
{
    std::u16string identifier; ///< The request's identifier.
    std::u16string title; ///< The content's title.
    std::u16string subtitle; ///< The content's subtitle.
    std::u16string body; ///< The content's body.
    NotificationSoundRecord sound = NotificationSoundRecord::None; ///< The content's sound.
    std::u16string soundName; ///< The sound's name, for Named.
    std::u16string threadIdentifier; ///< The content's thread identifier.
    std::u16string categoryIdentifier; ///< The content's category identifier.
    PropertyList userInfo = PropertyList::fromEntries({}); ///< The content's user information.
    /// Shown as a banner: authorised (not provisionally), and either the
    /// application was not active or its delegate asked to show it.
    bool banner = false;
};

/// The notifications shown and still in the list, oldest first; a new
/// request of the same identifier replaces its notification there.
VOSKARCOCOA_EXPORT std::vector<NotificationRecord> deliveredNotifications();
/// The requests added whose delivery is still to come (their callbacks held
/// or waiting), oldest first.
VOSKARCOCOA_EXPORT std::vector<NotificationRecord> pendingNotifications();

/// The user clicks the notification shown with this identifier.
///
/// It leaves the list, and the delegate hears the response (with
/// UNNotificationDefaultActionIdentifier); with no delegate set nobody does.
/// False, and nothing done, when no such notification is shown.
VOSKARCOCOA_EXPORT bool clickNotification(const std::u16string &identifier);
/// The user chooses the action of that identifier, which must be a button of
/// the notification's category; as clickNotification() otherwise.
VOSKARCOCOA_EXPORT bool chooseNotificationAction(const std::u16string &identifier, const std::u16string &action);
/// The user sends `text` through the notification's text-input action of
/// that identifier; as clickNotification() otherwise.
VOSKARCOCOA_EXPORT bool replyToNotification(const std::u16string &identifier, const std::u16string &action,
                                            const std::u16string &text);
/// The user closes the notification: it leaves the list, and the delegate
/// hears it (with UNNotificationDismissActionIdentifier) only where its
/// category asks to hear dismissals.
VOSKARCOCOA_EXPORT bool dismissNotification(const std::u16string &identifier);
/// A click on a notification of an earlier launch, which launched the
/// application: the first delegate set hears it.
VOSKARCOCOA_EXPORT void queueLaunchingClick(const NotificationRecord &notification);

/// Whether the centre has a delegate now.
VOSKARCOCOA_EXPORT bool notificationCenterHasDelegate();

/// Keeps every callback of the platform's thread back from now on, those
/// already queued too: none runs until releaseNotificationCallbacks().
VOSKARCOCOA_EXPORT void holdNotificationCallbacks();
/// Lets the held callbacks run, in order; awaitNotificationCallbacks() then
/// waits for them.
VOSKARCOCOA_EXPORT void releaseNotificationCallbacks();
/// How many callbacks wait on the platform's thread.
VOSKARCOCOA_EXPORT int waitingNotificationCallbacks();
/// Waits until every callback of the platform's thread (but those held) has
/// run, then delivers on the GUI thread what they posted there, and again
/// until nothing more is left: the framework's signals have been emitted
/// when it returns. On the GUI thread.
VOSKARCOCOA_EXPORT void awaitNotificationCallbacks();
/// Waits until every callback of the platform's thread (but those held) has
/// run, and delivers nothing: what they posted to the GUI thread waits for
/// its event loop, or for awaitNotificationCallbacks().
VOSKARCOCOA_EXPORT void awaitPlatformThread();

} // namespace CocoaSimulation

#endif // SIMULATIONNOTIFICATIONCENTER_H
