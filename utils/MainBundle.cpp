/*
 * Reads the main bundle's path and identifier afresh on each call and answers in Qt strings.
 */
#include "MainBundle.h"

#include "CocoaNotificationCenter.h"
#include "CocoaRuntime.h"
#include "CocoaString.h"

namespace MainBundle {

bool isApplication()
{
    const QString path = CocoaString::toQString(objc::bridge(objc::bundlePath(objc::NSBundle_mainBundle())));
    // Only the suffix counts, in either case: "X.APP" passes.
    return path.endsWith(QLatin1String(".app"), Qt::CaseInsensitive);
}

QString identifier()
{
    return CocoaString::toQString(objc::bridge(objc::bundleIdentifier(objc::NSBundle_mainBundle())));
}

} // namespace MainBundle
