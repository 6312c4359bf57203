// The notes window's appearance as View > Appearance chooses it (System,
// Light or Dark) and the settings keep it: the window's own native
// appearance, which its title bar follows, and a palette of the window's own
// that follows it too, as Qt's widgets keep the application's palette.
#ifndef WINDOWAPPEARANCE_H
#define WINDOWAPPEARANCE_H

#include <CocoaAppearanceDelegate.h>

#include <QtCore/QObject>

QT_BEGIN_NAMESPACE
class QSettings;
class QWidget;
QT_END_NAMESPACE

class WindowAppearance : public QObject, public CocoaAppearanceDelegate
{
    Q_OBJECT

public:
    WindowAppearance(QWidget *window, QSettings &settings);

    // Unknown follows the system, through the application.
    CocoaAppearance::Appearance choice() const { return m_choice; }
    // Keeps the choice in the settings and applies it.
    void choose(CocoaAppearance::Appearance choice);
    // Gives the native window the choice (made if need be) and the window's
    // widgets the palette of what it shows.
    void apply();
    bool isDark() const { return m_dark; }

    void applicationAppearanceChanged(CocoaAppearance::Appearance appearance) override;

signals:
    void changed(bool dark);

private:
    bool showsDark() const;
    void applyPalette();

    QWidget *const m_window;
    QSettings &m_settings;
    CocoaAppearance::Appearance m_choice;
    bool m_dark = false;
};

#endif // WINDOWAPPEARANCE_H
