// Dates under a system locale with digits of its own (run with LC_ALL=ar_EG):
// the text the framework writes keeps the C locale's ASCII digits.
#include "CocoaDate.h"

#include "CocoaRuntime.h"
#include "CocoaText.h"
#include "DaylightSavingZoneTest.h"

#include <QtCore/QLocale>

namespace {

// The QString holds its own copy of the units, so it outlives the string; releasing the string is
// left to the caller.
QString textOf(CFStringRef string) { return QString::fromStdU16String(CocoaSimulation::unitsOf(string)); }

} // namespace

class CocoaDateDigits : public DaylightSavingZoneTest
{
protected:
    void SetUp() override
    {
        DaylightSavingZoneTest::SetUp();
        // Where the locale writes ASCII digits, these tests could pass without anything being
        // converted. A fatal failure in SetUp keeps the test body from running.
        ASSERT_NE(QLocale::system().toString(0), QStringLiteral("0")) << "the locale must have digits of its own";
    }

    // Month, day, minute and second are below ten, so padding shows as well: "dd.MM.yyyy" gives
    // 06.05.2024.
    const QDateTime m_dateTime{QDate(2024, 5, 6), QTime(14, 7, 9)};
};

TEST_F(CocoaDateDigits, TextOfAPatternHasAsciiDigits)
{
    for (const char *pattern : {"yyyy-MM-dd HH:mm:ss", "dd.MM.yyyy"}) {
        CFStringRef text = CocoaDate::toCFString(m_dateTime, QLatin1String(pattern));
        EXPECT_EQ(textOf(text), QLocale::c().toString(m_dateTime, QLatin1String(pattern)));
        CFRelease(text);
    }
}

TEST_F(CocoaDateDigits, DigitsOfThePatternsOwnTextStay)
{
    // NKo digit six, quoted, beside the year.
    CFStringRef text = CocoaDate::toCFString(m_dateTime, QString::fromUtf16(u"yyyy '\u07c6'"));
    // The quoted digit is literal text: turning each digit of the finished text into ASCII would
    // wrongly give "2024 6".
    EXPECT_EQ(textOf(text), QString::fromUtf16(u"2024 \u07c6"));
    CFRelease(text);
}

TEST_F(CocoaDateDigits, NamesStayThoseOfTheToolkit)
{
    CFStringRef text = CocoaDate::toCFString(m_dateTime, QStringLiteral("d MMMM"));
    // The day is fixed as an ASCII 6, while the month's name is asked of QDateTime, so no language
    // is assumed.
    EXPECT_EQ(textOf(text), QStringLiteral("6 ") + QDateTime(m_dateTime).toString(QStringLiteral("MMMM")));
    CFRelease(text);
}

TEST_F(CocoaDateDigits, DateCrossesAndComesBack)
{
    CFDateRef native = CocoaDate::toCFDateRef(m_dateTime);
    ASSERT_NE(native, nullptr) << "the platform reads ASCII digits only";
    EXPECT_EQ(CocoaDate::toQDateTime(native), m_dateTime);
    CFRelease(native);
}
