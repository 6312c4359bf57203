// Voskar Notes over the simulated platform, with the framework's test kit.
// The kit comes before Qt's headers, as Qt 5 on macOS asks.
#include <CocoaSimulationTest.h>
#include <CocoaWindows.h>

#include "AboutText.h"
#include "AppKitMenus.h"
#include "NotesWindow.h"
#include "SettingsDialog.h"

#include <CocoaAppearance.h>
#include <CocoaDockTile.h>
#include <CocoaDocumentController.h>
#include <CocoaOpenRequests.h>

#include <QAction>
#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtGui/QColor>
#include <QtGui/QFileOpenEvent>
#include <QtGui/QIcon>
#include <QtGui/QPalette>
#include <QtGui/QPixmap>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStatusBar>

#include <algorithm>
#include <cstdint>
#include <memory>

using namespace CocoaSimulation;

namespace {

// Gives the absolute path of a sample note in the folder that NOTES_SAMPLE_DIR names. It has to be
// absolute because the cases compare it, as a string, with the paths the window and the platform
// report.
QString sample(const QString &name) { return QDir(qEnvironmentVariable("NOTES_SAMPLE_DIR")).absoluteFilePath(name); }

// The file types the open panel must be given for a note. The order counts, since the vectors are
// compared whole.
const std::vector<std::u16string> kNoteTypes{u"txt", u"md", u"note"};

// The name under which the journal records the making of a bookmark. Counting it tells a launch
// that renewed its bookmark from one that only resolved it.
const std::string kBookmarkCreation
    = "-[NSURL bookmarkDataWithOptions:includingResourceValuesForKeys:relativeToURL:error:]";

// NSActivityUserInitiated, as Apple defines it.
constexpr std::uint64_t kUserInitiated = 0x00FFFFFF;

// Each case with settings of its own, as a first launch has them.
class NotesTest : public PlatformTest
{
protected:
    // The ini file lies in the case's own temporary folder, so a second window in the same case
    // reads what the first one stored, as a next launch would, and no other case sees it.
    void SetUp() override
    {
        PlatformTest::SetUp();
        ASSERT_TRUE(m_settingsFolder.isValid());
        m_settings
            = std::make_unique<QSettings>(m_settingsFolder.filePath(QStringLiteral("notes.ini")), QSettings::IniFormat);
    }

    // Reads the editor itself and not the window's noteText(), so it checks what the user sees.
    // The result of findChild is used unchecked: the editor has to keep its object name.
    static QString shownText(const NotesWindow &window)
    {
        return window.findChild<QPlainTextEdit *>(QStringLiteral("noteText"))->toPlainText();
    }

    // The recent notes the menu offers as it opens, in its order.
    static QStringList recentMenuPaths(NotesWindow &window)
    {
        // The menu is filled when it is about to show; emitting the signal by hand fills it
        // without putting it on the screen.
        emit window.recentMenu()->aboutToShow();
        QStringList paths;
        for (QAction *action : window.recentMenu()->actions()) {
            // Actions that carry no path in their data, such as the one that clears the list, are
            // left out.
            if (!action->data().toString().isEmpty())
                paths << action->data().toString();
        }
        return paths;
    }

    // A note of the case's own, which a save may overwrite.
    QString writeNote(const QString &name, const QByteArray &text)
    {
        const QString path = QDir(m_notesFolder.path()).absoluteFilePath(name);
        QFile file(path);
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which does not compile
        // in a function that returns one.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(text);
        // The destructor of QFile flushes and closes the file, so the text is on disk before the
        // caller loads the path.
        return path;
    }

    // A file that cannot be read gives an empty array, just as an empty file does, so a case
    // should expect some text and not the lack of it.
    static QByteArray fileText(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // setPlainText replaces the whole document and emits textChanged, so the window takes it as an
    // edit of the note it shows.
    static void edit(NotesWindow &window, const QString &text)
    {
        window.findChild<QPlainTextEdit *>(QStringLiteral("noteText"))->setPlainText(text);
    }

    // Null when no action has the name. Most cases trigger the result unchecked, so a renamed
    // action ends them with a crash and not with a failed expectation.
    static QAction *action(NotesWindow &window, const char *name)
    {
        return window.findChild<QAction *>(QLatin1String(name));
    }

    // Read afresh from the settings at each call, so that the text before and after a launch can
    // be compared; empty when no bookmark is stored.
    QString storedBookmark() const { return m_settings->value(QStringLiteral("notesFolder/bookmark")).toString(); }

    // Declared before m_settings and so destroyed after it: QSettings writes its pending changes
    // as it is destroyed, and the folder must still be there then.
    QTemporaryDir m_settingsFolder;
    // Holds what writeNote makes, apart from the samples, which a save must not change.
    QTemporaryDir m_notesFolder;
    std::unique_ptr<QSettings> m_settings;
};

TEST_F(NotesTest, OpensTheChosenNoteShowsItAndNotesItAsRecent)
{
    // The status line shows a local time. With the zone fixed to UTC it matches the text built
    // below from toUTC(), whatever zone the machine is in.
    ASSERT_TRUE(setTimeZone("UTC"));
    confirmOpenPanel(QStringList{sample(QStringLiteral("welcome.txt"))});
    NotesWindow window(*m_settings);

    ASSERT_TRUE(window.openNote());

    EXPECT_EQ(window.notePath(), sample(QStringLiteral("welcome.txt")));
    EXPECT_TRUE(shownText(window).startsWith(QStringLiteral("Welcome to Voskar Notes.")));
    EXPECT_EQ(recentDocumentPaths(), QStringList{sample(QStringLiteral("welcome.txt"))});
    // Taken from the file itself, as the modification time differs from one copy of the samples to
    // the next.
    const QDateTime modified = QFileInfo(sample(QStringLiteral("welcome.txt"))).lastModified().toUTC();
    EXPECT_EQ(window.findChild<QLabel *>(QStringLiteral("noteStatus"))->text(),
              QStringLiteral("Modified ") + modified.toString(QStringLiteral("yyyy-MM-dd HH:mm")));
    const OpenPanelSettings panel = lastOpenPanel();
    EXPECT_EQ(toQString(panel.title.value_or(u"")), QStringLiteral("Open Note"));
    EXPECT_EQ(panel.allowedFileTypes, kNoteTypes);
    EXPECT_FALSE(panel.allowsMultipleSelection);
}

// The note is loaded directly, without a panel, so that there is something to keep. A cancelled
// panel must make openNote return false and leave both the path and the text alone.
TEST_F(NotesTest, CancelledPanelKeepsTheShownNote)
{
    NotesWindow window(*m_settings);
    ASSERT_TRUE(window.loadNote(sample(QStringLiteral("welcome.txt"))));
    cancelOpenPanel();

    EXPECT_FALSE(window.openNote());

    EXPECT_EQ(window.notePath(), sample(QStringLiteral("welcome.txt")));
    EXPECT_TRUE(shownText(window).startsWith(QStringLiteral("Welcome")));
}

// Each run takes the next answer, and every run's settings can be read back:
// the folder chosen between two opens is where the second one starts.
TEST_F(NotesTest, QueuedAnswersServeOneRunEach)
{
    // The sample path for "." may end in "/."; absolutePath drops that, so the folder compares
    // equal to the path the platform reports.
    const QString folder = QDir(sample(QStringLiteral("."))).absolutePath();
    // The answers are used up in the order they are queued, so they have to match the four calls
    // below: a note, a cancelled run, the folder, another note.
    queueOpenPanelConfirmation(QStringList{sample(QStringLiteral("welcome.txt"))});
    queueOpenPanelCancellation();
    queueOpenPanelConfirmation(QStringList{folder});
    queueOpenPanelConfirmation(QStringList{sample(QStringLiteral("shopping.md"))});
    NotesWindow window(*m_settings);

    EXPECT_TRUE(window.openNote());
    EXPECT_FALSE(window.openNote());
    EXPECT_TRUE(window.chooseNotesFolder());
    EXPECT_TRUE(window.openNote());

    EXPECT_EQ(queuedOpenPanelResponses(), 0);
    EXPECT_EQ(window.notePath(), sample(QStringLiteral("shopping.md")));
    EXPECT_TRUE(shownText(window).startsWith(QStringLiteral("# Shopping")));
    // The newest comes first, and just the two loaded notes are listed: neither the cancelled run
    // nor the chosen folder adds an entry.
    EXPECT_EQ(recentDocumentPaths(),
              (QStringList{sample(QStringLiteral("shopping.md")), sample(QStringLiteral("welcome.txt"))}));

    const std::vector<OpenPanelRun> runs = openPanelRuns();
    // Fatal, because the lines below index the runs from 0 to 3.
    ASSERT_EQ(runs.size(), 4u);
    const std::vector<NSInteger> results{runs[0].result, runs[1].result, runs[2].result, runs[3].result};
    // 1 is a confirmed panel and 0 a cancelled one, so 1, 0, 1, 1 repeats the order of the queue.
    EXPECT_EQ(results, (std::vector<NSInteger>{1, 0, 1, 1}));
    // Runs 0, 1 and 3 asked for a note. Run 2 asked for the folder and is checked below, with
    // files and directories the other way round.
    for (int note : {0, 1, 3}) {
        SCOPED_TRACE(note);
        EXPECT_EQ(runs[note].settings.allowedFileTypes, kNoteTypes);
        EXPECT_TRUE(runs[note].settings.canChooseFiles);
        EXPECT_FALSE(runs[note].settings.canChooseDirectories);
    }
    // No folder had been chosen at the first run, so that panel was given no place to start. By
    // run 3 the folder of run 2 is known and is passed on.
    EXPECT_EQ(runs[0].settings.directory, std::nullopt);
    EXPECT_TRUE(runs[2].settings.canChooseDirectories);
    EXPECT_FALSE(runs[2].settings.canChooseFiles);
    EXPECT_EQ(runs[3].settings.directory, toUnits(folder));
}

// Full screen from the View menu, with the host's code unchanged: the
// simulation gives the shown window its native view.
TEST_F(NotesTest, ViewMenuTogglesNativeFullScreen)
{
    // Off unless a case asks for it, as the next case relies on. It is set before the window is
    // made, so that the first showing already finds a native view.
    setViewsForTopLevelWindows(true);
    NotesWindow window(*m_settings);
    window.show();
    const auto winId = std::uintptr_t(window.winId());
    // This behaviour is what lets macOS give a window a full-screen space. It has to be there
    // right after the showing, before the action is used.
    EXPECT_EQ(collectionBehavior(winId), NSWindowCollectionBehaviorFullScreenPrimary);
    QAction *action = window.findChild<QAction *>(QStringLiteral("fullScreenAction"));
    ASSERT_NE(action, nullptr);

    action->trigger();
    // Lets notices of the change that wait in the event loop reach the window before its state is
    // read.
    QCoreApplication::processEvents();
    EXPECT_TRUE(isFullScreen(winId));
    // The window's own flag is checked beside the platform's state, since the two would disagree
    // if the window missed a change.
    EXPECT_TRUE(window.isInFullScreen());
    EXPECT_EQ(action->text(), QStringLiteral("Exit Full Screen"));

    action->trigger();
    QCoreApplication::processEvents();
    EXPECT_FALSE(isFullScreen(winId));
    EXPECT_FALSE(window.isInFullScreen());
    EXPECT_EQ(action->text(), QStringLiteral("Enter Full Screen"));
}

// The steps of the case above, without setViewsForTopLevelWindows. With no native window to
// switch, the action must pass without effect, and the collection behaviour stays 0.
TEST_F(NotesTest, WithoutNativeViewsFullScreenDoesNothing)
{
    NotesWindow window(*m_settings);
    window.show();
    window.findChild<QAction *>(QStringLiteral("fullScreenAction"))->trigger();
    QCoreApplication::processEvents();

    EXPECT_FALSE(window.isInFullScreen());
    EXPECT_EQ(collectionBehavior(std::uintptr_t(window.winId())), 0u);
}

// A note no longer on disk is left out of the menu, and stays in the
// platform's list.
TEST_F(NotesTest, RecentMenuListsAnEarlierLaunchsNotesAndReopensThem)
{
    const QStringList earlier{sample(QStringLiteral("welcome.txt")), sample(QStringLiteral("shopping.md")),
                              QStringLiteral("/gone/old.txt")};
    presetRecentDocumentList(earlier);
    NotesWindow window(*m_settings);

    // mid(0, 2) is the two samples, which exist on disk; the third path is the one left out.
    EXPECT_EQ(recentMenuPaths(window), earlier.mid(0, 2));
    // The action's text is the file name alone, while its data holds the full path that
    // recentMenuPaths reads.
    EXPECT_EQ(window.recentMenu()->actions().at(1)->text(), QStringLiteral("shopping.md"));

    // Index 1 is shopping.md. Loading it moves it to the front, so the lists expected below start
    // with earlier[1] and go on with earlier[0].
    window.recentMenu()->actions().at(1)->trigger();
    EXPECT_EQ(window.notePath(), sample(QStringLiteral("shopping.md")));
    EXPECT_EQ(recentMenuPaths(window), (QStringList{earlier[1], earlier[0]}));
    EXPECT_EQ(recentDocumentPaths(), (QStringList{earlier[1], earlier[0], earlier[2]}));
}

TEST_F(NotesTest, RecentMenusClearMenuEmptiesThePlatformsList)
{
    presetRecentDocumentList(QStringList{sample(QStringLiteral("welcome.txt"))});
    NotesWindow window(*m_settings);
    ASSERT_EQ(recentMenuPaths(window).size(), 1);

    // Relies on the clearing action being the last one in the menu, and on recentMenuPaths having
    // filled the menu just above.
    window.recentMenu()->actions().last()->trigger();
    EXPECT_EQ(recentDocumentPaths(), QStringList());
    EXPECT_EQ(recentMenuPaths(window), QStringList());
}

// Notes opened from the Finder at launch come before the window exists; the
// requests keep them until the window follows them, and bring later ones.
TEST_F(NotesTest, NotesOpenedFromTheFinderBeforeTheWindowAreLoaded)
{
    // Made before the events are sent, as main makes it before the event loop first turns; it has
    // to exist to catch them.
    CocoaOpenRequests requests;
    for (const char *name : {"welcome.txt", "shopping.md"}) {
        QFileOpenEvent event(sample(QLatin1String(name)));
        // sendEvent delivers at once, so both requests have arrived by the end of the loop,
        // welcome.txt first.
        QCoreApplication::sendEvent(qApp, &event);
    }
    NotesWindow window(*m_settings);
    window.followOpenRequests(&requests);

    // Both waiting notes are loaded in the order they came, so the later one, shopping.md, is left
    // showing and heads the recent notes.
    EXPECT_EQ(window.notePath(), sample(QStringLiteral("shopping.md")));
    EXPECT_EQ(recentDocumentPaths(),
              (QStringList{sample(QStringLiteral("shopping.md")), sample(QStringLiteral("welcome.txt"))}));

    // The window follows the requests by now, so this one is loaded as it arrives and nothing is
    // left waiting.
    QFileOpenEvent later(sample(QStringLiteral("welcome.txt")));
    QCoreApplication::sendEvent(qApp, &later);
    EXPECT_EQ(window.notePath(), sample(QStringLiteral("welcome.txt")));
    EXPECT_FALSE(requests.hasRequests());
}

// The notes folder kept by one launch, as the next one finds it.
struct NextLaunch
{
    // Becomes part of the test's name, where googletest takes letters, digits and underscores.
    const char *name;
    // The platform still resolves the bookmark, but reports it as out of date.
    bool stale;
    // The folder lies elsewhere than when the bookmark was made, and the bookmark still leads to
    // it.
    bool moved;
    // The bookmark resolves, but the platform denies access to the folder it leads to.
    bool refused;
    // Expected: the window has the folder, and one access to it is open.
    bool reopened;
    bool renewed; // the stored bookmark replaced by the platform's renewed one
};

class NotesFolderAcrossLaunches : public NotesTest, public ::testing::WithParamInterface<NextLaunch>
{
};

// Plays two launches in one process. The first window chooses the folder and stores its bookmark;
// the platform is reset and given the case's conditions; the second window then starts from the
// same settings.
TEST_P(NotesFolderAcrossLaunches, ReopensTheFolderTheBookmarkResolvesTo)
{
    const NextLaunch launch = GetParam();
    const QString folder = QDir(sample(QStringLiteral("."))).absolutePath();
    const QString movedTo = QStringLiteral("/Users/me/Moved Notes");
    {
        confirmOpenPanel(QStringList{folder});
        NotesWindow first(*m_settings);
        ASSERT_TRUE(first.chooseNotesFolder());
        EXPECT_EQ(first.notesFolder(), folder);
        // One access begun and not yet ended: the window holds the folder for as long as it lives.
        // The count is back at 0 once the block has destroyed the window.
        EXPECT_EQ(securityScopeCounts(folder).outstanding(), 1);
    }
    EXPECT_EQ(securityScopeCounts(folder).outstanding(), 0);
    // This local hides the member function of the same name, which is why the lines further down
    // call this->storedBookmark().
    const QString storedBookmark = m_settings->value(QStringLiteral("notesFolder/bookmark")).toString();
    ASSERT_FALSE(storedBookmark.isEmpty());

    // A new launch: the controller of the first is still registered.
    reset();
    // The conditions have to be in place before the next window is made, since its constructor
    // already resolves the stored bookmark. Staleness is set under the path the bookmark was made
    // for, even when the folder then moves.
    setBookmarkStale(folder, launch.stale);
    if (launch.moved)
        moveBookmarkedItem(folder, movedTo);
    // Where the folder is in this launch. The refusal, the access counts and the stored path go by
    // it, not by the path first chosen.
    const QString itemPath = launch.moved ? movedTo : folder;
    setSecurityScopedAccessRefused(itemPath, launch.refused);
    // Switched on after the first launch, so the bookmark made when the folder was chosen is not
    // counted below.
    setJournalEnabled(true);
    {
        NotesWindow next(*m_settings);

        // The notes are read and written where the folder is now.
        EXPECT_EQ(next.notesFolder(), launch.reopened ? itemPath : QString());
        // A refused access must not be counted as held, or the window would later end one it never
        // had.
        EXPECT_EQ(securityScopeCounts(itemPath).outstanding(), launch.reopened ? 1 : 0);
        EXPECT_EQ(openPanelRuns().size(), 0u) << "a folder that resolves is not asked for";
        const std::vector<std::string> calls = journalNames();
        // One creation is the renewal. The two refused cases expect none, even where the bookmark
        // is stale.
        EXPECT_EQ(std::count(calls.begin(), calls.end(), kBookmarkCreation), launch.renewed ? 1 : 0);
    }
    // The stored path outlives a refusal, where notesFolder() is empty, and after a move it names
    // the new place.
    EXPECT_EQ(m_settings->value(QStringLiteral("notesFolder/path")).toString(), itemPath);
    // A stale bookmark is replaced by the one the platform made again for
    // where the item is now, which a platform that has forgotten the move
    // still finds there; any other stays as it was stored.
    EXPECT_EQ(this->storedBookmark() != storedBookmark, launch.renewed);
    reset();
    CocoaDocumentController later;
    ASSERT_TRUE(later.resolveAppScopedBoookmark(QStringLiteral("/later"), this->storedBookmark()));
    // The reset has dropped the move, so the answer comes from the bookmark's text alone. In the
    // case Moved the text was not renewed and leads back to folder; in StaleAndMoved it was, and
    // leads to the new place.
    EXPECT_EQ(later.resolvedSecurityScopedPath(QStringLiteral("/later")), launch.renewed ? itemPath : folder);
}

// The flags run stale, moved, refused, then the expected reopened and renewed. StaleAndMoved, with
// true, true, false, true, true, thus expects the folder at its new place and a new bookmark in
// the settings.
INSTANTIATE_TEST_SUITE_P(Launches, NotesFolderAcrossLaunches,
                         ::testing::Values(NextLaunch{"Unchanged", false, false, false, true, false},
                                           NextLaunch{"Stale", true, false, false, true, true},
                                           NextLaunch{"Moved", false, true, false, true, false},
                                           NextLaunch{"StaleAndMoved", true, true, false, true, true},
                                           NextLaunch{"AccessRefused", false, false, true, false, false},
                                           // Renewal needs access: without it the old text stays.
                                           NextLaunch{"StaleAndAccessRefused", true, false, true, false, false}),
                         [](const ::testing::TestParamInfo<NextLaunch> &info) { return info.param.name; });

// The later launches of a renewed bookmark: the text the renewal stored
// resolves, no longer stale, and is kept as it is.
TEST_F(NotesTest, RenewedBookmarkServesTheLaunchesAfterIt)
{
    const QString folder = QDir(sample(QStringLiteral("."))).absolutePath();
    {
        confirmOpenPanel(QStringList{folder});
        NotesWindow first(*m_settings);
        ASSERT_TRUE(first.chooseNotesFolder());
    }
    const QString madeByFirst = storedBookmark();
    const QString movedTo = QStringLiteral("/Users/me/Moved Notes");
    reset();
    // Stale and moved together make the second launch renew the bookmark, as in the case
    // StaleAndMoved above.
    setBookmarkStale(folder, true);
    moveBookmarkedItem(folder, movedTo);
    {
        NotesWindow second(*m_settings);
        EXPECT_EQ(second.notesFolder(), movedTo);
    }
    const QString renewed = storedBookmark();
    // Fatal, because without a renewal the third launch would test nothing new.
    ASSERT_NE(renewed, madeByFirst);

    // The renewed bookmark names the new place itself, and is not stale
    // where the old one still is.
    reset();
    // The move is not set up again after the reset, so the third window can reach movedTo only
    // through the text of the renewed bookmark.
    setBookmarkStale(folder, true);
    setJournalEnabled(true);
    NotesWindow third(*m_settings);

    EXPECT_EQ(third.notesFolder(), movedTo);
    EXPECT_EQ(storedBookmark(), renewed);
    EXPECT_EQ(securityScopeCounts(movedTo).outstanding(), 1);
    const std::vector<std::string> calls = journalNames();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), kBookmarkCreation), 0) << "renewed again";
}

// A bookmark that no longer resolves: the folder is asked for again at the
// place it was, with the reason, and the answer kept as a new bookmark; a
// cancelled panel gives the folder up.
struct LostFolderAnswer
{
    const char *name;
    // Whether the user chooses a folder in the panel; false cancels it.
    bool confirmed;
};

class LostNotesFolder : public NotesTest, public ::testing::WithParamInterface<LostFolderAnswer>
{
};

// The first window stores a real bookmark and path. Only the bookmark is then spoilt, so the next
// window still knows where the folder was but cannot open it.
TEST_P(LostNotesFolder, IsAskedForAgain)
{
    const QString folder = QDir(sample(QStringLiteral("."))).absolutePath();
    // Another folder than the first, so that a new answer can be told from the old path simply
    // being kept.
    const QString chosenAgain = m_notesFolder.path();
    {
        confirmOpenPanel(QStringList{folder});
        NotesWindow first(*m_settings);
        ASSERT_TRUE(first.chooseNotesFolder());
    }
    // Damaged since: the platform reads no bookmark from it.
    m_settings->setValue(QStringLiteral("notesFolder/bookmark"), QByteArray("not a bookmark").toBase64());
    reset();
    // Set before the window is made: its constructor runs the panel, and the answer has to be
    // waiting by then.
    if (GetParam().confirmed)
        confirmOpenPanel(QStringList{chosenAgain});
    else
        cancelOpenPanel();

    NotesWindow next(*m_settings);

    const std::vector<OpenPanelRun> runs = openPanelRuns();
    ASSERT_EQ(runs.size(), 1u);
    // The panel starts at the old folder, whose path is still in the settings although its
    // bookmark is of no use.
    EXPECT_EQ(runs[0].settings.directory, toUnits(folder));
    EXPECT_TRUE(runs[0].settings.canChooseDirectories);
    EXPECT_EQ(toQString(runs[0].settings.message.value_or(u"")),
              QStringLiteral("Voskar Notes can no longer open its notes folder. "
                             "Choose it again to keep your notes there."));
    // When confirmed, the window and the settings name the newly chosen folder, with a bookmark
    // and one open access. When cancelled, the path and the bookmark are empty and no access is
    // held.
    const QString kept = GetParam().confirmed ? chosenAgain : QString();
    EXPECT_EQ(next.notesFolder(), kept);
    EXPECT_EQ(m_settings->value(QStringLiteral("notesFolder/path")).toString(), kept);
    EXPECT_EQ(storedBookmark().isEmpty(), !GetParam().confirmed);
    EXPECT_EQ(securityScopeCounts(chosenAgain).outstanding(), GetParam().confirmed ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Answers, LostNotesFolder,
                         ::testing::Values(LostFolderAnswer{"Chosen", true}, LostFolderAnswer{"Cancelled", false}),
                         [](const ::testing::TestParamInfo<LostFolderAnswer> &info) { return info.param.name; });

TEST_F(NotesTest, ForgettingTheFolderEndsItsAccessAndClearsTheSetting)
{
    const QString folder = QDir(sample(QStringLiteral("."))).absolutePath();
    confirmOpenPanel(QStringList{folder});
    {
        NotesWindow window(*m_settings);
        QAction *forget = action(window, "forgetFolderAction");
        ASSERT_NE(forget, nullptr);
        // The action is enabled only while there is a folder to forget; the checks below follow it
        // on and off again.
        EXPECT_FALSE(forget->isEnabled());
        ASSERT_TRUE(window.chooseNotesFolder());
        ASSERT_TRUE(forget->isEnabled());

        forget->trigger();

        EXPECT_EQ(window.notesFolder(), QString());
        EXPECT_FALSE(forget->isEnabled());
        EXPECT_EQ(securityScopeCounts(folder).outstanding(), 0);
        // Looks past the window at the shared controller. It must neither list the folder nor be
        // able to start an access to it again, so the resolved bookmark is gone as well as the
        // access.
        EXPECT_EQ(CocoaDocumentController::instance()->securityScopedPaths(), QStringList());
        EXPECT_FALSE(CocoaDocumentController::instance()->startAccessingSecurityScopedResource(folder));
    }
    // contains tells a removed key from one stored with an empty value, which value() would not.
    EXPECT_FALSE(m_settings->contains(QStringLiteral("notesFolder/path")));
    EXPECT_FALSE(m_settings->contains(QStringLiteral("notesFolder/bookmark")));

    // With neither path nor bookmark stored, the next launch must not reopen the folder, nor take
    // it for a lost one and run the panel.
    reset();
    NotesWindow next(*m_settings);
    EXPECT_EQ(next.notesFolder(), QString());
    EXPECT_EQ(openPanelRuns().size(), 0u);
}

// The badge counts the notes whose text differs from their file.
TEST_F(NotesTest, BadgeCountsTheNotesWithUnsavedChanges)
{
    ASSERT_TRUE(m_notesFolder.isValid());
    const QString first = writeNote(QStringLiteral("first.txt"), "first\n");
    const QString second = writeNote(QStringLiteral("second.md"), "# second\n");
    NotesWindow window(*m_settings);
    ASSERT_TRUE(window.loadNote(first));
    ASSERT_TRUE(window.loadNote(second));
    // Loading puts text into the editor too, and that must not count as an edit.
    EXPECT_EQ(toQString(dockTileBadgeLabel()), QString());

    edit(window, QStringLiteral("# second, edited\n"));
    EXPECT_EQ(toQString(dockTileBadgeLabel()), QStringLiteral("1"));
    ASSERT_TRUE(window.loadNote(first));
    edit(window, QStringLiteral("first, edited\n"));
    // The edit of second.md is still held while first.txt is shown, so the count is 1 + 1.
    EXPECT_EQ(toQString(dockTileBadgeLabel()), QStringLiteral("2"));
    // Opened again, a note keeps its edits and is still counted.
    ASSERT_TRUE(window.loadNote(second));
    EXPECT_EQ(window.noteText(), QStringLiteral("# second, edited\n"));
    EXPECT_EQ(toQString(dockTileBadgeLabel()), QStringLiteral("2"));
    // Edited back to what the file holds, it is no longer unsaved.
    edit(window, QStringLiteral("# second\n"));
    // Only first.txt is left: isUnsaved compares the text with the saved one and keeps no flag
    // that an earlier edit could have left set.
    EXPECT_EQ(window.unsavedNoteCount(), 1);
    EXPECT_EQ(toQString(dockTileBadgeLabel()), QStringLiteral("1"));

    ASSERT_TRUE(window.saveAllNotes());
    EXPECT_EQ(toQString(dockTileBadgeLabel()), QString());
    EXPECT_EQ(fileText(first), QByteArray("first, edited\n"));
    // This note matched its file when the save ran, so it still holds its first text.
    EXPECT_EQ(fileText(second), QByteArray("# second\n"));
}

TEST_F(NotesTest, ClosingTheWindowClearsTheBadge)
{
    ASSERT_TRUE(m_notesFolder.isValid());
    {
        NotesWindow window(*m_settings);
        ASSERT_TRUE(window.loadNote(writeNote(QStringLiteral("note.txt"), "text\n")));
        edit(window, QStringLiteral("edited\n"));
        ASSERT_EQ(toQString(dockTileBadgeLabel()), QStringLiteral("1"));
    }
    // The badge belongs to the application's dock tile and not to the window, so it would stay at
    // 1 if the window's end did not clear it.
    EXPECT_EQ(toQString(dockTileBadgeLabel()), QString());
}

// What the platform held each time a note was written, read from inside the save.
struct SaveStep
{
    // The count of notes dealt with so far, as saveProgressed gives it; it starts at 1.
    int done;
    int total;
    std::vector<ProcessActivity> activities;
    // The fraction the tile's bar was drawn at; -1 stands for no bar.
    double progress;
    QString badge;
};

TEST_F(NotesTest, SaveAllHoldsAnActivityAndShowsItsProgressOnTheTile)
{
    ASSERT_TRUE(m_notesFolder.isValid());
    NotesWindow window(*m_settings);
    const QStringList names{QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("c.txt"),
                            QStringLiteral("d.txt")};
    for (const QString &name : names) {
        ASSERT_TRUE(window.loadNote(writeNote(name, "old\n")));
        // c.txt is loaded but not edited. Four notes are open and three are unsaved, so the total
        // expected below is 3 and not 4.
        if (name != QStringLiteral("c.txt"))
            edit(window, QStringLiteral("new ") + name);
    }
    std::vector<SaveStep> steps;
    // The lambda runs directly inside the save, while the activity is held and the bar is drawn.
    // Read after the save, both would be gone.
    QObject::connect(&window, &NotesWindow::saveProgressed, [&](int done, int total) {
        steps.push_back(
            SaveStep{done, total, openActivities(), dockTileProgressDrawn(), toQString(dockTileBadgeLabel())});
    });

    ASSERT_TRUE(action(window, "saveAllAction") != nullptr);
    action(window, "saveAllAction")->trigger();

    // Fatal, because the loop below indexes three steps.
    ASSERT_EQ(steps.size(), 3u);
    const std::vector<double> fractions{1.0 / 3, 2.0 / 3, 1.0};
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(steps[step].done, step + 1);
        EXPECT_EQ(steps[step].total, 3);
        // Exactly one activity for the whole save, not one for each note; fatal, because the next
        // lines read its first entry.
        ASSERT_EQ(steps[step].activities.size(), 1u);
        EXPECT_EQ(toQString(steps[step].activities[0].reason), QStringLiteral("Saving notes"));
        EXPECT_EQ(steps[step].activities[0].options, kUserInitiated);
        EXPECT_DOUBLE_EQ(steps[step].progress, fractions[step]);
        // The badge counts down with the save: "2" after the first note, "1" after the second, and
        // after the last no badge at all, not "0".
        EXPECT_EQ(steps[step].badge, step < 2 ? QString::number(2 - step) : QString());
    }
    EXPECT_EQ(openActivities().size(), 0u);
    // The first line reads what was drawn on the tile, the second what CocoaDockTile itself holds;
    // both must be back at -1.
    EXPECT_EQ(dockTileProgressDrawn(), -1.0);
    EXPECT_EQ(CocoaDockTile::progress(), -1.0);
    EXPECT_EQ(fileText(QDir(m_notesFolder.path()).filePath(QStringLiteral("d.txt"))), QByteArray("new d.txt"));
    EXPECT_EQ(window.statusBar()->currentMessage(), QStringLiteral("All notes saved"));
}

// A note whose folder is gone stays unsaved; the save still ends its
// activity and hides its bar.
TEST_F(NotesTest, FailedSaveKeepsTheNoteCountedAndEndsTheActivity)
{
    ASSERT_TRUE(m_notesFolder.isValid());
    // A folder apart from m_notesFolder, so that removing it makes one note fail while kept.txt
    // can still be written.
    QTemporaryDir doomed;
    ASSERT_TRUE(doomed.isValid());
    NotesWindow window(*m_settings);
    ASSERT_TRUE(window.loadNote(writeNote(QStringLiteral("kept.txt"), "old\n")));
    edit(window, QStringLiteral("new\n"));
    const QString gone = QDir(doomed.path()).filePath(QStringLiteral("gone.txt"));
    {
        QFile file(gone);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // The note has to be loaded and edited while its file still exists; an empty file is enough.
    // The folder goes only after that.
    ASSERT_TRUE(window.loadNote(gone));
    edit(window, QStringLiteral("lost\n"));
    ASSERT_TRUE(doomed.remove());

    EXPECT_FALSE(window.saveAllNotes());

    EXPECT_EQ(window.unsavedNoteCount(), 1);
    EXPECT_EQ(toQString(dockTileBadgeLabel()), QStringLiteral("1"));
    EXPECT_EQ(openActivities().size(), 0u);
    EXPECT_EQ(dockTileProgressDrawn(), -1.0);
    // Two notes were unsaved and one could not be written, hence 1 of 2. The failure of one does
    // not keep the other from being saved, so one is still counted.
    EXPECT_EQ(window.statusBar()->currentMessage(), QStringLiteral("1 of 2 notes not saved"));
}

// Save All tells how many notes it wrote, in a notification with a Show
// button, holding the last one written.
class SavedNotification : public NotesTest
{
protected:
    void SetUp() override
    {
        NotesTest::SetUp();
        // Granted before any case makes its window, so that the notifications are delivered and no
        // question to the user is left open.
        setNotificationAuthorization(NotificationAuthorization::Authorized);
    }

    // Two notes edited and saved; the second is the last one written.
    void saveTwo(NotesWindow &window)
    {
        // A fatal failure here returns from saveTwo alone. The callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE, which ends the case too.
        ASSERT_TRUE(m_notesFolder.isValid());
        m_first = writeNote(QStringLiteral("first.txt"), "first\n");
        m_second = writeNote(QStringLiteral("second.md"), "# second\n");
        // The notes are opened in this order, and OpenNotes lists the unsaved ones in the order
        // they were opened, which puts m_second last.
        for (const QString &path : {m_first, m_second}) {
            ASSERT_TRUE(window.loadNote(path));
            edit(window, QStringLiteral("edited\n"));
        }
        ASSERT_TRUE(window.saveAllNotes());
        // The platform answers through callbacks that arrive later; waiting for them completes the
        // list of delivered notifications before a case reads it.
        awaitNotificationCallbacks();
    }

    // Both paths are empty until saveTwo has run.
    QString m_first;
    QString m_second;
};

TEST_F(SavedNotification, TellsHowManyNotesWereSavedWithAShowButton)
{
    NotesWindow window(*m_settings);
    ASSERT_NO_FATAL_FAILURE(saveTwo(window));
    const std::vector<NotificationRecord> shown = deliveredNotifications();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(toQString(shown[0].title), QStringLiteral("Saved 2 notes"));
    EXPECT_EQ(toQString(shown[0].body), QStringLiteral("second.md"));
    // The body shows the file name alone. The full path travels in userInfo, so that an answer can
    // tell which note to show.
    EXPECT_EQ(shown[0].userInfo, PropertyList::fromEntries({{u"path", PropertyList::fromString(toUnits(m_second))}}));
    const std::vector<NotificationCategoryRecord> categories = notificationCategories();
    ASSERT_EQ(categories.size(), 1u);
    // The category is what ties a notification to its buttons: if the identifiers differed, the
    // notification would come without Show.
    EXPECT_EQ(categories[0].identifier, shown[0].categoryIdentifier);
    ASSERT_EQ(categories[0].actions.size(), 1u);
    EXPECT_EQ(toQString(categories[0].actions[0].title), QStringLiteral("Show"));
    EXPECT_EQ(categories[0].actions[0].options, 4u) << "brings the application forward";
    // 6 is sounds (2) plus alerts (4). The vector holds a single entry, so the user is asked once,
    // whatever the number of notes.
    EXPECT_EQ(notificationAuthorizationRequests(), std::vector<unsigned long>{6}) << "alerts and sounds";
}

TEST_F(SavedNotification, OneNoteSavedIsToldSo)
{
    ASSERT_TRUE(m_notesFolder.isValid());
    NotesWindow window(*m_settings);
    ASSERT_TRUE(window.loadNote(writeNote(QStringLiteral("only.txt"), "old\n")));
    edit(window, QStringLiteral("new\n"));
    ASSERT_TRUE(window.saveAllNotes());
    awaitNotificationCallbacks();
    ASSERT_EQ(deliveredNotifications().size(), 1u);
    // A count of one takes the singular, without the s of "Saved 2 notes".
    EXPECT_EQ(toQString(deliveredNotifications()[0].title), QStringLiteral("Saved 1 note"));
}

TEST_F(SavedNotification, NothingSavedIsNotTold)
{
    NotesWindow window(*m_settings);
    // No note is open, so there is nothing to write. The result is still true: it tells that
    // nothing failed, not that something was written.
    ASSERT_TRUE(window.saveAllNotes());
    awaitNotificationCallbacks();
    EXPECT_TRUE(deliveredNotifications().empty());
}

TEST_F(SavedNotification, WithoutNotificationsTheNotesAreStillSaved)
{
    // Makes the process a bare executable and not an application bundle, which has no
    // notifications. The save must not depend on them.
    setMainBundle(u"", u"/usr/local/bin/voskar-notes");
    NotesWindow window(*m_settings);
    ASSERT_NO_FATAL_FAILURE(saveTwo(window));
    EXPECT_EQ(fileText(m_second), QByteArray("edited\n"));
    EXPECT_TRUE(deliveredNotifications().empty());
}

struct ShowCase
{
    const char *name;
    bool button; // the Show button, else the notification itself
};

class ShowingTheSavedNote : public SavedNotification, public ::testing::WithParamInterface<ShowCase>
{
};

TEST_P(ShowingTheSavedNote, BringsTheWindowForwardOnTheLastNoteSaved)
{
    NotesWindow window(*m_settings);
    ASSERT_NO_FATAL_FAILURE(saveTwo(window));
    // Moves the window away from the last note saved, so that the answer has to bring it back.
    ASSERT_TRUE(window.loadNote(m_first));
    // Puts the application in the background; the check that it is active can then pass only
    // through the answer.
    setAnotherApplicationActive(true);
    const std::u16string identifier = deliveredNotifications().at(0).identifier;
    // "show" is the identifier of the action, not its title "Show". Either way of answering must
    // have the same effect, which the checks below share.
    ASSERT_TRUE(GetParam().button ? chooseNotificationAction(identifier, u"show") : clickNotification(identifier));
    awaitNotificationCallbacks();
    EXPECT_EQ(window.notePath(), m_second);
    // The note comes back as it was saved, with the edited text and not the text it was first
    // loaded with.
    EXPECT_EQ(window.noteText(), QStringLiteral("edited\n"));
    EXPECT_TRUE(isApplicationActive());
}

INSTANTIATE_TEST_SUITE_P(Answers, ShowingTheSavedNote,
                         ::testing::Values(ShowCase{"Click", false}, ShowCase{"ShowButton", true}),
                         [](const ::testing::TestParamInfo<ShowCase> &info) { return info.param.name; });

TEST_F(SavedNotification, ADismissalLeavesTheWindowAsItWas)
{
    NotesWindow window(*m_settings);
    ASSERT_NO_FATAL_FAILURE(saveTwo(window));
    // With the first note showing, a dismissal taken for a click would be seen as a switch to
    // m_second.
    ASSERT_TRUE(window.loadNote(m_first));
    ASSERT_TRUE(dismissNotification(deliveredNotifications().at(0).identifier));
    awaitNotificationCallbacks();
    EXPECT_EQ(window.notePath(), m_first);
}

TEST_F(NotesTest, RevealSelectsTheCurrentNotesFileInTheFileViewer)
{
    ASSERT_TRUE(m_notesFolder.isValid());
    NotesWindow window(*m_settings);
    QAction *reveal = action(window, "revealAction");
    ASSERT_NE(reveal, nullptr);
    EXPECT_FALSE(reveal->isEnabled()) << "no note, no file to show";
    // Called directly, past the disabled action: with no note open it must fail and ask nothing of
    // the file viewer.
    EXPECT_FALSE(window.revealCurrentNote());
    EXPECT_EQ(fileViewerSelections().size(), 0u);

    const QString first = writeNote(QStringLiteral("first.txt"), "first\n");
    ASSERT_TRUE(window.loadNote(first));
    ASSERT_TRUE(window.loadNote(writeNote(QStringLiteral("second.txt"), "second\n")));
    // Loaded again, so that the current note is not the one opened last; reveal has to go by what
    // is shown.
    ASSERT_TRUE(window.loadNote(first));
    ASSERT_TRUE(reveal->isEnabled());
    reveal->trigger();

    const std::vector<std::vector<FileViewerItem>> selections = fileViewerSelections();
    ASSERT_EQ(selections.size(), 1u);
    ASSERT_EQ(selections[0].size(), 1u);
    EXPECT_EQ(toQString(selections[0][0].path), first);
    EXPECT_FALSE(selections[0][0].isDirectory);
}

// The About box shows the icon the platform shows for the application, or
// the window's own where the platform has none.
struct AboutIconCase
{
    const char *name;
    bool platformHasIcon;
};

class AboutIcon : public NotesTest, public ::testing::WithParamInterface<AboutIconCase>
{
};

TEST_P(AboutIcon, ComesFromThePlatform)
{
    // Two colours far apart, so that one pixel of the box tells which icon it shows.
    const QColor platformColour(200, 30, 40);
    const QColor windowColour(10, 120, 220);
    if (GetParam().platformHasIcon) {
        BitmapRepresentation icon;
        icon.pixelsWide = icon.pixelsHigh = 128;
        // Four bytes for each pixel, red, green, blue and alpha, in platformColour: 128 * 128 * 4
        // = 65536 bytes.
        for (int pixel = 0; pixel < 128 * 128; ++pixel)
            icon.pixels.insert(icon.pixels.end(), {200, 30, 40, 255});
        setApplicationIconImage(createImage(128, 128, {icon}));
    }
    QPixmap windowPixmap(64, 64);
    windowPixmap.fill(windowColour);
    NotesWindow window(*m_settings);
    window.setWindowIcon(QIcon(windowPixmap));

    action(window, "aboutAction")->trigger();

    // trigger() has returned with the box still open, so the box does not block; it is found as a
    // child of the window.
    auto *box = window.findChild<QMessageBox *>(QStringLiteral("aboutBox"));
    ASSERT_NE(box, nullptr);
    const QImage shown = box->iconPixmap().toImage();
    ASSERT_FALSE(shown.isNull());
    // The middle pixel stays clear of the edges, where scaling could blend colours.
    EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() / 2),
              GetParam().platformHasIcon ? platformColour : windowColour);
    // Deleting a child takes it out of its parent's list, so the window does not delete the box a
    // second time.
    delete box;
}

INSTANTIATE_TEST_SUITE_P(Platforms, AboutIcon,
                         ::testing::Values(AboutIconCase{"WithAnIcon", true}, AboutIconCase{"WithNone", false}),
                         [](const ::testing::TestParamInfo<AboutIconCase> &info) { return info.param.name; });

// A reset between cases while the application's controller, holding a
// resolved bookmark and an open access, is still registered.
TEST_F(NotesTest, ResetWithTheControllerRegisteredLeavesNoFault)
{
    const QString folder = QDir(sample(QStringLiteral("."))).absolutePath();
    confirmOpenPanel(QStringList{folder});
    {
        NotesWindow window(*m_settings);
        ASSERT_TRUE(window.chooseNotesFolder());
    }
    // The controller outlives the window that used it. This access is begun after the window has
    // ended its own, and is left open across the reset on purpose.
    ASSERT_TRUE(CocoaDocumentController::instance()->startAccessingSecurityScopedResource(folder));

    reset();
    EXPECT_EQ(faults(), std::vector<std::string>());

    // A window made after the reset starts from the settings the first one left, and must reopen
    // the folder and record recent notes as usual.
    NotesWindow window(*m_settings);
    ASSERT_TRUE(window.loadNote(sample(QStringLiteral("welcome.txt"))));
    EXPECT_EQ(window.notesFolder(), folder);
    EXPECT_EQ(recentDocumentPaths(), QStringList{sample(QStringLiteral("welcome.txt"))});
}

// The language is read once per process: each case needs a process of its own.
struct AboutCase
{
    const char *name;
    // The Darwin version, from which the text's OS version is worked out.
    const char *kernelRelease;
    // In the user's order of preference; the text names the first one.
    QStringList languages;
    const char *expected;
};

class AboutBox : public NotesTest, public ::testing::WithParamInterface<AboutCase>
{
};

TEST_P(AboutBox, ShowsTheOSVersionAndLanguage)
{
    // Comes first, so that the kernel release and the languages below are set in the new process
    // before anything there has read them.
    VOSKARCOCOA_RUN_IN_FRESH_PROCESS();
    setKernelRelease(GetParam().kernelRelease);
    setAppleLanguages(GetParam().languages);

    EXPECT_EQ(aboutText(), QString::fromUtf8(GetParam().expected));
}

// For Catalina, 19.6.0 gives 10.15.6: the 15 is 19 - 4, and the kernel's 6 is carried over. Of the
// languages, de-DE is cut to de, while zh-Hans turns into zh_CN.
INSTANTIATE_TEST_SUITE_P(Machines, AboutBox,
                         ::testing::Values(AboutCase{"Catalina",
                                                     "19.6.0",
                                                     {QStringLiteral("de-DE"), QStringLiteral("en")},
                                                     "Voskar Notes 1.0\nOS version: 10.15.6\nLanguage: de"},
                                           AboutCase{"Sonoma",
                                                     "23.5.0",
                                                     {QStringLiteral("zh-Hans")},
                                                     "Voskar Notes 1.0\nOS version: 10.19.5\nLanguage: zh_CN"}),
                         [](const ::testing::TestParamInfo<AboutCase> &info) { return info.param.name; });

} // namespace

// AppKit's own items: tabbing forbidden, its Enter Full Screen left out for
// the View menu's own, dictation and the character palette kept for the
// editor.
TEST_F(NotesTest, AppKitAddsNoTabItemsAndNoSecondFullScreenItem)
{
    // main calls this before it makes the application; here it is called directly and the
    // platform's defaults are read back.
    prepareAppKitMenus();
    EXPECT_FALSE(automaticWindowTabbingAllowed());
    EXPECT_EQ(registeredDefault(u"NSFullScreenMenuItemEverywhere"), false);
    // This default and the next name a disabling, so false keeps their menu items. For the
    // full-screen default above, false is what leaves the item out.
    EXPECT_EQ(registeredDefault(u"NSDisabledDictationMenuItem"), false);
    EXPECT_EQ(registeredDefault(u"NSDisabledCharacterPaletteMenuItem"), false);
}

// View > Appearance, against the system's appearance: the window's native
// appearance (its title bar), and the window's own palette, which Qt's
// widgets do not take from the native window.
struct AppearanceChoice
{
    const char *name;
    // The object name of the menu action to trigger, not its text.
    const char *action;
    std::u16string system;
    std::u16string windowSet; // the native window's own; empty: it follows
    // Expected of isDark() and of both palettes, the window's and the editor's.
    bool dark;
};

class NotesAppearance : public NotesTest, public ::testing::WithParamInterface<AppearanceChoice>
{
protected:
    static bool paletteIsDark(const QWidget &widget)
    {
        // Lightness runs from 0 to 255. The dark palette's window colour (45, 45, 48) comes to
        // about 46, well under 100, while a usual light grey lies far above it.
        return widget.palette().color(QPalette::Window).lightness() < 100;
    }
};

TEST_P(NotesAppearance, SetsTheWindowAndItsPalette)
{
    const AppearanceChoice &c = GetParam();
    setViewsForTopLevelWindows(true);
    // Set before the window is made, so that the window meets this system from its first showing
    // and the action is the only change.
    setSystemAppearance(c.system);
    NotesWindow window(*m_settings);
    window.show();
    QAction *choice = action(window, c.action);
    ASSERT_NE(choice, nullptr);

    choice->trigger();
    QCoreApplication::processEvents();

    EXPECT_TRUE(choice->isChecked());
    EXPECT_EQ(windowAppearanceName(std::uintptr_t(window.winId())), c.windowSet);
    EXPECT_EQ(window.isDark(), c.dark);
    EXPECT_EQ(paletteIsDark(window), c.dark);
    EXPECT_EQ(paletteIsDark(*window.findChild<QPlainTextEdit *>(QStringLiteral("noteText"))), c.dark)
        << "the editor takes the window's palette";
}

// SystemInDark and DarkInLight both end up dark by different ways: the first leaves the native
// window without an appearance of its own and follows the system, the second sets one against a
// light system.
INSTANTIATE_TEST_SUITE_P(
    Choices, NotesAppearance,
    ::testing::Values(AppearanceChoice{"SystemInLight", "appearanceSystemAction", u"NSAppearanceNameAqua", u"", false},
                      AppearanceChoice{"SystemInDark", "appearanceSystemAction", u"NSAppearanceNameDarkAqua", u"",
                                       true},
                      AppearanceChoice{"LightInDark", "appearanceLightAction", u"NSAppearanceNameDarkAqua",
                                       u"NSAppearanceNameAqua", false},
                      AppearanceChoice{"DarkInLight", "appearanceDarkAction", u"NSAppearanceNameAqua",
                                       u"NSAppearanceNameDarkAqua", true}),
    [](const ::testing::TestParamInfo<AppearanceChoice> &info) { return info.param.name; });

// Following the system, the window turns as the system does, told from the
// event loop.
TEST_F(NotesTest, AWindowFollowingTheSystemTurnsWithIt)
{
    setViewsForTopLevelWindows(true);
    NotesWindow window(*m_settings);
    window.show();
    // Fresh settings hold no choice, which appearanceOf reads as Unknown, so the window follows
    // the system; the simulation starts that out light.
    ASSERT_FALSE(window.isDark());

    setSystemAppearance(u"NSAppearanceNameDarkAqua");
    EXPECT_FALSE(window.isDark()) << "heard once the event loop runs";
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.isDark());

    action(window, "appearanceLightAction")->trigger();
    // The system is dark already, so it goes to light and back to make real changes that the
    // window could hear of.
    setSystemAppearance(u"NSAppearanceNameAqua");
    setSystemAppearance(u"NSAppearanceNameDarkAqua");
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.isDark()) << "its own light appearance, whatever the system shows";
}

// The choice is kept: the next window shows it from its first showing.
TEST_F(NotesTest, TheAppearanceChosenIsTheNextWindowsToo)
{
    setViewsForTopLevelWindows(true);
    {
        NotesWindow first(*m_settings);
        first.show();
        action(first, "appearanceDarkAction")->trigger();
    }
    NotesWindow next(*m_settings);
    // Checked before the showing: the menu takes the stored choice when the window is made, while
    // the native window can take it only once there is one.
    EXPECT_TRUE(action(next, "appearanceDarkAction")->isChecked());
    next.show();
    EXPECT_EQ(windowAppearanceName(std::uintptr_t(next.winId())), u"NSAppearanceNameDarkAqua");
    EXPECT_TRUE(next.isDark());
}

// Where the platform cannot tell what a window shows (no native window), the
// window goes by the choice, or the application.
TEST_F(NotesTest, WithoutANativeWindowTheChoiceStillDecides)
{
    // Without native views windowAppearance gives Unknown, and showsDark falls through to the next
    // source. No choice is stored either, so the application's dark decides.
    setSystemAppearance(u"NSAppearanceNameDarkAqua");
    NotesWindow window(*m_settings);
    window.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.isDark()) << "the application's";
    // From here m_choice is Light, which showsDark takes ahead of the application's appearance.
    action(window, "appearanceLightAction")->trigger();
    EXPECT_FALSE(window.isDark());
}

// "Open at Login" in the settings, from where the platform's Login Items
// stand: what the dialog shows, what a click asks, and what it shows after.
struct LoginItemCase
{
    const char *name;
    // 0 is an item that is not registered, 1 one that is on.
    NSInteger statusBefore; // 2: switched off by the user
    // The error the platform refuses the registration with; 0 lets it through.
    NSInteger refusal;
    // Registering then ends in status 2, waiting for the user, and not in 1.
    bool approvalRequired;
    bool checkedBefore;
    bool buttonBefore; // "Open Login Items Settings..."
    NSInteger statusAfterClick;
    bool checkedAfter;
    // Whether a note with some text is visible after the click.
    bool noteAfter;
};

// googletest finds this by the argument's type and uses it in its messages; without it a failure
// would print the struct as raw bytes.
void PrintTo(const LoginItemCase &c, std::ostream *os) { *os << c.name; }

class OpenAtLogin : public NotesTest, public ::testing::WithParamInterface<LoginItemCase>
{
};

TEST_P(OpenAtLogin, FollowsThePlatformsLoginItems)
{
    const LoginItemCase &c = GetParam();
    // The platform is set up before the dialog is made, because the dialog's constructor already
    // reads the status.
    presetLoginItemStatus(c.statusBefore);
    setLoginItemRegistrationRefused(c.refusal);
    setLoginItemApprovalRequired(c.approvalRequired);
    SettingsDialog settings;
    auto *box = settings.findChild<QCheckBox *>(QStringLiteral("openAtLoginBox"));
    auto *note = settings.findChild<QLabel *>(QStringLiteral("loginItemNote"));
    auto *button = settings.findChild<QPushButton *>(QStringLiteral("loginItemsButton"));
    ASSERT_TRUE(box && note && button);
    // isVisible() is false for any child of a hidden dialog, so the dialog has to be shown before
    // the button is checked.
    settings.show();
    EXPECT_EQ(box->isChecked(), c.checkedBefore);
    EXPECT_TRUE(box->isEnabled());
    EXPECT_EQ(button->isVisible(), c.buttonBefore);

    // Toggles the box as a user would and so runs openAtLoginToggled. By the time click() returns,
    // refresh has set the box again from the platform's status, which may undo the click.
    box->click();

    EXPECT_EQ(loginItemStatus(), c.statusAfterClick);
    EXPECT_EQ(box->isChecked(), c.checkedAfter);
    // Both halves count: a label with text may be hidden, and a visible one may be empty.
    EXPECT_EQ(!note->text().isEmpty() && note->isVisible(), c.noteAfter) << note->text().toStdString();
}

// In WaitingForApproval the click turns 0 into 2, so the box falls back to unchecked and refresh
// brings the note. In SignatureDoesNotQualify the status stays 0, for which refresh shows no note;
// there the text comes from the error branch of openAtLoginToggled.
INSTANTIATE_TEST_SUITE_P(
    Statuses, OpenAtLogin,
    ::testing::Values(LoginItemCase{"SwitchedOn", 0, 0, false, false, false, 1, true, false},
                      LoginItemCase{"SwitchedOff", 1, 0, false, true, false, 0, false, false},
                      LoginItemCase{"WaitingForApproval", 0, 0, true, false, false, 2, false, true},
                      LoginItemCase{"SwitchedOffInSystemSettings", 2, 0, false, false, true, 2, false, true},
                      LoginItemCase{"SignatureDoesNotQualify", 0, 3, false, false, false, 0, false, true}),
    [](const ::testing::TestParamInfo<LoginItemCase> &info) { return info.param.name; });

// The user switches it on in System Settings, which the dialog opens, and
// the dialog reads it again when it shows.
TEST_F(NotesTest, OpenAtLoginIsApprovedInSystemSettings)
{
    presetLoginItemStatus(2);
    SettingsDialog settings;
    settings.show();
    settings.findChild<QPushButton *>(QStringLiteral("loginItemsButton"))->click();
    EXPECT_EQ(loginItemSettingsOpenings(), 1);
    approveLoginItem();
    // The dialog reads the status when it is made, shown or clicked, and is not told of a change
    // while open. Hiding and showing it again brings the show event that picks up the approval.
    settings.hide();
    settings.show();
    EXPECT_TRUE(settings.findChild<QCheckBox *>(QStringLiteral("openAtLoginBox"))->isChecked());
}

// A copy that is no application, or a system before macOS 13: nothing to
// switch.
TEST_F(NotesTest, OpenAtLoginIsOffWhereTheSystemHasNone)
{
    // Set before the action makes the dialog, whose status then falls under Unavailable: the box
    // is off and disabled, and a note says why.
    setMainBundle(u"", u"/usr/local/bin");
    NotesWindow window(*m_settings);
    action(window, "settingsAction")->trigger();
    // Found under the object name its constructor sets. The action has returned with the dialog
    // still open, so the settings do not block the window.
    auto *settings = window.findChild<SettingsDialog *>(QStringLiteral("settingsDialog"));
    ASSERT_NE(settings, nullptr);
    auto *box = settings->findChild<QCheckBox *>(QStringLiteral("openAtLoginBox"));
    EXPECT_FALSE(box->isEnabled());
    EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(settings->findChild<QLabel *>(QStringLiteral("loginItemNote"))->text().isEmpty());
    delete settings;
}
