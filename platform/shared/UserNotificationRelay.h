// What CocoaUserNotificationRelay does, whichever platform makes the object.
//
// Each backend's class keeps the back-reference and the answer to
// willPresentNotification:, and calls these from its methods:
//
//   -initWithNotifications:        [super init], then attach()
//   -forgetNotifications           forget()
//   -setShownWhileActive:          sets the answer
//   willPresentNotification:...    answers presentationOptions(the answer)
//   didReceiveNotificationResponse:...
//                                  heardResponse(), then the platform's
//                                  completion handler
//   -authorizationRequestGranted:error:
//                                  heardAuthorization()
//   -notificationSettingsRead:     heardSettings()
//   -notificationRequest:addedWithError:
//                                  heardRequestAdded()
//   -applicationDidBecomeActive:   heardActivation()
//
// The heard... functions but the last run on the platform's threads: each
// copies what it is given into Qt's types under a pool of its own and posts
// the copy to the GUI thread, holding a reference to the relay until it has
// been delivered or dropped; there the back-reference is read, and the copy
// goes to the object it names, or nowhere once it is empty.
#ifndef USERNOTIFICATIONRELAY_H
#define USERNOTIFICATIONRELAY_H

#include "CocoaNotificationCenter.h"

#include <atomic>

namespace UserNotificationRelay {

// The selector the relay hears the application come to the front with.
extern const char *const kActivationSelector; // "applicationDidBecomeActive:"

// Sets the back-reference, then subscribes the relay at the default centre
// to `activation` (the platform's NSApplicationDidBecomeActiveNotification).
// On the GUI thread.
void attach(NSObject *relay, CocoaUserNotificationsPrivate **backReference,
            CocoaUserNotificationsPrivate *notifications, NSString *activation);

// Ends the subscription and empties the back-reference. On the GUI thread.
void forget(NSObject *relay, CocoaUserNotificationsPrivate **backReference);

// The platform's UNNotificationPresentationOptions for the answer.
NSUInteger presentationOptions(const std::atomic<bool> &shownWhileActive);

void heardAuthorization(NSObject *relay, CocoaUserNotificationsPrivate *const *backReference, BOOL granted,
                        NSError *error);
void heardSettings(NSObject *relay, CocoaUserNotificationsPrivate *const *backReference,
                   UNNotificationSettings *settings);
void heardRequestAdded(NSObject *relay, CocoaUserNotificationsPrivate *const *backReference,
                       UNNotificationRequest *request, NSError *error);
void heardResponse(NSObject *relay, CocoaUserNotificationsPrivate *const *backReference,
                   UNNotificationResponse *response);
// On the GUI thread, where the platform posts it.
void heardActivation(CocoaUserNotificationsPrivate *backReference);

// Delivers at once what has been posted to the GUI thread and not yet
// delivered, telling whether there was any; or drops it undelivered. On the
// GUI thread.
bool deliverPosted();
void dropPosted();

} // namespace UserNotificationRelay

#endif // USERNOTIFICATIONRELAY_H
