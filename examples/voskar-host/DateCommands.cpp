// Date bridging and the autorelease scope.
#include "Commands.h"

#include "CocoaAutoReleasePool.h"
#include "CocoaDate.h"
#include "CocoaRuntime.h"
#include "CocoaSimulation.h"
#include "CocoaString.h"
#include "CocoaText.h"

#include <QtCore/QDateTime>

#include <cmath>

namespace {

const NSStringEncoding kUTF8 = 4;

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
    return std::floor(double(dateTime.toMSecsSinceEpoch()) / 1000.0) - 978307200.0;
}

// Takes "--zone ZONE" off the front of the arguments; false for a zone the platform does not know.
bool applyZone(QStringList &arguments, QTextStream &out)
{
    if (arguments.isEmpty() || arguments.first() != QLatin1String("--zone"))
        return true;
    arguments.removeFirst();
    const QString zone = arguments.isEmpty() ? QString() : arguments.takeFirst();
    if (CocoaSimulation::setTimeZone(zone.toStdString()))
        return true;
    out << "unknown time zone \"" << zone << "\"\n";
    return false;
}

int dateRoundTrip(const QStringList &given, QTextStream &out)
{
    QStringList arguments = given;
    if (!applyZone(arguments, out))
        return 2;
    const QString iso = arguments.value(0);
    const QDateTime dateTime = iso.isEmpty() || iso == QLatin1String("now")
        ? QDateTime::currentDateTime()
        : QDateTime::fromString(iso, Qt::ISODateWithMs);
    const QString pattern = arguments.value(1, QStringLiteral("EEE yyyy-MM-dd HH:mm:ss.SSS ZZZZZ"));
    if (!iso.isEmpty() && iso != QLatin1String("now") && !dateTime.isValid())
        out << "(\"" << iso << "\" is no ISO 8601 date-time: an invalid one crosses as the current moment)\n";

    CocoaString nativePattern(pattern);
    CFDateRef native = CocoaDate::toCFDateRef(dateTime);
    const QDateTime back = CocoaDate::toQDateTime(native);
    out << "toolkit date-time:   " << momentText(dateTime) << '\n';
    out << "native date:         ";
    if (native)
        out << QString::number(CocoaSimulation::absoluteTimeOf(native), 'f', 3) << " s since 2001-01-01 00:00:00 UTC\n";
    else
        out << "none (the formatter could not read the text)\n";
    out << "formatter, \"" << pattern << "\": \"" << CocoaDate::toQString(native, nativePattern) << "\"\n";
    out << "back to the toolkit: " << momentText(back) << '\n';
    if (dateTime.isValid()) {
        const bool kept = native && CocoaSimulation::absoluteTimeOf(native) == wholeSecondOf(dateTime);
        out << "native date keeps the moment, to the second: " << (kept ? "yes" : "no") << '\n';
    }
    if (native)
        CFRelease(native);
    return 0;
}

void printJournal(QTextStream &out)
{
    for (const CocoaSimulation::Call &call : CocoaSimulation::journal()) {
        out << "    " << QString::fromStdString(call.name);
        for (const std::string &argument : call.arguments)
            out << ' ' << QString::fromStdString(argument);
        out << '\n';
    }
    CocoaSimulation::clearJournal();
}

int autoreleaseScopes(const QStringList &, QTextStream &out)
{
    CocoaSimulation::clearJournal();
    {
        CocoaAutoReleasePool outer;
        objc::NSString_stringWithCString_encoding("made in the outer scope", kUTF8);
        out << "outer scope open, live native objects: " << CocoaSimulation::liveObjectCount() << '\n';
        {
            CocoaAutoReleasePool inner;
            objc::NSString_stringWithCString_encoding("made in the inner scope", kUTF8);
            out << "inner scope open, live native objects: " << CocoaSimulation::liveObjectCount() << '\n';
            printJournal(out);
        }
        out << "inner scope ended, live native objects: " << CocoaSimulation::liveObjectCount() << '\n';
        printJournal(out);
    }
    out << "outer scope ended, live native objects: " << CocoaSimulation::liveObjectCount() << '\n';
    printJournal(out);
    return CocoaSimulation::liveObjectCount() == 0 ? 0 : 1;
}

} // namespace

void addDateCommands(CommandTable &table)
{
    table.push_back({QStringLiteral("date"), QStringLiteral("[--zone Z] [ISO] [PATTERN]"),
                     QStringLiteral("an ISO 8601 date-time (default now) through CFDate and back"), dateRoundTrip});
    table.push_back({QStringLiteral("autorelease"), QString(),
                     QStringLiteral("two nested autorelease scopes and what they release"), autoreleaseScopes});
}
