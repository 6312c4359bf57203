/*
 * Composes the About box's text from the OS version and language the framework reports, and picks
 * its icon, using the caller's when the platform's is null.
 */
#include "AboutText.h"

#include <CocoaAutoReleasePool.h>
#include <CocoaImage.h>
#include <CocoaUtils.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QStringList>

namespace {

// "10.15.7"; a number the platform could not tell shows as "?".
QString versionText()
{
    QStringList numbers;
    for (int number : CocoaUtils::osxSystemInfo())
        numbers << (number < 0 ? QStringLiteral("?") : QString::number(number));
    return numbers.join(QLatin1Char('.'));
}

} // namespace

QString aboutText()
{
    // One arg() call fills all three places, so percent signs in inserted text stay as they are.
    return QCoreApplication::translate("About", "Voskar Notes %1\nOS version: %2\nLanguage: %3")
        .arg(QStringLiteral("1.0"), versionText(), CocoaUtils::systemLanguage());
}

QIcon aboutIcon(const QIcon &fallback)
{
    CocoaAutoReleasePool pool;
    const QIcon icon = CocoaImage::applicationIcon();
    return icon.isNull() ? fallback : icon;
}
