// Date bridging and the autorelease scope.
#include "Commands.h"

#include "CocoaAutoReleasePool.h"
#include "CocoaDate.h"
#include "CocoaString.h"
#include "Machine.h"

#include <QtCore/QDateTime>

#include <cmath>

namespace {

// The same moment is written twice, as the date-time's own clock reads it and, in parentheses, in
// UTC, so that lines printed for different zones can still be compared.
QString momentText(const QDateTime &dateTime)
{
    if (!dateTime.isValid())
        return QStringLiteral("invalid");
    return dateTime.toString(Qt::ISODateWithMs) + QStringLiteral("  (") + dateTime.toUTC().toString(Qt::ISODateWithMs)
        + QLatin1Char(')');
}

// Seconds since 2001-01-01 00:00:00 UTC, on the whole second at or before the date-time.
double wholeSecondOf(const QDateTime &dateTime)
{
    // Floor rather than a cast to an integer, because a cast rounds towards zero: -500 ms gives
    // -0.5, which floor takes to -1 and a cast would take to 0, the second after the moment. The
    // subtraction then moves the origin from 1970 to 2001, so 978307200500 ms ends as 0.
    return std::floor(double(dateTime.toMSecsSinceEpoch()) / 1000.0) - 978307200.0;
}

QString liveText()
{
    // An empty optional means the count cannot be read, which is kept apart from a count of 0.
    const std::optional<int> count = Machine::liveObjectCount();
    return count ? QString::number(*count) : QStringLiteral("not visible from here");
}

// The null test comes first; `seconds` is looked at only when `known` is true, since otherwise it
// holds no reading.
QString nativeText(CFDateRef native, bool known, double seconds)
{
    if (!native)
        return QStringLiteral("none (the formatter could not read the text)");
    if (!known)
        return QStringLiteral("made");
    return QString::number(seconds, 'f', 3) + QStringLiteral(" s since 2001-01-01 00:00:00 UTC");
}

int dateRoundTrip(const Arguments &arguments, QTextStream &out)
{
    // The zone is set before any date is parsed or formatted, and a refused zone throws before
    // anything is printed.
    if (arguments.isSet(QStringLiteral("--zone")))
        Machine::setTimeZone(arguments.value(QStringLiteral("--zone")));
    const QString iso = arguments.positional(QStringLiteral("ISO"));
    // A missing ISO argument and the word "now" both take the current time. Other text is parsed,
    // and text that does not parse leaves an invalid date-time that still goes through the whole
    // round trip.
    const bool now = iso.isEmpty() || iso == QLatin1String("now");
    const QDateTime dateTime = now ? QDateTime::currentDateTime() : QDateTime::fromString(iso, Qt::ISODateWithMs);
    const QString pattern
        = arguments.positional(QStringLiteral("PATTERN"), QStringLiteral("EEE yyyy-MM-dd HH:mm:ss.SSS ZZZZZ"));
    if (!now && !dateTime.isValid())
        out << "(\"" << iso << "\" is no ISO 8601 date-time: the platform is told the current moment instead, as for"
            << " any invalid date-time)\n";

    const CocoaString nativePattern(pattern);
    const CocoaDate date(dateTime);
    const CFDateRef native = date;
    const QDateTime back = CocoaDate::toQDateTime(native);
    double seconds = 0;
    // The null test guards the read. Where the machine cannot read dates `known` stays false and
    // `seconds` keeps its 0, which must not be taken for a result.
    const bool known = native && Machine::absoluteTime(native, &seconds);
    out << "toolkit date-time:   " << momentText(dateTime) << '\n';
    out << "native date:         " << nativeText(native, known, seconds) << '\n';
    out << "formatter, \"" << pattern << "\": \"" << CocoaDate::toQString(native, nativePattern) << "\"\n";
    out << "back to the toolkit: " << momentText(back) << '\n';
    // No verdict is printed for a native date that exists but cannot be read. A null native date
    // for a valid date-time does get one, and it is "no".
    if (dateTime.isValid() && (known || !native)) {
        // Exact comparison of doubles works because the expected value is a whole number. It also
        // means that a native date holding 12.25 s would not match an expected 12.
        const bool kept = known && seconds == wholeSecondOf(dateTime);
        out << "native date keeps the moment, to the second: " << (kept ? "yes" : "no") << '\n';
    }
    return 0;
}

int autoreleaseScopes(const Arguments &, QTextStream &out)
{
    // Recording starts before the outer scope opens. Over the simulation each printCalls() below
    // also empties the record, so each printout covers just the calls since the one before it.
    Machine::recordCalls();
    {
        CocoaAutoReleasePool outer;
        Machine::makeAutoreleasedObject("made in the outer scope");
        out << "outer scope open, live native objects: " << liveText() << '\n';
        {
            CocoaAutoReleasePool inner;
            Machine::makeAutoreleasedObject("made in the inner scope");
            out << "inner scope open, live native objects: " << liveText() << '\n';
            Machine::printCalls(out);
        }
        out << "inner scope ended, live native objects: " << liveText() << '\n';
        Machine::printCalls(out);
    }
    out << "outer scope ended, live native objects: " << liveText() << '\n';
    Machine::printCalls(out);
    // A platform that cannot count its objects is taken as 0 and succeeds; a counted object that
    // outlives both scopes makes the exit code 1.
    return Machine::liveObjectCount().value_or(0) == 0 ? 0 : 1;
}

} // namespace

void addDateCommands(CommandTable &table)
{
    table.push_back({QStringLiteral("date"), QStringLiteral("[--zone ZONE] [ISO] [PATTERN]"),
                     QStringLiteral("an ISO 8601 date-time (default now) through CFDate and back"), dateRoundTrip});
    table.push_back({QStringLiteral("autorelease"), QString(),
                     QStringLiteral("two nested autorelease scopes and what they release"), autoreleaseScopes});
}
