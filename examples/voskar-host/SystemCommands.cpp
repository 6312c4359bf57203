// System facts and text bridging.
#include "Commands.h"

#include "CocoaRuntime.h"
#include "CocoaString.h"
#include "CocoaUtils.h"

namespace {

QString versionText(const QList<int> &version)
{
    QStringList numbers;
    for (int number : version)
        numbers << QString::number(number);
    return numbers.join(QLatin1String(", "));
}

QString unitsText(const QString &text)
{
    QStringList units;
    for (QChar unit : text)
        units << QStringLiteral("U+")
                + QString::number(unit.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0'));
    return units.join(QLatin1Char(' '));
}

int roundTrip(const QStringList &arguments, QTextStream &out);

int printSystem(const QStringList &, QTextStream &out)
{
    out << "OS version:          " << versionText(CocoaUtils::osxSystemInfo()) << '\n';
    out << "  major/minor/bugfix " << CocoaUtils::osxSystemInfoForKey(CocoaUtils::OSXMajorVersion) << " / "
        << CocoaUtils::osxSystemInfoForKey(CocoaUtils::OSXMinorVersion) << " / "
        << CocoaUtils::osxSystemInfoForKey(CocoaUtils::OSXBugfixVersion) << '\n';
    out << "Yosemite or later:   " << (CocoaUtils::isYosemiteOrLater() ? "yes" : "no") << '\n';
    out << "Preferred language:  \"" << CocoaUtils::systemLanguage() << "\"\n\n";
    return roundTrip(QStringList(), out);
}

int roundTrip(const QStringList &arguments, QTextStream &out)
{
    // Default: a text with a surrogate pair (U+1F600) and a NUL unit.
    const QString text
        = arguments.isEmpty() ? QString::fromUtf16(u"A\U0001F600B\0C", 6) : arguments.join(QLatin1Char(' '));
    CFStringRef native = CocoaString::toCFStringRef(text);
    const QString back = CocoaString::toQString(native);
    CFRelease(native);
    out << "Text round trip through CFString:\n";
    out << "  sent       " << unitsText(text) << " (" << text.length() << " units)\n";
    out << "  received   " << unitsText(back) << " (" << back.length() << " units)\n";
    out << "  unchanged  " << (back == text ? "yes" : "no") << '\n';
    return back == text ? 0 : 1;
}

} // namespace

void addSystemCommands(CommandTable &table)
{
    table.push_back({QStringLiteral("system"), QString(),
                     QStringLiteral("OS version, Yosemite test, preferred language, a text round trip"), printSystem});
    table.push_back({QStringLiteral("string"), QStringLiteral("[TEXT]"),
                     QStringLiteral("round trip of a text through CFString"), roundTrip});
}
