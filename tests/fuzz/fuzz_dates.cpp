// Dates both ways, in zones with odd offsets and rules, at the edges of both
// kinds of date (NaN, infinities, years past 9999 and before 1), with
// patterns of either format language: the moment must be kept to the whole
// second wherever a conversion gives a date at all, and the wrappers must
// hand back what they were given.
//
// Input: one mode byte (bit 0: start from a native date; bits 1-3: the zone),
// then the moment and a pattern, as FuzzedDataProvider takes them.
#include "CocoaDate.h"
#include "CocoaRuntime.h"
#include "CocoaText.h"
#include "FuzzSupport.h"

#include <QtCore/QDateTime>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

// Seconds from 1970-01-01 to 2001-01-01, both UTC.
const double kIntervalSince1970 = 978307200.0;
// Native dates from 0001-01-01 to 10000-01-01 UTC, the years four digits hold.
const double kFirstYear = -63113904000.0;
const double kYear10000 = 252423993600.0;
// 1583-01-01 UTC, seconds since 1970. Before it the platform's formatters
// count in the Julian calendar, and before year 1 in years of an era, which
// the transfer text cannot carry; moments are compared from here on.
const double kFirstGregorianYear = -12212553600.0;

const char *const kZones[]
    = {nullptr,          "UTC",          "Europe/Berlin",   "America/New_York", "Australia/Lord_Howe",
       "Asia/Kathmandu", "Pacific/Apia", "America/St_Johns"};

const double kEdges[] = {std::numeric_limits<double>::quiet_NaN(),
                         std::numeric_limits<double>::infinity(),
                         -std::numeric_limits<double>::infinity(),
                         std::numeric_limits<double>::max(),
                         std::numeric_limits<double>::lowest(),
                         std::numeric_limits<double>::denorm_min(),
                         0.0,
                         -0.0,
                         0.999,
                         -0.5,
                         1e300,
                         -1e300,
                         1e15,
                         -1e15,
                         kYear10000,
                         kYear10000 - 1,
                         kYear10000 * 40,
                         kFirstYear,
                         kFirstYear - 1,
                         kFirstYear * 3};

std::string timeText(double at)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.17g", at);
    return text;
}

std::string dateTimeText(const QDateTime &dateTime)
{
    return dateTime.isValid() ? dateTime.toString(Qt::ISODateWithMs).toStdString() + " ("
            + std::to_string(dateTime.toMSecsSinceEpoch()) + " ms)"
                              : std::string("invalid");
}

qint64 wholeSecondsOf(qint64 milliseconds) { return milliseconds / 1000 - (milliseconds % 1000 < 0 ? 1 : 0); }

// Years that four digits and the toolkit's ISO reader hold in every zone.
bool wellInsideFourDigitYears(double secondsSince1970)
{
    return secondsSince1970 > kFirstYear + kIntervalSince1970 + 2 * 86400.0
        && secondsSince1970 < kYear10000 + kIntervalSince1970 - 2 * 86400.0;
}

// Where both sides count in the Gregorian calendar, and four digits hold the year.
bool momentComparable(double secondsSince1970)
{
    return secondsSince1970 > kFirstGregorianYear + 2 * 86400.0
        && secondsSince1970 < kYear10000 + kIntervalSince1970 - 2 * 86400.0;
}

// Whether the UTC day of a moment is a leap day that the platform's Julian
// calendar has and the toolkit's Gregorian one has not (29 February of 100,
// 200, 300, 500, ..., 1500): its transfer text names no day the toolkit knows.
bool isJulianOnlyLeapDay(double secondsSince1970)
{
    // The Julian calendar date of the Julian day number (1970-01-01 is 2440588).
    const long long dayNumber = static_cast<long long>(std::floor(secondsSince1970 / 86400.0)) + 2440588;
    const long long c = dayNumber + 32082;
    const long long d = (4 * c + 3) / 1461;
    const long long e = c - 1461 * d / 4;
    const long long m = (5 * e + 2) / 153;
    const long long day = e - (153 * m + 2) / 5 + 1;
    const long long month = m + 3 - 12 * (m / 10);
    const long long year = d - 4800 + m / 10;
    return month == 2 && day == 29 && year < 1583 && year % 100 == 0 && year % 400 != 0;
}

void checkFromToolkit(FuzzedDataProvider &input)
{
    const qint64 milliseconds = input.ConsumeBool()
        ? input.ConsumeIntegral<qint64>()
        : input.ConsumeIntegralInRange<qint64>(qint64(kFirstYear + kIntervalSince1970) * 1000 * 2,
                                               qint64(kYear10000 + kIntervalSince1970) * 1000 * 2);
    const std::uint8_t timeSpec = input.ConsumeIntegral<std::uint8_t>() % 3;
    const int offset = input.ConsumeIntegralInRange<int>(-16 * 3600, 16 * 3600);
    const QString pattern = QString::fromUtf8(input.ConsumeRandomLengthString(40).c_str());
    const QDateTime dateTime = timeSpec == 0 ? QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::LocalTime)
        : timeSpec == 1                      ? QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::UTC)
                                             : QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::OffsetFromUTC, offset);
    const auto shown = [&] { return dateTimeText(dateTime); };

    CFStringRef text = CocoaDate::toCFString(dateTime, pattern);
    const QString expectedText = dateTime.isValid() ? dateTime.toString(pattern) : QString();
    FUZZ_CHECK(text && CocoaSimulation::unitsOf(text) == Fuzz::unitsOf(expectedText),
               "toCFString of " + shown() + " in " + Fuzz::printable(pattern));
    CFRelease(text);

    CFDateRef native = CocoaDate::toCFDateRef(dateTime);
    if (!dateTime.isValid()) {
        FUZZ_CHECK(native != nullptr, "toCFDateRef of an invalid date-time gave null");
    } else {
        // The toolkit's own reading of its moment, which near the ends of its
        // range need not be the milliseconds it was made from.
        const qint64 seconds = wholeSecondsOf(dateTime.toMSecsSinceEpoch());
        FUZZ_CHECK(native || !wellInsideFourDigitYears(double(seconds)), "toCFDateRef of " + shown() + " gave null");
        if (native && momentComparable(double(seconds))) {
            const double at = CocoaSimulation::absoluteTimeOf(native);
            FUZZ_CHECK(at == double(seconds) - kIntervalSince1970,
                       "toCFDateRef of " + shown() + " gave " + timeText(at));
            const QDateTime back = CocoaDate::toQDateTime(native);
            FUZZ_CHECK(!back.isValid() || back.toMSecsSinceEpoch() == seconds * 1000,
                       "toQDateTime(toCFDateRef(" + shown() + ")) gave " + dateTimeText(back));
        }
    }
    if (native)
        CFRelease(native);

    const CocoaDate wrapper(dateTime);
    const QDateTime held = wrapper;
    FUZZ_CHECK(held == dateTime && held.isValid() == dateTime.isValid(), "a wrapper changed " + shown());
    const CFDateRef first = wrapper;
    const CFDateRef second = wrapper;
    FUZZ_CHECK(!first || first == second, "a wrapper made two native dates of " + shown());
    // An invalid date-time is no value: the wrapper takes the native date's
    // moment instead, the moment of its first conversion.
    const QDateTime after = wrapper;
    FUZZ_CHECK(dateTime.isValid() ? after.toMSecsSinceEpoch() == dateTime.toMSecsSinceEpoch()
                                  : !first || after.isValid(),
               "a wrapper's date-time changed after its native date was made: " + dateTimeText(after));
}

double absoluteTimeFrom(FuzzedDataProvider &input)
{
    switch (input.ConsumeIntegral<std::uint8_t>() % 3) {
    case 0: return input.PickValueInArray(kEdges);
    case 1: {
        const std::uint64_t bits = input.ConsumeIntegral<std::uint64_t>();
        double at;
        std::memcpy(&at, &bits, sizeof at);
        return at;
    }
    default:
        return double(input.ConsumeIntegralInRange<qint64>(qint64(kFirstYear) * 2, qint64(kYear10000) * 2))
            + input.ConsumeProbability<double>();
    }
}

void checkFromPlatform(FuzzedDataProvider &input)
{
    const double at = absoluteTimeFrom(input);
    const std::u16string pattern = Fuzz::unitsFromBytes(input.ConsumeRandomLengthString(80));
    const auto shown = [&] { return "the native date " + timeText(at); };
    CFDateRef native = CocoaSimulation::createDate(at);

    CFStringRef format = CocoaSimulation::createString(pattern);
    CocoaDate::toQString(native, format);
    CFRelease(format);
    FUZZ_CHECK(CocoaDate::toQString(native, nullptr).isNull(), "a null pattern gave text for " + shown());

    const QString transfer = CocoaDate::toQString(native, CFSTR("yyyy-MM-dd HH:mm:ss"));
    const QDateTime dateTime = CocoaDate::toQDateTime(native);
    const double seconds = std::floor(at) + kIntervalSince1970;
    // The platform formats time since 1970 held in a double, where a time a
    // hair before a whole second may already be that second.
    const double formattedSeconds = std::floor(at + kIntervalSince1970);
    if (std::isfinite(at) && !transfer.isEmpty()) {
        FUZZ_CHECK(dateTime.isValid() || !wellInsideFourDigitYears(seconds) || isJulianOnlyLeapDay(seconds)
                       || isJulianOnlyLeapDay(formattedSeconds),
                   "toQDateTime of " + shown() + " is invalid, from " + Fuzz::printable(transfer));
        const double got = double(dateTime.toMSecsSinceEpoch()) / 1000.0;
        FUZZ_CHECK(!dateTime.isValid() || !momentComparable(seconds) || got == seconds || got == formattedSeconds,
                   "toQDateTime of " + shown() + " gave " + dateTimeText(dateTime) + ", from "
                       + Fuzz::printable(transfer));
    }

    {
        const CocoaDate wrapper(native);
        const QDateTime once = wrapper;
        const QDateTime twice = wrapper;
        FUZZ_CHECK(once == twice && once.isValid() == twice.isValid(), "a wrapper changed its mind on " + shown());
        FUZZ_CHECK(static_cast<CFDateRef>(wrapper) == native, "a wrapper lost " + shown());
    }
    CFRelease(native);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const std::uint8_t mode = input.ConsumeIntegral<std::uint8_t>();
    const char *zone = kZones[(mode >> 1) & 7];

    Fuzz::beginInput();
    if (zone)
        FUZZ_CHECK(CocoaSimulation::setTimeZone(zone), std::string("unknown zone ") + zone);
    if (mode & 1)
        checkFromPlatform(input);
    else
        checkFromToolkit(input);
    Fuzz::endInput();
    return 0;
}
