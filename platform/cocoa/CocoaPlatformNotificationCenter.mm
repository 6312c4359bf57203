// The user-notification centre and what it is given and answers. Each
// asynchronous call's completion handler is a block made here, which hands
// what the platform gives it to the framework's relay, on the platform's
// thread: no block crosses the seam.
//
// UserNotifications is weak-linked, and nothing here runs before
// CocoaUserNotifications::isAvailable() has found its class: the system
// then has it, whatever the deployment target says.
#include "CocoaNotificationCenter.h"

#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wunguarded-availability"
#pragma clang diagnostic ignored "-Wunguarded-availability-new"

namespace {

// A reference for a completion handler's life. The block holds it as a C++
// value, which every copy of the block copies and every disposal destroys,
// whether or not the blocks runtime retains the objects a block holds (the
// platform's does, GNUstep's does not).
template<typename T>
class Held
{
public:
    explicit Held(T *object) : m_object([object retain]) { }
    Held(const Held &other) : m_object([other.m_object retain]) { }
    Held &operator=(const Held &) = delete;
    ~Held() { [m_object release]; }

    T *get() const { return m_object; }

private:
    T *m_object;
};

} // namespace

namespace objc {

NSBundle *NSBundle_mainBundle() { return [NSBundle mainBundle]; }

NSString *bundleIdentifier(NSBundle *bundle) { return [bundle bundleIdentifier]; }

NSString *bundlePath(NSBundle *bundle) { return [bundle bundlePath]; }

// A class is an object too; nil before macOS 10.14.
NSObject *UNUserNotificationCenter_class()
{
    id centerClass = [UNUserNotificationCenter class];
    return centerClass;
}

UNUserNotificationCenter *UNUserNotificationCenter_currentNotificationCenter()
{
    return [UNUserNotificationCenter currentNotificationCenter];
}

void setDelegate(UNUserNotificationCenter *center, CocoaUserNotificationRelay *delegate)
{
    [center setDelegate:delegate];
}

NSObject *delegate(UNUserNotificationCenter *center) { return static_cast<NSObject *>([center delegate]); }

void requestAuthorizationWithOptions_completionHandler(UNUserNotificationCenter *center, NSUInteger options,
                                                       CocoaUserNotificationRelay *relay)
{
    const Held<CocoaUserNotificationRelay> target(relay);
    [center requestAuthorizationWithOptions:UNAuthorizationOptions(options)
                          completionHandler:^(BOOL granted, NSError *error) {
                              [target.get() authorizationRequestGranted:granted error:error];
                          }];
}

void getNotificationSettingsWithCompletionHandler(UNUserNotificationCenter *center, CocoaUserNotificationRelay *relay)
{
    const Held<CocoaUserNotificationRelay> target(relay);
    [center getNotificationSettingsWithCompletionHandler:^(UNNotificationSettings *settings) {
        [target.get() notificationSettingsRead:settings];
    }];
}

NSInteger authorizationStatus(UNNotificationSettings *settings) { return [settings authorizationStatus]; }

void setNotificationCategories(UNUserNotificationCenter *center, NSSet *categories)
{
    [center setNotificationCategories:categories];
}

void addNotificationRequest_withCompletionHandler(UNUserNotificationCenter *center, UNNotificationRequest *request,
                                                  CocoaUserNotificationRelay *relay)
{
    const Held<CocoaUserNotificationRelay> target(relay);
    const Held<UNNotificationRequest> added(request);
    [center addNotificationRequest:request
             withCompletionHandler:^(NSError *error) {
                 [target.get() notificationRequest:added.get() addedWithError:error];
             }];
}

void removeDeliveredNotificationsWithIdentifiers(UNUserNotificationCenter *center, NSArray *identifiers)
{
    [center removeDeliveredNotificationsWithIdentifiers:identifiers];
}

void removePendingNotificationRequestsWithIdentifiers(UNUserNotificationCenter *center, NSArray *identifiers)
{
    [center removePendingNotificationRequestsWithIdentifiers:identifiers];
}

void removeAllDeliveredNotifications(UNUserNotificationCenter *center) { [center removeAllDeliveredNotifications]; }

void removeAllPendingNotificationRequests(UNUserNotificationCenter *center)
{
    [center removeAllPendingNotificationRequests];
}

UNMutableNotificationContent *UNMutableNotificationContent_alloc() { return [UNMutableNotificationContent alloc]; }

UNMutableNotificationContent *init(UNMutableNotificationContent *content) { return [content init]; }

void setTitle(UNMutableNotificationContent *content, NSString *title) { [content setTitle:title]; }

void setSubtitle(UNMutableNotificationContent *content, NSString *subtitle) { [content setSubtitle:subtitle]; }

void setBody(UNMutableNotificationContent *content, NSString *body) { [content setBody:body]; }

void setSound(UNMutableNotificationContent *content, UNNotificationSound *sound) { [content setSound:sound]; }

void setThreadIdentifier(UNMutableNotificationContent *content, NSString *identifier)
{
    [content setThreadIdentifier:identifier];
}

void setCategoryIdentifier(UNMutableNotificationContent *content, NSString *identifier)
{
    [content setCategoryIdentifier:identifier];
}

void setUserInfo(UNMutableNotificationContent *content, NSDictionary *userInfo) { [content setUserInfo:userInfo]; }

UNNotificationSound *UNNotificationSound_defaultSound() { return [UNNotificationSound defaultSound]; }

UNNotificationSound *UNNotificationSound_soundNamed(NSString *name) { return [UNNotificationSound soundNamed:name]; }

UNNotificationRequest *UNNotificationRequest_requestWithIdentifier_content_trigger(NSString *identifier,
                                                                                   UNNotificationContent *content,
                                                                                   NSObject *trigger)
{
    return [UNNotificationRequest requestWithIdentifier:identifier
                                                content:content
                                                trigger:static_cast<UNNotificationTrigger *>(trigger)];
}

UNNotificationAction *UNNotificationAction_actionWithIdentifier_title_options(NSString *identifier, NSString *title,
                                                                              NSUInteger options)
{
    return [UNNotificationAction actionWithIdentifier:identifier
                                                title:title
                                              options:UNNotificationActionOptions(options)];
}

UNTextInputNotificationAction *
UNTextInputNotificationAction_actionWithIdentifier_title_options_textInputButtonTitle_textInputPlaceholder(
    NSString *identifier, NSString *title, NSUInteger options, NSString *buttonTitle, NSString *placeholder)
{
    return [UNTextInputNotificationAction actionWithIdentifier:identifier
                                                         title:title
                                                       options:UNNotificationActionOptions(options)
                                          textInputButtonTitle:buttonTitle
                                          textInputPlaceholder:placeholder];
}

UNNotificationCategory *UNNotificationCategory_categoryWithIdentifier_actions_intentIdentifiers_options(
    NSString *identifier, NSArray *actions, NSArray *intentIdentifiers, NSUInteger options)
{
    return [UNNotificationCategory categoryWithIdentifier:identifier
                                                  actions:actions
                                        intentIdentifiers:intentIdentifiers
                                                  options:UNNotificationCategoryOptions(options)];
}

NSString *actionIdentifier(UNNotificationResponse *response) { return [response actionIdentifier]; }

UNNotification *notification(UNNotificationResponse *response) { return [response notification]; }

BOOL isKindOfClass_UNTextInputNotificationResponse(NSObject *object)
{
    return [object isKindOfClass:[UNTextInputNotificationResponse class]];
}

NSString *userText(UNTextInputNotificationResponse *response) { return [response userText]; }

UNNotificationRequest *request(UNNotification *notification) { return [notification request]; }

NSString *identifier(UNNotificationRequest *request) { return [request identifier]; }

UNNotificationContent *content(UNNotificationRequest *request) { return [request content]; }

NSDictionary *userInfo(UNNotificationContent *content) { return [content userInfo]; }

NSString *defaultActionIdentifier() { return UNNotificationDefaultActionIdentifier; }

NSString *dismissActionIdentifier() { return UNNotificationDismissActionIdentifier; }

} // namespace objc

#pragma clang diagnostic pop
