// Filter strings through createFilterList, createFileTypesList and
// allowdFileTypes, each checked against the filter syntax read here: the
// filters split by hand, the pattern lists by QRegExp with the standard
// expression, as the toolkit reads it.
//
// Input: the filter string, then one mode byte (bit 2: the text is UTF-16
// units rather than UTF-8; bits 0-1 == 3: RegEx_SplitFileFiler is null).
#include "CocoaAutoReleasePool.h"
#include "CocoaFileDialog.h"
#include "FuzzSupport.h"

#include <QtCore/QRegExp>
#include <QtCore/QStringList>

namespace {

// A newline separates filters only when the text holds no ";;", so "a;;b\nc" gives "a" and "b\nc".
// Empty pieces are kept, and an empty text gives no filters rather than one empty filter.
QStringList expectedFilters(const QString &text)
{
    if (text.isEmpty())
        return QStringList();
    QString separator = QStringLiteral(";;");
    if (!text.contains(separator) && text.contains(QLatin1Char('\n')))
        separator = QStringLiteral("\n");
    QStringList filters;
    // Only the branch for a missing separator leaves the loop, so the tail is always added: "A;;"
    // gives "A", then start is 3 and the last filter is empty.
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

// The reading the standard expression defines: capture 2 when QRegExp
// matches, else the whole filter; without an expression every filter is bare.
QString patternList(const QString &filter, bool withExpression)
{
    static QRegExp standard(QString::fromLatin1(RegEx_SplitFileFiler), Qt::CaseSensitive, QRegExp::RegExp);
    if (!withExpression)
        return filter;
    // The captures belong to the latest match on this shared object, so cap(2) has to be read
    // right after indexIn.
    return standard.indexIn(filter, 0) != -1 ? standard.cap(2) : filter;
}

QStringList expectedPatterns(const QString &filter, bool withExpression)
{
    QStringList patterns;
    // Splitting at single spaces leaves an empty part between two adjacent ones, which is dropped:
    // "*.c  *.h" gives two patterns.
    for (const QString &part : patternList(filter, withExpression).split(QLatin1Char(' '))) {
        if (!part.isEmpty())
            patterns << part;
    }
    return patterns;
}

// "*.tar.gz" passes, "*.*" fails on its second star, and "*." passes with an empty extension.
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
    FUZZ_CHECK(filters == expectedFilters(text),
               "createFilterList(" + Fuzz::printable(text) + ") gave " + listText(filters));

    // One pattern that is not a plain extension makes the whole text inexpressible, and so does a
    // text without filters. A filter that yields no patterns changes nothing, so an array is still
    // expected, even an empty one.
    bool expressible = !filters.isEmpty();
    QStringList extensions;
    for (const QString &filter : filters) {
        const QStringList patterns = dialog.createFileTypesList(filter);
        FUZZ_CHECK(patterns == expectedPatterns(filter, withExpression),
                   "createFileTypesList(" + Fuzz::printable(filter) + ") gave " + listText(patterns) + ", not "
                       + listText(expectedPatterns(filter, withExpression)));
        for (const QString &pattern : patterns) {
            // Once false, expressible stays false and later patterns add nothing; mid(2) drops the
            // "*.", so "*.txt" gives "txt".
            if (expressible && isPlainExtension(pattern))
                extensions << pattern.mid(2);
            else
                expressible = false;
        }
    }

    NSArray *types = dialog.allowdFileTypes(text);
    FUZZ_CHECK((types != nullptr) == expressible,
               "allowdFileTypes(" + Fuzz::printable(text) + ") is " + (types ? "an array" : "null"));
    bool plain = true;
    // An empty extension or one with a slash exempts the array's contents from comparison; whether
    // there is an array has been checked already.
    for (const QString &extension : extensions)
        plain = plain && !extension.isEmpty() && !extension.contains(QLatin1Char('/'));
    if (types && plain) {
        std::vector<std::u16string> expected;
        for (const QString &extension : extensions)
            expected.push_back(Fuzz::unitsOf(extension));
        FUZZ_CHECK(CocoaSimulation::stringsOf(types) == expected,
                   "allowdFileTypes(" + Fuzz::printable(text) + ") lost or changed extensions of "
                       + listText(extensions));
    }
}

} // namespace

// The reference is compiled once, before any input changes the expression.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    patternList(QString(), true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    // FuzzedDataProvider takes integers from the end of the data, so the mode is the last byte and
    // the text is everything before it.
    const std::uint8_t mode = input.ConsumeIntegral<std::uint8_t>();
    const std::string bytes = input.ConsumeRemainingBytesAsString();
    const QString text
        = mode & 4 ? Fuzz::fromUnits(Fuzz::unitsFromBytes(bytes)) : QString::fromUtf8(bytes.data(), int(bytes.size()));
    const bool withExpression = (mode & 3) != 3;

    Fuzz::beginInput();
    // The expression is a global that outlives the input, so it is kept here and put back before
    // the next one.
    const char *const standardExpression = RegEx_SplitFileFiler;
    if (!withExpression)
        RegEx_SplitFileFiler = nullptr;
    {
        // Declared before the dialog, the pool is destroyed after it, and both are gone before
        // endInput counts live objects.
        CocoaAutoReleasePool pool;
        CocoaFileDialog dialog(QString(), nullptr);
        checkTranslation(dialog, text, withExpression);
    }
    RegEx_SplitFileFiler = standardExpression;
    Fuzz::endInput();
    return 0;
}
