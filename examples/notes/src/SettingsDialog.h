// Voskar Notes' settings: whether it opens at login, as the platform's Login
// Items hold it (System Settings > General > Login Items), read each time the
// dialog shows, as the user may change it there meanwhile.
//
// Objects a test reads by name: the QCheckBox "openAtLoginBox", the QLabel
// "loginItemNote" (why the box is as it is, when that needs telling) and the
// QPushButton "loginItemsButton" (opens System Settings, shown where only the
// user can switch the item on).
#ifndef SETTINGSDIALOG_H
#define SETTINGSDIALOG_H

#include <QtWidgets/QDialog>

QT_BEGIN_NAMESPACE
class QCheckBox;
class QLabel;
class QPushButton;
QT_END_NAMESPACE

class SettingsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SettingsDialog(QWidget *parent = nullptr);

    // Shows the login item as the platform has it now.
    void refresh();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void openAtLoginToggled(bool on);
    void showLoginItem(bool checked, bool enabled, const QString &note, bool offerSettings);

    QCheckBox *m_openAtLogin;
    QLabel *m_note;
    QPushButton *m_loginItems;
};

#endif // SETTINGSDIALOG_H
