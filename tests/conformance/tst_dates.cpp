// Dates across the seam: whole seconds, patterns in both format languages,
// and the fallbacks for invalid and missing dates.
#include "CocoaDate.h"

#include "CocoaTime.h"
#include "NativeObjectsTest.h"
#include "NativeReading.h"

namespace {

// A day with nothing special in any zone, at 14:07:09.850 local time.
const QDateTime kAfternoon(QDate(2024, 3, 5), QTime(14, 7, 9, 850));

// CFSTR yields a constant string, so no caller releases it. HH is the 24-hour field, so an
// afternoon 14 can't read back as 02.
CFStringRef transferPattern() { return CFSTR("yyyy-MM-dd HH:mm:ss"); }

bool nearNow(const QDateTime &dateTime)
{
    // secsTo gives 0 when either side is invalid, so without the isValid check an invalid date
    // would pass as the current moment. Two seconds either way allow for the dropped fraction and
    // a slow run.
    return dateTime.isValid() && std::abs(dateTime.secsTo(QDateTime::currentDateTime())) <= 2;
}

} // namespace

class DatesTest : public NativeObjectsTest
{
};

TEST_F(DatesTest, ATimeCrossesInWholeSeconds)
{
    // The caller owns the returned date, hence the CFRelease at the end.
    CFDateRef native = CocoaDate::toCFDateRef(kAfternoon);
    ASSERT_NE(native, nullptr);
    EXPECT_EQ(CocoaDate::toQString(native, transferPattern()), QStringLiteral("2024-03-05 14:07:09"));
    // The fraction is cut, not rounded: 9.850 seconds come back as 9, not 10.
    const QDateTime back = CocoaDate::toQDateTime(native);
    EXPECT_EQ(back, QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    EXPECT_EQ(back.time().msec(), 0);
    CFRelease(native);
}

TEST_F(DatesTest, ANativeDateOfThePlatformComesBackAsLocalTime)
{
    // Three quarters of a second after the platform's reference date.
    CFDateRef native = CFDateCreate(nullptr, 0.75);
    ASSERT_NE(native, nullptr);
    // Built in UTC and then converted, so the expectation holds in whatever zone the test runs.
    // The 0.75 seconds are dropped, which leaves midnight UTC exactly.
    const QDateTime expected = QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC).toLocalTime();
    EXPECT_EQ(CocoaDate::toQDateTime(native), expected);
    EXPECT_EQ(CocoaDate::toQString(native, transferPattern()),
              expected.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    CFRelease(native);
}

// Each side reads its pattern in its own format language.
TEST_F(DatesTest, PatternsAreReadInTheirOwnLanguages)
{
    // To Qt zzz means milliseconds, while in the platform's patterns it is a zone name. The .850
    // also shows that the text comes from the QDateTime itself, not from a whole-second native
    // date.
    CFStringRef toolkitText = CocoaDate::toCFString(kAfternoon, QStringLiteral("dd.MM.yyyy hh:mm:ss.zzz"));
    ASSERT_NE(toolkitText, nullptr);
    EXPECT_EQ(unitsOf(toolkitText), QStringLiteral("05.03.2024 14:07:09.850"));
    CFRelease(toolkitText);

    CFDateRef native = CocoaDate::toCFDateRef(kAfternoon);
    EXPECT_EQ(CocoaDate::toQString(native, CFSTR("dd.MM.yyyy")), QStringLiteral("05.03.2024"));
    CFRelease(native);
}

TEST_F(DatesTest, InvalidAndMissingDatesHaveFixedAnswers)
{
    // An invalid date gives an empty string, not null, and the caller still has to release it.
    CFStringRef empty = CocoaDate::toCFString(QDateTime(), QStringLiteral("yyyy"));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(CFStringGetLength(empty), 0);
    CFRelease(empty);

    CFDateRef now = CocoaDate::toCFDateRef(QDateTime());
    ASSERT_NE(now, nullptr) << "the current moment";
    EXPECT_TRUE(nearNow(CocoaDate::toQDateTime(now)));
    CFRelease(now);

    // A missing native date gives a null string as text, yet the current moment as a QDateTime.
    EXPECT_TRUE(CocoaDate::toQString(nullptr, transferPattern()).isNull());
    EXPECT_TRUE(nearNow(CocoaDate::toQDateTime(nullptr)));
}

TEST_F(DatesTest, WrapperKeepsEachSideOnceMade)
{
    CocoaDate fromToolkit(kAfternoon);
    CFDateRef native = fromToolkit;
    ASSERT_NE(native, nullptr);
    // Comparing pointers, not values, shows that the second conversion hands out the first one's
    // object. The wrapper keeps ownership, so nothing is released here.
    EXPECT_EQ(static_cast<CFDateRef>(fromToolkit), native);
    EXPECT_EQ(QDateTime(fromToolkit), kAfternoon) << "milliseconds included";

    CocoaDate fromNative(native);
    EXPECT_EQ(QDateTime(fromNative), QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));

    // Braces are needed: with parentheses this line would declare a function.
    CocoaDate invalid{QDateTime()};
    CFDateRef moment = invalid;
    EXPECT_NE(moment, nullptr);
    EXPECT_EQ(static_cast<CFDateRef>(invalid), moment) << "the moment of the first call, kept";
}
