#ifndef COCOAUTILS_H
#define COCOAUTILS_H

#include "VoskarCocoaGlobal.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QPixmap>

QT_BEGIN_NAMESPACE
class QMainWindow;
QT_END_NAMESPACE

/// System facts and application chrome: OS version, preferred language, the
/// default style sheet, activation, menus, the unified window look, the
/// icons of installed applications and the file viewer.
///
/// Every member is static; GUI thread only.
///
/// \ingroup system
class VOSKARCOCOA_EXPORT CocoaUtils
{
public:
    /// Picks one number of the OS version.
    ///
    /// Held in an int, so that every int is a value of the type: any other than
    /// these three is answered with -1.
    enum OSXInfoKey : int {
        OSXMajorVersion = 0, ///< The first number, always 10.
        OSXMinorVersion = 1, ///< The second number: 10 on 10.10.
        OSXBugfixVersion = 2 ///< The fix level: 5 on 10.10.5.
    };

    /// Does nothing: every member is static.
    CocoaUtils();

    /// The OS version as three numbers: first, second and fix level.
    ///
    /// They are derived from the kernel release ("kern.osrelease"), read anew
    /// at each call. Its text is split at punctuation; the second number is
    /// the first part's value minus 4 (release 14 is 10.10), the fix level the
    /// second part's value, and later parts are ignored. A part's value is
    /// its leading integer, 0 when it has none; values past an int's range are
    /// clamped to it. The first number is always 10; -1 marks a number that
    /// could not be determined:
    ///
    /// | kernel release                   | result                             |
    /// |----------------------------------|------------------------------------|
    /// | "14.5.0"                         | 10, 10, 5                          |
    /// | "13.4.0"                         | 10, 9, 4                           |
    /// | "14.0.0"                         | 10, 10, 0                          |
    /// | "20.1.0"                         | 10, 16, 1: the second goes past 15 |
    /// | "0.0"                            | 10, -4, 0                          |
    /// | "14", "", or none (query failed) | 10, -1, -1                         |
    ///
    /// Needs an autorelease pool.
    static QList<int> osxSystemInfo();
    /// One number of osxSystemInfo(); -1 for any other key.
    ///
    /// The version is read anew, whatever the key. Needs an autorelease pool.
    static int osxSystemInfoForKey(CocoaUtils::OSXInfoKey key);
    /// Whether the OS is 10.10 or later.
    ///
    /// True from kernel release 14 on; false whenever the release gives no
    /// second number. Needs an autorelease pool.
    static bool isYosemiteOrLater();

    /// The user's preferred language as a short code ("en", "zh_CN", ...).
    ///
    /// The code comes from the first entry of the user default
    /// "AppleLanguages", lower-cased: the whole text "zh-hans" becomes
    /// "zh_CN", any other entry is cut to its first two characters (a
    /// surrogate pair is never split). With no list, an empty one or an empty
    /// first entry, the system locale's name (QLocale::name()) is cut to two
    /// characters instead, not lower-cased:
    ///
    /// | first preferred language | system locale | code    |
    /// |--------------------------|---------------|---------|
    /// | "en-US" or "EN"          | any           | "en"    |
    /// | "pt-BR"                  | any           | "pt"    |
    /// | "x"                      | any           | "x"     |
    /// | "zh-Hans", in any case   | any           | "zh_CN" |
    /// | "zh-Hant" or "zh-Hans-CN" | any          | "zh"    |
    /// | none, or ""              | "de_DE"       | "de"    |
    /// | none, or ""              | "C"           | "C"     |
    ///
    /// The first code that is not empty is kept for the rest of the process
    /// and returned from then on with no platform call: a later change of the
    /// user's preference is not seen. While the code is empty, every call asks
    /// again. GNUstep keeps no "AppleLanguages", so the system locale decides
    /// there. The reference stays valid until the process ends. Needs an
    /// autorelease pool until a code is kept.
    static const QString &systemLanguage();

    /// On 10.10 and later, replaces the application's style sheet with one
    /// that fixes the text colour of push buttons.
    ///
    /// The sheet replaces whatever sheet was set, at every such call. Before
    /// 10.10, or without a QApplication, nothing changes and a sheet the host
    /// set stays. Needs an autorelease pool.
    static void applyOSXDefaultStylesheets();

    /// Makes the application active.
    ///
    /// The flag tells the platform whether to ignore other applications: with
    /// false, another application that is frontmost may keep this one
    /// inactive.
    static void activateAppIgnoringOtherApps(bool flag);
    /// Shows or hides the menu bar.
    static void setMenuBarVisible(bool visible);
    /// Enables or disables the application menu and each of its own items.
    ///
    /// The application menu is the submenu of the main menu's first item; its
    /// automatic enabling follows the flag too. Items of its submenus keep
    /// their state. Without a main menu, a first item or its submenu, nothing
    /// is done. Needs an autorelease pool.
    static void setAppMenuEnabled(bool enabled);
    /// Turns the unified title-and-toolbar look on for the window
    /// (QMainWindow::setUnifiedTitleAndToolBarOnMac()).
    ///
    /// Always turns it on; the flag is not consulted. A null window is left
    /// alone.
    static void setUnifiedTitleAndToolBar(QMainWindow *window, bool flag);
    /// The icon of the installed application of that name.
    ///
    /// An application the workspace does not find, or one without an icon,
    /// gives the generic application icon; no icon at all, or TIFF data the
    /// toolkit cannot read, gives a null pixmap. Needs an autorelease pool.
    static QPixmap iconForAppNamed(const QString &name);

    /// Shows the files and folders at these paths selected in the file
    /// viewer (the Finder), which comes to the front.
    ///
    /// A relative path is taken against the current directory, as the
    /// platform's file URLs take it. A symbolic link is selected itself;
    /// whether it exists and is a folder is read from what it leads to. Each
    /// URL handed to the viewer is made from what its path is on disk, a
    /// folder's with the directory flag and a file's without: unlike the
    /// framework's other operations, which take every path as a folder, since
    /// a wrong flag here would select a different item.
    ///
    /// False, and nothing is shown, for an empty list or when any path does
    /// not exist (a link that leads nowhere included) or holds a NUL, which
    /// no file's path does: such a path is refused before the toolkit's file
    /// calls see it, which would warn; true once the viewer
    /// was asked, which answers nothing of its own. Over GNUstep, which has
    /// no such viewer, the selection is kept by a stand-in and nothing is
    /// shown. Needs an autorelease pool.
    ///
    /// \code
    /// if (!CocoaUtils::revealInFileViewer({note.filePath()}))
    ///     statusBar()->showMessage(tr("The note is no longer on disk."));
    /// \endcode
    static bool revealInFileViewer(const QStringList &paths);
};

#endif // COCOAUTILS_H
