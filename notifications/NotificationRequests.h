// What the centre is given, made from the host's values: a notification's
// request, the categories' set and a list of identifiers. Each answers an
// autoreleased object, or null when the values are refused; each needs an
// autorelease pool.
#ifndef NOTIFICATIONREQUESTS_H
#define NOTIFICATIONREQUESTS_H

#include "CocoaUserNotifications.h"

#include "CocoaNotificationCenter.h"

namespace NotificationRequests {

// Null for a Named sound without a name or user information that is not a
// property list.
UNNotificationRequest *requestFor(const CocoaUserNotifications::Notification &notification, const QString &identifier);

// Null when a category or one of its actions has no identifier.
NSSet *categorySetFor(const QList<CocoaUserNotifications::Category> &categories);

NSArray *identifierArray(const QStringList &identifiers);

} // namespace NotificationRequests

#endif // NOTIFICATIONREQUESTS_H
