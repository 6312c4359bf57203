// A notification's user information between Qt's QVariantMap and the
// platform's dictionary of property-list values.
#ifndef USERINFOVALUES_H
#define USERINFOVALUES_H

#include "CocoaTypes.h"

#include <QtCore/QVariant>
#include <QtCore/QVariantMap>

namespace UserInfoValues {

// The most levels of maps and lists, the outermost map the first.
constexpr int kMostDepth = 64;

// The map as an autoreleased dictionary; null when it holds anything but a
// property-list value (CocoaUserNotifications::post() tabulates them) or is
// nested deeper than kMostDepth. Needs an autorelease pool.
NSDictionary *toNative(const QVariantMap &map);

// The dictionary's entries whose keys are strings, converted; an entry of
// another kind of key or value, or one deeper than kMostDepth, is left out.
// Anything it autoreleases goes with the caller's pool.
QVariantMap toQt(NSDictionary *dictionary);

} // namespace UserInfoValues

#endif // USERINFOVALUES_H
