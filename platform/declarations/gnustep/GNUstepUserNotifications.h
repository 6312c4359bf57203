// UserNotifications as Apple declares what the framework calls, which GNUstep
// lacks entirely: the stand-in (platform/gnustep/GNUstepUserNotifications.mm)
// implements these classes under Apple's names and selectors, and adds the
// controls the suite stands for the user with. The completion handlers are
// blocks: Objective-C++ compiled with -fblocks only.
#ifndef VOSKARCOCOA_GNUSTEP_USERNOTIFICATIONS_H
#define VOSKARCOCOA_GNUSTEP_USERNOTIFICATIONS_H

#if defined(__OBJC__) && defined(__BLOCKS__)

#    import <Foundation/Foundation.h>

typedef NS_OPTIONS(NSUInteger, UNAuthorizationOptions) {
    UNAuthorizationOptionBadge = (1 << 0),
    UNAuthorizationOptionSound = (1 << 1),
    UNAuthorizationOptionAlert = (1 << 2),
    UNAuthorizationOptionProvisional = (1 << 6),
};

typedef NS_ENUM(NSInteger, UNAuthorizationStatus) {
    UNAuthorizationStatusNotDetermined = 0,
    UNAuthorizationStatusDenied,
    UNAuthorizationStatusAuthorized,
    UNAuthorizationStatusProvisional,
};

typedef NS_OPTIONS(NSUInteger, UNNotificationPresentationOptions) {
    UNNotificationPresentationOptionBadge = (1 << 0),
    UNNotificationPresentationOptionSound = (1 << 1),
    UNNotificationPresentationOptionAlert = (1 << 2),
    UNNotificationPresentationOptionList = (1 << 3),
    UNNotificationPresentationOptionBanner = (1 << 4),
};

typedef NS_OPTIONS(NSUInteger, UNNotificationActionOptions) {
    UNNotificationActionOptionAuthenticationRequired = (1 << 0),
    UNNotificationActionOptionDestructive = (1 << 1),
    UNNotificationActionOptionForeground = (1 << 2),
};

typedef NS_OPTIONS(NSUInteger, UNNotificationCategoryOptions) {
    UNNotificationCategoryOptionCustomDismissAction = (1 << 0),
};

typedef NSString *UNNotificationSoundName;

@interface UNNotificationSound : NSObject <NSCopying> {
    NSString *_name; // nil: the default sound
}
+ (UNNotificationSound *)defaultSound;
+ (instancetype)soundNamed:(UNNotificationSoundName)name;
// The stand-in's: the name given, nil for the default sound.
- (NSString *)voskarCocoaName;
@end

@interface UNNotificationContent : NSObject <NSCopying, NSMutableCopying> {
@protected
    NSString *_threadIdentifier;
    NSString *_title;
    NSString *_subtitle;
    NSString *_body;
    UNNotificationSound *_sound;
    NSString *_categoryIdentifier;
    NSDictionary *_userInfo;
}
- (NSString *)threadIdentifier;
- (NSString *)title;
- (NSString *)subtitle;
- (NSString *)body;
- (UNNotificationSound *)sound;
- (NSString *)categoryIdentifier;
- (NSDictionary *)userInfo;
@end

@interface UNMutableNotificationContent : UNNotificationContent
- (void)setThreadIdentifier:(NSString *)threadIdentifier;
- (void)setTitle:(NSString *)title;
- (void)setSubtitle:(NSString *)subtitle;
- (void)setBody:(NSString *)body;
- (void)setSound:(UNNotificationSound *)sound;
- (void)setCategoryIdentifier:(NSString *)categoryIdentifier;
- (void)setUserInfo:(NSDictionary *)userInfo;
@end

@interface UNNotificationTrigger : NSObject <NSCopying>
@end

@interface UNNotificationRequest : NSObject <NSCopying> {
    NSString *_identifier;
    UNNotificationContent *_content;
}
+ (instancetype)requestWithIdentifier:(NSString *)identifier
                              content:(UNNotificationContent *)content
                              trigger:(UNNotificationTrigger *)trigger;
- (NSString *)identifier;
- (UNNotificationContent *)content;
- (UNNotificationTrigger *)trigger;
@end

@interface UNNotificationAction : NSObject <NSCopying> {
@protected
    NSString *_identifier;
    NSString *_title;
    UNNotificationActionOptions _options;
}
+ (instancetype)actionWithIdentifier:(NSString *)identifier
                               title:(NSString *)title
                             options:(UNNotificationActionOptions)options;
- (NSString *)identifier;
- (NSString *)title;
- (UNNotificationActionOptions)options;
@end

@interface UNTextInputNotificationAction : UNNotificationAction {
    NSString *_textInputButtonTitle;
    NSString *_textInputPlaceholder;
}
+ (instancetype)actionWithIdentifier:(NSString *)identifier
                               title:(NSString *)title
                             options:(UNNotificationActionOptions)options
                textInputButtonTitle:(NSString *)textInputButtonTitle
                textInputPlaceholder:(NSString *)textInputPlaceholder;
- (NSString *)textInputButtonTitle;
- (NSString *)textInputPlaceholder;
@end

@interface UNNotificationCategory : NSObject <NSCopying> {
    NSString *_identifier;
    NSArray *_actions;
    NSArray *_intentIdentifiers;
    UNNotificationCategoryOptions _options;
}
+ (instancetype)categoryWithIdentifier:(NSString *)identifier
                               actions:(NSArray *)actions
                     intentIdentifiers:(NSArray *)intentIdentifiers
                               options:(UNNotificationCategoryOptions)options;
- (NSString *)identifier;
- (NSArray *)actions;
- (NSArray *)intentIdentifiers;
- (UNNotificationCategoryOptions)options;
@end

@interface UNNotificationSettings : NSObject <NSCopying> {
    UNAuthorizationStatus _authorizationStatus;
}
- (UNAuthorizationStatus)authorizationStatus;
@end

@interface UNNotification : NSObject <NSCopying> {
    NSDate *_date;
    UNNotificationRequest *_request;
}
- (NSDate *)date;
- (UNNotificationRequest *)request;
@end

extern "C" NSString *const UNNotificationDefaultActionIdentifier;
extern "C" NSString *const UNNotificationDismissActionIdentifier;
extern "C" NSString *const UNErrorDomain;

@interface UNNotificationResponse : NSObject <NSCopying> {
@protected
    UNNotification *_notification;
    NSString *_actionIdentifier;
}
- (UNNotification *)notification;
- (NSString *)actionIdentifier;
@end

@interface UNTextInputNotificationResponse : UNNotificationResponse {
    NSString *_userText;
}
- (NSString *)userText;
@end

@class UNUserNotificationCenter;

@protocol UNUserNotificationCenterDelegate <NSObject>
@optional
- (void)userNotificationCenter:(UNUserNotificationCenter *)center
       willPresentNotification:(UNNotification *)notification
         withCompletionHandler:(void (^)(UNNotificationPresentationOptions options))completionHandler;
- (void)userNotificationCenter:(UNUserNotificationCenter *)center
    didReceiveNotificationResponse:(UNNotificationResponse *)response
             withCompletionHandler:(void (^)(void))completionHandler;
@end

@interface UNUserNotificationCenter : NSObject
+ (UNUserNotificationCenter *)currentNotificationCenter;
- (id<UNUserNotificationCenterDelegate>)delegate;
- (void)setDelegate:(id<UNUserNotificationCenterDelegate>)delegate;
- (void)requestAuthorizationWithOptions:(UNAuthorizationOptions)options
                      completionHandler:(void (^)(BOOL granted, NSError *error))completionHandler;
- (void)setNotificationCategories:(NSSet *)categories;
- (void)getNotificationSettingsWithCompletionHandler:(void (^)(UNNotificationSettings *settings))completionHandler;
- (void)addNotificationRequest:(UNNotificationRequest *)request
         withCompletionHandler:(void (^)(NSError *error))completionHandler;
- (void)removePendingNotificationRequestsWithIdentifiers:(NSArray *)identifiers;
- (void)removeAllPendingNotificationRequests;
- (void)removeDeliveredNotificationsWithIdentifiers:(NSArray *)identifiers;
- (void)removeAllDeliveredNotifications;
@end

#endif

#if defined(__OBJC__)

// The stand-in's own controls: the suite's side of the user, and of the
// platform's thread. The status is UNAuthorizationStatus's value.
@interface VoskarCocoaNotificationCentreStandIn : NSObject
// As the user chose in System Settings; not determined at first.
+ (void)setAuthorizationStatus:(NSInteger)status;
// The answer to the next prompt; with none queued the user allows.
+ (void)queuePromptAnswer:(BOOL)allow;
// The next request for authorisation, or the next notification, fails with
// an error of UNErrorDomain with this code.
+ (void)failNextAuthorizationRequestWithCode:(NSInteger)code;
+ (void)failNextRequestWithCode:(NSInteger)code;
// The panels of the notifications shown, oldest first
// (VoskarCocoaNotificationPanel, GNUstepNotificationPanel.h), autoreleased.
+ (NSArray *)shownPanels;
// What the centre keeps for itself (the categories, the panels).
+ (NSArray *)keptObjects;
// The centre's callbacks wait from now on, until released.
+ (void)holdCallbacks;
+ (void)releaseCallbacks;
// Until the centre's thread has run every callback not held.
+ (void)awaitCallbacks;
// How many callbacks the thread has run.
+ (NSUInteger)callbacksRun;
@end

#endif

#endif // VOSKARCOCOA_GNUSTEP_USERNOTIFICATIONS_H
