#include "SystemRules.h"

#include <algorithm>
#include <climits>

namespace SystemRules {
namespace {

int clampedToInt(qint64 value) { return int(std::clamp<qint64>(value, INT_MIN, INT_MAX)); }

// The first two units of a text, or only the first when the second and the
// third are a surrogate pair: a pair is never split. A high surrogate with no
// low one after it is a unit like any other.
QString firstTwoCharacters(const QString &text)
{
    if (text.size() >= 3 && text.at(1).isHighSurrogate() && text.at(2).isLowSurrogate())
        return text.left(1);
    return text.left(2);
}

} // namespace

QList<int> versionList(const std::optional<ReleaseParts> &release)
{
    QList<int> version = {10, -1, -1};
    if (!release || release->count < 2)
        return version;
    // Kernel release 14 is 10.10: the second number runs four behind it.
    // Values past the int range are clamped to it, never wrapped.
    version[1] = clampedToInt(qint64(clampedToInt(release->first)) - 4);
    version[2] = clampedToInt(release->second);
    return version;
}

QString languageCode(const QString &firstLanguage, const QString &localeName)
{
    QString code = firstLanguage;
    if (!code.isEmpty())
        code = code == QLatin1String("zh-hans") ? QStringLiteral("zh_CN") : firstTwoCharacters(code);
    if (code.isEmpty())
        code = firstTwoCharacters(localeName);
    return code;
}

} // namespace SystemRules
