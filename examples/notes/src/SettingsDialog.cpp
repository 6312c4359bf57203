/*
 * Mirrors the platform's login item in a checkbox, with a note and a button for the states the box
 * alone cannot explain. Status flows in through refresh, which turns each case into one call of
 * showLoginItem, so that the three widgets change together. A click flows out through
 * openAtLoginToggled, which asks CocoaLoginItem for the change and then reads the status back. The
 * signal blocker in showLoginItem keeps the first path from setting off the second.
 */
#include "SettingsDialog.h"

#include <CocoaLoginItem.h>

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

SettingsDialog::SettingsDialog(QWidget *parent)
    : QDialog(parent), m_openAtLogin(new QCheckBox(tr("Open at Login"), this)), m_note(new QLabel(this)),
      m_loginItems(new QPushButton(tr("Open Login Items Settings..."), this))
{
    setObjectName(QStringLiteral("settingsDialog"));
    setWindowTitle(tr("Voskar Notes Settings"));
    m_openAtLogin->setObjectName(QStringLiteral("openAtLoginBox"));
    m_note->setObjectName(QStringLiteral("loginItemNote"));
    m_note->setWordWrap(true);
    m_loginItems->setObjectName(QStringLiteral("loginItemsButton"));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_openAtLogin);
    layout->addWidget(m_note);
    layout->addWidget(m_loginItems);
    layout->addWidget(buttons);
    connect(m_openAtLogin, &QCheckBox::toggled, this, &SettingsDialog::openAtLoginToggled);
    connect(m_loginItems, &QPushButton::clicked, this, [] { CocoaLoginItem::openSystemSettings(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Fills the box, the note and the button before the first showing; it needs all three widgets
    // to exist.
    refresh();
}

void SettingsDialog::refresh()
{
    switch (CocoaLoginItem::status()) {
    case CocoaLoginItem::Enabled: showLoginItem(true, true, QString(), false); break;
    case CocoaLoginItem::RequiresApproval:
        showLoginItem(false, true,
                      tr("Voskar Notes does not open at login until you switch it on in System Settings > General > "
                         "Login Items."),
                      true);
        break;
    case CocoaLoginItem::NotFound:
        showLoginItem(false, true, tr("The system cannot find Voskar Notes to open at login."), false);
        break;
    case CocoaLoginItem::Unavailable:
        showLoginItem(false, false,
                      tr("Only Voskar Notes installed as an application, on macOS 13 or later, opens at login."),
                      false);
        break;
    // Any status not named above gives an unchecked box that can still be clicked, with no note.
    default: showLoginItem(false, true, QString(), false); break;
    }
}

void SettingsDialog::showEvent(QShowEvent *event)
{
    refresh();
    QDialog::showEvent(event);
}

// The box shows what the platform made of the request, not the click.
void SettingsDialog::openAtLoginToggled(bool on)
{
    int error = CocoaLoginItem::NoError;
    const bool changed = CocoaLoginItem::setEnabled(on, &error);
    // Comes before the error text below, because refresh rewrites the note and would wipe it.
    refresh();
    // On success, or when the user has denied the launch, what refresh has just shown stands.
    if (changed || error == CocoaLoginItem::LaunchDeniedByUserError)
        return;
    m_note->setText(error == CocoaLoginItem::InvalidSignatureError
                        ? tr("This copy of Voskar Notes is not signed so that it may open at login.")
                        : tr("The system did not change it (error %1).").arg(error));
    m_note->setVisible(true);
}

void SettingsDialog::showLoginItem(bool checked, bool enabled, const QString &note, bool offerSettings)
{
    // setChecked emits toggled when the state changes; unblocked, a mere refresh would ask the
    // platform for a change.
    const QSignalBlocker quiet(m_openAtLogin);
    m_openAtLogin->setChecked(checked);
    m_openAtLogin->setEnabled(enabled);
    m_note->setText(note);
    m_note->setVisible(!note.isEmpty());
    m_loginItems->setVisible(offerSettings);
}
