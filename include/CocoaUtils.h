// System facts and application chrome: OS version, preferred language, the
// default style sheet, activation, menus, the unified window look and the
// icons of installed applications.
#ifndef COCOAUTILS_H
#define COCOAUTILS_H

#include "VoskarCocoaGlobal.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtGui/QPixmap>

QT_BEGIN_NAMESPACE
class QMainWindow;
QT_END_NAMESPACE

class VOSKARCOCOA_EXPORT CocoaUtils
{
public:
    // Held in an int, so that every int is a value of the type: any other than
    // these three is answered with -1.
    enum OSXInfoKey : int { OSXMajorVersion = 0, OSXMinorVersion = 1, OSXBugfixVersion = 2 };

    CocoaUtils();

    // The OS version as three numbers, first, second and fix level, derived
    // from the kernel release (release 14 is 10.10). The first is always 10;
    // -1 marks a number that could not be determined. Read anew at each call.
    static QList<int> osxSystemInfo();
    // One number of that list; -1 for any other key.
    static int osxSystemInfoForKey(CocoaUtils::OSXInfoKey key);
    static bool isYosemiteOrLater();

    // The user's preferred language as a short code ("en", "zh_CN", ...),
    // falling back to the system locale. Kept for the rest of the process
    // once it is not empty.
    static const QString &systemLanguage();

    // On 10.10 and later, replaces the application's style sheet with one
    // that fixes the text colour of push buttons. Needs a QApplication.
    static void applyOSXDefaultStylesheets();

    static void activateAppIgnoringOtherApps(bool flag);
    static void setMenuBarVisible(bool visible);
    static void setAppMenuEnabled(bool enabled);
    // Always turns the unified look on; the flag is not consulted.
    static void setUnifiedTitleAndToolBar(QMainWindow *window, bool flag);
    static QPixmap iconForAppNamed(const QString &name);
};

#endif // COCOAUTILS_H
