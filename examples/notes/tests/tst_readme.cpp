// The framework's README as a host reads it: its short host test as it
// stands there, and each class's example lines in cases of their own.
// The kit comes before Qt's headers, as Qt 5 on macOS asks; the release
// after them, as it may.
#include <CocoaSimulationTest.h>

#include <CocoaActivity.h>
#include <CocoaAppearance.h>
#include <CocoaAppearanceDelegate.h>
#include <CocoaAutoReleasePool.h>
#include <CocoaData.h>
#include <CocoaDate.h>
#include <CocoaDockTile.h>
#include <CocoaDocumentController.h>
#include <CocoaFileDialog.h>
#include <CocoaFullScreen.h>
#include <CocoaFullScreenDelegate.h>
#include <CocoaImage.h>
#include <CocoaLoginItem.h>
#include <CocoaOpenRecentMenu.h>
#include <CocoaOpenRequests.h>
#include <CocoaRelease.h>
#include <CocoaString.h>
#include <CocoaUserNotifications.h>
#include <CocoaUtils.h>
#include <CocoaWindowTabbing.h>

#include <QAction>
#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtGui/QDesktopServices>
#include <QtGui/QFileOpenEvent>
#include <QtGui/QPalette>
#include <QtGui/QPixmap>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QStatusBar>

#include <memory>

using namespace CocoaSimulation;

class OpenTest : public PlatformTest
{
};

TEST_F(OpenTest, SecondRunIsCancelled)
{
    queueOpenPanelConfirmation(QStringList{"/Users/me/a.txt"});
    queueOpenPanelCancellation();
    EXPECT_EQ(CocoaFileDialog::getOpenFileName(nullptr, "Open", {}, "Notes (*.txt)"), "/Users/me/a.txt");
    EXPECT_TRUE(CocoaFileDialog::getOpenFileName().isEmpty());
    ASSERT_EQ(openPanelRuns().size(), 2u);
    EXPECT_EQ(openPanelRuns()[0].settings.allowedFileTypes, std::vector<std::u16string>{u"txt"});
}

TEST_F(OpenTest, LanguageOfAFreshProcess)
{
    VOSKARCOCOA_RUN_IN_FRESH_PROCESS(); // the language is read once per process
    setAppleLanguages(QStringList{"de-DE"});
    EXPECT_EQ(CocoaUtils::systemLanguage(), "de");
}

// The lines of the original classes, as they stand there.
class ReadmeOriginalClasses : public PlatformTest
{
};

TEST_F(ReadmeOriginalClasses, TextCrossesBothWays)
{
    const QString title = QStringLiteral("Voskar Notes \u00e9");

    CFStringRef native = CocoaString::toCFStringRef(title); // the caller releases it
    const QString back = CocoaString::toQString(native); // a copy: it outlives the native string
    CFRelease(native);
    CocoaString wrapped(title);
    CFStringRef kept = wrapped; // made on first use; the wrapper releases it

    EXPECT_EQ(back, title);
    EXPECT_EQ(CocoaString::toQString(kept), title);
}

TEST_F(ReadmeOriginalClasses, BytesCrossBothWays)
{
    const QByteArray bytes("\0book\xffmark", 10);

    CFDataRef data = CocoaData::toCFDataRef(bytes); // the caller releases it
    const QByteArray same = CocoaData::toQByteArray(data);
    CFRelease(data);

    EXPECT_EQ(same, bytes);
}

// Read back in the zone it was written in: the formatter's and Qt's local
// time agree.
TEST_F(ReadmeOriginalClasses, DateWrittenByThePlatformsFormatter)
{
    ASSERT_TRUE(setTimeZone("Europe/Berlin"));
    const QDateTime modified(QDate(2024, 5, 1), QTime(14, 30, 59));

    CFDateRef date = CocoaDate::toCFDateRef(modified); // the moment, in whole seconds
    CFStringRef format = CocoaString::toCFStringRef("yyyy-MM-dd HH:mm");
    const QString text = CocoaDate::toQString(date, format); // the platform's formatter writes it
    CFRelease(format);
    CFRelease(date);

    EXPECT_EQ(text, "2024-05-01 14:30");
}

// A note still on disk is selected in the viewer; one that is gone is told
// in the status bar instead.
class ReadmeSystemFacts : public PlatformTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(ReadmeSystemFacts, VersionLookAndReveal)
{
    const bool onDisk = GetParam();
    setKernelRelease("14.5.0");
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString notePath = folder.filePath(QStringLiteral("note.txt"));
    if (onDisk) {
        QFile file(notePath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QMainWindow mainWindow;
    QMainWindow *window = &mainWindow;

    const QList<int> version = CocoaUtils::osxSystemInfo(); // 10, 10, 5 from kernel release 14.5.0
    CocoaUtils::setUnifiedTitleAndToolBar(window, true);
    if (!CocoaUtils::revealInFileViewer({notePath})) // selected in the Finder
        window->statusBar()->showMessage("The note is no longer on disk.");

    EXPECT_EQ(version, (QList<int>{10, 10, 5}));
    EXPECT_EQ(fileViewerSelections().size(), onDisk ? 1u : 0u);
    EXPECT_EQ(window->statusBar()->currentMessage(), onDisk ? QString() : "The note is no longer on disk.");
}

INSTANTIATE_TEST_SUITE_P(Notes, ReadmeSystemFacts, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool> &info) { return info.param ? "OnDisk" : "Gone"; });

// In main() before exec() the platform has no pool in place: without the
// scope, what the calls autorelease would be a fault.
TEST_F(ReadmeOriginalClasses, PoolAroundTheStartUpCalls)
{
    setEventLoopPoolPresent(false);
    setKernelRelease("14.5.0");

    {
        CocoaAutoReleasePool pool; // no event loop has opened one yet
        if (CocoaUtils::isYosemiteOrLater())
            CocoaUtils::applyOSXDefaultStylesheets();
    }

    EXPECT_FALSE(qApp->styleSheet().isEmpty());
    qApp->setStyleSheet(QString());
}

class FullScreenMenuText : public CocoaFullScreenDelegate
{
public:
    explicit FullScreenMenuText(QAction *action) : m_action(action) { }
    void fullScreenChanged(bool isFullScreen) override
    {
        m_action->setText(isFullScreen ? "Exit Full Screen" : "Enter Full Screen");
    }

private:
    QAction *m_action;
};

TEST_F(ReadmeOriginalClasses, MenuTextFollowsFullScreen)
{
    setViewsForTopLevelWindows(true);
    QMainWindow mainWindow;
    QMainWindow *window = &mainWindow;
    QAction action(QStringLiteral("Enter Full Screen"));
    QAction *fullScreenAction = &action;

    CocoaFullScreen::setupWindow(window); // once shown, when its native window exists
    FullScreenMenuText menuText(fullScreenAction);
    CocoaFullScreen::toggleFullScreen(window); // the delegate hears it once the event loop runs

    EXPECT_EQ(fullScreenAction->text(), "Enter Full Screen");
    QCoreApplication::processEvents();
    EXPECT_EQ(fullScreenAction->text(), "Exit Full Screen");
    CocoaFullScreen::toggleFullScreen(window);
    QCoreApplication::processEvents();
    EXPECT_EQ(fullScreenAction->text(), "Enter Full Screen");
}

TEST_F(ReadmeOriginalClasses, RecentDocumentsNewestFirstAndKept)
{
    const QString older = QStringLiteral("/Users/me/older.txt");
    const QString path = QStringLiteral("/Users/me/newer.txt");
    CocoaDocumentController::instance()->noteNewRecentDocument(older);

    CocoaDocumentController *documents = CocoaDocumentController::instance(); // made on first use
    documents->noteNewRecentDocument(path); // kept by the platform between launches
    const QStringList recent = documents->recentDocuments(); // newest first

    EXPECT_EQ(recent, (QStringList{path, older}));
    const std::string kept = keptPlatformState();
    reset(); // the next launch
    ASSERT_TRUE(restoreKeptPlatformState(kept));
    EXPECT_EQ(CocoaDocumentController::instance()->recentDocuments(), recent);
}

// The README's open panel, its lines as they stand there, over the kit.
class ReadmeOpenPanel : public PlatformTest
{
protected:
    QStringList m_opened;

    void openImage(const QString &path) { m_opened << path; }
};

TEST_F(ReadmeOpenPanel, KeepsTheRestrictionToImages)
{
    confirmOpenPanel(QStringList{"/Users/me/Pictures/cat.png"});
    QWidget *window = nullptr;

    const QString image
        = CocoaFileDialog::getOpenFileName(window, "Open Image", QString(), "Images (*.png *.jpg *.jpeg)");
    if (!image.isNull())
        openImage(image);

    EXPECT_EQ(m_opened, QStringList{"/Users/me/Pictures/cat.png"});
    EXPECT_EQ(lastOpenPanel().allowedFileTypes, (std::vector<std::u16string>{u"png", u"jpg", u"jpeg"}));
}

// Its one line on "*": an "All files (*)" entry lifts the restriction for
// the whole panel, the images' extensions included.
TEST_F(ReadmeOpenPanel, StarPatternLiftsTheRestriction)
{
    confirmOpenPanel(QStringList{"/Users/me/Pictures/notes.log"});
    EXPECT_EQ(CocoaFileDialog::getOpenFileName(nullptr, "Open Image", QString(),
                                               "Images (*.png *.jpg *.jpeg);;All files (*)"),
              "/Users/me/Pictures/notes.log");
    EXPECT_EQ(lastOpenPanel().allowedFileTypes, std::nullopt);
}

// The dock tile's and the activity's lines, as they stand there.
class ReadmeBeyondTheOriginalClasses : public PlatformTest
{
protected:
    std::vector<ProcessActivity> m_heldWhileSaving;

    void saveEverything() { m_heldWhileSaving = openActivities(); }
};

TEST_F(ReadmeBeyondTheOriginalClasses, DockTileShowsTheCountAndTheProgress)
{
    const int unsaved = 3;
    const int done = 1;
    const int total = 4;

    CocoaDockTile::setBadgeText(unsaved > 0 ? QString::number(unsaved) : QString()); // empty clears it
    CocoaDockTile::setProgress(double(done) / total); // 0 to 1; negative, NaN or past 1 hides the bar
    EXPECT_EQ(dockTileBadgeLabel(), u"3");
    EXPECT_EQ(dockTileProgressDrawn(), 0.25);

    CocoaDockTile::hideProgress();
    CocoaDockTile::setBadgeText(QString());
    EXPECT_EQ(dockTileProgressDrawn(), -1.0);
    EXPECT_EQ(dockTileBadgeLabel(), u"");
}

TEST_F(ReadmeBeyondTheOriginalClasses, ActivityLastsForItsScope)
{
    {
        CocoaActivity activity(CocoaActivity::UserInitiated, "Saving notes");
        saveEverything();
    } // the activity ends here

    ASSERT_EQ(m_heldWhileSaving.size(), 1u);
    EXPECT_EQ(m_heldWhileSaving[0].reason, u"Saving notes");
    EXPECT_TRUE(openActivities().empty());
}

// The host's window, which shows the note a notification names.
class Window : public QObject
{
public:
    void showNotified(const CocoaUserNotifications::Response &response)
    {
        shown = response.userInfo.value(QStringLiteral("path")).toString();
    }

    QString shown;
};

TEST_F(ReadmeBeyondTheOriginalClasses, NotificationsPostAndHearTheButton)
{
    Window window;
    const QString path = QStringLiteral("/Users/me/Notes/ideas.md");

    CocoaUserNotifications notifications; // before exec(): the click that launched the application is heard too
    QObject::connect(&notifications, &CocoaUserNotifications::responded, &window, &Window::showNotified);
    notifications.requestAuthorization(CocoaUserNotifications::Alert | CocoaUserNotifications::Sound);
    notifications.setCategories({{"saved", {{"show", "Show"}}}});
    notifications.post({{}, "Saved 3 notes", {}, "ideas.md", {}, {}, {}, "saved", {{"path", path}}});

    awaitNotificationCallbacks();
    const std::vector<NotificationRecord> shown = deliveredNotifications();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, u"Saved 3 notes");
    EXPECT_EQ(shown[0].body, u"ideas.md");
    ASSERT_TRUE(chooseNotificationAction(shown[0].identifier, u"show"));
    awaitNotificationCallbacks();
    EXPECT_EQ(window.shown, path);
}

TEST_F(ReadmeBeyondTheOriginalClasses, ImagesCrossBothWays)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::red);
    const QIcon icon(pixmap);
    BitmapRepresentation platformIcon;
    platformIcon.pixelsWide = platformIcon.pixelsHigh = 64;
    platformIcon.pixels.assign(64 * 64 * 4, 255);
    setApplicationIconImage(createImage(64, 64, {platformIcon}));
    const auto aboutBox = std::make_unique<QMessageBox>();

    NSImage *image = CocoaImage::toNSImage(icon); // the caller releases it
    ASSERT_EQ(imageRepresentations(image).size(), 1u);
    CFRelease(image);
    aboutBox->setIconPixmap(CocoaImage::applicationIcon().pixmap(64, 64));

    EXPECT_EQ(aboutBox->iconPixmap().size(), QSize(64, 64));
}

// What the README's lines of the open requests and the Open Recent menu call.
class NotesWindow : public QWidget
{
public:
    bool loadNote(const QString &path)
    {
        notes << path;
        return true;
    }
    void openLink(const QUrl &url) { links << url; }

    QStringList notes;
    QList<QUrl> links;
};

void sendOpen(const QUrl &url)
{
    QFileOpenEvent event(url);
    QCoreApplication::sendEvent(qApp, &event);
}

TEST_F(ReadmeBeyondTheOriginalClasses, OpenRequestsWaitForTheWindow)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString early = folder.filePath(QStringLiteral("early.txt"));
    const QString later = folder.filePath(QStringLiteral("later.txt"));

    CocoaOpenRequests requests({"voskarnotes"}); // before exec(): the launch's files come in its first turns
    sendOpen(QUrl::fromLocalFile(early));
    NotesWindow window;
    // ... once the window exists:
    const auto openWaiting = [&] {
        for (const QUrl &url : requests.takeRequests()) {
            if (url.isLocalFile())
                window.loadNote(url.toLocalFile());
            else
                window.openLink(url);
        }
    };
    QObject::connect(&requests, &CocoaOpenRequests::requestArrived, &window, openWaiting);
    openWaiting(); // what came before the window

    EXPECT_EQ(window.notes, QStringList{early});
    sendOpen(QUrl::fromLocalFile(later));
    EXPECT_TRUE(QDesktopServices::openUrl(QUrl(QStringLiteral("voskarnotes://note/7"))));
    EXPECT_EQ(window.notes, (QStringList{early, later}));
    EXPECT_EQ(window.links, QList<QUrl>{QUrl(QStringLiteral("voskarnotes://note/7"))});
}

TEST_F(ReadmeBeyondTheOriginalClasses, OpenRecentMenuOpensTheChosenNote)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString note = folder.filePath(QStringLiteral("note.txt"));
    QFile file(note);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    presetRecentDocumentList(QStringList{note});
    NotesWindow window;
    QMenu menuBar;
    QMenu *fileMenu = &menuBar;

    auto *recent = new CocoaOpenRecentMenu(fileMenu->addMenu("Open Recent")); // a child of its menu
    QObject::connect(recent, &CocoaOpenRecentMenu::documentChosen, &window, &NotesWindow::loadNote);

    emit recent->menu()->aboutToShow();
    recent->menu()->actions().first()->trigger();
    EXPECT_EQ(window.notes, QStringList{note});
}

QPalette darkPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(45, 45, 48));
    return palette;
}

// The appearance's lines, as they stand there: a window of its own set dark,
// and a delegate that follows the application.
class Follower : public CocoaAppearanceDelegate
{
    void applicationAppearanceChanged(CocoaAppearance::Appearance appearance) override
    {
        dark = appearance == CocoaAppearance::Dark; // from the event loop, once per change
    }

public:
    bool dark = false;
};

TEST_F(ReadmeBeyondTheOriginalClasses, AppearanceOfAWindowAndOfTheApplication)
{
    setViewsForTopLevelWindows(true);
    QWidget window;
    QWidget *editor = &window;
    window.show();

    CocoaAppearance::setWindowAppearance(editor, CocoaAppearance::Dark); // its title bar, its native controls
    if (CocoaAppearance::windowAppearance(editor) == CocoaAppearance::Dark)
        editor->setPalette(darkPalette()); // Qt's widgets keep the application's palette

    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(45, 45, 48));
    Follower follower;
    setSystemAppearance(u"NSAppearanceNameDarkAqua");
    QCoreApplication::processEvents();
    EXPECT_TRUE(follower.dark);
}

// The application is the test main's: only the lines before it run here.
TEST_F(ReadmeBeyondTheOriginalClasses, TabbingAndTheAutomaticItemsBeforeTheApplication)
{
    CocoaWindowTabbing::setAutomaticTabbingAllowed(false); // no Show Tab Bar, no Show All Tabs
    CocoaWindowTabbing::setAutomaticMenuItems(CocoaWindowTabbing::DictationItem
                                              | CocoaWindowTabbing::CharacterPaletteItem); // no second Enter Full Screen

    EXPECT_FALSE(automaticWindowTabbingAllowed());
    EXPECT_EQ(registeredDefault(u"NSFullScreenMenuItemEverywhere"), false);
}

TEST_F(ReadmeBeyondTheOriginalClasses, LoginItemAsksTheUserWhereItWasSwitchedOff)
{
    presetLoginItemStatus(2); // the user switched it off in System Settings
    QCheckBox box;
    QCheckBox *openAtLogin = &box;

    int error = 0;
    if (!CocoaLoginItem::setEnabled(true, &error) && error == CocoaLoginItem::LaunchDeniedByUserError)
        CocoaLoginItem::openSystemSettings(); // switched off there: only the user switches it on
    openAtLogin->setChecked(CocoaLoginItem::status() == CocoaLoginItem::Enabled);

    EXPECT_EQ(loginItemSettingsOpenings(), 1);
    EXPECT_FALSE(openAtLogin->isChecked());
}

// The broker's lines, as they stand there: a stale bookmark of a moved folder
// renewed and the folder followed, one that no longer resolves asked for
// again.
class ReadmeBroker : public PlatformTest, public ::testing::WithParamInterface<bool>
{
protected:
    QString notesFolder;

    void keepFolder(QSettings &settings, const QString &path, QWidget *window)
    {
        CocoaDocumentController *documents = CocoaDocumentController::instance();
        bool stale = false;
        QString renewed;
        if (documents->resolveBookmarkWithRenewal(path, settings.value("bookmark").toString(), &stale, &renewed)) {
            if (stale && !renewed.isEmpty())
                settings.setValue("bookmark", renewed); // the next launch resolves it, no longer stale
            if (documents->startAccessingSecurityScopedResource(path)) // the path it was resolved with
                notesFolder = documents->resolvedSecurityScopedPath(path); // where the folder is now
        } else {
            const QString again = CocoaFileDialog::requestDirectoryAccess(window, path, "Choose the folder again.");
            if (!again.isNull())
                settings.setValue("bookmark", documents->createAppScopedBoookmark(again));
        }
    }
};

TEST_P(ReadmeBroker, RenewsOrAsksAgain)
{
    const bool damaged = GetParam();
    const QString path = QStringLiteral("/Users/me/Notes");
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QSettings settings(folder.filePath(QStringLiteral("host.ini")), QSettings::IniFormat);
    settings.setValue("bookmark",
                      damaged ? QString::fromLatin1(QByteArray("damaged").toBase64())
                              : CocoaDocumentController::instance()->createAppScopedBoookmark(path));
    reset(); // the later launch
    setBookmarkStale(path, true);
    moveBookmarkedItem(path, QStringLiteral("/Users/me/Moved"));
    confirmOpenPanel(QStringList{path});

    keepFolder(settings, path, nullptr);

    ASSERT_EQ(openPanelRuns().size(), damaged ? 1u : 0u);
    EXPECT_EQ(notesFolder, damaged ? QString() : QStringLiteral("/Users/me/Moved"));
    if (damaged)
        EXPECT_EQ(openPanelRuns()[0].settings.message, std::optional<std::u16string>(u"Choose the folder again."));
    else
        EXPECT_EQ(securityScopeCounts(QStringLiteral("/Users/me/Moved")).outstanding(), 1);
    reset();
    EXPECT_TRUE(
        CocoaDocumentController::instance()->resolveAppScopedBoookmark(path, settings.value("bookmark").toString()));
}

INSTANTIATE_TEST_SUITE_P(Bookmarks, ReadmeBroker, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &info) { return info.param ? "Damaged" : "Stale"; });
