/*
 * Checks how date-times cross between QDateTime and CFDateRef, and how both are written as text by
 * a pattern. A crossing goes through a UTC text cut to the second, which one side writes and the
 * other reads with a platform formatter, so most tests compare moments and some read the journal
 * for the calls, their order and the releases. The fixture sets Berlin as local time before a test
 * body runs, and date-times in local time have to be made after that. The last tests cover the
 * CocoaDate wrapper, which keeps converted values and shares references between copies.
 */
#include "CocoaDate.h"

#include "CocoaTime.h"
#include "CocoaRuntime.h"
#include "CocoaString.h"
#include "CocoaText.h"
#include "DaylightSavingZoneTest.h"

#include <QtCore/QTimeZone>

#include <chrono>
#include <cmath>
#include <ostream>
#include <thread>

// Stays outside the unnamed namespace below: GoogleTest finds PrintTo by argument-dependent
// lookup, which searches the global namespace where QString is declared.
void PrintTo(const QString &string, std::ostream *out) { *out << '"' << string.toStdString() << '"'; }

// Milliseconds are printed because several tests differ only in them. An invalid date-time has an
// empty text, so it gets a word of its own.
void PrintTo(const QDateTime &dateTime, std::ostream *out)
{
    *out << (dateTime.isValid() ? dateTime.toString(Qt::ISODateWithMs).toStdString() : std::string("invalid"));
}

namespace {

// Seconds from 1970-01-01 to 2001-01-01, both UTC.
const double kIntervalSince1970 = 978307200.0;

// A day in summer time: Berlin is two hours ahead of UTC, so 14:07:09 there is 12:07:09 UTC.
const QDate kDay(2024, 5, 6);

// The native absolute time of a toolkit moment, on the whole second at or before it.
CFAbsoluteTime wholeSecondOf(const QDateTime &dateTime)
{
    // Rounds down, not toward zero, which matters before 1970: 150 ms before the epoch is -0.15 s
    // and floors to -1, the second 23:59:59, where truncation would give 0, a later moment.
    return std::floor(double(dateTime.toMSecsSinceEpoch()) / 1000.0) - kIntervalSince1970;
}

// Keeps the milliseconds, unlike wholeSecondOf, so that two readings can bracket a native time
// that has a fraction.
CFAbsoluteTime clockNow() { return double(QDateTime::currentMSecsSinceEpoch()) / 1000.0 - kIntervalSince1970; }

QString textOf(CFStringRef string) { return QString::fromStdU16String(CocoaSimulation::unitsOf(string)); }

QDateTime utc(int year, int month, int day, int hour, int minute, int second)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC);
}

} // namespace

class CocoaDateTest : public DaylightSavingZoneTest
{
};

TEST_F(CocoaDateTest, MillisecondsAreDroppedBothWays)
{
    CFDateRef native = CocoaDate::toCFDateRef(QDateTime(kDay, QTime(14, 7, 9, 850)));
    ASSERT_NE(native, nullptr);
    // The fraction is cut, not rounded: .850 would otherwise carry the time to 12:07:10.
    EXPECT_EQ(CocoaSimulation::absoluteTimeOf(native), wholeSecondOf(utc(2024, 5, 6, 12, 7, 9)));
    // Asks for the fraction to show that the native date itself has lost it.
    EXPECT_EQ(CocoaDate::toQString(native, CFSTR("yyyy-MM-dd HH:mm:ss.SSS")),
              QStringLiteral("2024-05-06 14:07:09.000"));

    const QDateTime back = CocoaDate::toQDateTime(native);
    // QDateTime compares moments, so the milliseconds and the time spec need checks of their own
    // below.
    EXPECT_EQ(back, QDateTime(kDay, QTime(14, 7, 9)));
    EXPECT_EQ(back.time().msec(), 0);
    EXPECT_EQ(back.timeSpec(), Qt::LocalTime);
    CFRelease(native);
}

TEST_F(CocoaDateTest, ConversionToTheDateUsesOneStrictFormatterOverTheWholeText)
{
    CFDateRef native = CocoaDate::toCFDateRef(QDateTime(kDay, QTime(14, 7, 9)));
    const auto creations = argumentsOf("CFDateFormatterCreate");
    ASSERT_EQ(creations.size(), 1u);
    // With both styles off, the format set afterwards alone decides how the text is read.
    EXPECT_EQ(creations[0], (std::vector<std::string>{"NULL", "kCFDateFormatterNoStyle", "kCFDateFormatterNoStyle"}));
    const auto reads = argumentsOf("CFDateFormatterCreateDateFromString");
    ASSERT_EQ(reads.size(), 1u);
    // The range spans the whole text: ten characters of date, a space and eight of time make 19.
    EXPECT_EQ(reads[0].at(2), "{0, 19}");
    // Counted before the test's own release. The new date is not among the three, as it belongs to
    // the caller.
    EXPECT_EQ(callsNamed("CFRelease"), 3) << "the zone, the formatter and the text";
    CFRelease(native);
}

// The transfer text is UTC on both sides: the formatter is given a zone at
// offset 0, which it keeps after the zone object is given back.
TEST_F(CocoaDateTest, TransferFormatterIsSetToUtcInBothDirections)
{
    CFDateRef native = CocoaDate::toCFDateRef(QDateTime(kDay, QTime(14, 7, 9)));
    const std::vector<std::string> formatterCalls
        = {"CFDateFormatterCreate", "CFDateFormatterSetFormat", "CFTimeZoneCreateWithTimeIntervalFromGMT",
           "CFDateFormatterSetProperty", "CFDateFormatterCreateDateFromString"};
    // The equal count rules out a repeated or missing call; the loop then compares the names in
    // order. The entries carry more than the name, so only their beginning is compared.
    EXPECT_EQ(callsAmong(formatterCalls).size(), formatterCalls.size());
    for (std::size_t i = 0; i < formatterCalls.size(); ++i)
        EXPECT_EQ(callsAmong(formatterCalls).at(i).compare(0, formatterCalls[i].size(), formatterCalls[i]), 0);
    // The local 14:07:09 is already written as UTC here; no zone is left for the formatter to work
    // out.
    EXPECT_EQ(argumentsOf("CFStringCreateWithCharacters").at(0).at(1), "\"2024-05-06 12:07:09\"");
    CocoaDate::toQDateTime(native);
    // One entry for each direction, both at offset 0.
    EXPECT_EQ(argumentsOf("CFTimeZoneCreateWithTimeIntervalFromGMT"),
              (std::vector<std::vector<std::string>>{{"0.000"}, {"0.000"}}));
    const auto properties = argumentsOf("CFDateFormatterSetProperty");
    ASSERT_EQ(properties.size(), 2u);
    for (const auto &property : properties)
        EXPECT_EQ(property.at(1), "NSString#0 \"kCFDateFormatterTimeZoneKey\"");
    EXPECT_EQ(callsNamed("CFRelease"), 6) << "each direction's zone, formatter and text";
    CFRelease(native);
}

// The same moment, 12:07:09.850 UTC, held as local time, UTC, fixed offsets and another zone.
// Made inside the test, once the zone is set: a local date-time keeps the
// zone rules it was made under.
struct HeldMoment
{
    const char *name;
    QDateTime (*make)();
};

// Names the case in a failure message, where GoogleTest would otherwise dump the bytes of the
// struct. The other parameter types below do the same.
void PrintTo(const HeldMoment &moment, std::ostream *out) { *out << moment.name; }

class CocoaDateMoment : public CocoaDateTest, public ::testing::WithParamInterface<HeldMoment>
{
};

TEST_P(CocoaDateMoment, CrossesAsTheSameMoment)
{
    const QDateTime dateTime = GetParam().make();
    ASSERT_TRUE(dateTime.isValid());
    CFDateRef native = CocoaDate::toCFDateRef(dateTime);
    ASSERT_NE(native, nullptr);
    EXPECT_EQ(CocoaSimulation::absoluteTimeOf(native), wholeSecondOf(utc(2024, 5, 6, 12, 7, 9)));
    // The result may be in local time and still equal this UTC value, because QDateTime compares
    // the moments.
    EXPECT_EQ(CocoaDate::toQDateTime(native), utc(2024, 5, 6, 12, 7, 9));
    CFRelease(native);
}

// Each clock time less its offset gives 12:07:09: 14:07 at +2 in Berlin, 17:37 at +5:30, 9:07 at
// -3, and 8:07 in New York, which is at -4 in May.
INSTANTIATE_TEST_SUITE_P(
    TimeSpecs, CocoaDateMoment,
    ::testing::Values(
        HeldMoment{"Local", [] { return QDateTime(kDay, QTime(14, 7, 9, 850)); }},
        HeldMoment{"Utc", [] { return QDateTime(kDay, QTime(12, 7, 9, 850), Qt::UTC); }},
        HeldMoment{"OffsetEast",
                   [] { return QDateTime(kDay, QTime(17, 37, 9, 850), Qt::OffsetFromUTC, 5 * 3600 + 1800); }},
        HeldMoment{"OffsetWest", [] { return QDateTime(kDay, QTime(9, 7, 9, 850), Qt::OffsetFromUTC, -3 * 3600); }},
        HeldMoment{"OtherZone", [] { return QDateTime(kDay, QTime(8, 7, 9, 850), QTimeZone("America/New_York")); }}),
    [](const auto &info) { return std::string(info.param.name); });

// Moments on either side of Berlin's changes in 2024. (Inside the repeated
// autumn hour the local text is ambiguous: it names two moments.)
struct ZoneChange
{
    const char *name;
    // Held in UTC, so it does not matter that the value is built before the fixture sets the zone.
    QDateTime moment;
    const char *localText;
};

void PrintTo(const ZoneChange &change, std::ostream *out) { *out << change.name; }

class CocoaDateZoneChange : public CocoaDateTest, public ::testing::WithParamInterface<ZoneChange>
{
};

TEST_P(CocoaDateZoneChange, KeepsTheMomentBothWays)
{
    const ZoneChange &change = GetParam();
    // The same moment is sent once as UTC and once as local time; both must land on the same
    // native second.
    for (const QDateTime &held : {change.moment, change.moment.toLocalTime()}) {
        CFDateRef native = CocoaDate::toCFDateRef(held);
        ASSERT_NE(native, nullptr);
        EXPECT_EQ(CocoaSimulation::absoluteTimeOf(native), wholeSecondOf(change.moment));
        EXPECT_EQ(CocoaDate::toQString(native, CFSTR("yyyy-MM-dd HH:mm:ss")), QLatin1String(change.localText));
        EXPECT_EQ(CocoaDate::toQDateTime(native).toUTC(), change.moment);
        CFRelease(native);
    }
}

// In spring, 00:59:59 UTC is 01:59:59 at +1 and the next second is 03:00:00 at +2, as the hour
// from 02:00 is skipped. In autumn, 23:59:59 UTC is 01:59:59 at +2, and the repeated hour is over
// by 02:00:00 UTC, which is 03:00:00 at +1.
INSTANTIATE_TEST_SUITE_P(
    Berlin2024, CocoaDateZoneChange,
    ::testing::Values(ZoneChange{"LastWinterSecond", utc(2024, 3, 31, 0, 59, 59), "2024-03-31 01:59:59"},
                      ZoneChange{"FirstSummerSecond", utc(2024, 3, 31, 1, 0, 0), "2024-03-31 03:00:00"},
                      ZoneChange{"BeforeRepeatedHour", utc(2024, 10, 26, 23, 59, 59), "2024-10-27 01:59:59"},
                      ZoneChange{"AfterRepeatedHour", utc(2024, 10, 27, 2, 0, 0), "2024-10-27 03:00:00"}),
    [](const auto &info) { return std::string(info.param.name); });

// Moments whose local text is ambiguous (the repeated autumn hour) or where
// the toolkit's and the platform's zone rules may differ (before 1970): each
// crosses to the second, both ways.
struct ZonedMoment
{
    const char *name;
    const char *zone;
    QDateTime moment;
};

void PrintTo(const ZonedMoment &moment, std::ostream *out) { *out << moment.name; }

class CocoaDateAnyZone : public CocoaDateTest, public ::testing::WithParamInterface<ZonedMoment>
{
};

TEST_P(CocoaDateAnyZone, KeepsTheMomentToTheSecondBothWays)
{
    // Replaces the fixture's zone. It has to come before any local date-time is made, since those
    // keep the rules they were made under.
    ASSERT_TRUE(CocoaSimulation::setTimeZone(GetParam().zone));
    const qint64 ms = GetParam().moment.toMSecsSinceEpoch();
    const CFAbsoluteTime at = double(ms) / 1000.0 - kIntervalSince1970;

    // A date-time's moment is its own toMSecsSinceEpoch(), whatever its Qt::TimeSpec.
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(ms + 850);
    for (const QDateTime &held : {local, GetParam().moment.addMSecs(850)}) {
        CFDateRef native = CocoaDate::toCFDateRef(held);
        ASSERT_NE(native, nullptr);
        // Measured from held itself, not from ms: where the toolkit's zone rules cannot hold the
        // moment, the local date-time may stand for another one.
        EXPECT_EQ(CocoaSimulation::absoluteTimeOf(native), wholeSecondOf(held));
        CFRelease(native);
    }

    // The quarter second must be dropped toward the past, also before 1970: 23:59:59.25 on the
    // last day of 1969 is -750 ms and has to come back as -1000, not 0.
    CFDateRef native = CocoaSimulation::createDate(at + 0.25);
    const QDateTime back = CocoaDate::toQDateTime(native);
    EXPECT_EQ(back.toMSecsSinceEpoch(), ms);
    // Local time wherever the toolkit's local time can hold the moment.
    const bool localHoldsIt = QDateTime::fromMSecsSinceEpoch(ms).toMSecsSinceEpoch() == ms;
    // A moment that does not survive the trip through local time is expected in UTC instead, so
    // that it is kept exactly.
    EXPECT_EQ(back.timeSpec(), localHoldsIt ? Qt::LocalTime : Qt::UTC);
    CFRelease(native);
}

// Each repeated-hour pair shares one local text. In Berlin 00:30 UTC is 02:30 at +2 and 01:30 UTC
// is 02:30 again at +1; in New York 05:30 and 06:30 UTC are both 01:30, at -4 and then -5.
INSTANTIATE_TEST_SUITE_P(
    Moments, CocoaDateAnyZone,
    ::testing::Values(ZonedMoment{"BerlinFirstRepeatedHour", "Europe/Berlin", utc(2020, 10, 25, 0, 30, 0)},
                      ZonedMoment{"BerlinSecondRepeatedHour", "Europe/Berlin", utc(2020, 10, 25, 1, 30, 0)},
                      ZonedMoment{"NewYorkFirstRepeatedHour", "America/New_York", utc(2024, 11, 3, 5, 30, 0)},
                      ZonedMoment{"NewYorkSecondRepeatedHour", "America/New_York", utc(2024, 11, 3, 6, 30, 0)},
                      ZonedMoment{"LordHoweBefore1970", "Australia/Lord_Howe", utc(1969, 12, 31, 23, 59, 59)},
                      ZonedMoment{"BerlinBefore1970", "Europe/Berlin", utc(1947, 5, 20, 12, 0, 0)},
                      ZonedMoment{"UtcEpoch", "UTC", utc(1970, 1, 1, 0, 0, 0)}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(CocoaDateTest, InvalidDateTimeGivesTheCurrentMomentWithItsFraction)
{
    // The two clock readings bracket the conversion, so the expected moment needs no fixed value.
    const CFAbsoluteTime before = clockNow();
    CFDateRef native = CocoaDate::toCFDateRef(QDateTime());
    const CFAbsoluteTime after = clockNow();
    ASSERT_NE(native, nullptr);
    // The clock is read in milliseconds here: a native time cut to the second would fall before `before`.
    EXPECT_GE(CocoaSimulation::absoluteTimeOf(native), before - 0.001);
    // The readings are cut to the millisecond while the native clock may be finer, so a time just
    // before the second reading can still exceed it by less than 0.001.
    EXPECT_LE(CocoaSimulation::absoluteTimeOf(native), after + 0.001);
    // The current moment is taken straight from the platform clock; no text or formatter takes
    // part.
    EXPECT_EQ(CocoaSimulation::journalNames(), (std::vector<std::string>{"CFAbsoluteTimeGetCurrent", "CFDateCreate"}));
    CFRelease(native);
}

TEST_F(CocoaDateTest, UnreadableTextGivesNull)
{
    // The toolkit writes the year before 1 with a sign the formatter does not read.
    EXPECT_EQ(CocoaDate::toCFDateRef(QDateTime(QDate(-44, 3, 15), QTime(12, 0), Qt::UTC)), nullptr);
    // The text was still made and, as the count below shows, given to the formatter, so the null
    // comes from the reading and not from an earlier check.
    EXPECT_EQ(argumentsOf("CFStringCreateWithCharacters").at(0).at(1), "\"-0044-03-15 12:00:00\"");
    EXPECT_EQ(callsNamed("CFDateFormatterCreateDateFromString"), 1);
}

TEST_F(CocoaDateTest, FormatterThatCannotBeMadeGivesNullWithoutFurtherCalls)
{
    CFDateRef date = CocoaSimulation::createDate(0);
    // One failure for each of the two conversions below, both of which begin by creating a
    // formatter.
    CocoaSimulation::failNextCreations(2);
    EXPECT_EQ(CocoaDate::toCFDateRef(QDateTime(kDay, QTime(14, 7, 9))), nullptr);
    EXPECT_TRUE(CocoaDate::toQString(date, CFSTR("yyyy")).isNull());
    // After a failed creation nothing is set, read or released.
    EXPECT_EQ(CocoaSimulation::journalNames(),
              (std::vector<std::string>{"CFDateFormatterCreate", "CFDateFormatterCreate"}));
    CFRelease(date);
}

TEST_F(CocoaDateTest, InvalidDateTimeGivesEmptyTextWhateverThePattern)
{
    // The quoted pattern would write its text for any date, so an empty result shows that the
    // invalid date-time is caught before the pattern is used. The string returned is empty, not
    // null, and the caller releases it.
    for (const char *pattern : {"", "yyyy-MM-dd HH:mm:ss", "dd.MM.yyyy", "'literal'"}) {
        CFStringRef text = CocoaDate::toCFString(QDateTime(), QLatin1String(pattern));
        ASSERT_NE(text, nullptr) << pattern;
        EXPECT_EQ(CocoaSimulation::unitsOf(text), u"") << pattern;
        CFRelease(text);
    }
}

// Patterns in the toolkit's language, written for 2024-05-06 14:07:09.850
// as the date-time holds it.
struct ToolkitPattern
{
    const char *name;
    const char *pattern;
    const char *text;
};

void PrintTo(const ToolkitPattern &pattern, std::ostream *out) { *out << pattern.name; }

class CocoaDateToolkitPattern : public CocoaDateTest, public ::testing::WithParamInterface<ToolkitPattern>
{
};

TEST_P(CocoaDateToolkitPattern, WritesTheDateTimeAsItIsHeld)
{
    // Both values read 14:07:09.850 on their own clock but are two hours apart. The same text is
    // expected for both, so the UTC one must not be turned into local time, which would write
    // 16:07.
    for (const QDateTime &held :
         {QDateTime(kDay, QTime(14, 7, 9, 850)), QDateTime(kDay, QTime(14, 7, 9, 850), Qt::UTC)}) {
        CFStringRef text = CocoaDate::toCFString(held, QString::fromUtf8(GetParam().pattern));
        EXPECT_EQ(textOf(text), QString::fromUtf8(GetParam().text));
        CFRelease(text);
    }
}

// The milliseconds survive here, unlike in a crossing to a native date: the text comes from the
// date-time's own fields.
INSTANTIATE_TEST_SUITE_P(Patterns, CocoaDateToolkitPattern,
                         ::testing::Values(ToolkitPattern{"DotsBetweenDayMonthYear", "dd.MM.yyyy", "06.05.2024"},
                                           ToolkitPattern{"ShortNumbers", "yy-M-d", "24-5-6"},
                                           ToolkitPattern{"Milliseconds", "HH:mm:ss.zzz", "14:07:09.850"},
                                           ToolkitPattern{"QuotedText", "'at' HH:mm", "at 14:07"},
                                           // A digit of another script in the pattern's own text stays.
                                           ToolkitPattern{"QuotedNkoDigit", "yyyy '\u07c6'", "2024 \u07c6"}),
                         [](const auto &info) { return std::string(info.param.name); });

// Patterns in the platform's language, for a native date at
// 2024-05-06 12:07:09.5 UTC, 14:07:09.5 in Berlin.
struct PlatformPattern
{
    const char *name;
    const char *pattern;
    const char *text;
};

void PrintTo(const PlatformPattern &pattern, std::ostream *out) { *out << pattern.name; }

class CocoaDatePlatformPattern : public CocoaDateTest, public ::testing::WithParamInterface<PlatformPattern>
{
};

TEST_P(CocoaDatePlatformPattern, WritesTheDateInLocalTime)
{
    // The half second is added after the cut to whole seconds, so that the fraction pattern has
    // something to show.
    CFDateRef date = CocoaSimulation::createDate(wholeSecondOf(utc(2024, 5, 6, 12, 7, 9)) + 0.5);
    CFStringRef pattern = CocoaString::toCFStringRef(QLatin1String(GetParam().pattern));
    const QString text = CocoaDate::toQString(date, pattern);
    // Checked apart from the text because a null QString compares equal to an empty one; the empty
    // pattern must give empty text, not null.
    EXPECT_FALSE(text.isNull());
    EXPECT_EQ(text, QLatin1String(GetParam().text));
    CFRelease(pattern);
    CFRelease(date);
}

// The date is 14:07:09.5 on Berlin's clock, which gives 2:07 PM on the twelve-hour clock and the
// offset +02:00. Fractions are spelled SSS here and zzz in the toolkit's patterns.
INSTANTIATE_TEST_SUITE_P(Patterns, CocoaDatePlatformPattern,
                         ::testing::Values(PlatformPattern{"DotsBetweenDayMonthYear", "dd.MM.yyyy", "06.05.2024"},
                                           PlatformPattern{"Fraction", "HH:mm:ss.SSS", "14:07:09.500"},
                                           PlatformPattern{"TwelveHourClock", "h:mm a", "2:07 PM"},
                                           PlatformPattern{"WithOffset", "yyyy-MM-dd'T'HH:mm:ssZZZZZ",
                                                           "2024-05-06T14:07:09+02:00"},
                                           PlatformPattern{"Empty", "", ""}),
                         [](const auto &info) { return std::string(info.param.name); });

// Before 1583 the platform counts in the Julian calendar and the toolkit in
// the Gregorian one. A leap day only the Julian calendar has, 29 February 900,
// names no day the toolkit knows: its date-time is invalid, while the day
// before still converts.
TEST_F(CocoaDateTest, JulianOnlyLeapDayGivesAnInvalidDateTime)
{
    const CFAbsoluteTime leapDay = -34738684777.0; // 0900-02-29 17:49:31 UTC
    CFDateRef native = CocoaSimulation::createDate(leapDay);
    // The platform writes 29 February for this moment, and the toolkit must read that text. 900
    // divides by 100 but not by 400, so its calendar has no such day.
    EXPECT_FALSE(CocoaDate::toQDateTime(native).isValid());
    CFRelease(native);
    // One day of 86400 seconds earlier is 28 February, which both calendars have.
    CFDateRef dayBefore = CocoaSimulation::createDate(leapDay - 86400);
    EXPECT_TRUE(CocoaDate::toQDateTime(dayBefore).isValid());
    CFRelease(dayBefore);
}

TEST_F(CocoaDateTest, NullDateGivesNullTextWithoutAFormatter)
{
    EXPECT_TRUE(CocoaDate::toQString(nullptr, CFSTR("yyyy")).isNull());
    // Null is caught before a formatter is created, so there is nothing to release on this path.
    EXPECT_TRUE(CocoaSimulation::journal().empty());
}

TEST_F(CocoaDateTest, NullPatternGivesNullTextWithoutAFormatter)
{
    CFDateRef date = CocoaSimulation::createDate(0);
    // A null pattern differs from an empty one, which gives empty text that is not null.
    EXPECT_TRUE(CocoaDate::toQString(date, nullptr).isNull());
    EXPECT_TRUE(CocoaSimulation::journal().empty());
    CFRelease(date);
}

TEST_F(CocoaDateTest, NullDateGivesTheCurrentDateTime)
{
    const QDateTime before = QDateTime::currentDateTime();
    // A missing date means the current moment here, whereas toQString answers it with null text.
    // Callers cannot tell this result from a real date.
    const QDateTime now = CocoaDate::toQDateTime(nullptr);
    const QDateTime after = QDateTime::currentDateTime();
    EXPECT_TRUE(now.isValid());
    EXPECT_LE(before, now);
    EXPECT_LE(now, after);
}

// Without a formatter there is no text to read the date from: the answer is
// the current date-time, as for no date at all, never an invalid one.
TEST_F(CocoaDateTest, FormatterThatCannotBeMadeGivesTheCurrentDateTime)
{
    CFDateRef date = CocoaSimulation::createDate(0);
    CocoaSimulation::failNextCreations(1);
    const QDateTime before = QDateTime::currentDateTime();
    const QDateTime now = CocoaDate::toQDateTime(date);
    const QDateTime after = QDateTime::currentDateTime();
    EXPECT_TRUE(now.isValid());
    EXPECT_LE(before, now);
    EXPECT_LE(now, after);
    // Only the failed creation is journaled: the current date-time comes from the toolkit's clock,
    // not from CFAbsoluteTimeGetCurrent.
    EXPECT_EQ(CocoaSimulation::journalNames(), std::vector<std::string>{"CFDateFormatterCreate"});
    CFRelease(date);
}

// The wrapper's caches.
class CocoaDateWrapperTest : public CocoaDateTest
{
};

TEST_F(CocoaDateWrapperTest, InvalidDateTimeKeepsTheMomentOfTheFirstCall)
{
    // The braces matter: with parentheses this line would declare a function instead of an object.
    CocoaDate wrapper{QDateTime()};
    CFDateRef first = wrapper;
    const CFAbsoluteTime firstMoment = CocoaSimulation::absoluteTimeOf(first);
    // Long enough that a second reading of the clock would give another moment.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    CFDateRef second = wrapper;
    // The same object comes back, so the wrapper's moment is fixed at the first call and not at
    // its construction.
    EXPECT_EQ(second, first);
    EXPECT_EQ(CocoaSimulation::absoluteTimeOf(second), firstMoment);
    EXPECT_EQ(callsNamed("CFAbsoluteTimeGetCurrent"), 1);
}

TEST_F(CocoaDateWrapperTest, ValidDateTimeIsReturnedUnchangedBeforeAndAfterTheNativeDate)
{
    const QDateTime held(kDay, QTime(14, 7, 9, 850));
    CocoaDate wrapper(held);
    const QDateTime before = wrapper;
    // The held value is handed out as it is, without a platform call.
    EXPECT_TRUE(CocoaSimulation::journal().empty());
    // Makes the native date, which has lost the 850 ms. It must not replace the held date-time,
    // whose milliseconds are checked again afterwards.
    EXPECT_NE(static_cast<CFDateRef>(wrapper), nullptr);
    // Drops the calls of the conversion above, so the last check sees only the second reading.
    CocoaSimulation::clearJournal();
    const QDateTime after = wrapper;
    for (const QDateTime &returned : {before, after}) {
        EXPECT_EQ(returned, held);
        EXPECT_EQ(returned.time().msec(), 850);
    }
    EXPECT_TRUE(CocoaSimulation::journal().empty());
}

TEST_F(CocoaDateWrapperTest, NativeDateConvertsOnceThenAnswersFromCache)
{
    // The inner scope ends the wrapper before the reference count is checked.
    CFDateRef native = CocoaSimulation::createDate(wholeSecondOf(utc(2024, 5, 6, 12, 7, 9)));
    {
        CocoaDate wrapper(native);
        // The wrapper returns the very object it was given, not a copy.
        EXPECT_EQ(static_cast<CFDateRef>(wrapper), native);
        const QDateTime first = wrapper;
        EXPECT_EQ(callsNamed("CFDateFormatterCreateStringWithDate"), 1);
        CocoaSimulation::clearJournal();
        const QDateTime second = wrapper;
        EXPECT_EQ(first, QDateTime(kDay, QTime(14, 7, 9)));
        EXPECT_EQ(second, first);
        EXPECT_TRUE(CocoaSimulation::journal().empty());
    }
    EXPECT_EQ(CocoaSimulation::retainCount(native), 1) << "the wrapper gives back the reference it took";
    CFRelease(native);
}

TEST_F(CocoaDateWrapperTest, FailedConversionIsRetriedAtTheNextCall)
{
    CocoaDate wrapper(QDateTime(kDay, QTime(14, 7, 9)));
    // Only the first creation fails, which is the formatter's.
    CocoaSimulation::failNextCreations(1);
    EXPECT_EQ(static_cast<CFDateRef>(wrapper), nullptr);
    // The null was not kept as the answer, so this call converts afresh and succeeds.
    CFDateRef made = wrapper;
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(CocoaSimulation::absoluteTimeOf(made), wholeSecondOf(utc(2024, 5, 6, 12, 7, 9)));
}

TEST_F(CocoaDateWrapperTest, CopiesShareTheNativeDateAndReleaseItOnce)
{
    CocoaDate original{QDateTime(kDay, QTime(14, 7, 9))};
    // Converted before any copy is made, so that the copies take over this object instead of each
    // making one.
    CFDateRef made = original;
    {
        CocoaDate copy(original);
        CocoaDate assigned;
        assigned = copy;
        // The move takes over the reference that copy held.
        CocoaDate moved(std::move(copy));
        EXPECT_EQ(static_cast<CFDateRef>(assigned), made);
        EXPECT_EQ(static_cast<CFDateRef>(moved), made);
        // One each for original, assigned and moved; copy is still in scope but no longer holds
        // one.
        EXPECT_EQ(CocoaSimulation::retainCount(made), 3);
    }
    // The scope has ended assigned and moved, so only the original's reference is left.
    EXPECT_EQ(CocoaSimulation::retainCount(made), 1);
    // The fixture finds it released once the original is gone.
}
