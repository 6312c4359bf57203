// Simulated date services. Formatting and parsing come from ICU, as the
// platform's own do: the root locale stands for the system's, and ICU's
// default time zone for the platform's default zone.
#include "CocoaDates.h"
#include "CocoaText.h"
#include "Objects.h"

#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/simpletz.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <memory>

using sim::journal;

namespace {

// Seconds from 1970-01-01 to 2001-01-01, both UTC.
const double kIntervalSince1970 = 978307200.0;

// An instant that never changes once made. It stays in seconds since 2001; only the formatting and
// parsing calls turn it into ICU's milliseconds since 1970.
class Date final : public NSDate
{
public:
    explicit Date(CFAbsoluteTime at) : at(at) { }

    const CFAbsoluteTime at;
};

class DateFormatter final : public NSDateFormatter
{
public:
    explicit DateFormatter(std::unique_ptr<icu::SimpleDateFormat> format) : format(std::move(format)) { }

    // The pointer is const but the format behind it is not: a new pattern or zone changes the
    // formatter in place.
    const std::unique_ptr<icu::SimpleDateFormat> format;
};

// A zone a fixed number of seconds east of GMT.
class FixedTimeZone final : public NSTimeZone
{
public:
    explicit FixedTimeZone(CFTimeInterval secondsFromGMT) : secondsFromGMT(secondsFromGMT) { }

    const CFTimeInterval secondsFromGMT;
};

// The zone the process started with, kept while a test has set another.
struct HostZone
{
    // True from the first successful setTimeZone() until the zone is restored; the other fields
    // count only while it is set.
    bool saved = false;
    // Tells an unset TZ from an empty one: tz is empty in both cases, but only the unset one has
    // to be removed again.
    bool hadTZ = false;
    std::string tz;
    std::unique_ptr<icu::TimeZone> icuZone;
};

HostZone s_hostZone;

// Absolute time 0 becomes 978307200000 milliseconds, and -978307200 becomes 0.
UDate toUDate(CFAbsoluteTime at) { return (at + kIntervalSince1970) * 1000.0; }

CFAbsoluteTime fromUDate(UDate milliseconds) { return milliseconds / 1000.0 - kIntervalSince1970; }

std::string timeText(CFAbsoluteTime at)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.3f", at);
    return text;
}

icu::UnicodeString unicodeOf(const std::u16string &units)
{
    return icu::UnicodeString(units.data(), int32_t(units.size()));
}

const Date *dateOf(const void *object)
{
    // Liveness is tested first because dynamic_cast reads the object, which a dead one does not
    // allow. A live object of another class also ends as null.
    return sim::isLive(object) ? dynamic_cast<const Date *>(static_cast<const NSObject *>(object)) : nullptr;
}

// Null, with a fault, when the argument is not what the platform would accept.
const Date *requireDate(const char *operation, CFDateRef date)
{
    const Date *d = dateOf(date);
    if (!d)
        sim::fault(std::string(operation) + " with " + (date ? "a dead or foreign date" : "NULL"));
    return d;
}

DateFormatter *requireFormatter(const char *operation, CFDateFormatterRef formatter)
{
    DateFormatter *f = sim::isLive(formatter) ? dynamic_cast<DateFormatter *>(formatter) : nullptr;
    if (!f)
        sim::fault(std::string(operation) + " with " + (formatter ? "a dead or foreign formatter" : "NULL"));
    return f;
}

// Neither journals nor asks creationRefused(); the public functions do that first, and the test
// kit's createDate() skips both on purpose of being no platform call.
Date *newDate(CFAbsoluteTime at)
{
    Date *date = sim::create<Date>("NSDate", at);
    sim::setDescription(date, timeText(at));
    return date;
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
    // Reached for values outside the enumeration: CFDateFormatterCreate() journals the style names
    // before it checks them.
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
        // Only a SimpleDateFormat has a pattern to read and replace. Ownership moves to the result
        // when the cast succeeds; otherwise styled deletes its object and the result stays null.
        if (auto *simple = dynamic_cast<icu::SimpleDateFormat *>(styled.get())) {
            styled.release();
            format.reset(simple);
        }
    }
    if (format)
        format->setLenient(false);
    return format;
}

std::u16string patternOf(const icu::SimpleDateFormat &format)
{
    icu::UnicodeString pattern;
    format.toPattern(pattern);
    // The length is passed because ICU's buffer need not be terminated.
    return std::u16string(pattern.getBuffer(), std::size_t(pattern.length()));
}

// The number of units read, 0 when the text cannot be read. Fields the
// pattern leaves out keep their value at absolute time 0, the platform's
// default date.
CFIndex parse(const icu::SimpleDateFormat &format, const std::u16string &text, CFAbsoluteTime *at)
{
    UErrorCode status = U_ZERO_ERROR;
    // A clone brings the format's zone and strictness along and leaves the format's own calendar
    // untouched.
    std::unique_ptr<icu::Calendar> calendar(format.getCalendar()->clone());
    // Sets the fields that the text may not supply. With the pattern HH:mm in UTC, "10:30" gives
    // 2001-01-01 10:30, which is absolute time 37800.
    calendar->setTime(toUDate(0), status);
    icu::ParsePosition position(0);
    format.parse(unicodeOf(text), *calendar, position);
    // The fields become a time only here, so a strict calendar reports a value out of range, such
    // as month 13, through status.
    const UDate parsed = calendar->getTime(status);
    if (U_FAILURE(status) || position.getErrorIndex() >= 0 || position.getIndex() == 0)
        return 0;
    *at = fromUDate(parsed);
    // Text after the part that matched is no error: with HH:mm, "10:30 x" gives 5.
    return position.getIndex();
}

void saveHostZone()
{
    // Only the first call saves. A second setTimeZone() would otherwise record the test's own zone
    // as the host's.
    if (s_hostZone.saved)
        return;
    const char *tz = std::getenv("TZ");
    s_hostZone.hadTZ = tz != nullptr;
    // Copied at once, since a later setenv() may invalidate what getenv() returned.
    s_hostZone.tz = tz ? tz : "";
    s_hostZone.icuZone.reset(icu::TimeZone::createDefault());
    s_hostZone.saved = true;
}

} // namespace

// Does nothing when no test has set a zone, so it can be called repeatedly.
void sim::resetDates() { CocoaSimulation::restoreHostTimeZone(); }

CFAbsoluteTime CFAbsoluteTimeGetCurrent()
{
    journal("CFAbsoluteTimeGetCurrent");
    // The system clock counts from 1970, hence the subtraction below. It can be adjusted while
    // running, so a later reading may be smaller than an earlier one.
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double>(sinceEpoch).count() - kIntervalSince1970;
}

CFDateRef CFDateCreate(CFAllocatorRef, CFAbsoluteTime at)
{
    journal("CFDateCreate", {timeText(at)});
    if (sim::creationRefused())
        return nullptr;
    return newDate(at);
}

CFDateFormatterRef CFDateFormatterCreate(CFAllocatorRef, CFLocaleRef locale, CFDateFormatterStyle dateStyle,
                                         CFDateFormatterStyle timeStyle)
{
    journal("CFDateFormatterCreate", {locale ? "a locale" : "NULL", styleName(dateStyle), styleName(timeStyle)});
    if (locale) {
        sim::fault("CFDateFormatterCreate with a foreign locale (the simulation has only the system's)");
        return nullptr;
    }
    if (!isStyle(dateStyle) || !isStyle(timeStyle)) {
        sim::fault("CFDateFormatterCreate with an unknown style");
        return nullptr;
    }
    // Asked only once the arguments have passed, so a call with a bad locale or style ends in its
    // fault instead.
    if (sim::creationRefused())
        return nullptr;
    std::unique_ptr<icu::SimpleDateFormat> format = newFormat(dateStyle, timeStyle);
    if (!format)
        return nullptr;
    // Read before the move in the next statement, which leaves format empty.
    const std::u16string pattern = patternOf(*format);
    auto *formatter = sim::create<DateFormatter>("CFDateFormatter", std::move(format));
    sim::setDescription(formatter, sim::quoted(pattern));
    return formatter;
}

const CFStringRef kCFDateFormatterTimeZone = CFSTR("kCFDateFormatterTimeZoneKey");

CFTimeZoneRef CFTimeZoneCreateWithTimeIntervalFromGMT(CFAllocatorRef, CFTimeInterval interval)
{
    journal("CFTimeZoneCreateWithTimeIntervalFromGMT", {timeText(interval)});
    if (sim::creationRefused())
        return nullptr;
    auto *zone = sim::create<FixedTimeZone>("NSTimeZone", interval);
    // The seconds carry their own sign: 3600 gives GMT3600.000 and -3600 gives GMT-3600.000.
    sim::setDescription(zone, "GMT" + timeText(interval));
    return zone;
}

// Only the time zone is known; other keys leave the formatter as it is.
void CFDateFormatterSetProperty(CFDateFormatterRef formatter, CFStringRef key, CFTypeRef value)
{
    journal("CFDateFormatterSetProperty", {sim::describe(formatter), sim::describe(key), sim::describe(value)});
    DateFormatter *f = requireFormatter("CFDateFormatterSetProperty", formatter);
    const sim::String *k = sim::requireString("CFDateFormatterSetProperty", key);
    // The key is compared by its text, not its address, so an equal string works as the constant
    // does.
    if (!f || !k || k->units != u"kCFDateFormatterTimeZoneKey")
        return;
    const auto *zone
        = sim::isLive(value) ? dynamic_cast<const FixedTimeZone *>(static_cast<const NSObject *>(value)) : nullptr;
    if (!zone) {
        sim::fault("CFDateFormatterSetProperty: kCFDateFormatterTimeZone with a dead or foreign zone");
        return;
    }
    // The format owns the new zone, which holds only the offset in milliseconds (3600 seconds
    // become 3600000). The formatter therefore does not depend on the caller's zone object
    // afterwards.
    f->format->adoptTimeZone(
        new icu::SimpleTimeZone(int32_t(zone->secondsFromGMT * 1000.0), icu::UnicodeString(u"fixed")));
}

void CFDateFormatterSetFormat(CFDateFormatterRef formatter, CFStringRef formatString)
{
    journal("CFDateFormatterSetFormat", {sim::describe(formatter), sim::describe(formatString)});
    DateFormatter *f = requireFormatter("CFDateFormatterSetFormat", formatter);
    const sim::String *pattern = sim::requireString("CFDateFormatterSetFormat", formatString);
    if (!f || !pattern)
        return;
    // Replaces the pattern that the styles gave; the zone and the strictness stay as they were.
    f->format->applyPattern(unicodeOf(pattern->units));
    sim::setDescription(f, sim::quoted(pattern->units));
}

CFStringRef CFDateFormatterCreateStringWithDate(CFAllocatorRef, CFDateFormatterRef formatter, CFDateRef date)
{
    journal("CFDateFormatterCreateStringWithDate", {sim::describe(formatter), sim::describe(date)});
    DateFormatter *f = requireFormatter("CFDateFormatterCreateStringWithDate", formatter);
    const Date *d = requireDate("CFDateFormatterCreateStringWithDate", date);
    // Both arguments have been checked by now, so one call can report a fault for each.
    if (!f || !d || sim::creationRefused())
        return nullptr;
    icu::UnicodeString text;
    f->format->format(toUDate(d->at), text);
    return sim::newString(std::u16string(text.getBuffer(), std::size_t(text.length())));
}

CFDateRef CFDateFormatterCreateDateFromString(CFAllocatorRef, CFDateFormatterRef formatter, CFStringRef string,
                                              CFRange *rangep)
{
    journal("CFDateFormatterCreateDateFromString",
            {sim::describe(formatter), sim::describe(string), rangep ? sim::rangeText(*rangep) : "NULL"});
    DateFormatter *f = requireFormatter("CFDateFormatterCreateDateFromString", formatter);
    const sim::String *s = sim::requireString("CFDateFormatterCreateDateFromString", string);
    if (!f || !s)
        return nullptr;
    const CFRange range = rangep ? *rangep : CFRangeMake(0, CFIndex(s->units.size()));
    // Must come before substr() below, which throws for a start past the end and would take a
    // negative location as a huge one.
    if (!sim::rangeFits(range, s->units.size())) {
        sim::fault("CFDateFormatterCreateDateFromString: range " + sim::rangeText(range) + " out of bounds");
        return nullptr;
    }
    if (sim::creationRefused())
        return nullptr;
    CFAbsoluteTime at = 0;
    const std::u16string units = s->units.substr(std::size_t(range.location), std::size_t(range.length));
    const CFIndex read = parse(*f->format, units, &at);
    // The caller's range reports what was read, 0 on failure, and its location stays. For "on
    // 10:30 now" with HH:mm, location 3 and length 9 become 3 and 5. The earlier returns leave the
    // range alone.
    if (rangep)
        rangep->length = read;
    // The count decides, not the time: 0 is a valid date, 2001-01-01 00:00 UTC.
    return read > 0 ? newDate(at) : nullptr;
}

namespace CocoaSimulation {

CFDateRef createDate(CFAbsoluteTime absoluteTime) { return newDate(absoluteTime); }

CFAbsoluteTime absoluteTimeOf(CFDateRef date)
{
    const Date *d = dateOf(date);
    // NaN equals nothing, itself included, so callers must test for it with isnan(). No fault is
    // recorded.
    return d ? d->at : std::numeric_limits<CFAbsoluteTime>::quiet_NaN();
}

bool setTimeZone(const std::string &zone)
{
    std::unique_ptr<icu::TimeZone> icuZone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(zone)));
    icu::UnicodeString id;
    // ICU answers an unknown name with a placeholder zone rather than null, so the id is what
    // shows the failure. Returning here leaves the host's zone and any earlier test zone in place.
    if (icuZone->getID(id) == icu::UnicodeString(UCAL_UNKNOWN_ZONE_ID))
        return false;
    saveHostZone();
    // The C library reads its zone from TZ and ICU keeps its own default, so both are set to make
    // them agree.
    setenv("TZ", zone.c_str(), 1);
    tzset();
    // ICU takes ownership. Formatters made earlier keep the zone they were created with; only new
    // ones see this default.
    icu::TimeZone::adoptDefault(icuZone.release());
    return true;
}

void restoreHostTimeZone()
{
    if (!s_hostZone.saved)
        return;
    if (s_hostZone.hadTZ)
        setenv("TZ", s_hostZone.tz.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
    // Hands the saved zone back to ICU and leaves the field null. Clearing the flag next lets a
    // later setTimeZone() save the host's zone afresh.
    icu::TimeZone::adoptDefault(s_hostZone.icuZone.release());
    s_hostZone.saved = false;
}

} // namespace CocoaSimulation
