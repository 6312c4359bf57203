// The native class CocoaUserNotificationRelay, the centre's delegate and its
// completions' target, and the messages the framework sends it. What it does
// is UserNotificationRelay's, shared with every backend.
#include "CocoaNotificationCenter.h"

#include "UserNotificationRelay.h"

#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wunguarded-availability"
#pragma clang diagnostic ignored "-Wunguarded-availability-new"

@implementation CocoaUserNotificationRelay

- (id)initWithNotifications:(CocoaUserNotificationsPrivate *)notifications
{
    self = [super init];
    if (self)
        UserNotificationRelay::attach(self, &m_notifications, notifications, NSApplicationDidBecomeActiveNotification);
    return self;
}

- (void)setShownWhileActive:(BOOL)shown
{
    m_shownWhileActive.store(shown != NO, std::memory_order_relaxed);
}

- (void)forgetNotifications
{
    UserNotificationRelay::forget(self, &m_notifications);
}

- (void)userNotificationCenter:(UNUserNotificationCenter *)center
       willPresentNotification:(UNNotification *)notification
         withCompletionHandler:(void (^)(UNNotificationPresentationOptions options))completionHandler
{
    (void)center;
    (void)notification;
    completionHandler(
        UNNotificationPresentationOptions(UserNotificationRelay::presentationOptions(m_shownWhileActive)));
}

// The platform waits for its completion handler: called once the response
// is copied, before it reaches the GUI thread.
- (void)userNotificationCenter:(UNUserNotificationCenter *)center
    didReceiveNotificationResponse:(UNNotificationResponse *)response
             withCompletionHandler:(void (^)(void))completionHandler
{
    (void)center;
    UserNotificationRelay::heardResponse(self, &m_notifications, response);
    completionHandler();
}

- (void)authorizationRequestGranted:(BOOL)granted error:(NSError *)error
{
    UserNotificationRelay::heardAuthorization(self, &m_notifications, granted, error);
}

- (void)notificationSettingsRead:(UNNotificationSettings *)settings
{
    UserNotificationRelay::heardSettings(self, &m_notifications, settings);
}

- (void)notificationRequest:(UNNotificationRequest *)request addedWithError:(NSError *)error
{
    UserNotificationRelay::heardRequestAdded(self, &m_notifications, request, error);
}

- (void)applicationDidBecomeActive:(NSNotification *)notification
{
    (void)notification;
    UserNotificationRelay::heardActivation(m_notifications);
}

@end

#pragma clang diagnostic pop

namespace objc {

CocoaUserNotificationRelay *CocoaUserNotificationRelay_alloc() { return [CocoaUserNotificationRelay alloc]; }

CocoaUserNotificationRelay *initWithNotifications(CocoaUserNotificationRelay *relay,
                                                  CocoaUserNotificationsPrivate *notifications)
{
    return [relay initWithNotifications:notifications];
}

void setShownWhileActive(CocoaUserNotificationRelay *relay, BOOL shown) { [relay setShownWhileActive:shown]; }

void forgetNotifications(CocoaUserNotificationRelay *relay) { [relay forgetNotifications]; }

} // namespace objc
