// The simulated platform's dates and formatters, as the date bridging relies on them.
#include "CocoaTime.h"
#include "CocoaRuntime.h"
#include "CocoaText.h"
#include "DaylightSavingZoneTest.h"

#include <QtCore/QDateTime>

#include <cmath>

namespace {

// 2024-05-06 12:07:09 UTC.
const CFAbsoluteTime kMoment = 1714997229.0 - 978307200.0;

// The caller owns the formatter and has to release it. Both styles are none, so what is written or
// read depends on the pattern set afterwards.
CFDateFormatterRef newFormatter(CFStringRef pattern)
{
    CFDateFormatterRef formatter
        = CFDateFormatterCreate(nullptr, nullptr, kCFDateFormatterNoStyle, kCFDateFormatterNoStyle);
    CFDateFormatterSetFormat(formatter, pattern);
    return formatter;
}

// Copies the units out before releasing the text and the date made here; the formatter stays the
// caller's.
std::u16string format(CFDateFormatterRef formatter, CFAbsoluteTime at)
{
    CFDateRef date = CocoaSimulation::createDate(at);
    CFStringRef text = CFDateFormatterCreateStringWithDate(nullptr, formatter, date);
    const std::u16string units = CocoaSimulation::unitsOf(text);
    CFRelease(text);
    CFRelease(date);
    return units;
}

} // namespace

class DateFormatterTest : public DaylightSavingZoneTest
{
};

TEST_F(DateFormatterTest, ReadsTheRangeAndReportsHowMuchItRead)
{
    CFDateFormatterRef formatter = newFormatter(CFSTR("yyyy-MM-dd HH:mm:ss"));
    CFStringRef text = CocoaSimulation::createString(u"[2024-05-06 14:07:09] and more");
    // The text has 30 units. Skipping the bracket leaves 29, so the range runs to the end and
    // takes in text that is no part of the date.
    CFRange range = CFRangeMake(1, 29);
    CFDateRef date = CFDateFormatterCreateDateFromString(nullptr, formatter, text, &range);
    ASSERT_NE(date, nullptr);
    // 14:07:09 in Berlin's summer time, two hours ahead of UTC, is the 12:07:09 UTC of kMoment.
    EXPECT_EQ(CocoaSimulation::absoluteTimeOf(date), kMoment);
    EXPECT_EQ(range.location, 1);
    // The length shrinks from 29 to the 19 units of "2024-05-06 14:07:09", which is how a caller
    // can tell that text was left over.
    EXPECT_EQ(range.length, 19);
    CFRelease(date);
    CFRelease(text);
    CFRelease(formatter);
}

TEST_F(DateFormatterTest, TextItCannotReadGivesNull)
{
    CFDateFormatterRef formatter = newFormatter(CFSTR("yyyy-MM-dd HH:mm:ss"));
    // Not a date; a day February does not have; a wall time skipped in spring.
    for (const char16_t *units : {u"not a date", u"2024-02-30 12:00:00", u"2024-03-31 02:30:00"}) {
        CFStringRef text = CocoaSimulation::createString(units);
        // No range is passed, so the whole text is to be read. Null is the expected result, which
        // leaves no date to release.
        EXPECT_EQ(CFDateFormatterCreateDateFromString(nullptr, formatter, text, nullptr), nullptr);
        CFRelease(text);
    }
    CFRelease(formatter);
}

TEST_F(DateFormatterTest, FieldsThePatternLeavesOutComeFromTheDefaultDate)
{
    CFDateFormatterRef formatter = newFormatter(CFSTR("HH:mm"));
    CFStringRef text = CocoaSimulation::createString(u"14:07");
    CFDateRef date = CFDateFormatterCreateDateFromString(nullptr, formatter, text, nullptr);
    ASSERT_NE(date, nullptr);
    // 2001-01-01 14:07 in Berlin, 13:07 UTC.
    EXPECT_EQ(CocoaSimulation::absoluteTimeOf(date), 13 * 3600 + 7 * 60);
    CFRelease(date);
    CFRelease(text);
    CFRelease(formatter);
}

TEST_F(DateFormatterTest, WithoutAPatternWritesNothing)
{
    CFDateFormatterRef formatter
        = CFDateFormatterCreate(nullptr, nullptr, kCFDateFormatterNoStyle, kCFDateFormatterNoStyle);
    // The formatter has neither a style nor a pattern, so the text is empty, though still a string
    // that format() releases.
    EXPECT_EQ(format(formatter, kMoment), u"");
    CFRelease(formatter);
}

TEST_F(DateFormatterTest, TimeZoneReachesNewFormattersAndTheToolkit)
{
    // The zone is set before the formatter is made, as it is new formatters that take it up.
    ASSERT_TRUE(CocoaSimulation::setTimeZone("Asia/Kolkata"));
    CFDateFormatterRef formatter = newFormatter(CFSTR("HH:mm ZZZZZ"));
    // 12:07 UTC plus five and a half hours is 17:37.
    EXPECT_EQ(format(formatter, kMoment), u"17:37 +05:30");
    EXPECT_EQ(QDateTime::currentDateTime().offsetFromUtc(), 5 * 3600 + 1800);
    CFRelease(formatter);

    // An unknown name is refused and leaves the zone as it was: the offset is still 19800 seconds.
    EXPECT_FALSE(CocoaSimulation::setTimeZone("Nowhere/Special"));
    EXPECT_EQ(QDateTime::currentDateTime().offsetFromUtc(), 5 * 3600 + 1800);
}

TEST_F(DateFormatterTest, RestoringGivesBackTheHostZone)
{
    // The fixture's zone is dropped first, so that the offset and text recorded next are the
    // host's own.
    CocoaSimulation::restoreHostTimeZone();
    const int hostOffset = QDateTime::currentDateTime().offsetFromUtc();
    CFDateFormatterRef hostFormatter = newFormatter(CFSTR("ZZZZZ"));
    const std::u16string hostText = format(hostFormatter, kMoment);

    // The other zone must differ from the host's, or restoring would prove nothing. A host already
    // at +05:30 gets UTC instead, and the assertion after this confirms that the offset moved.
    ASSERT_TRUE(CocoaSimulation::setTimeZone(hostOffset == 5 * 3600 + 1800 ? "UTC" : "Asia/Kolkata"));
    ASSERT_NE(QDateTime::currentDateTime().offsetFromUtc(), hostOffset);
    CocoaSimulation::restoreHostTimeZone();
    // A second formatter is made after the restoring, since the first took its zone before the
    // change.
    CFDateFormatterRef formatter = newFormatter(CFSTR("ZZZZZ"));
    EXPECT_EQ(format(formatter, kMoment), hostText);
    EXPECT_EQ(QDateTime::currentDateTime().offsetFromUtc(), hostOffset);
    CFRelease(formatter);
    CFRelease(hostFormatter);
}
