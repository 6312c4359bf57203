// Native services: the user-notification centre (UserNotifications), what
// it is given and what it answers, whether the process may reach it, and the
// framework's native relay, the centre's delegate.
//
// A CocoaUserNotifications makes one relay at construction and holds its only
// reference but for those of answers on their way. The platform calls the
// relay on threads of its own: as the centre's delegate, and as the target
// of every asynchronous call below, whose completion the backend turns into
// a message to the relay. The relay copies what it hears there and posts it
// to the GUI thread, where its back-reference is read; it is emptied before
// the object goes (forgetNotifications), so an answer that arrives later
// does nothing.
//
// Messages named after a class are class messages; what they answer is
// autoreleased. What the centre answers is its own.
#ifndef COCOANOTIFICATIONCENTER_H
#define COCOANOTIFICATIONCENTER_H

#include "CocoaTypes.h"

#include <atomic>

VOSKARCOCOA_SIMULATION_NEEDS_NATIVE_CLASSES;

class CocoaUserNotificationsPrivate;

#if defined(VOSKARCOCOA_BACKEND_SIMULATION)
// Subclass of NSObject; only the platform side makes and destroys objects of it.
class CocoaUserNotificationRelay : public NSObject
{
protected:
    CocoaUserNotificationRelay() = default;

    // The object told; read and written on the GUI thread only.
    CocoaUserNotificationsPrivate *m_notifications = nullptr;
    // The answer to willPresentNotification:, read on the platform's threads.
    std::atomic<bool> m_shownWhileActive{false};
};
#elif defined(__OBJC__)
#    if defined(VOSKARCOCOA_BACKEND_COCOA)
#        import <UserNotifications/UserNotifications.h>
#    else
#        include "gnustep/GNUstepUserNotifications.h"
#    endif
@class UNUserNotificationCenter, UNNotificationSettings, UNNotificationContent, UNMutableNotificationContent,
    UNNotificationSound, UNNotificationRequest, UNNotificationAction, UNTextInputNotificationAction,
    UNNotificationCategory, UNNotification, UNNotificationResponse, UNTextInputNotificationResponse;
#    if defined(__BLOCKS__)
@interface CocoaUserNotificationRelay : NSObject <UNUserNotificationCenterDelegate> {
    // The object told; read and written on the GUI thread only.
    CocoaUserNotificationsPrivate *m_notifications;
    // The answer to willPresentNotification:, read on the platform's threads.
    std::atomic<bool> m_shownWhileActive;
}
- (id)initWithNotifications:(CocoaUserNotificationsPrivate *)notifications;
- (void)setShownWhileActive:(BOOL)shown;
- (void)forgetNotifications;
// The completions' targets, each called on a thread of the platform's.
- (void)authorizationRequestGranted:(BOOL)granted error:(NSError *)error;
- (void)notificationSettingsRead:(UNNotificationSettings *)settings;
- (void)notificationRequest:(UNNotificationRequest *)request addedWithError:(NSError *)error;
// Posted on the GUI thread when the application comes to the front.
- (void)applicationDidBecomeActive:(NSNotification *)notification;
@end
#    else
@class CocoaUserNotificationRelay;
#    endif
#else
class CocoaUserNotificationRelay : public NSObject
{
};
#endif

// The platform's option values, as UserNotifications defines them.
constexpr NSUInteger kSeamAuthorizationBadge = 1 << 0;
constexpr NSUInteger kSeamAuthorizationSound = 1 << 1;
constexpr NSUInteger kSeamAuthorizationAlert = 1 << 2;
constexpr NSUInteger kSeamAuthorizationProvisional = 1 << 6;
constexpr NSInteger kSeamAuthorizationStatusNotDetermined = 0;
constexpr NSInteger kSeamAuthorizationStatusDenied = 1;
constexpr NSInteger kSeamAuthorizationStatusAuthorized = 2;
constexpr NSInteger kSeamAuthorizationStatusProvisional = 3;
constexpr NSUInteger kSeamActionDestructive = 1 << 1;
constexpr NSUInteger kSeamActionForeground = 1 << 2;
constexpr NSUInteger kSeamCategoryCustomDismissAction = 1 << 0;
// Alert is what macOS before 11 shows; later ones read it as List and
// Banner, given too.
constexpr NSUInteger kSeamPresentationSound = 1 << 1;
constexpr NSUInteger kSeamPresentationAlert = 1 << 2;
constexpr NSUInteger kSeamPresentationList = 1 << 3;
constexpr NSUInteger kSeamPresentationBanner = 1 << 4;

namespace objc {

// Whether the process may reach the centre: an application bundle with an
// identifier.
VOSKARCOCOA_PLATFORM_API NSBundle *NSBundle_mainBundle();
// Null for a bundle without one.
VOSKARCOCOA_PLATFORM_API NSString *bundleIdentifier(NSBundle *bundle);
VOSKARCOCOA_PLATFORM_API NSString *bundlePath(NSBundle *bundle);

// +[UNUserNotificationCenter class]: null where the system lacks the
// framework (before macOS 10.14, which the framework's weak link allows).
VOSKARCOCOA_PLATFORM_API NSObject *UNUserNotificationCenter_class();
// Raises NSInternalInconsistencyException in a process outside an
// application bundle.
VOSKARCOCOA_PLATFORM_API UNUserNotificationCenter *UNUserNotificationCenter_currentNotificationCenter();
// The centre does not retain its delegate; null for none.
VOSKARCOCOA_PLATFORM_API void setDelegate(UNUserNotificationCenter *center, CocoaUserNotificationRelay *delegate);
VOSKARCOCOA_PLATFORM_API NSObject *delegate(UNUserNotificationCenter *center);

// Asynchronous: the relay hears -authorizationRequestGranted:error:.
VOSKARCOCOA_PLATFORM_API void requestAuthorizationWithOptions_completionHandler(UNUserNotificationCenter *center,
                                                                                NSUInteger options,
                                                                                CocoaUserNotificationRelay *relay);
// Asynchronous: the relay hears -notificationSettingsRead:.
VOSKARCOCOA_PLATFORM_API void getNotificationSettingsWithCompletionHandler(UNUserNotificationCenter *center,
                                                                           CocoaUserNotificationRelay *relay);
VOSKARCOCOA_PLATFORM_API NSInteger authorizationStatus(UNNotificationSettings *settings);

// Replaces the categories; the centre keeps its own copy of the set.
VOSKARCOCOA_PLATFORM_API void setNotificationCategories(UNUserNotificationCenter *center, NSSet *categories);
// Asynchronous: the relay hears -notificationRequest:addedWithError:. The
// request of a shown notification's identifier replaces it.
VOSKARCOCOA_PLATFORM_API void addNotificationRequest_withCompletionHandler(UNUserNotificationCenter *center,
                                                                           UNNotificationRequest *request,
                                                                           CocoaUserNotificationRelay *relay);
VOSKARCOCOA_PLATFORM_API void removeDeliveredNotificationsWithIdentifiers(UNUserNotificationCenter *center,
                                                                          NSArray *identifiers);
VOSKARCOCOA_PLATFORM_API void removePendingNotificationRequestsWithIdentifiers(UNUserNotificationCenter *center,
                                                                               NSArray *identifiers);
VOSKARCOCOA_PLATFORM_API void removeAllDeliveredNotifications(UNUserNotificationCenter *center);
VOSKARCOCOA_PLATFORM_API void removeAllPendingNotificationRequests(UNUserNotificationCenter *center);

// What a notification shows. The setters copy what they are given.
VOSKARCOCOA_PLATFORM_API UNMutableNotificationContent *UNMutableNotificationContent_alloc();
VOSKARCOCOA_PLATFORM_API UNMutableNotificationContent *init(UNMutableNotificationContent *content);
VOSKARCOCOA_PLATFORM_API void setTitle(UNMutableNotificationContent *content, NSString *title);
VOSKARCOCOA_PLATFORM_API void setSubtitle(UNMutableNotificationContent *content, NSString *subtitle);
VOSKARCOCOA_PLATFORM_API void setBody(UNMutableNotificationContent *content, NSString *body);
// Null for silence.
VOSKARCOCOA_PLATFORM_API void setSound(UNMutableNotificationContent *content, UNNotificationSound *sound);
VOSKARCOCOA_PLATFORM_API void setThreadIdentifier(UNMutableNotificationContent *content, NSString *identifier);
VOSKARCOCOA_PLATFORM_API void setCategoryIdentifier(UNMutableNotificationContent *content, NSString *identifier);
// Property-list values only; the platform raises at the post for others.
VOSKARCOCOA_PLATFORM_API void setUserInfo(UNMutableNotificationContent *content, NSDictionary *userInfo);
VOSKARCOCOA_PLATFORM_API UNNotificationSound *UNNotificationSound_defaultSound();
VOSKARCOCOA_PLATFORM_API UNNotificationSound *UNNotificationSound_soundNamed(NSString *name);
// With a null trigger the notification is shown at once. Copies the content.
VOSKARCOCOA_PLATFORM_API UNNotificationRequest *
UNNotificationRequest_requestWithIdentifier_content_trigger(NSString *identifier, UNNotificationContent *content,
                                                            NSObject *trigger);

// Buttons, text replies and the categories that hold them.
VOSKARCOCOA_PLATFORM_API UNNotificationAction *
UNNotificationAction_actionWithIdentifier_title_options(NSString *identifier, NSString *title, NSUInteger options);
VOSKARCOCOA_PLATFORM_API UNTextInputNotificationAction *
UNTextInputNotificationAction_actionWithIdentifier_title_options_textInputButtonTitle_textInputPlaceholder(
    NSString *identifier, NSString *title, NSUInteger options, NSString *buttonTitle, NSString *placeholder);
VOSKARCOCOA_PLATFORM_API UNNotificationCategory *
UNNotificationCategory_categoryWithIdentifier_actions_intentIdentifiers_options(NSString *identifier, NSArray *actions,
                                                                                NSArray *intentIdentifiers,
                                                                                NSUInteger options);

// What a response holds, read on the platform's threads.
VOSKARCOCOA_PLATFORM_API NSString *actionIdentifier(UNNotificationResponse *response);
VOSKARCOCOA_PLATFORM_API UNNotification *notification(UNNotificationResponse *response);
VOSKARCOCOA_PLATFORM_API BOOL isKindOfClass_UNTextInputNotificationResponse(NSObject *object);
VOSKARCOCOA_PLATFORM_API NSString *userText(UNTextInputNotificationResponse *response);
VOSKARCOCOA_PLATFORM_API UNNotificationRequest *request(UNNotification *notification);
VOSKARCOCOA_PLATFORM_API NSString *identifier(UNNotificationRequest *request);
VOSKARCOCOA_PLATFORM_API UNNotificationContent *content(UNNotificationRequest *request);
VOSKARCOCOA_PLATFORM_API NSDictionary *userInfo(UNNotificationContent *content);
// UNNotificationDefaultActionIdentifier: the response of a click on the
// notification itself.
VOSKARCOCOA_PLATFORM_API NSString *defaultActionIdentifier();
// UNNotificationDismissActionIdentifier: the response of a dismissal.
VOSKARCOCOA_PLATFORM_API NSString *dismissActionIdentifier();

// The framework's relay.
VOSKARCOCOA_PLATFORM_API CocoaUserNotificationRelay *CocoaUserNotificationRelay_alloc();
// Sets the back-reference and hears the application become active; nil
// (and the object given back) when the superclass cannot initialise it.
VOSKARCOCOA_PLATFORM_API CocoaUserNotificationRelay *
initWithNotifications(CocoaUserNotificationRelay *relay, CocoaUserNotificationsPrivate *notifications);
VOSKARCOCOA_PLATFORM_API void setShownWhileActive(CocoaUserNotificationRelay *relay, BOOL shown);
// Empties the back-reference and stops hearing the application: from here
// on nothing the relay hears reaches the object. GUI thread only.
VOSKARCOCOA_PLATFORM_API void forgetNotifications(CocoaUserNotificationRelay *relay);

} // namespace objc

#endif // COCOANOTIFICATIONCENTER_H
