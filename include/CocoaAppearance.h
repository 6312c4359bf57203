/// \file
/// CocoaAppearance: light or dark, for the application and each window; the
/// user's accent colour; whether the display's contrast is increased.
#ifndef COCOAAPPEARANCE_H
#define COCOAAPPEARANCE_H

#include "VoskarCocoaGlobal.h"

#include <QtGui/QColor>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

/// The appearance the platform draws with, light or dark, for the
/// application and for each of its windows, and two of the user's display
/// settings: the accent colour and increased contrast.
///
/// An appearance is read as AppKit decides it: the application's or the
/// window's effective appearance, matched with
/// -bestMatchFromAppearancesWithNames: against Aqua and DarkAqua, so that
/// the vibrant and high-contrast variants count as the light or dark one
/// they belong to. The user default "AppleInterfaceStyle", read by hand
/// elsewhere, misreports while the system switches by itself (Auto) and is
/// not consulted. Before macOS 10.14 there is no dark appearance and nothing
/// to read: every appearance is Unknown and the accent colour invalid.
///
/// Setting the application's appearance replaces the system's for the whole
/// application; setting a window's replaces the application's for that
/// window (its title bar, frame and native controls). Unknown goes back to
/// following: the system for the application, the application for a window.
/// A CocoaAppearanceDelegate hears the application's changes.
///
/// What Qt gives of the same, and how the two agree:
///
/// | Qt        | gives                                                   | with this class                          |
/// |-----------|---------------------------------------------------------|------------------------------------------|
/// | 5.15      | a palette that follows the application's appearance, and nothing to read | applicationAppearance()
/// tells which one the palette follows | | 6.5       | QStyleHints::colorScheme() (Qt::ColorScheme::Unknown, Light,
/// Dark) | the same answer as applicationAppearance() | | 6.6       | QPalette::Accent, from the same accent colour |
/// accentColor(), and accentColorChanged()  | | 6.8       | QStyleHints::setColorScheme(), which sets the application's
/// appearance | setApplicationAppearance() sets the same one: the later call wins, and Unknown (Qt's too) follows the
/// system again | | none      | a window's own appearance                               | setWindowAppearance() |
///
/// Qt keeps one palette for the whole application. A window set to Dark in
/// a light application gets a dark title bar and dark native controls, while
/// Qt's widgets in it stay light, drawn from the application's palette: a
/// host that wants the window's widgets dark too gives the window a dark
/// palette of its own (QWidget::setPalette()), as applications with their
/// own dark theme do.
///
/// \code
/// CocoaAppearance::setWindowAppearance(editor, CocoaAppearance::Dark);
/// if (CocoaAppearance::windowAppearance(editor) == CocoaAppearance::Dark)
///     editor->setPalette(darkPalette()); // the title bar follows by itself, Qt's widgets do not
/// \endcode
///
/// Every member is static; GUI thread only. Needs no autorelease pool.
///
/// \ingroup system
class VOSKARCOCOA_EXPORT CocoaAppearance
{
public:
    /// An appearance, light or dark.
    enum Appearance {
        /// Nothing to tell (before 10.14, or no native window). Set, it goes
        /// back to following the system or the application.
        Unknown,
        /// Aqua, or a light variant of it (vibrant, high contrast).
        Light,
        /// DarkAqua, or a dark variant of it.
        Dark
    };

    /// The application's effective appearance: the one set with
    /// setApplicationAppearance(), or else the system's.
    static Appearance applicationAppearance();

    /// The effective appearance of the widget's window: the one set with
    /// setWindowAppearance(), or else the application's.
    ///
    /// Unknown for a null widget, or one whose window has no native window.
    static Appearance windowAppearance(QWidget *window);

    /// Sets the appearance of the whole application, over the system's;
    /// Unknown follows the system again.
    ///
    /// Before 10.14 nothing changes.
    static void setApplicationAppearance(Appearance appearance);

    /// Sets the appearance of the widget's window, over the application's;
    /// Unknown follows the application again.
    ///
    /// Reaches the native window through QWidget::winId(), which makes it if
    /// need be. False, and nothing set, for a null widget, a window without a
    /// native window, or before 10.14.
    static bool setWindowAppearance(QWidget *window, Appearance appearance);

    /// The user's accent colour (-[NSColor controlAccentColor]) in sRGB,
    /// alpha included; an invalid colour before 10.14, or when the platform
    /// cannot give it in sRGB. Where the platform manages no colour (GNUstep
    /// has no sRGB space), the colour as it is.
    static QColor accentColor();

    /// Whether the user asked the display for more contrast
    /// (-[NSWorkspace accessibilityDisplayShouldIncreaseContrast]).
    static bool isContrastIncreased();
};

#endif // COCOAAPPEARANCE_H
