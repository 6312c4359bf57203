/// \file
/// CocoaWindowTabbing: window tabbing, and the other items AppKit adds to a
/// Qt application's menus.
#ifndef COCOAWINDOWTABBING_H
#define COCOAWINDOWTABBING_H

#include "VoskarCocoaGlobal.h"

#include <QtCore/QFlags>
#include <QtCore/QString>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

/// Window tabbing, and the items AppKit adds to a Qt application's menus by
/// itself, which Qt has no way to remove.
///
/// While automatic tabbing is allowed (the platform's default), AppKit adds
/// "Show Tab Bar" (toggleTabBar:) and "Show All Tabs" (toggleTabOverview:) to
/// the application's View menu and may merge its windows into tabs.
/// Forbidding it (+[NSWindow setAllowsAutomaticWindowTabbing:] NO) removes
/// both; set it before the first window is shown, as AppKit adds them when
/// it does. A window's tabbing mode and identifier say how that window
/// tabs while tabbing is allowed; AppKit reads them when the window is
/// shown, so set them before, as Apple says.
///
/// The other automatic items are switched off through user defaults, which
/// AppKit reads when it builds the menus, so set them in main() before the
/// QApplication is made: "Start Dictation..." and "Emoji & Symbols" in the
/// Edit menu (NSDisabledDictationMenuItem, NSDisabledCharacterPaletteMenuItem)
/// and "Enter Full Screen" in the View menu (NSFullScreenMenuItemEverywhere).
/// They go into the defaults' registration domain: nothing is written to the
/// user's preferences, and a launch that does not set them has them all.
/// Neither these calls nor setAutomaticTabbingAllowed() make the shared
/// application (as a CocoaAutoReleasePool does), which on macOS the
/// QApplication makes itself.
///
/// \code
/// int main(int argc, char **argv)
/// {
///     CocoaWindowTabbing::setAutomaticTabbingAllowed(false);
///     CocoaWindowTabbing::setAutomaticMenuItems(CocoaWindowTabbing::AutomaticMenuItems()); // none
///     QApplication application(argc, argv);
///     ...
/// }
/// \endcode
///
/// Over GNUstep, which has no tabbing and adds no such items, a stand-in
/// keeps the values, so that they read back as on macOS.
///
/// Every member is static; GUI thread only. Needs no autorelease pool.
///
/// \ingroup system
class VOSKARCOCOA_EXPORT CocoaWindowTabbing
{
public:
    /// How a window tabs while automatic tabbing is allowed, as the
    /// platform's NSWindowTabbingMode.
    enum TabbingMode {
        /// As the user's setting says ("Prefer tabs"): NSWindowTabbingModeAutomatic (0).
        AutomaticTabbing = 0,
        /// Always into a tab of a window of its identifier: NSWindowTabbingModePreferred (1).
        PreferredTabbing = 1,
        /// Never in a tab, nor given the tab items: NSWindowTabbingModeDisallowed (2).
        DisallowedTabbing = 2
    };

    /// An item AppKit adds to a menu by itself, other than the tab items.
    enum AutomaticMenuItem {
        /// "Start Dictation..." in the Edit menu.
        DictationItem = 0x1,
        /// "Emoji & Symbols" (the character palette) in the Edit menu.
        CharacterPaletteItem = 0x2,
        /// "Enter Full Screen" in the View menu.
        FullScreenItem = 0x4,
        /// All three, as a launch that sets none has them.
        AllAutomaticMenuItems = 0x7
    };
    Q_DECLARE_FLAGS(AutomaticMenuItems, AutomaticMenuItem)

    /// Allows or forbids automatic window tabbing, and with it the tab items
    /// of the View menu, for the whole application.
    static void setAutomaticTabbingAllowed(bool allowed);
    /// Whether automatic window tabbing is allowed (by default it is).
    static bool isAutomaticTabbingAllowed();

    /// Sets how the widget's window tabs.
    ///
    /// Reaches the native window through QWidget::winId(), which makes it if
    /// need be, so it may be called before the window is first shown, where
    /// it belongs. False, and nothing set, for a null widget or a window
    /// without a native window.
    static bool setTabbingMode(QWidget *window, TabbingMode mode);
    /// How the widget's window tabs; AutomaticTabbing, the platform's
    /// default, also for a null widget or a window without a native window.
    static TabbingMode tabbingMode(QWidget *window);

    /// Sets the identifier the widget's window tabs with: windows of the same
    /// identifier may share a tab bar. The text is kept exactly.
    ///
    /// False, and nothing set, for a null widget, a window without a native
    /// window, or an empty identifier (the platform requires one).
    static bool setTabbingIdentifier(QWidget *window, const QString &identifier);
    /// The identifier the widget's window tabs with, as the platform has it
    /// (one of its own until one is set); a null text for a null widget or a
    /// window without a native window.
    static QString tabbingIdentifier(QWidget *window);

    /// Shows these automatic items, and hides the others, from the next time
    /// AppKit builds the menus; no flag hides all three.
    static void setAutomaticMenuItems(AutomaticMenuItems shown);
    /// The automatic items the user defaults now let AppKit show, whoever set
    /// them.
    static AutomaticMenuItems automaticMenuItems();
};

Q_DECLARE_OPERATORS_FOR_FLAGS(CocoaWindowTabbing::AutomaticMenuItems)

#endif // COCOAWINDOWTABBING_H
