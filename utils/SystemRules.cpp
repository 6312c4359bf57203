#include "SystemRules.h"

namespace SystemRules {

QList<int> versionList(const std::optional<ReleaseParts> &release)
{
    QList<int> version = {10, -1, -1};
    if (!release || release->count < 2)
        return version;
    // Kernel release 14 is 10.10: the second number runs four behind it.
    version[1] = int(release->first - 4);
    version[2] = int(release->second);
    return version;
}

QString languageCode(const QString &firstLanguage, const QString &localeName)
{
    QString code = firstLanguage;
    if (!code.isEmpty())
        code = code == QLatin1String("zh-hans") ? QStringLiteral("zh_CN") : code.left(2);
    if (code.isEmpty())
        code = localeName.left(2);
    return code;
}

} // namespace SystemRules
