// The notes window: one note's text, opened through the native open panel,
// the recent notes, the notes folder, full screen and the About box.
//
// Objects a test (or an end-to-end driver) reads by name: the QPlainTextEdit
// "noteText", the QLabel "noteStatus" (when the note was last modified), the
// QMenu "recentMenu", the QActions "openAction", "chooseFolderAction",
// "fullScreenAction" and "aboutAction".
#ifndef NOTESWINDOW_H
#define NOTESWINDOW_H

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

class FullScreenTracker;
class NotesFolder;

class NotesWindow : public QMainWindow
{
    Q_OBJECT

public:
    // The filter the open panel is given, in Qt's notation.
    static const char *const kNoteFilter;

    explicit NotesWindow(QSettings &settings, QWidget *parent = nullptr);
    ~NotesWindow() override;

    QString notePath() const { return m_notePath; }
    QString noteText() const;
    QString noteStatus() const;
    QString notesFolder() const;
    bool isInFullScreen() const { return m_inFullScreen; }
    QMenu *recentMenu() const { return m_recentMenu; }

public slots:
    // Runs the open panel, starting in the notes folder; true when a note was loaded.
    bool openNote();
    // Loads a note and notes it in the platform's recent documents.
    bool loadNote(const QString &path);
    bool chooseNotesFolder();
    void toggleFullScreen();
    void showAbout();
    void refreshRecentMenu();

signals:
    void noteLoaded(const QString &path);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void createMenus();
    void fullScreenChanged(bool isFullScreen);

    std::unique_ptr<NotesFolder> m_folder;
    FullScreenTracker *m_fullScreen;
    QPlainTextEdit *m_editor;
    QLabel *m_status;
    QMenu *m_recentMenu = nullptr;
    QAction *m_fullScreenAction = nullptr;
    QString m_notePath;
    bool m_inFullScreen = false;
    bool m_nativeWindowSetUp = false;
};

#endif // NOTESWINDOW_H
