/*
 * Converts user information between Qt's variants and the platform's property list objects, in
 * both directions. The two directions are mirrored recursions: nativeOf() and qtOf() choose by
 * type, and the container functions call them again one level deeper. They differ in how they
 * fail: on the way to the platform one unsupported value refuses the whole dictionary, while on
 * the way back an unreadable value is left out and the rest is kept. Both count depth from 1 at
 * the outermost dictionary and stop at kMostDepth. The native objects made here are autoreleased,
 * so toNative() needs a pool around it.
 */
#include "UserInfoValues.h"

#include "CocoaData.h"
#include "CocoaPropertyLists.h"
#include "CocoaRuntime.h"
#include "CocoaString.h"

#include <QtCore/QDateTime>
#include <QtCore/QStringList>

#include <climits>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Seconds from 1970-01-01 to 2001-01-01, the platform's reference date.
constexpr double kReferenceDateSince1970 = 978307200.0;

// Dates the platform's double of seconds holds to the millisecond, and its
// property lists write.
constexpr int kEarliestYear = 1;
constexpr int kLatestYear = 9999;

// Declared ahead because the container functions call it for their elements and it calls them for
// nested containers.
NSObject *nativeOf(const QVariant &value, int depth);

// The conversion gives a reference we own; autorelease hands it to the pool, so that callers need
// not release it on any of their return paths.
NSObject *autoreleasedString(const QString &text)
{
    CFStringRef string = CocoaString::toCFStringRef(text);
    return string ? objc::autorelease(static_cast<NSObject *>(objc::bridge(string))) : nullptr;
}

NSObject *autoreleasedData(const QByteArray &bytes)
{
    CFDataRef data = CocoaData::toCFDataRef(bytes);
    return data ? objc::autorelease(static_cast<NSObject *>(objc::bridge(data))) : nullptr;
}

// An invalid date, or one outside the years 1 to 9999, gives null and so refuses the whole
// dictionary.
NSObject *nativeDate(const QDateTime &moment)
{
    if (!moment.isValid() || moment.date().year() < kEarliestYear || moment.date().year() > kLatestYear)
        return nullptr;
    // Milliseconds since 1970 become seconds since 2001: 978307201500 ms gives 978307201.5 -
    // 978307200 = 1.5. Moments before 2001 come out negative.
    const double seconds = double(moment.toMSecsSinceEpoch()) / 1000.0 - kReferenceDateSince1970;
    return objc::NSDate_dateWithTimeIntervalSinceReferenceDate(seconds);
}

// Every integer crosses signed while it fits: the platform keeps unsigned
// ones that way too.
NSObject *nativeUnsigned(qulonglong value)
{
    // 9223372036854775807 still crosses as signed; one more takes the unsigned form.
    if (value <= qulonglong(LLONG_MAX))
        return objc::NSNumber_numberWithLongLong(qlonglong(value));
    return objc::NSNumber_numberWithUnsignedLongLong(value);
}

// Serves both QVariantList and QStringList. The depth is the array's own, and only containers test
// it, so a plain value inside the deepest permitted array is still accepted.
template<typename Values>
NSObject *nativeArray(const Values &values, int depth)
{
    if (depth > UserInfoValues::kMostDepth)
        return nullptr;
    std::vector<NSObject *> elements;
    elements.reserve(std::size_t(values.size()));
    for (const auto &value : values) {
        // The QVariant wrapper lets the strings of a QStringList take the same path as the
        // elements of a QVariantList.
        NSObject *element = nativeOf(QVariant(value), depth + 1);
        if (!element)
            return nullptr;
        elements.push_back(element);
    }
    return objc::NSArray_arrayWithObjects_count(elements.data(), NSUInteger(elements.size()));
}

// Serves both QVariantMap and QVariantHash, which share the iterator's key() and value(). Keys and
// values are pushed in step, as the platform pairs them by index.
template<typename Map>
NSDictionary *nativeDictionary(const Map &map, int depth)
{
    if (depth > UserInfoValues::kMostDepth)
        return nullptr;
    std::vector<NSObject *> keys;
    std::vector<NSObject *> values;
    keys.reserve(std::size_t(map.size()));
    values.reserve(std::size_t(map.size()));
    for (auto entry = map.cbegin(); entry != map.cend(); ++entry) {
        NSObject *key = autoreleasedString(entry.key());
        NSObject *value = nativeOf(entry.value(), depth + 1);
        if (!key || !value)
            return nullptr;
        keys.push_back(key);
        values.push_back(value);
    }
    return objc::NSDictionary_dictionaryWithObjects_forKeys_count(values.data(), keys.data(), NSUInteger(keys.size()));
}

NSObject *nativeOf(const QVariant &value, int depth)
{
    // An invalid variant has no case and is refused by the default, as is any type not listed.
    switch (value.userType()) {
    case QMetaType::QString: return autoreleasedString(value.toString());
    case QMetaType::QByteArray: return autoreleasedData(value.toByteArray());
    // Kept apart from the integers so that true reads back as a bool and not as 1.
    case QMetaType::Bool: return objc::NSNumber_numberWithBool(value.toBool() ? YES : NO);
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong: return objc::NSNumber_numberWithLongLong(value.toLongLong());
    case QMetaType::UChar:
    case QMetaType::UShort:
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong: return nativeUnsigned(value.toULongLong());
    case QMetaType::Float:
    // A float is widened to double and comes back as one: 0.1f returns as about 0.100000001.
    case QMetaType::Double: return objc::NSNumber_numberWithDouble(value.toDouble());
    case QMetaType::QDateTime: return nativeDate(value.toDateTime());
    case QMetaType::QVariantList: return nativeArray(value.toList(), depth);
    // The platform has one kind of array, so a QStringList reads back as a QVariantList of
    // strings; likewise a QVariantHash reads back as a QVariantMap.
    case QMetaType::QStringList: return nativeArray(value.toStringList(), depth);
    case QMetaType::QVariantMap: return nativeDictionary(value.toMap(), depth);
    case QMetaType::QVariantHash: return nativeDictionary(value.toHash(), depth);
    default: return nullptr;
    }
}

// An invalid result means "leave this out"; listOf() and mapOf() test for it.
QVariant qtOf(NSObject *object, int depth);

QString stringOf(NSObject *object) { return CocoaString::toQString(objc::bridge(static_cast<NSString *>(object))); }

// The number's encoding decides the Qt type, since the platform keeps booleans, integers and
// floating point values in one class.
QVariant numberOf(NSNumber *number)
{
    const char *type = objc::objCType(number);
    if (!type)
        return QVariant();
    // A boolean is a BOOL ("c") on macOS; other Foundations encode it as
    // unsigned char ("C") or bool ("B"). The framework makes no chars.
    if (std::strcmp(type, "c") == 0 || std::strcmp(type, "C") == 0 || std::strcmp(type, "B") == 0)
        return QVariant(objc::boolValue(number) != NO);
    if (std::strcmp(type, "d") == 0 || std::strcmp(type, "f") == 0)
        return QVariant(objc::doubleValue(number));
    if (std::strcmp(type, "Q") == 0) {
        const unsigned long long value = objc::unsignedLongLongValue(number);
        // Settles on the signed type wherever the value fits, as on the way out: 5 stored as
        // unsigned reads back as a qlonglong, and only values above LLONG_MAX stay qulonglong.
        return value <= qulonglong(LLONG_MAX) ? QVariant(qlonglong(value)) : QVariant(qulonglong(value));
    }
    return QVariant(qlonglong(objc::longLongValue(number)));
}

QVariant dateOf(NSDate *date)
{
    const double milliseconds = (objc::timeIntervalSinceReferenceDate(date) + kReferenceDateSince1970) * 1000.0;
    // Beyond what a QDateTime holds: left out.
    if (!std::isfinite(milliseconds) || std::fabs(milliseconds) > 9.0e15)
        return QVariant();
    // Rounded, not truncated, because the sum in doubles may land just below the whole
    // millisecond. The result is in local time: the zone of the original QDateTime does not
    // survive the trip.
    return QVariant(QDateTime::fromMSecsSinceEpoch(qint64(std::llround(milliseconds))));
}

QVariant listOf(NSArray *array, int depth)
{
    if (depth > UserInfoValues::kMostDepth)
        return QVariant();
    QVariantList list;
    const NSUInteger count = objc::count(array);
    for (NSUInteger i = 0; i < count; ++i) {
        const QVariant element = qtOf(objc::objectAtIndex(array, i), depth + 1);
        // Elements that cannot be read are skipped, so later ones move up: a string, a null object
        // and a number give a list of two.
        if (element.isValid())
            list.append(element);
    }
    return list;
}

// Has no depth test of its own: qtOf() makes it before calling, and toQt() starts at 1.
QVariantMap mapOf(NSDictionary *dictionary, int depth)
{
    QVariantMap map;
    NSArray *keys = objc::allKeys(dictionary);
    const NSUInteger count = objc::count(keys);
    for (NSUInteger i = 0; i < count; ++i) {
        NSObject *key = objc::objectAtIndex(keys, i);
        // A QVariantMap has text keys, so an entry under another kind of key is left out.
        if (!objc::isKindOfClass_NSString(key))
            continue;
        const QVariant value = qtOf(objc::objectForKey(dictionary, key), depth + 1);
        if (value.isValid())
            map.insert(stringOf(key), value);
    }
    return map;
}

QVariant qtOf(NSObject *object, int depth)
{
    if (!object)
        return QVariant();
    if (objc::isKindOfClass_NSString(object))
        return stringOf(object);
    if (objc::isKindOfClass_NSNumber(object))
        return numberOf(static_cast<NSNumber *>(object));
    if (objc::isKindOfClass_NSData(object))
        return CocoaData::toQByteArray(objc::bridge(static_cast<NSData *>(object)));
    if (objc::isKindOfClass_NSDate(object))
        return dateOf(static_cast<NSDate *>(object));
    if (objc::isKindOfClass_NSArray(object))
        return listOf(static_cast<NSArray *>(object), depth);
    if (objc::isKindOfClass_NSDictionary(object)) {
        // Tested here because mapOf() returns a map and could not report the refusal: an empty map
        // would look like a real, empty dictionary.
        if (depth > UserInfoValues::kMostDepth)
            return QVariant();
        return mapOf(static_cast<NSDictionary *>(object), depth);
    }
    // Other classes, NSNull among them, have no counterpart here and are left out by the caller.
    return QVariant();
}

} // namespace

namespace UserInfoValues {

// The outermost dictionary counts as level 1, so kMostDepth containers may nest, this one
// included, and one more refuses the whole. Null means refused; an empty map gives an empty
// dictionary.
NSDictionary *toNative(const QVariantMap &map) { return nativeDictionary(map, 1); }

// A null dictionary and an empty one both give an empty map, so the caller cannot tell them apart.
QVariantMap toQt(NSDictionary *dictionary) { return dictionary ? mapOf(dictionary, 1) : QVariantMap(); }

} // namespace UserInfoValues
