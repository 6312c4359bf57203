/*
 * Keeps one window's choice of light, dark or system, and derives its widgets' palette from what
 * the window then shows. choose stores the choice and applies it; apply sets the native appearance
 * before the palette, because showsDark asks the native window. A change of the application's
 * appearance runs the palette step alone. The constructor just reads the stored choice, so apply
 * has to run before the window shows it.
 */
#include "WindowAppearance.h"

#include <QtCore/QSettings>
#include <QtGui/QPalette>
#include <QtWidgets/QWidget>

namespace {

const char kSetting[] = "appearance/window";

QString settingOf(CocoaAppearance::Appearance appearance)
{
    switch (appearance) {
    case CocoaAppearance::Light: return QStringLiteral("light");
    case CocoaAppearance::Dark: return QStringLiteral("dark");
    default: return QStringLiteral("system");
    }
}

// The inverse of settingOf; a missing or unrecognised setting gives Unknown, as "system" does.
CocoaAppearance::Appearance appearanceOf(const QString &setting)
{
    if (setting == QLatin1String("light"))
        return CocoaAppearance::Light;
    if (setting == QLatin1String("dark"))
        return CocoaAppearance::Dark;
    return CocoaAppearance::Unknown;
}

QPalette darkPalette()
{
    QPalette palette;
    const QColor window(45, 45, 48), base(30, 30, 30), text(230, 230, 230), disabled(128, 128, 128);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::ToolTipBase, base);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::Highlight, QColor(38, 115, 255));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    // setColor without a group fills every group, so the disabled shades must come after the
    // normal ones.
    palette.setColor(QPalette::Disabled, QPalette::Text, disabled);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, disabled);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, disabled);
    return palette;
}

} // namespace

WindowAppearance::WindowAppearance(QWidget *window, QSettings &settings)
    : QObject(window), m_window(window), m_settings(settings),
      m_choice(appearanceOf(settings.value(QLatin1String(kSetting)).toString()))
{
}

void WindowAppearance::choose(CocoaAppearance::Appearance choice)
{
    m_choice = choice;
    m_settings.setValue(QLatin1String(kSetting), settingOf(choice));
    apply();
}

void WindowAppearance::apply()
{
    CocoaAppearance::setWindowAppearance(m_window, m_choice);
    applyPalette();
}

// A window followed by the system changes with the application.
void WindowAppearance::applicationAppearanceChanged(CocoaAppearance::Appearance) { applyPalette(); }

// What the platform says the window shows; where it cannot tell (no native
// window), what was chosen, or else what the application shows.
bool WindowAppearance::showsDark() const
{
    CocoaAppearance::Appearance shown = CocoaAppearance::windowAppearance(m_window);
    if (shown == CocoaAppearance::Unknown)
        shown = m_choice != CocoaAppearance::Unknown ? m_choice : CocoaAppearance::applicationAppearance();
    return shown == CocoaAppearance::Dark;
}

void WindowAppearance::applyPalette()
{
    const bool dark = showsDark();
    // m_dark starts false, so a window that is light from the start keeps its palette and emits
    // nothing.
    if (dark == m_dark)
        return;
    m_dark = dark;
    // A default QPalette sets no colours of its own, so the window inherits the application's
    // again.
    m_window->setPalette(dark ? darkPalette() : QPalette());
    emit changed(dark);
}
