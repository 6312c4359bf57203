// Toolkit filter strings to the native panel's allowed file types.
#include "CocoaFileDialog.h"

#include "CocoaRuntime.h"
#include "CocoaString.h"
#include "CocoaText.h"
#include "ToolkitCompat.h"

#include <QtCore/QRegExp>

const char *RegEx_SplitFileFiler = R"re(^(.*)\(([a-zA-Z0-9_.*? +;#\-\[\]@\{\}/!<>\$%&=^~:\|]*)\)$)re";

namespace {

// Only "*.ext" with no other wildcard can be told to the native panel.
bool isPlainExtension(const QString &pattern)
{
    return pattern.startsWith(QLatin1String("*."), Qt::CaseSensitive) && !pattern.contains(QLatin1Char('?'))
        && pattern.count(QLatin1Char('*')) == 1;
}

// The expression RegEx_SplitFileFiler holds now. Its text is read again for
// every filter; it is compiled again only when that text has changed.
QRegExp &filterExpression()
{
    thread_local QByteArray compiledText;
    thread_local QRegExp expression(QString(), Qt::CaseSensitive, QRegExp::RegExp);
    const char *text = RegEx_SplitFileFiler;
    if (compiledText != text) {
        compiledText = text;
        expression = QRegExp(QString::fromLatin1(text), Qt::CaseSensitive, QRegExp::RegExp);
    }
    return expression;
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
    QRegExp &expression = filterExpression();
    const QString patterns = expression.indexIn(filter, 0) != -1 ? expression.cap(2) : filter;
    return patterns.split(QLatin1Char(' '), Toolkit::SkipEmptyParts, Qt::CaseSensitive);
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
