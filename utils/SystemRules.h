// The platform-free rules behind CocoaUtils' system facts.
#ifndef SYSTEMRULES_H
#define SYSTEMRULES_H

#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace SystemRules {

// The kernel release text split at punctuation: how many parts it has and the
// integer values of the first two (read only when there are two or more).
struct ReleaseParts
{
    int count;
    qint64 first;
    qint64 second;
};

// The version list from the release text's parts; no value when there is no text.
QList<int> versionList(const std::optional<ReleaseParts> &release);

// The language code from the first preferred language, already lower-cased
// (a null string when there is none), and the system locale's name.
QString languageCode(const QString &firstLanguage, const QString &localeName);

// The code kept for the rest of the process: `find` fills it, and while it is
// still empty every call asks again.
template<typename Find>
const QString &keptLanguageCode(QString &code, Find find)
{
    if (code.isEmpty())
        code = find();
    return code;
}

} // namespace SystemRules

#endif // SYSTEMRULES_H
