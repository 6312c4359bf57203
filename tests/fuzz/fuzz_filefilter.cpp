// Filter strings through createFilterList, createFileTypesList and
// allowdFileTypes, each checked against a reading of the filter syntax made
// here by hand, without a regular expression.
//
// Input: the filter string, then one mode byte (bit 2: the text is UTF-16
// units rather than UTF-8; bits 0-1 == 3: RegEx_SplitFileFiler is null).
#include "CocoaAutoReleasePool.h"
#include "CocoaFileDialog.h"
#include "FuzzSupport.h"

#include <QtCore/QStringList>

namespace {

QStringList expectedFilters(const QString &text)
{
    if (text.isEmpty())
        return QStringList();
    QString separator = QStringLiteral(";;");
    if (!text.contains(separator) && text.contains(QLatin1Char('\n')))
        separator = QStringLiteral("\n");
    QStringList filters;
    for (int start = 0;;) {
        const int at = text.indexOf(separator, start);
        if (at < 0) {
            filters << text.mid(start);
            return filters;
        }
        filters << text.mid(start, at - start);
        start = at + separator.length();
    }
}

// The 88 characters a parenthesised pattern list may hold.
bool inPatternSet(QChar c)
{
    const ushort unit = c.unicode();
    if ((unit >= 'a' && unit <= 'z') || (unit >= 'A' && unit <= 'Z') || (unit >= '0' && unit <= '9') || unit == ' ')
        return true;
    return unit < 0x80 && unit != 0 && QByteArrayLiteral("!#$%&*+-./:;<=>?@[]^_{|}~").contains(char(unit));
}

// A described filter's last parenthesised list, or the whole filter when it
// is bare; without an expression every filter is bare.
QString patternList(const QString &filter, bool withExpression)
{
    if (!withExpression || !filter.endsWith(QLatin1Char(')')))
        return filter;
    const int open = filter.lastIndexOf(QLatin1Char('('));
    if (open < 0)
        return filter;
    const QString inner = filter.mid(open + 1, filter.length() - open - 2);
    for (QChar c : inner) {
        if (!inPatternSet(c))
            return filter;
    }
    return inner;
}

QStringList expectedPatterns(const QString &filter, bool withExpression)
{
    QStringList patterns;
    for (const QString &part : patternList(filter, withExpression).split(QLatin1Char(' '))) {
        if (!part.isEmpty())
            patterns << part;
    }
    return patterns;
}

bool isPlainExtension(const QString &pattern)
{
    return pattern.startsWith(QLatin1String("*.")) && !pattern.contains(QLatin1Char('?'))
        && pattern.count(QLatin1Char('*')) == 1;
}

std::string listText(const QStringList &list)
{
    std::string text = "[";
    for (const QString &item : list)
        text += Fuzz::printable(item) + " ";
    return text + "]";
}

void checkTranslation(CocoaFileDialog &dialog, const QString &text, bool withExpression)
{
    const QStringList filters = dialog.createFilterList(text);
    Fuzz::check(filters == expectedFilters(text),
                "createFilterList(" + Fuzz::printable(text) + ") gave " + listText(filters));

    bool expressible = !filters.isEmpty();
    QStringList extensions;
    for (const QString &filter : filters) {
        const QStringList patterns = dialog.createFileTypesList(filter);
        Fuzz::check(patterns == expectedPatterns(filter, withExpression),
                    "createFileTypesList(" + Fuzz::printable(filter) + ") gave " + listText(patterns) + ", not "
                        + listText(expectedPatterns(filter, withExpression)));
        for (const QString &pattern : patterns) {
            if (expressible && isPlainExtension(pattern))
                extensions << pattern.mid(2);
            else
                expressible = false;
        }
    }

    NSArray *types = dialog.allowdFileTypes(text);
    Fuzz::check((types != nullptr) == expressible,
                "allowdFileTypes(" + Fuzz::printable(text) + ") is " + (types ? "an array" : "null"));
    bool plain = true;
    for (const QString &extension : extensions)
        plain = plain && !extension.isEmpty() && !extension.contains(QLatin1Char('/'));
    if (types && plain) {
        std::vector<std::u16string> expected;
        for (const QString &extension : extensions)
            expected.push_back(Fuzz::unitsOf(extension));
        Fuzz::check(CocoaSimulation::stringsOf(types) == expected,
                    "allowdFileTypes(" + Fuzz::printable(text) + ") lost or changed extensions of "
                        + listText(extensions));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const std::uint8_t mode = input.ConsumeIntegral<std::uint8_t>();
    const std::string bytes = input.ConsumeRemainingBytesAsString();
    const QString text
        = mode & 4 ? Fuzz::fromUnits(Fuzz::unitsFromBytes(bytes)) : QString::fromUtf8(bytes.data(), int(bytes.size()));
    const bool withExpression = (mode & 3) != 3;

    Fuzz::beginInput();
    const char *const standardExpression = RegEx_SplitFileFiler;
    if (!withExpression)
        RegEx_SplitFileFiler = nullptr;
    {
        CocoaAutoReleasePool pool;
        CocoaFileDialog dialog(QString(), nullptr);
        checkTranslation(dialog, text, withExpression);
    }
    RegEx_SplitFileFiler = standardExpression;
    Fuzz::endInput();
    return 0;
}
