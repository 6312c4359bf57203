// A notification's user information between QVariantMap and the platform's
// property lists, over the simulated platform: what each Qt value becomes,
// what refuses the whole map, what each native value comes back as and what
// is left out, and the depth both ways.
#include "UserInfoValues.h"

#include "CocoaAutoReleasePool.h"
#include "CocoaPropertyLists.h"
#include "CocoaRuntime.h"
#include "CocoaURL.h"
#include "SimulatedPlatformTest.h"

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QPoint>
#include <QtCore/QTimeZone>
#include <QtCore/QUrl>

#include <climits>
#include <cmath>
#include <limits>
#include <ostream>

using CocoaSimulation::PropertyList;
typedef PropertyList::Kind Kind;

namespace {

// NaN compares unequal to itself, even between identical bits. The ToNative row that uses it
// therefore passes only while PropertyList's own comparison counts two NaN as equal, and the ToQt
// test has to branch for it.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInfinity = std::numeric_limits<double>::infinity();
// 2024-05-01 14:30:00.123 UTC, in seconds since 1970, then since 2001-01-01 UTC.
const double kMay2024 = 1714573800.123 - 978307200.0;

PropertyList integer(long long value) { return PropertyList::fromInteger(value); }
PropertyList real(double value) { return PropertyList::fromReal(value); }
PropertyList text(std::u16string value) { return PropertyList::fromString(std::move(value)); }

// The kind and the field that holds the value are set separately, and both must agree: a number
// put in unsignedInteger under another kind would describe a different record.
PropertyList unsignedInteger(unsigned long long value)
{
    PropertyList made;
    made.kind = Kind::UnsignedInteger;
    made.unsignedInteger = value;
    return made;
}

// The seconds count from 2001-01-01 UTC, not 1970, and are kept in the same field as a real
// number. Only the kind tells the two apart, so date(2.5) and real(2.5) differ in nothing else.
PropertyList date(double seconds)
{
    PropertyList made;
    made.kind = Kind::Date;
    made.real = seconds;
    return made;
}

// Bytes may include zeros, but a plain literal converts to std::string only up to its first zero.
// Callers with such bytes pass the length too, as in std::string("a\0b", 3).
PropertyList data(std::string bytes)
{
    PropertyList made;
    made.kind = Kind::Data;
    made.data = std::move(bytes);
    return made;
}

PropertyList array(std::vector<PropertyList> elements)
{
    PropertyList made;
    made.kind = Kind::Array;
    made.array = std::move(elements);
    return made;
}

// The 123 milliseconds are deliberate: a conversion that dropped fractions of a second would still
// pass with a whole-second time.
QDateTime may2024() { return QDateTime(QDate(2024, 5, 1), QTime(14, 30, 0, 123), Qt::UTC); }

// `levels` maps and lists, alternating, the outermost a map, around a string.
QVariantMap nested(int levels)
{
    QVariant inner = QStringLiteral("core");
    // Built from the inside out, with the level number fixing the container: odd is a map, even a
    // list. For 3 levels, level 3 wraps the string in a map, level 2 puts that in a list, and the
    // return adds the outermost map as level 1. With 1 level the loop does not run and the map
    // holds the string directly. The string itself is not counted as a level.
    for (int level = levels; level > 1; --level) {
        if (level % 2 == 0)
            inner = QVariantList{inner};
        else
            inner = QVariantMap{{QStringLiteral("k"), inner}};
    }
    return QVariantMap{{QStringLiteral("k"), inner}};
}

} // namespace

class UserInfo : public SimulatedPlatformTest
{
protected:
    // The map's native form as the kit reads it; nothing when refused.
    static std::optional<PropertyList> nativeRecordOf(const QVariantMap &map)
    {
        // The pool is declared first so that it ends last: the record is complete before anything
        // the conversion autoreleased goes away. What is returned is a plain value that needs no
        // pool.
        CocoaAutoReleasePool pool;
        NSDictionary *native = UserInfoValues::toNative(map);
        return native ? CocoaSimulation::propertyListOf(native) : std::nullopt;
    }

    // The value has to be a dictionary record, because the cast below is not checked at run time.
    // The native object is created here and owned here, so it is released once the map has been
    // built from it.
    static QVariantMap qtOf(const PropertyList &value)
    {
        CocoaAutoReleasePool pool;
        NSObject *native = CocoaSimulation::createPropertyList(value);
        const QVariantMap map = UserInfoValues::toQt(static_cast<NSDictionary *>(native));
        CFRelease(native);
        return map;
    }
};

// What each Qt value crosses as.
struct ToNativeCase
{
    const char *name;
    QVariant value;
    PropertyList expected;
};

// GoogleTest finds this by the type of the parameter and uses it to describe a failing row. The
// suite has no name generator, so this is where a row's name shows up.
void PrintTo(const ToNativeCase &c, std::ostream *os) { *os << c.name; }

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one UserInfo already has.
class ToNative : public UserInfo, public ::testing::WithParamInterface<ToNativeCase>
{
};

TEST_P(ToNative, EachValueCrossesAsItsPropertyList)
{
    const ToNativeCase &c = GetParam();
    const std::optional<PropertyList> native = nativeRecordOf({{QStringLiteral("value"), c.value}});
    // Stops the test here when the map was refused, since the next line reads the optional's
    // content.
    ASSERT_TRUE(native.has_value()) << "refused";
    EXPECT_EQ(*native, PropertyList::fromEntries({{u"value", c.expected}}));
}

// Some rows mark an edge. An unsigned value stays a signed integer up to LLONG_MAX and turns into
// the unsigned kind only past it; the ULong row counts on a 64-bit unsigned long. A null string or
// byte array crosses as an empty one. A zoned time crosses as its instant alone, so the Kolkata
// row expects the same seconds as the UTC one. FirstYear is 2000 Gregorian years before 2001:
// 730485 days of 86400 seconds, or 63113904000, negated.
INSTANTIATE_TEST_SUITE_P(
    Values, ToNative,
    ::testing::Values(
        ToNativeCase{"String", QStringLiteral("Saved"), text(u"Saved")},
        ToNativeCase{"NullString", QString(), text(u"")},
        ToNativeCase{"StringOfEveryUnit", QString::fromUtf16(u"a\0b\U0001F600\xd800", 6),
                     text(std::u16string(u"a\0b\U0001F600\xd800", 6))},
        ToNativeCase{"True", true, PropertyList::fromBoolean(true)},
        ToNativeCase{"False", false, PropertyList::fromBoolean(false)}, ToNativeCase{"Int", -5, integer(-5)},
        ToNativeCase{"UInt", 4000000000u, integer(4000000000LL)},
        ToNativeCase{"LongLongMinimum", QVariant(qlonglong(LLONG_MIN)), integer(LLONG_MIN)},
        ToNativeCase{"ULongLongThatFits", QVariant(qulonglong(LLONG_MAX)), integer(LLONG_MAX)},
        ToNativeCase{"ULongLongPastTheSignedRange", QVariant(qulonglong(ULLONG_MAX)), unsignedInteger(ULLONG_MAX)},
        ToNativeCase{"Short", QVariant::fromValue(short(-300)), integer(-300)},
        ToNativeCase{"SignedChar", QVariant::fromValue(static_cast<signed char>(-7)), integer(-7)},
        ToNativeCase{"UChar", QVariant::fromValue(static_cast<uchar>(200)), integer(200)},
        ToNativeCase{"ULong", QVariant::fromValue(static_cast<ulong>(ULONG_MAX)), unsignedInteger(ULONG_MAX)},
        ToNativeCase{"Double", 2.5, real(2.5)}, ToNativeCase{"Float", QVariant::fromValue(0.25f), real(0.25)},
        ToNativeCase{"NaN", kNaN, real(kNaN)}, ToNativeCase{"Infinity", -kInfinity, real(-kInfinity)},
        ToNativeCase{"DateTime", may2024(), date(kMay2024)},
        ToNativeCase{"DateTimeInAnotherZone", may2024().toTimeZone(QTimeZone(QByteArrayLiteral("Asia/Kolkata"))),
                     date(kMay2024)},
        ToNativeCase{"FirstYear", QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC), date(-63113904000.0)},
        ToNativeCase{"ByteArray", QByteArray("a\0b", 3), data(std::string("a\0b", 3))},
        ToNativeCase{"EmptyByteArray", QByteArray(), data("")},
        ToNativeCase{"List", QVariantList{1, QStringLiteral("two"), QVariantList{true}},
                     array({integer(1), text(u"two"), array({PropertyList::fromBoolean(true)})})},
        ToNativeCase{"EmptyList", QVariantList(), array({})},
        ToNativeCase{"StringList", QStringList{QStringLiteral("a"), QStringLiteral("b")},
                     array({text(u"a"), text(u"b")})},
        ToNativeCase{"Map", QVariantMap{{QStringLiteral("b"), 2}, {QString(), QStringLiteral("empty key")}},
                     PropertyList::fromEntries({{u"b", integer(2)}, {u"", text(u"empty key")}})},
        ToNativeCase{"Hash", QVariantHash{{QStringLiteral("x"), 1.5}},
                     PropertyList::fromEntries({{u"x", real(1.5)}})}));

// Anything else refuses the whole map, and leaves nothing behind.
struct RefusedCase
{
    const char *name;
    QVariant value;
};

void PrintTo(const RefusedCase &c, std::ostream *os) { *os << c.name; }

class Refused : public UserInfo, public ::testing::WithParamInterface<RefusedCase>
{
};

TEST_P(Refused, RefuseTheWholeMap)
{
    // A good entry sits beside the refused one, so a conversion that merely skipped the bad value
    // would return a map with "first" in it and fail here.
    const QVariantMap map{{QStringLiteral("first"), QStringLiteral("fine")},
                          {QStringLiteral("value"), GetParam().value}};
    EXPECT_FALSE(nativeRecordOf(map).has_value());
}

// QVariant() holds no type at all, while the variant made from nullptr is valid and holds a null
// pointer type; both are refused. The nested rows show that one bad value inside a list or an
// inner map refuses the outermost map too.
INSTANTIATE_TEST_SUITE_P(
    Values, Refused,
    ::testing::Values(RefusedCase{"Invalid", QVariant()}, RefusedCase{"Date", QDate(2024, 5, 1)},
                      RefusedCase{"Url", QUrl(QStringLiteral("https://example.org"))},
                      RefusedCase{"Point", QPoint(1, 2)}, RefusedCase{"InvalidDateTime", QDateTime()},
                      RefusedCase{"YearBeforeTheFirst", QDateTime(QDate(0, 12, 31), QTime(12, 0), Qt::UTC)},
                      RefusedCase{"YearPast9999", QDateTime(QDate(10000, 1, 1), QTime(0, 0), Qt::UTC)},
                      RefusedCase{"InAList", QVariantList{1, QUrl(QStringLiteral("file:///a"))}},
                      RefusedCase{
                          "InAMap",
                          QVariantMap{{QStringLiteral("deep"), QVariantMap{{QStringLiteral("x"), QDate(2024, 1, 1)}}}}},
                      RefusedCase{"Null", QVariant::fromValue(nullptr)}));

TEST_F(UserInfo, SixtyFourLevelsCrossAndOneMoreIsRefused)
{
    EXPECT_TRUE(nativeRecordOf(nested(UserInfoValues::kMostDepth)).has_value());
    EXPECT_FALSE(nativeRecordOf(nested(UserInfoValues::kMostDepth + 1)).has_value());
    // Comparing the round trip with the source works because nested() uses only strings, lists and
    // maps, whose Qt types survive both ways. An int would come back as a qlonglong.
    EXPECT_EQ(qtOf(*nativeRecordOf(nested(UserInfoValues::kMostDepth))), nested(UserInfoValues::kMostDepth));
}

// What each native value comes back as.
struct ToQtCase
{
    const char *name;
    PropertyList value;
    QVariant expected;
    // Checked apart from the value because QVariant equality can convert between number types: an
    // int -5 equals a qlonglong -5, so comparing values alone would miss a wrong type.
    int expectedType;
};

void PrintTo(const ToQtCase &c, std::ostream *os) { *os << c.name; }

class ToQt : public UserInfo, public ::testing::WithParamInterface<ToQtCase>
{
};

TEST_P(ToQt, EachValueComesBackAsItsQtType)
{
    const ToQtCase &c = GetParam();
    const QVariantMap map = qtOf(PropertyList::fromEntries({{u"value", c.value}}));
    // value() on a missing key gives an invalid QVariant, so a dropped entry is reported here
    // rather than as a puzzling type mismatch.
    ASSERT_TRUE(map.contains(QStringLiteral("value")));
    const QVariant back = map.value(QStringLiteral("value"));
    EXPECT_EQ(back.userType(), c.expectedType) << back.typeName();
    // NaN never equals NaN, so the expected NaN is matched with isnan instead of a comparison.
    if (c.expected.userType() == QMetaType::Double && std::isnan(c.expected.toDouble())) {
        EXPECT_TRUE(std::isnan(back.toDouble()));
    } else {
        EXPECT_EQ(back, c.expected);
    }
}

// Integers come back as 64-bit types whatever width they had in Qt. DateBefore1970 works out as
// -1000000000.5 + 978307200 = -21692800.5 seconds since 1970, or -21692800500 milliseconds. The
// Date row can expect a UTC time because QDateTime equality compares instants, not zones.
INSTANTIATE_TEST_SUITE_P(
    Values, ToQt,
    ::testing::Values(ToQtCase{"String", text(u"Saved"), QStringLiteral("Saved"), QMetaType::QString},
                      ToQtCase{"Integer", integer(-5), QVariant(qlonglong(-5)), QMetaType::LongLong},
                      ToQtCase{"UnsignedInteger", unsignedInteger(ULLONG_MAX), QVariant(qulonglong(ULLONG_MAX)),
                               QMetaType::ULongLong},
                      ToQtCase{"Real", real(2.5), 2.5, QMetaType::Double},
                      ToQtCase{"NaN", real(kNaN), kNaN, QMetaType::Double},
                      ToQtCase{"Boolean", PropertyList::fromBoolean(true), true, QMetaType::Bool},
                      ToQtCase{"Date", date(kMay2024), may2024(), QMetaType::QDateTime},
                      ToQtCase{"DateBefore1970", date(-1000000000.5), QDateTime::fromMSecsSinceEpoch(-21692800500LL),
                               QMetaType::QDateTime},
                      ToQtCase{"Data", data(std::string("a\0b", 3)), QByteArray("a\0b", 3), QMetaType::QByteArray},
                      ToQtCase{"Array", array({integer(1), text(u"two")}),
                               QVariantList{qlonglong(1), QStringLiteral("two")}, QMetaType::QVariantList},
                      ToQtCase{"Dictionary", PropertyList::fromEntries({{u"a", PropertyList::fromBoolean(false)}}),
                               QVariantMap{{QStringLiteral("a"), false}}, QMetaType::QVariantMap}));

TEST_F(UserInfo, ADateComesBackInLocalTimeToTheMillisecond)
{
    const QVariantMap map = qtOf(PropertyList::fromEntries({{u"when", date(kMay2024)}}));
    const QDateTime back = map.value(QStringLiteral("when")).toDateTime();
    // The Date row of ToQt cannot see this, as equal instants compare equal in any time spec.
    EXPECT_EQ(back.timeSpec(), Qt::LocalTime);
    // Seconds held in a double are rarely exact, so .123 may be stored a little low; cutting off
    // instead of rounding could then give 122 milliseconds.
    EXPECT_EQ(back.toMSecsSinceEpoch(), may2024().toMSecsSinceEpoch());
}

// What the platform holds that no property list of the framework's holds is
// left out, and the rest kept.
TEST_F(UserInfo, EntriesOfOtherKeysOrValuesAreLeftOut)
{
    CocoaAutoReleasePool pool;
    // Keys and values pair up by position. The number 7 goes with a string and is dropped for its
    // key; "url" is dropped for its value; "kept" and "list" stay.
    NSObject *keys[] = {objc::NSNumber_numberWithLongLong(7), objc::bridge(CFSTR("url")), objc::bridge(CFSTR("kept")),
                        objc::bridge(CFSTR("list"))};
    NSObject *url = objc::NSURL_fileURLWithPath_isDirectory(objc::bridge(CFSTR("/tmp")), YES);
    // The URL is dropped from inside the list and the list itself is kept, so [url, true] comes
    // back as [true]. The way to native is stricter: there a URL in a list refuses the whole map.
    NSObject *listed[] = {url, objc::NSNumber_numberWithBool(YES)};
    NSObject *values[] = {objc::bridge(CFSTR("number key")), url, objc::bridge(CFSTR("yes")),
                          objc::NSArray_arrayWithObjects_count(listed, 2)};
    NSDictionary *native = objc::NSDictionary_dictionaryWithObjects_forKeys_count(values, keys, 4);
    EXPECT_EQ(
        UserInfoValues::toQt(native),
        (QVariantMap{{QStringLiteral("kept"), QStringLiteral("yes")}, {QStringLiteral("list"), QVariantList{true}}}));
}

TEST_F(UserInfo, ANullDictionaryIsAnEmptyMap) { EXPECT_TRUE(UserInfoValues::toQt(nullptr).isEmpty()); }

TEST_F(UserInfo, WhatLiesDeeperThanSixtyFourLevelsIsLeftOut)
{
    PropertyList deepest = PropertyList::fromEntries({{u"k", text(u"core")}});
    // Starts from one map and wraps it 64 times, for level 1 to 64.
    for (int level = 1; level < UserInfoValues::kMostDepth + 1; ++level)
        deepest = PropertyList::fromEntries({{u"k", deepest}});
    // 65 maps: the innermost is left out of the 64th.
    QVariantMap back = qtOf(deepest);
    // Takes 63 steps, from the outermost map to the 64th, which is still present but empty because
    // its only entry was the 65th.
    for (int level = 1; level < UserInfoValues::kMostDepth; ++level) {
        // Without this check a map cut off too early would pass: toMap() on a missing value also
        // gives an empty map, and so would every step after it.
        ASSERT_TRUE(back.contains(QStringLiteral("k"))) << level;
        back = back.value(QStringLiteral("k")).toMap();
    }
    EXPECT_TRUE(back.isEmpty());
}
