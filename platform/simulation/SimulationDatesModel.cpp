// Simulated date services. Formatting and parsing come from ICU, as the
// platform's own do: the root locale stands for the system's, and ICU's
// default time zone for the platform's default zone.
#include "SimulationDatesModel.h"
#include "CocoaTime.h"
#include "CocoaText.h"
#include "SimulationValuesModel.h"

#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/simpletz.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

using sim::Arguments;
using sim::journal;

namespace sim::dates {

// Seconds from 1970-01-01 to 2001-01-01, both UTC.
const double kIntervalSince1970 = 978307200.0;

std::string timeText(CFAbsoluteTime at)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.3f", at);
    return text;
}


// What a formatter is made with, and the pattern those styles give.
struct FormatStyles
{
    CFDateFormatterStyle date;
    CFDateFormatterStyle time;

    bool operator==(const FormatStyles &other) const { return date == other.date && time == other.time; }
};

// An ICU format costs more to build than all else a conversion does, and the
// framework makes a formatter for every conversion: the format of a formatter
// that dies is kept for the next one of the same styles.
struct SpareFormat
{
    FormatStyles styles;
    icu::UnicodeString pattern; // the styles' own
    std::unique_ptr<icu::SimpleDateFormat> format;
};

// Enough for the few formatters the framework has alive at once.
const std::size_t kMostSpareFormats = 8;

// Never destroyed: formatters may die while the process exits. Room for all
// is made up front, so that giving one back cannot fail.
std::vector<SpareFormat> &spareFormats()
{
    static auto *spares = [] {
        auto *made = new std::vector<SpareFormat>;
        made->reserve(kMostSpareFormats);
        return made;
    }();
    return *spares;
}

class DateFormatter final : public __CFDateFormatter
{
public:
    explicit DateFormatter(SpareFormat made)
        : styles(made.styles), pattern(made.pattern), format(std::move(made.format))
    {
    }
    ~DateFormatter() override
    {
        if (spareFormats().size() < kMostSpareFormats)
            spareFormats().push_back(SpareFormat{styles, pattern, std::move(format)});
    }

    const FormatStyles styles;
    const icu::UnicodeString pattern;
    std::unique_ptr<icu::SimpleDateFormat> format;
};

class TimeZone final : public __CFTimeZone
{
public:
    explicit TimeZone(CFTimeInterval secondsFromGMT) : secondsFromGMT(secondsFromGMT) { }

    const CFTimeInterval secondsFromGMT;
};


HostZone &hostZone()
{
    static HostZone *zone = [] {
        sim::registerReset(restoreHostZone);
        return new HostZone;
    }();
    return *zone;
}

UDate toUDate(CFAbsoluteTime at) { return (at + kIntervalSince1970) * 1000.0; }

CFAbsoluteTime fromUDate(UDate milliseconds) { return milliseconds / 1000.0 - kIntervalSince1970; }

icu::UnicodeString unicodeOf(const std::u16string &units)
{
    return icu::UnicodeString(units.data(), int32_t(units.size()));
}

const Date *dateOf(const void *object)
{
    return sim::isLive(object) ? dynamic_cast<const Date *>(static_cast<const NSObject *>(object)) : nullptr;
}

// Null, with a fault, when the argument is not what the platform would accept.
template<typename T>
T *require(const char *operation, const void *object)
{
    if (!object) {
        sim::fault(std::string(operation) + " with NULL");
        return nullptr;
    }
    return sim::receiverAs<T>(operation, object);
}

const Date *requireDate(const char *operation, CFDateRef date) { return require<const Date>(operation, date); }

DateFormatter *requireFormatter(const char *operation, CFDateFormatterRef formatter)
{
    return require<DateFormatter>(operation, formatter);
}

Date *newDate(CFAbsoluteTime at) { return sim::create<Date>("NSDate", at); }

// ICU's zone for a fixed offset, named as the platform names it ("GMT+0100").
icu::TimeZone *icuZoneOf(const TimeZone &zone)
{
    const long long seconds = std::llround(zone.secondsFromGMT);
    char name[32];
    std::snprintf(name, sizeof name, "GMT%c%02lld%02lld", seconds < 0 ? '-' : '+', std::llabs(seconds) / 3600,
                  std::llabs(seconds) / 60 % 60);
    return new icu::SimpleTimeZone(int32_t(seconds * 1000), icu::UnicodeString(name, -1, US_INV));
}

const char *styleName(CFDateFormatterStyle style)
{
    switch (style) {
    case kCFDateFormatterNoStyle: return "kCFDateFormatterNoStyle";
    case kCFDateFormatterShortStyle: return "kCFDateFormatterShortStyle";
    case kCFDateFormatterMediumStyle: return "kCFDateFormatterMediumStyle";
    case kCFDateFormatterLongStyle: return "kCFDateFormatterLongStyle";
    case kCFDateFormatterFullStyle: return "kCFDateFormatterFullStyle";
    }
    return "unknown style";
}

bool isStyle(CFDateFormatterStyle style)
{
    return style >= kCFDateFormatterNoStyle && style <= kCFDateFormatterFullStyle;
}

icu::DateFormat::EStyle icuStyle(CFDateFormatterStyle style)
{
    switch (style) {
    case kCFDateFormatterShortStyle: return icu::DateFormat::kShort;
    case kCFDateFormatterMediumStyle: return icu::DateFormat::kMedium;
    case kCFDateFormatterLongStyle: return icu::DateFormat::kLong;
    case kCFDateFormatterFullStyle: return icu::DateFormat::kFull;
    default: return icu::DateFormat::kNone;
    }
}

// A strict (not lenient) format in the root locale and the current default
// zone; with no style at all its pattern is empty.
std::unique_ptr<icu::SimpleDateFormat> newFormat(CFDateFormatterStyle dateStyle, CFDateFormatterStyle timeStyle)
{
    std::unique_ptr<icu::SimpleDateFormat> format;
    if (dateStyle == kCFDateFormatterNoStyle && timeStyle == kCFDateFormatterNoStyle) {
        UErrorCode status = U_ZERO_ERROR;
        format.reset(new icu::SimpleDateFormat(icu::UnicodeString(), icu::Locale::getRoot(), status));
        if (U_FAILURE(status))
            format.reset();
    } else {
        std::unique_ptr<icu::DateFormat> styled(
            icu::DateFormat::createDateTimeInstance(icuStyle(dateStyle), icuStyle(timeStyle), icu::Locale::getRoot()));
        if (auto *simple = dynamic_cast<icu::SimpleDateFormat *>(styled.get())) {
            styled.release();
            format.reset(simple);
        }
    }
    if (format)
        format->setLenient(false);
    return format;
}

// A format as newFormat makes it: a spare one with its styles' pattern and the
// current default zone set again, or else a new one.
std::optional<SpareFormat> takeFormat(FormatStyles styles)
{
    std::vector<SpareFormat> &spares = spareFormats();
    for (auto it = spares.begin(); it != spares.end(); ++it) {
        if (it->styles == styles) {
            SpareFormat spare = std::move(*it);
            spares.erase(it);
            spare.format->applyPattern(spare.pattern);
            spare.format->adoptTimeZone(icu::TimeZone::createDefault());
            return spare;
        }
    }
    std::unique_ptr<icu::SimpleDateFormat> format = newFormat(styles.date, styles.time);
    if (!format)
        return std::nullopt;
    icu::UnicodeString pattern;
    format->toPattern(pattern);
    return SpareFormat{styles, pattern, std::move(format)};
}

// The number of units read, 0 when the text cannot be read. Fields the
// pattern leaves out keep their value at absolute time 0, the platform's
// default date.
CFIndex parse(const icu::SimpleDateFormat &format, const std::u16string &text, CFAbsoluteTime *at)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> calendar(format.getCalendar()->clone());
    calendar->setTime(toUDate(0), status);
    icu::ParsePosition position(0);
    format.parse(unicodeOf(text), *calendar, position);
    const UDate parsed = calendar->getTime(status);
    if (U_FAILURE(status) || position.getErrorIndex() >= 0 || position.getIndex() == 0)
        return 0;
    *at = fromUDate(parsed);
    return position.getIndex();
}

void restoreHostZone()
{
    if (!hostZone().saved)
        return;
    if (hostZone().hadTZ)
        setenv("TZ", hostZone().tz.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
    icu::TimeZone::adoptDefault(hostZone().icuZone.release());
    hostZone().saved = false;
}

void saveHostZone()
{
    if (hostZone().saved)
        return;
    const char *tz = std::getenv("TZ");
    hostZone().hadTZ = tz != nullptr;
    hostZone().tz = tz ? tz : "";
    hostZone().icuZone.reset(icu::TimeZone::createDefault());
    hostZone().saved = true;
}

} // namespace sim::dates

using namespace sim::dates;

CFAbsoluteTime CFAbsoluteTimeGetCurrent()
{
    journal("CFAbsoluteTimeGetCurrent");
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double>(sinceEpoch).count() - kIntervalSince1970;
}

CFDateRef CFDateCreate(CFAllocatorRef, CFAbsoluteTime at)
{
    journal("CFDateCreate", [at] { return Arguments{timeText(at)}; });
    if (sim::creationRefused())
        return nullptr;
    return newDate(at);
}

CFDateFormatterRef CFDateFormatterCreate(CFAllocatorRef, CFLocaleRef locale, CFDateFormatterStyle dateStyle,
                                         CFDateFormatterStyle timeStyle)
{
    journal("CFDateFormatterCreate", [=] {
        return Arguments{locale ? "a locale" : "NULL", styleName(dateStyle), styleName(timeStyle)};
    });
    if (locale) {
        sim::fault("CFDateFormatterCreate with a foreign locale (the simulation has only the system's)");
        return nullptr;
    }
    if (!isStyle(dateStyle) || !isStyle(timeStyle)) {
        sim::fault("CFDateFormatterCreate with an unknown style");
        return nullptr;
    }
    if (sim::creationRefused())
        return nullptr;
    std::optional<SpareFormat> format = takeFormat(FormatStyles{dateStyle, timeStyle});
    if (!format)
        return nullptr;
    return sim::create<DateFormatter>("CFDateFormatter", std::move(*format));
}

void CFDateFormatterSetFormat(CFDateFormatterRef formatter, CFStringRef formatString)
{
    journal("CFDateFormatterSetFormat", [=] {
        return Arguments{sim::describe(formatter), sim::describe(formatString)};
    });
    DateFormatter *f = requireFormatter("CFDateFormatterSetFormat", formatter);
    const sim::String *pattern = sim::requireString("CFDateFormatterSetFormat", formatString);
    if (!f || !pattern)
        return;
    f->format->applyPattern(unicodeOf(pattern->units));
}

const CFStringRef SimulatedPlatform::kCFDateFormatterTimeZone = CFSTR("kCFDateFormatterTimeZoneKey");

CFTimeZoneRef CFTimeZoneCreateWithTimeIntervalFromGMT(CFAllocatorRef, CFTimeInterval interval)
{
    journal("CFTimeZoneCreateWithTimeIntervalFromGMT", [=] { return Arguments{timeText(interval)}; });
    // The platform answers null beyond eighteen hours either way.
    if (!(std::fabs(interval) <= 18 * 3600.0) || sim::creationRefused())
        return nullptr;
    return sim::create<TimeZone>("NSTimeZone", interval);
}

void CFDateFormatterSetProperty(CFDateFormatterRef formatter, CFStringRef key, CFTypeRef value)
{
    journal("CFDateFormatterSetProperty", [=] {
        return Arguments{sim::describe(formatter), sim::describe(key), sim::describe(value)};
    });
    DateFormatter *f = requireFormatter("CFDateFormatterSetProperty", formatter);
    const sim::String *name = sim::requireString("CFDateFormatterSetProperty", key);
    const sim::String *zoneKey = sim::stringOf(kCFDateFormatterTimeZone);
    if (!f || !name || name->units != zoneKey->units)
        return; // the simulation knows no other property
    if (const TimeZone *zone = require<const TimeZone>("CFDateFormatterSetProperty", value))
        f->format->adoptTimeZone(icuZoneOf(*zone));
}

CFStringRef CFDateFormatterCreateStringWithDate(CFAllocatorRef, CFDateFormatterRef formatter, CFDateRef date)
{
    journal("CFDateFormatterCreateStringWithDate", [=] {
        return Arguments{sim::describe(formatter), sim::describe(date)};
    });
    DateFormatter *f = requireFormatter("CFDateFormatterCreateStringWithDate", formatter);
    const Date *d = requireDate("CFDateFormatterCreateStringWithDate", date);
    if (!f || !d || sim::creationRefused())
        return nullptr;
    icu::UnicodeString text;
    f->format->format(toUDate(d->at), text);
    return sim::newString(std::u16string(text.getBuffer(), std::size_t(text.length())));
}

CFDateRef CFDateFormatterCreateDateFromString(CFAllocatorRef, CFDateFormatterRef formatter, CFStringRef string,
                                              CFRange *rangep)
{
    journal("CFDateFormatterCreateDateFromString", [=] {
        return Arguments{sim::describe(formatter), sim::describe(string), rangep ? sim::rangeText(*rangep) : "NULL"};
    });
    DateFormatter *f = requireFormatter("CFDateFormatterCreateDateFromString", formatter);
    const sim::String *s = sim::requireString("CFDateFormatterCreateDateFromString", string);
    if (!f || !s)
        return nullptr;
    const CFRange range = rangep ? *rangep : CFRangeMake(0, CFIndex(s->units.size()));
    if (!sim::rangeFits(range, s->units.size())) {
        sim::fault("CFDateFormatterCreateDateFromString: range " + sim::rangeText(range) + " out of bounds");
        return nullptr;
    }
    if (sim::creationRefused())
        return nullptr;
    CFAbsoluteTime at = 0;
    const std::u16string units = s->units.substr(std::size_t(range.location), std::size_t(range.length));
    const CFIndex read = parse(*f->format, units, &at);
    if (rangep)
        rangep->length = read;
    return read > 0 ? newDate(at) : nullptr;
}
