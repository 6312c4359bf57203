// The notes window: the notes opened through the native open panel, one of
// them shown for editing, saved all at once; the recent notes, the notes
// folder, full screen, the window's appearance, the settings and the About
// box. The dock tile's badge counts the notes with unsaved changes, and a
// save shows its progress there; once saved, a notification tells how many,
// and its click, or its Show button, brings the window forward on the last
// one saved.
//
// Objects a test (or an end-to-end driver) reads by name: the QPlainTextEdit
// "noteText", the QLabel "noteStatus" (when the note was last modified), the
// QMenu "recentMenu" (filled from the platform's recent documents as it
// opens), the QActions "openAction", "saveAllAction",
// "revealAction", "chooseFolderAction", "forgetFolderAction",
// "settingsAction", "fullScreenAction", "aboutAction", and in the QMenu
// "appearanceMenu" the checkable "appearanceSystemAction",
// "appearanceLightAction" and "appearanceDarkAction".
#ifndef NOTESWINDOW_H
#define NOTESWINDOW_H

#include <CocoaUserNotifications.h>

#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtWidgets/QMainWindow>

#include <memory>

QT_BEGIN_NAMESPACE
class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QSettings;
QT_END_NAMESPACE

class CocoaOpenRequests;
class FullScreenTracker;
class NotesFolder;
class OpenNotes;
class WindowAppearance;

class NotesWindow : public QMainWindow
{
    Q_OBJECT

public:
    // The filter the open panel is given, in Qt's notation.
    static const char *const kNoteFilter;
    // The size of the application's icon in the About box, the QMessageBox "aboutBox".
    static const QSize kAboutIconSize;

    explicit NotesWindow(QSettings &settings, QWidget *parent = nullptr);
    ~NotesWindow() override;

    // The shown note's file; empty when no note is open.
    QString notePath() const;
    QString noteText() const;
    QString noteStatus() const;
    QString notesFolder() const;
    int unsavedNoteCount() const;
    bool isInFullScreen() const { return m_inFullScreen; }
    // Whether the window shows dark, as its appearance (View > Appearance)
    // makes it.
    bool isDark() const;
    QMenu *recentMenu() const { return m_recentMenu; }

public slots:
    // Runs the open panel, starting in the notes folder; true when a note was loaded.
    bool openNote();
    // Loads a note and notes it in the platform's recent documents.
    bool loadNote(const QString &path);
    // Writes every note with unsaved changes, holding off the platform's
    // throttling meanwhile; true when all were written.
    bool saveAllNotes();
    // Shows the current note's file selected in the file viewer.
    bool revealCurrentNote();
    bool chooseNotesFolder();
    // Gives up the notes folder: its access ends and no later launch reopens it.
    void forgetNotesFolder();
    void toggleFullScreen();
    void showSettings();
    void showAbout();
    // Loads the notes the platform asked the application to open, those
    // that came before the window and each one after.
    void followOpenRequests(CocoaOpenRequests *requests);

signals:
    void noteLoaded(const QString &path);
    // During a save, once each of the `total` notes is written, or failed to be.
    void saveProgressed(int done, int total);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void createMenus();
    void createAppearanceMenu(QMenu *view);
    void fullScreenChanged(bool isFullScreen);
    void editorTextChanged();
    void unsavedNotesChanged();
    void folderChanged();
    void askForLostNotesFolder();
    void setUpNotifications();
    void notifySaved(int written, const QString &lastPath);
    void notificationAnswered(const CocoaUserNotifications::Response &response);
    void showSavedNote(const QString &path);

    std::unique_ptr<NotesFolder> m_folder;
    std::unique_ptr<OpenNotes> m_notes;
    FullScreenTracker *m_fullScreen;
    WindowAppearance *m_appearance;
    CocoaUserNotifications *m_notifications;
    QPlainTextEdit *m_editor;
    QLabel *m_status;
    QMenu *m_recentMenu = nullptr;
    QAction *m_fullScreenAction = nullptr;
    QAction *m_revealAction = nullptr;
    QAction *m_forgetFolderAction = nullptr;
    bool m_inFullScreen = false;
    bool m_nativeWindowSetUp = false;
};

#endif // NOTESWINDOW_H
