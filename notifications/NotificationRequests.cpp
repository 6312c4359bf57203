/*
 * Turns the host's plain Qt values into the native objects the notification centre takes. The
 * three functions at the end are the entry points; the helpers before them build the parts, from
 * texts and sounds up to contents, actions and categories. A part that cannot be made comes back
 * as null, and that null is passed up until the whole result is refused, so the centre is not
 * given half of what was asked for. Nearly everything is autoreleased and needs the caller's pool;
 * the content is the exception, owned by whoever called newContent().
 */
#include "NotificationRequests.h"

#include "CocoaPropertyLists.h"
#include "CocoaRuntime.h"
#include "CocoaString.h"
#include "UserInfoValues.h"

#include <vector>

namespace {

// Apart from the object runtime's own Category.
typedef CocoaUserNotifications::Notification Notification;
typedef CocoaUserNotifications::Action NotificationAction;
typedef CocoaUserNotifications::Category NotificationCategory;

// The platform's setters and makers copy what they are given: the text goes
// with the pool.
NSString *nativeText(const QString &text) { return objc::autorelease(objc::bridge(CocoaString::toCFStringRef(text))); }

// Silence is no sound at all.
bool soundFor(const Notification &notification, UNNotificationSound **sound)
{
    // The return value says whether the choice is acceptable, apart from the sound itself: None
    // gives true with a null sound, while Named with an empty name gives false with a null sound.
    switch (notification.sound) {
    case CocoaUserNotifications::SoundKind::None: *sound = nullptr; return true;
    case CocoaUserNotifications::SoundKind::Default: *sound = objc::UNNotificationSound_defaultSound(); return true;
    case CocoaUserNotifications::SoundKind::Named:
        *sound = notification.soundName.isEmpty()
            ? nullptr
            : objc::UNNotificationSound_soundNamed(nativeText(notification.soundName));
        return *sound != nullptr;
    }
    // Reached only by a value outside the enumeration, which is refused.
    return false;
}

// The content, ours to release; null when the values are refused or the
// platform cannot make a part.
UNMutableNotificationContent *newContent(const Notification &notification)
{
    UNNotificationSound *sound = nullptr;
    if (!soundFor(notification, &sound))
        return nullptr;
    // Every autoreleased part is made and tested before the content is allocated, so the early
    // returns have nothing to release.
    NSDictionary *userInfo = UserInfoValues::toNative(notification.userInfo);
    NSString *title = nativeText(notification.title);
    NSString *subtitle = nativeText(notification.subtitle);
    NSString *body = nativeText(notification.body);
    NSString *thread = nativeText(notification.threadIdentifier);
    NSString *category = nativeText(notification.categoryIdentifier);
    // Null alone refuses here. A title or body is not tested for being empty, unlike the
    // identifiers of actions and categories below.
    if (!userInfo || !title || !subtitle || !body || !thread || !category)
        return nullptr;
    UNMutableNotificationContent *content = objc::init(objc::UNMutableNotificationContent_alloc());
    if (!content)
        return nullptr;
    objc::setTitle(content, title);
    objc::setSubtitle(content, subtitle);
    objc::setBody(content, body);
    // May be null by now, for a notification that is to be silent.
    objc::setSound(content, sound);
    objc::setThreadIdentifier(content, thread);
    objc::setCategoryIdentifier(content, category);
    objc::setUserInfo(content, userInfo);
    return content;
}

// Both flags may be set at once, which gives both bits; neither gives 0.
NSUInteger actionOptions(const NotificationAction &action)
{
    return (action.destructive ? kSeamActionDestructive : 0) | (action.foreground ? kSeamActionForeground : 0);
}

// Makes a plain button or one with a text field, autoreleased, or null when the identifier is
// empty or a text cannot be made.
NSObject *nativeAction(const NotificationAction &action)
{
    // An empty identifier becomes null here, so that one test below covers it and a failed
    // conversion alike.
    NSString *identifier = action.identifier.isEmpty() ? nullptr : nativeText(action.identifier);
    NSString *title = nativeText(action.title);
    if (!identifier || !title)
        return nullptr;
    // The reply's button title and placeholder are converted only for a text reply, so on a plain
    // action they have no effect and cannot cause a refusal.
    if (!action.textReply)
        return objc::UNNotificationAction_actionWithIdentifier_title_options(identifier, title, actionOptions(action));
    NSString *buttonTitle = nativeText(action.replyButtonTitle);
    NSString *placeholder = nativeText(action.replyPlaceholder);
    if (!buttonTitle || !placeholder)
        return nullptr;
    return objc::
        UNTextInputNotificationAction_actionWithIdentifier_title_options_textInputButtonTitle_textInputPlaceholder(
            identifier, title, actionOptions(action), buttonTitle, placeholder);
}

// One refused action refuses its category, so that a category does not appear with a button
// missing.
NSObject *nativeCategory(const NotificationCategory &category)
{
    NSString *identifier = category.identifier.isEmpty() ? nullptr : nativeText(category.identifier);
    if (!identifier)
        return nullptr;
    // The vector holds bare pointers and retains nothing; the pool keeps the actions alive until
    // the native array holds them.
    std::vector<NSObject *> actions;
    for (const NotificationAction &action : category.actions) {
        NSObject *made = nativeAction(action);
        if (!made)
            return nullptr;
        actions.push_back(made);
    }
    NSArray *nativeActions = objc::NSArray_arrayWithObjects_count(actions.data(), NSUInteger(actions.size()));
    NSArray *noIntents = objc::NSArray_arrayWithObjects_count(nullptr, 0);
    // Without the custom dismiss option the platform does not tell the delegate when the user
    // dismisses a notification of this category.
    return objc::UNNotificationCategory_categoryWithIdentifier_actions_intentIdentifiers_options(
        identifier, nativeActions, noIntents, category.hearsDismissal ? kSeamCategoryCustomDismissAction : 0);
}

} // namespace

namespace NotificationRequests {

// Joins the content and the identifier into a request. The content is ours, so both the refusal
// and the success release it; the request is autoreleased.
UNNotificationRequest *requestFor(const Notification &notification, const QString &identifier)
{
    UNMutableNotificationContent *content = newContent(notification);
    NSString *nativeIdentifier = nativeText(identifier);
    if (!content || !nativeIdentifier) {
        objc::release(content);
        return nullptr;
    }
    // No trigger: shown at once.
    UNNotificationRequest *request
        = objc::UNNotificationRequest_requestWithIdentifier_content_trigger(nativeIdentifier, content, nullptr);
    objc::release(content);
    return request;
}

// An empty list gives an empty set, not null, so a host can clear its categories by setting none.
// Null is left to mean that a category was refused.
NSSet *categorySetFor(const QList<NotificationCategory> &categories)
{
    std::vector<NSObject *> made;
    for (const NotificationCategory &category : categories) {
        NSObject *native = nativeCategory(category);
        if (!native)
            return nullptr;
        made.push_back(native);
    }
    return objc::NSSet_setWithArray(objc::NSArray_arrayWithObjects_count(made.data(), NSUInteger(made.size())));
}

// One text that cannot be made refuses the whole list. An empty identifier is not refused here.
NSArray *identifierArray(const QStringList &identifiers)
{
    std::vector<NSObject *> texts;
    for (const QString &identifier : identifiers) {
        NSString *text = nativeText(identifier);
        if (!text)
            return nullptr;
        texts.push_back(text);
    }
    return objc::NSArray_arrayWithObjects_count(texts.data(), NSUInteger(texts.size()));
}

} // namespace NotificationRequests
