// System facts and text bridging.
#include "Commands.h"

#include "CocoaString.h"
#include "CocoaUtils.h"
#include "Machine.h"

#include <QtCore/QRegularExpression>

namespace {

// Joins the numbers with a comma and a space, so the list 14, 5, 0 reads "14, 5, 0"; an empty list
// gives an empty text.
QString versionText(const QList<int> &version)
{
    QStringList numbers;
    for (int number : version)
        numbers << QString::number(number);
    return numbers.join(QLatin1String(", "));
}

// Works on UTF-16 units, not characters: U+1F600 shows as its two surrogates, U+D83D U+DE00, and a
// NUL, which would not show in the output, as U+0000.
QString unitsText(const QString &text)
{
    QStringList units;
    // Pads to four hex digits: 'A' is 41 in base 16 and becomes U+0041.
    for (QChar unit : text)
        units << QStringLiteral("U+")
                + QString::number(unit.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0'));
    return units.join(QLatin1Char(' '));
}

// The release as the platform reports it, and whether it is one at all.
QString releaseText(const QString &release)
{
    // Two or three groups of digits and nothing else: "14.5" and "14.5.0" match, "14" and
    // "14.5.0-beta" do not. Static, so the pattern is built once.
    static const QRegularExpression form(QStringLiteral("^[0-9]+\\.[0-9]+(\\.[0-9]+)?$"));
    // The quotes keep an empty release, or blanks at its ends, visible.
    const QString quoted = QLatin1Char('"') + release + QLatin1Char('"');
    if (form.match(release).hasMatch())
        return quoted;
    return quoted + QStringLiteral(": not a release such as 14.5.0; the framework reads the numbers below from it");
}

// The result is used as the command's exit status: 0 when the text came back unchanged, 1 when it
// did not.
int printRoundTrip(const QString &text, QTextStream &out)
{
    const CocoaString sent(text);
    const QString back = CocoaString::toQString(sent);
    out << "Text round trip through CFString:\n";
    // The sample text prints as U+0041 U+D83D U+DE00 U+0042 U+0000 U+0043, 6 units. The length
    // shows a text cut at the NUL.
    out << "  sent       " << unitsText(text) << " (" << text.length() << " units)\n";
    out << "  received   " << unitsText(back) << " (" << back.length() << " units)\n";
    out << "  unchanged  " << (back == text ? "yes" : "no") << '\n';
    return back == text ? 0 : 1;
}

// Default: a text with a surrogate pair (U+1F600) and a NUL unit.
QString sampleText() { return QString::fromUtf16(u"A\U0001F600B\0C", 6); }

// Only the round trip at the end decides the status; the facts above it are printed, not judged.
int printSystem(const Arguments &, QTextStream &out)
{
    // Without a release the line is left out altogether.
    if (const std::optional<QString> release = Machine::kernelRelease())
        out << "Kernel release:      " << releaseText(*release) << '\n';
    out << "OS version:          " << versionText(CocoaUtils::osxSystemInfo()) << '\n';
    out << "  major/minor/bugfix " << CocoaUtils::osxSystemInfoForKey(CocoaUtils::OSXMajorVersion) << " / "
        << CocoaUtils::osxSystemInfoForKey(CocoaUtils::OSXMinorVersion) << " / "
        << CocoaUtils::osxSystemInfoForKey(CocoaUtils::OSXBugfixVersion) << '\n';
    out << "Yosemite or later:   " << (CocoaUtils::isYosemiteOrLater() ? "yes" : "no") << '\n';
    out << "Preferred language:  \"" << CocoaUtils::systemLanguage() << "\"\n\n";
    return printRoundTrip(sampleText(), out);
}

int roundTrip(const Arguments &arguments, QTextStream &out)
{
    return printRoundTrip(
        arguments.has(QStringLiteral("TEXT")) ? arguments.positional(QStringLiteral("TEXT")) : sampleText(), out);
}

} // namespace

void addSystemCommands(CommandTable &table)
{
    table.push_back({QStringLiteral("system"), QString(),
                     QStringLiteral("OS version, Yosemite test, preferred language, a text round trip"), printSystem});
    // The usage text is also what main() hands to Arguments::parse(), so the name in it has to
    // stay the TEXT that roundTrip() asks for.
    table.push_back({QStringLiteral("string"), QStringLiteral("[TEXT]"),
                     QStringLiteral("round trip of a text through CFString (default: one with U+1F600 and a NUL)"),
                     roundTrip});
}
