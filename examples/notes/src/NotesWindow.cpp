// The native services come before Qt's headers, as the simulated platform
// asks under Qt 5 on macOS.
#include <CocoaRuntime.h>

#include "NotesWindow.h"

#include "AboutText.h"
#include "FullScreenTracker.h"
#include "NotesFolder.h"
#include "OpenNotes.h"
#include "SettingsDialog.h"
#include "WindowAppearance.h"

#include <CocoaActivity.h>
#include <CocoaAutoReleasePool.h>
#include <CocoaDate.h>
#include <CocoaDockTile.h>
#include <CocoaDocumentController.h>
#include <CocoaFileDialog.h>
#include <CocoaFullScreen.h>
#include <CocoaOpenRecentMenu.h>
#include <CocoaOpenRequests.h>
#include <CocoaString.h>
#include <CocoaUtils.h>

#include <QAction>
#include <QActionGroup>
#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QToolBar>

namespace {

// "Modified 2024-05-01 14:30", written by the platform's date formatter.
QString modifiedText(const QDateTime &modified)
{
    CocoaAutoReleasePool pool;
    CFDateRef date = CocoaDate::toCFDateRef(modified);
    CFStringRef format = CocoaString::toCFStringRef(QStringLiteral("yyyy-MM-dd HH:mm"));
    const QString text = CocoaDate::toQString(date, format);
    // Both native objects are owned here, and CFRelease crashes on null, so each release has its
    // own check.
    if (format)
        CFRelease(format);
    if (date)
        CFRelease(date);
    // Without a formatted date the status stays empty rather than showing a bare "Modified".
    return text.isEmpty() ? QString() : QCoreApplication::translate("NotesWindow", "Modified %1").arg(text);
}

} // namespace

const QSize NotesWindow::kAboutIconSize(64, 64);

namespace {

// How long the status bar tells how the save went.
const int kSaveMessageMilliseconds = 5000;

// The notification of a save, and its button.
const char kSavedCategory[] = "saved";
// Given to the button in setUpNotifications and compared in notificationAnswered: a press is
// recognised only while both use the same text.
const char kShowAction[] = "show";

} // namespace

// Keep to plain "*.ext" patterns: these become the types txt, md and note. A single pattern such
// as "*.t?t" makes allowdFileTypes return null, and the panel is then given no types at all.
const char *const NotesWindow::kNoteFilter = "Notes (*.txt *.md *.note)";

NotesWindow::NotesWindow(QSettings &settings, QWidget *parent)
    : QMainWindow(parent), m_folder(new NotesFolder(settings)), m_notes(new OpenNotes),
      m_fullScreen(new FullScreenTracker(this)), m_appearance(new WindowAppearance(this, settings)),
      m_notifications(new CocoaUserNotifications(this)),
      m_editor(new QPlainTextEdit(this)), m_status(new QLabel(this))
{
    setObjectName(QStringLiteral("notesWindow"));
    setWindowTitle(tr("Voskar Notes"));
    m_editor->setObjectName(QStringLiteral("noteText"));
    setCentralWidget(m_editor);
    m_status->setObjectName(QStringLiteral("noteStatus"));
    statusBar()->addWidget(m_status);
    // Reads m_appearance for the checked choice, and makes the actions that fullScreenChanged and
    // folderChanged change, so it runs after the members are made and before either of those can.
    createMenus();
    connect(m_fullScreen, &FullScreenTracker::changed, this, &NotesWindow::fullScreenChanged);
    connect(m_editor, &QPlainTextEdit::textChanged, this, &NotesWindow::editorTextChanged);
    // Runs a modal panel inside the constructor. folderChanged comes after it, so that the Forget
    // action reflects the answer.
    if (!m_folder->lostPath().isEmpty())
        askForLostNotesFolder();
    folderChanged();
    setUpNotifications();
}

// The window's unsaved notes go with it, and so does their count on the tile.
NotesWindow::~NotesWindow()
{
    // The editor outlives the notes it edits, until the widget's children go.
    disconnect(m_editor, nullptr, this, nullptr);
    CocoaAutoReleasePool pool;
    CocoaDockTile::setBadgeText(QString());
}

QString NotesWindow::notePath() const { return m_notes->currentPath(); }

QString NotesWindow::noteText() const { return m_editor->toPlainText(); }

QString NotesWindow::noteStatus() const { return m_status->text(); }

QString NotesWindow::notesFolder() const { return m_folder->path(); }

int NotesWindow::unsavedNoteCount() const { return m_notes->unsavedCount(); }

void NotesWindow::createMenus()
{
    QMenu *file = menuBar()->addMenu(tr("&File"));
    QAction *open = file->addAction(tr("&Open..."), this, &NotesWindow::openNote);
    open->setObjectName(QStringLiteral("openAction"));
    open->setShortcut(QKeySequence::Open);
    m_recentMenu = file->addMenu(tr("Open &Recent"));
    m_recentMenu->setObjectName(QStringLiteral("recentMenu"));
    // The filler is a child of the menu and goes with it; it fills the menu each time that is
    // about to show.
    auto *recent = new CocoaOpenRecentMenu(m_recentMenu);
    connect(recent, &CocoaOpenRecentMenu::documentChosen, this, &NotesWindow::loadNote);
    QAction *saveAll = file->addAction(tr("Save &All"), this, &NotesWindow::saveAllNotes);
    saveAll->setObjectName(QStringLiteral("saveAllAction"));
    // There is no action to save one note: the standard Save shortcut writes all the unsaved ones.
    saveAll->setShortcut(QKeySequence::Save);
    m_revealAction = file->addAction(tr("Reveal in &Finder"), this, &NotesWindow::revealCurrentNote);
    m_revealAction->setObjectName(QStringLiteral("revealAction"));
    // Enabled by the first note loadNote loads; until then there is no path to reveal.
    m_revealAction->setEnabled(false);
    file->addSeparator();
    QAction *folder = file->addAction(tr("Choose Notes &Folder..."), this, &NotesWindow::chooseNotesFolder);
    folder->setObjectName(QStringLiteral("chooseFolderAction"));
    m_forgetFolderAction = file->addAction(tr("Forget Notes Folder"), this, &NotesWindow::forgetNotesFolder);
    m_forgetFolderAction->setObjectName(QStringLiteral("forgetFolderAction"));
    file->addSeparator();
    // In the application menu on macOS.
    QAction *settings = file->addAction(tr("Settings..."), this, &NotesWindow::showSettings);
    settings->setObjectName(QStringLiteral("settingsAction"));
    settings->setMenuRole(QAction::PreferencesRole);

    QMenu *view = menuBar()->addMenu(tr("&View"));
    m_fullScreenAction = view->addAction(tr("Enter Full Screen"), this, &NotesWindow::toggleFullScreen);
    m_fullScreenAction->setObjectName(QStringLiteral("fullScreenAction"));
    createAppearanceMenu(view);

    QMenu *help = menuBar()->addMenu(tr("&Help"));
    QAction *about = help->addAction(tr("&About Voskar Notes"), this, &NotesWindow::showAbout);
    about->setObjectName(QStringLiteral("aboutAction"));
    about->setMenuRole(QAction::AboutRole);

    // The tool bar shares the menu's action objects, so the text fullScreenChanged sets appears in
    // both places.
    QToolBar *tools = addToolBar(tr("Notes"));
    tools->addAction(open);
    tools->addAction(m_fullScreenAction);
    CocoaUtils::setUnifiedTitleAndToolBar(this, true);
}

// One choice of three, the one the settings kept checked.
void NotesWindow::createAppearanceMenu(QMenu *view)
{
    QMenu *appearance = view->addMenu(tr("&Appearance"));
    appearance->setObjectName(QStringLiteral("appearanceMenu"));
    // A QActionGroup is exclusive by default, so checking one choice unchecks the others.
    auto *choices = new QActionGroup(appearance);
    const struct
    {
        const char *name;
        QString text;
        CocoaAppearance::Appearance choice;
    } kChoices[] = {{"appearanceSystemAction", tr("System"), CocoaAppearance::Unknown},
                    {"appearanceLightAction", tr("Light"), CocoaAppearance::Light},
                    {"appearanceDarkAction", tr("Dark"), CocoaAppearance::Dark}};
    for (const auto &entry : kChoices) {
        QAction *action = appearance->addAction(entry.text);
        action->setObjectName(QLatin1String(entry.name));
        action->setCheckable(true);
        // "System" is the choice Unknown. Checking an action from code emits toggled but not
        // triggered, so building the menu does not call choose.
        action->setChecked(m_appearance->choice() == entry.choice);
        choices->addAction(action);
        // Copied for the lambda, which runs long after kChoices has gone out of scope.
        const CocoaAppearance::Appearance choice = entry.choice;
        connect(action, &QAction::triggered, this, [this, choice] { m_appearance->choose(choice); });
    }
}

bool NotesWindow::isDark() const { return m_appearance->isDark(); }

bool NotesWindow::openNote()
{
    QString path;
    {
        // Over GNUstep the toolkit's event loop opens no native pool.
        CocoaAutoReleasePool pool;
        path = CocoaFileDialog::getOpenFileName(this, tr("Open Note"), m_folder->path(),
                                                QString::fromLatin1(kNoteFilter));
    }
    // False for a cancelled panel, which gives an empty path, as well as for a file that cannot be
    // read.
    return !path.isEmpty() && loadNote(path);
}

bool NotesWindow::loadNote(const QString &path)
{
    QFile file(path);
    // Tried before anything changes: when the file cannot be opened, the current note, the editor
    // and the status stay as they were. Text mode turns "\r\n" into "\n" on reading.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    // A relative path is made absolute once, so the open notes, the window, the recent documents
    // and noteLoaded all get the same form of it.
    const QString notePath = QFileInfo(path).absoluteFilePath();
    // An open note keeps its edits, and the editor shows them.
    m_notes->open(notePath, QString::fromUtf8(file.readAll()));
    // This emits textChanged, and editorTextChanged then writes the editor's text into the current
    // note. The new note must therefore be current already: with a.txt still current, loading b.md
    // would put the text of b.md into a.txt.
    m_editor->setPlainText(m_notes->currentText());
    setWindowFilePath(notePath);
    m_revealAction->setEnabled(true);
    m_status->setText(modifiedText(QFileInfo(path).lastModified()));
    {
        CocoaAutoReleasePool pool;
        CocoaDocumentController::instance()->noteNewRecentDocument(notePath);
    }
    emit noteLoaded(notePath);
    return true;
}

void NotesWindow::editorTextChanged()
{
    // The note takes the whole text at each change, so saveAllNotes can save by path without
    // asking the editor.
    m_notes->setCurrentText(m_editor->toPlainText());
    unsavedNotesChanged();
}

// The badge counts the unsaved notes; none clears it. An unchanged count
// costs nothing, so every edit may set it.
void NotesWindow::unsavedNotesChanged()
{
    const int unsaved = m_notes->unsavedCount();
    CocoaAutoReleasePool pool;
    CocoaDockTile::setBadgeText(unsaved > 0 ? QString::number(unsaved) : QString());
}

// The tile's bar shows how many of the notes are written; the activity keeps
// the platform from throttling the application until the last one is.
bool NotesWindow::saveAllNotes()
{
    // A list of its own, taken before the loop, so that notes becoming saved do not disturb the
    // iteration. With nothing unsaved there is no progress bar, message or notification.
    const QStringList unsaved = m_notes->unsavedPaths();
    if (unsaved.isEmpty())
        return true;
    CocoaAutoReleasePool pool;
    // Declared after the pool, so it is destroyed while the pool still exists. It lasts to the end
    // of the function, on every note's success or failure.
    CocoaActivity activity(CocoaActivity::UserInitiated, tr("Saving notes"));
    CocoaDockTile::setProgress(0);
    int done = 0;
    int written = 0;
    QString lastWritten;
    for (const QString &path : unsaved) {
        if (m_notes->save(path)) {
            ++written;
            lastWritten = path;
        }
        // done counts failed notes too, so the bar always reaches its end: three notes give 1/3,
        // 2/3 and 1 even if one fails. The cast matters, as 1 / 3 in integers would be 0.
        CocoaDockTile::setProgress(double(++done) / unsaved.size());
        unsavedNotesChanged();
        statusBar()->showMessage(tr("Saving notes: %1 of %2").arg(done).arg(unsaved.size()));
        emit saveProgressed(done, unsaved.size());
    }
    CocoaDockTile::hideProgress();
    // Posted after a partial failure too, but counting only the notes written.
    notifySaved(written, lastWritten);
    // With three notes and two written, failed is 1: the message reads "1 of 3 notes not saved"
    // and the result is false.
    const int failed = unsaved.size() - written;
    const QString outcome
        = failed == 0 ? tr("All notes saved") : tr("%1 of %2 notes not saved").arg(failed).arg(unsaved.size());
    // The progress messages have no timeout; this one replaces the last of them and then
    // disappears by itself.
    statusBar()->showMessage(outcome, kSaveMessageMilliseconds);
    return failed == 0;
}

// "Saved 2 notes", with a Show button; shown even while the application is
// in front, where it was just asked for.
void NotesWindow::setUpNotifications()
{
    CocoaUserNotifications::Action show;
    show.identifier = QLatin1String(kShowAction);
    show.title = tr("Show");
    show.foreground = true;
    // The Show button belongs to the category, so notifySaved must post under this same identifier
    // to get it.
    m_notifications->setCategories({CocoaUserNotifications::Category{QLatin1String(kSavedCategory), {show}, false}});
    m_notifications->setShownWhileActive(true);
    connect(m_notifications, &CocoaUserNotifications::responded, this, &NotesWindow::notificationAnswered);
    m_notifications->requestAuthorization(CocoaUserNotifications::Alert | CocoaUserNotifications::Sound);
}

void NotesWindow::notifySaved(int written, const QString &lastPath)
{
    // When every save failed, lastPath is empty and there is nothing to announce.
    if (written == 0)
        return;
    CocoaUserNotifications::Notification saved;
    saved.title = written == 1 ? tr("Saved 1 note") : tr("Saved %1 notes").arg(written);
    saved.body = QFileInfo(lastPath).fileName();
    saved.categoryIdentifier = QLatin1String(kSavedCategory);
    // The body shows only the file name; the full path travels here and is read back by
    // notificationAnswered.
    saved.userInfo.insert(QStringLiteral("path"), lastPath);
    m_notifications->post(saved);
}

void NotesWindow::notificationAnswered(const CocoaUserNotifications::Response &response)
{
    // A click on the notification itself counts as Show; other responses are ignored.
    const bool shows = response.kind == CocoaUserNotifications::ResponseKind::Clicked
        || (response.kind == CocoaUserNotifications::ResponseKind::ActionChosen
            && response.actionIdentifier == QLatin1String(kShowAction));
    if (shows)
        showSavedNote(response.userInfo.value(QStringLiteral("path")).toString());
}

void NotesWindow::showSavedNote(const QString &path)
{
    // When the file has gone since the save, the window still comes forward with the note it
    // already shows.
    if (!path.isEmpty() && QFileInfo::exists(path))
        loadNote(path);
    show();
    raise();
    activateWindow();
    CocoaAutoReleasePool pool;
    CocoaUtils::activateAppIgnoringOtherApps(true);
}

bool NotesWindow::revealCurrentNote()
{
    if (m_notes->currentPath().isEmpty())
        return false;
    CocoaAutoReleasePool pool;
    return CocoaUtils::revealInFileViewer(QStringList{m_notes->currentPath()});
}

bool NotesWindow::chooseNotesFolder()
{
    QString path;
    {
        CocoaAutoReleasePool pool;
        path = CocoaFileDialog::getExistingDirectory(this, tr("Choose Notes Folder"), m_folder->path());
    }
    // Both a cancelled panel and a folder without a bookmark give false, and in both cases the
    // previous folder stays in use.
    const bool chosen = !path.isEmpty() && m_folder->choose(path);
    folderChanged();
    return chosen;
}

void NotesWindow::forgetNotesFolder()
{
    m_folder->forget();
    folderChanged();
}

// The path is empty unless access was granted, so the action is enabled only for a folder in use.
// Call this after each change to m_folder.
void NotesWindow::folderChanged() { m_forgetFolderAction->setEnabled(!m_folder->path().isEmpty()); }

// The bookmark an earlier launch kept no longer resolves: the folder is asked
// for again, at the same place, and a new bookmark kept; a cancelled panel
// gives it up.
void NotesWindow::askForLostNotesFolder()
{
    const QString lost = m_folder->lostPath();
    QString path;
    {
        CocoaAutoReleasePool pool;
        path = CocoaFileDialog::requestDirectoryAccess(
            this, lost,
            tr("Voskar Notes can no longer open its notes folder. Choose it again to keep your notes there."));
    }
    // Also reached when no bookmark can be made for the chosen folder. Without forget the settings
    // would keep the old bookmark, and the next launch that failed to resolve it would ask again.
    if (path.isEmpty() || !m_folder->choose(path))
        m_folder->forget();
}

// A note opened from the Finder before the window existed waits in the
// requests; one opened later is loaded as it comes.
void NotesWindow::followOpenRequests(CocoaOpenRequests *requests)
{
    const auto loadWaiting = [this, requests] {
        // takeRequests empties the list first, so a request arriving during a load is kept apart
        // from the ones being gone through. With a.txt and b.md waiting, both are opened and b.md,
        // the later one, is left in the editor.
        for (const QUrl &url : requests->takeRequests()) {
            // Requests with other URL schemes have been taken as well and are dropped here.
            if (url.isLocalFile())
                loadNote(url.toLocalFile());
        }
    };
    // With the window as context, the connection ends when either object is destroyed, so the
    // captured pointers are not used after that.
    connect(requests, &CocoaOpenRequests::requestArrived, this, loadWaiting);
    loadWaiting();
}

void NotesWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The native window exists once the window is shown.
    if (!m_nativeWindowSetUp) {
        // Set before the calls below, so a show event they might cause does not run the setup
        // again; later shows skip it too.
        m_nativeWindowSetUp = true;
        CocoaAutoReleasePool pool;
        CocoaFullScreen::setupWindow(this);
        m_appearance->apply();
    }
}

void NotesWindow::toggleFullScreen()
{
    CocoaAutoReleasePool pool;
    // The action's text is left alone here: it changes in fullScreenChanged, once the tracker
    // reports the change, and so also follows changes made outside this action.
    CocoaFullScreen::toggleFullScreen(this);
}

void NotesWindow::fullScreenChanged(bool isFullScreen)
{
    m_inFullScreen = isFullScreen;
    m_fullScreenAction->setText(isFullScreen ? tr("Exit Full Screen") : tr("Enter Full Screen"));
}

void NotesWindow::showSettings()
{
    auto *settings = new SettingsDialog(this);
    // open() returns at once, so the dialog must outlive this function: it is made on the heap and
    // deletes itself when closed, and each call makes a new one.
    settings->setAttribute(Qt::WA_DeleteOnClose);
    settings->open();
}

void NotesWindow::showAbout()
{
    QString text;
    {
        CocoaAutoReleasePool pool;
        text = aboutText();
    }
    auto *box = new QMessageBox(QMessageBox::Information, tr("About Voskar Notes"), text, QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("aboutBox"));
    // The window's own icon stands in where the platform has none for the application.
    box->setIconPixmap(aboutIcon(windowIcon()).pixmap(kAboutIconSize));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}
