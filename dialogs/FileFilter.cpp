// Toolkit filter strings to the native panel's allowed file types.
#include "CocoaFileDialog.h"

#include "CocoaRuntime.h"
#include "CocoaString.h"
#include "CocoaText.h"
#include "ToolkitCompat.h" // QRegExp, wherever the toolkit keeps it

#include <cstring>

namespace {

const char kStandardExpression[] = R"re(^(.*)\(([a-zA-Z0-9_.*? +;#\-\[\]@\{\}/!<>\$%&=^~:\|]*)\)$)re";

} // namespace

const char *RegEx_SplitFileFiler = kStandardExpression;

namespace {

// Only "*.ext" with no other wildcard can be told to the native panel.
bool isPlainExtension(const QString &pattern)
{
    return pattern.startsWith(QLatin1String("*."), Qt::CaseSensitive) && !pattern.contains(QLatin1Char('?'))
        && pattern.count(QLatin1Char('*')) == 1;
}

// One of the 88 characters the standard expression allows in a pattern list.
bool isPatternCharacter(QChar c)
{
    const ushort unit = c.unicode();
    if ((unit >= 'a' && unit <= 'z') || (unit >= 'A' && unit <= 'Z') || (unit >= '0' && unit <= '9') || unit == ' ')
        return true;
    return unit > 0 && unit < 0x80 && std::strchr("!#$%&*+-./:;<=>?@[]^_{|}~", char(unit));
}

// What the standard expression captures, read without compiling it: a list
// holds no parenthesis, so it can only be the text between the filter's last
// "(" and the ")" that ends it. The whole filter when that does not match.
QString standardPatternList(const QString &filter)
{
    const int open = filter.lastIndexOf(QLatin1Char('('));
    if (open < 0 || !filter.endsWith(QLatin1Char(')')))
        return filter;
    const QString list = filter.mid(open + 1, filter.length() - open - 2);
    for (QChar c : list) {
        if (!isPatternCharacter(c))
            return filter;
    }
    return list;
}

// Capture 2 of the expression RegEx_SplitFileFiler holds now, or the whole
// filter when it does not match. The text is read again for every filter;
// another expression than the standard one is compiled again only when its
// text has changed.
QString patternListOf(const QString &filter)
{
    const char *text = RegEx_SplitFileFiler;
    // No expression at all is read as one that does not compile: it matches
    // nothing, and the filter is taken whole.
    if (!text)
        return filter;
    if (std::strcmp(text, kStandardExpression) == 0)
        return standardPatternList(filter);
    thread_local QByteArray compiledText;
    thread_local QRegExp expression(QString(), Qt::CaseSensitive, QRegExp::RegExp);
    if (compiledText != text) {
        compiledText = text;
        expression = QRegExp(QString::fromLatin1(text), Qt::CaseSensitive, QRegExp::RegExp);
    }
    return expression.indexIn(filter, 0) != -1 ? expression.cap(2) : filter;
}

// The platform's split of the extensions joined with "/"; autoreleased.
NSArray *nativeTypes(const QStringList &extensions)
{
    CFStringRef joined = CocoaString::toCFStringRef(extensions.join(QLatin1Char('/')));
    if (!joined)
        return nullptr;
    NSArray *types = objc::pathComponents(objc::bridge(joined));
    CFRelease(joined);
    return types;
}

} // namespace

QStringList CocoaFileDialog::createFilterList(const QString &filter)
{
    if (filter.isEmpty())
        return QStringList();
    QString separator = QStringLiteral(";;");
    if (!filter.contains(separator, Qt::CaseSensitive) && filter.contains(QLatin1Char('\n')))
        separator = QStringLiteral("\n");
    return filter.split(separator, Toolkit::KeepEmptyParts, Qt::CaseSensitive);
}

QStringList CocoaFileDialog::createFileTypesList(const QString &filter)
{
    if (filter.isEmpty())
        return QStringList();
    return patternListOf(filter).split(QLatin1Char(' '), Toolkit::SkipEmptyParts, Qt::CaseSensitive);
}

NSArray *CocoaFileDialog::allowdFileTypes(const QString &filter)
{
    const QStringList filters = createFilterList(filter);
    if (filters.isEmpty())
        return nullptr;
    QStringList extensions;
    for (const QString &oneFilter : filters) {
        for (const QString &pattern : createFileTypesList(oneFilter)) {
            if (!isPlainExtension(pattern))
                return nullptr;
            extensions << pattern.mid(2);
        }
    }
    return nativeTypes(extensions);
}
