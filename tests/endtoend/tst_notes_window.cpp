// Voskar Notes in a real window over GNUstep: the note is opened through
// GNUstep's own open panel, driven from inside its modal loop as a person
// would drive it, with the application's Qt filter string, while the
// application's timers fire and its window repaints; View > Full Screen
// switches the window, and the menu follows what the delegate hears.
//
// Save All writes the edited notes while the application's icon window shows
// the unsaved notes' badge and the save's progress, as the Dock would; once
// saved, the notification centre's stand-in shows "Saved 2 notes" in a panel
// at the screen's top right, and its Show button brings the window forward
// on the last note saved. File > Open Recent lists the platform's recent
// notes and opens the one clicked; View > Appearance > Dark gives the window
// a dark appearance, through the stand-in behind it, and the window's widgets
// a dark palette.
//
// With VOSKARCOCOA_SCREENSHOTS set to a folder, the screen is saved there
// while the panel shows the chosen file and once the note is loaded, while
// the Open Recent menu shows, with the window dark, the icon window during
// the save and while the notification shows.
#include "NotesWindow.h"
#include "NotificationDriver.h"
#include "PanelDriver.h"

#include <CocoaAppearance.h>
#include <CocoaAutoReleasePool.h>
#include <CocoaDocumentController.h>
#include <CocoaUserNotifications.h>

#include "OpenPanelObjectsTest.h"
#include "PlatformProbe.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QDir>
#include <QtCore/QEventLoop>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QColor>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtGui/QPixmap>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QWidget>

#include <memory>

namespace {

const char kNoteText[] = "Shopping\n\n- rye bread\n- green tea\n- lemons\n";

// Events handled until `done` holds or `milliseconds` have passed.
template<typename Done>
bool processEventsUntil(Done done, int milliseconds)
{
    QDeadlineTimer deadline(milliseconds);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

void processEventsFor(int milliseconds)
{
    processEventsUntil([] { return false; }, milliseconds);
}

void saveScreenshot(const char *name)
{
    const QString folder = qEnvironmentVariable("VOSKARCOCOA_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    // The whole screen: GNUstep's panel is a window of another toolkit's.
    const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
    const QString path = QDir(folder).filePath(QLatin1String(name));
    if (!screen.save(path, "PNG"))
        ADD_FAILURE() << "could not save " << path.toStdString();
}

void saveImage(const QImage &image, const char *name)
{
    const QString folder = qEnvironmentVariable("VOSKARCOCOA_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    const QString path = QDir(folder).filePath(QLatin1String(name));
    if (!image.save(path, "PNG"))
        ADD_FAILURE() << "could not save " << path.toStdString();
}

// The tile's colours, as it draws them on a Mac: the badge's red, the bar's
// blue fill over its dark grey track.
bool isBadgeRed(const QColor &colour) { return colour.red() > 180 && colour.green() < 90 && colour.blue() < 90; }

bool isFillBlue(const QColor &colour)
{
    return colour.blue() > 200 && colour.red() < 90 && colour.green() > 70 && colour.green() < 160;
}

bool isTrackGrey(const QColor &colour)
{
    return qAbs(colour.red() - 64) < 16 && qAbs(colour.green() - 64) < 16 && qAbs(colour.blue() - 64) < 16;
}

template<typename Matches>
int pixelsIn(const QImage &image, const QRect &area, Matches matches)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += matches(image.pixelColor(x, y)) ? 1 : 0;
    }
    return count;
}

// The columns of the area that hold a pixel the predicate matches.
template<typename Matches>
int columnsIn(const QImage &image, const QRect &area, Matches matches)
{
    int columns = 0;
    for (int x = area.left(); x <= area.right(); ++x)
        columns += pixelsIn(image, QRect(x, area.top(), 1, area.height()), matches) > 0 ? 1 : 0;
    return columns;
}

QRect topRightQuarter(const QImage &image)
{
    return QRect(image.width() / 2, 0, image.width() - image.width() / 2, image.height() / 2);
}

QRect lowerHalf(const QImage &image)
{
    return QRect(0, image.height() / 2, image.width(), image.height() - image.height() / 2);
}

} // namespace

class NotesWindowTest : public OpenPanelObjectsTest
{
protected:
    // A case's Save All may leave a notification shown: it goes with the
    // case, and the centre's answers on their way arrive.
    void TearDown() override
    {
        {
            CocoaUserNotifications notifications;
            notifications.removeAllNotifications();
        }
        probe::awaitNotificationCallbacks();
        OpenPanelObjectsTest::TearDown();
    }

    void SetUp() override
    {
        OpenPanelObjectsTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("Notes/archive")));
        write(QStringLiteral("shopping.txt"), kNoteText);
        write(QStringLiteral("ideas.md"), "# Ideas\n");
        write(QStringLiteral("photo.png"), "not a note");
        write(QStringLiteral("script.sh"), "echo not a note\n");
    }

    // The application's window on screen, its settings in the test's folder.
    void showWindow()
    {
        settings = std::make_unique<QSettings>(QDir(folder.path()).filePath(QStringLiteral("settings.ini")),
                                               QSettings::IniFormat);
        window = std::make_unique<NotesWindow>(*settings);
        window->resize(560, 420);
        window->show();
        ASSERT_TRUE(
            processEventsUntil([&] { return window->windowHandle() && window->windowHandle()->isExposed(); }, 10000))
            << "the window was never shown";
    }

    // File > Open chosen from the menu: the panel runs inside an event of the
    // loop. The loop waits once more before it ends, as it would for the
    // person's next step, which ends the pool of the event that ran the panel.
    // The panel as the driver saw it, or not run when there is no File > Open.
    paneldriver::PanelSeen chooseFileOpen()
    {
        QAction *open = window->findChild<QAction *>(QStringLiteral("openAction"));
        if (!open)
            return paneldriver::PanelSeen();
        QEventLoop loop;
        QTimer::singleShot(0, open, [&] {
            open->trigger();
            QTimer::singleShot(50, &loop, &QEventLoop::quit);
        });
        loop.exec();
        return paneldriver::lastPanel();
    }

    QString notes() const { return QDir(folder.path()).filePath(QStringLiteral("Notes")); }
    QString path(const QString &name) const { return QDir(notes()).filePath(name); }

    void write(const QString &name, const char *text)
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QTemporaryDir folder;
    std::unique_ptr<QSettings> settings;
    std::unique_ptr<NotesWindow> window;
};

TEST_F(NotesWindowTest, OpensANoteThroughTheNativePanel)
{
    ASSERT_NO_FATAL_FAILURE(showWindow());
    processEventsFor(200); // painted

    const QString note = path(QStringLiteral("shopping.txt"));
    paneldriver::chooseInNextOpenPanel(notes(), QStringLiteral("shopping.txt"),
                                       [] { saveScreenshot("notes-open-panel.png"); });
    const paneldriver::PanelSeen seen = chooseFileOpen();

    ASSERT_TRUE(seen.ran) << "no open panel ran";
    EXPECT_TRUE(seen.endedByDriver) << "the panel had to be aborted";
    EXPECT_EQ(seen.allowedFileTypes,
              (QStringList{QStringLiteral("txt"), QStringLiteral("md"), QStringLiteral("note")}));
    EXPECT_TRUE(seen.listed.contains(QStringLiteral("shopping.txt")))
        << seen.listed.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(seen.listed.contains(QStringLiteral("ideas.md")));
    EXPECT_TRUE(seen.listed.contains(QStringLiteral("archive"))) << "folders stay, to be opened";
    EXPECT_FALSE(seen.listed.contains(QStringLiteral("photo.png"))) << "hidden by the filter";
    EXPECT_FALSE(seen.listed.contains(QStringLiteral("script.sh"))) << "hidden by the filter";
    EXPECT_EQ(seen.selected, note);

    // What the application shows.
    const auto *editor = window->findChild<QPlainTextEdit *>(QStringLiteral("noteText"));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->toPlainText(), QString::fromUtf8(kNoteText));
    EXPECT_EQ(window->notePath(), note);
    QStringList recentInMenu;
    emit window->recentMenu()->aboutToShow();
    for (const QAction *action : window->recentMenu()->actions())
        recentInMenu << action->data().toString();
    EXPECT_TRUE(recentInMenu.contains(note)) << recentInMenu.join(QLatin1Char(' ')).toStdString();
    // What the platform keeps.
    EXPECT_TRUE(paneldriver::platformRecentDocuments().contains(note));

    processEventsFor(300); // the panel gone, the note drawn
    saveScreenshot("notes-loaded.png");

    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// As on macOS, the application's own timers fire and its window repaints
// while GNUstep's panel runs modally: a timer started once the panel is shown
// writes into the editor, which the screen shows beside the panel before OK
// is pressed.
TEST_F(NotesWindowTest, TheWindowRepaintsWhileThePanelIsOpen)
{
    ASSERT_NO_FATAL_FAILURE(showWindow());
    processEventsFor(200); // painted
    auto *editor = window->findChild<QPlainTextEdit *>(QStringLiteral("noteText"));
    ASSERT_NE(editor, nullptr);
    // The editor's top left corner, which the panel leaves uncovered.
    const QRect corner(editor->mapToGlobal(QPoint(0, 0)), QSize(120, 40));
    const auto textShown = [&] {
        const QImage shown = QGuiApplication::primaryScreen()
                                 ->grabWindow(0, corner.x(), corner.y(), corner.width(), corner.height())
                                 .toImage();
        return pixelsIn(shown, shown.rect(), [](const QColor &c) { return c.lightness() < 100; }) > 0;
    };
    ASSERT_FALSE(textShown()) << "text in the empty editor";

    bool fired = false;
    bool shownWhileOpen = false;
    paneldriver::chooseInNextOpenPanel(
        notes(), QStringLiteral("shopping.txt"),
        [&] {
            QTimer::singleShot(100, editor, [&] {
                fired = true;
                editor->setPlainText(QStringLiteral("Still running"));
            });
        },
        [&] { return shownWhileOpen = fired && textShown(); });
    const paneldriver::PanelSeen seen = chooseFileOpen();

    ASSERT_TRUE(seen.ran) << "no open panel ran";
    EXPECT_TRUE(fired) << "the application's timer did not fire while the panel was open";
    EXPECT_TRUE(shownWhileOpen) << "the window was not repainted while the panel was open";
    EXPECT_TRUE(seen.endedByDriver) << "the panel had to be aborted";
    EXPECT_EQ(editor->toPlainText(), QString::fromUtf8(kNoteText)) << "the chosen note replaced the text";

    // Opening the note put it in the platform's recent list, which later cases find empty.
    {
        CocoaAutoReleasePool pool;
        CocoaDocumentController::instance()->clearRecentDocuments();
    }
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The notes an earlier launch opened, in the platform's own list: the menu
// shows them by name, newest first, each with its icon, and a click on one
// opens it in the window.
TEST_F(NotesWindowTest, OpenRecentOpensANoteInTheWindow)
{
    const QString ideas = path(QStringLiteral("ideas.md"));
    const QString shopping = path(QStringLiteral("shopping.txt"));
    {
        CocoaAutoReleasePool pool;
        CocoaDocumentController::instance()->clearRecentDocuments();
        CocoaDocumentController::instance()->noteNewRecentDocument(ideas);
        CocoaDocumentController::instance()->noteNewRecentDocument(shopping);
    }
    ASSERT_NO_FATAL_FAILURE(showWindow());
    QMenu *recent = window->recentMenu();
    recent->popup(window->mapToGlobal(QPoint(40, 40)));
    ASSERT_TRUE(
        processEventsUntil([&] { return recent->windowHandle() && recent->windowHandle()->isExposed(); }, 10000))
        << "the menu was never shown";
    processEventsFor(200); // painted
    saveScreenshot("notes-open-recent.png");

    QStringList texts;
    QAction *ideasItem = nullptr;
    for (QAction *action : recent->actions()) {
        texts << action->text();
        if (action->data().toString() == ideas)
            ideasItem = action;
        if (!action->data().toString().isEmpty())
            EXPECT_FALSE(action->icon().isNull()) << action->text().toStdString();
    }
    EXPECT_EQ(texts,
              (QStringList{QStringLiteral("shopping.txt"), QStringLiteral("ideas.md"), QString(),
                           QStringLiteral("Clear Menu")}));
    ASSERT_NE(ideasItem, nullptr);
    // Clicked where the item is drawn, as a person clicks it.
    const QPoint centre = recent->actionGeometry(ideasItem).center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent click(type, centre, recent->mapToGlobal(centre), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(recent, &click);
    }
    EXPECT_TRUE(processEventsUntil([&] { return !recent->isVisible(); }, 10000)) << "the menu stayed open";

    EXPECT_EQ(window->notePath(), ideas);
    EXPECT_EQ(window->findChild<QPlainTextEdit *>(QStringLiteral("noteText"))->toPlainText(),
              QStringLiteral("# Ideas\n"));
    {
        CocoaAutoReleasePool pool;
        EXPECT_EQ(CocoaDocumentController::instance()->recentDocuments(), (QStringList{ideas, shopping}))
            << "opened, it moved first";
        CocoaDocumentController::instance()->clearRecentDocuments();
    }
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(NotesWindowTest, FullScreenFromTheViewMenuSwitchesTheWindow)
{
    ASSERT_NO_FATAL_FAILURE(showWindow());
    QAction *fullScreen = window->findChild<QAction *>(QStringLiteral("fullScreenAction"));
    ASSERT_NE(fullScreen, nullptr);
    EXPECT_EQ(fullScreen->text(), QStringLiteral("Enter Full Screen"));

    // Qt asks the window manager for the change; the virtual X server has
    // none, so the window keeps its frame there and Qt's state is what shows.
    fullScreen->trigger();
    EXPECT_TRUE(processEventsUntil([&] { return window->isInFullScreen(); }, 10000)) << "the delegate heard nothing";
    EXPECT_TRUE(window->windowHandle()->windowStates() & Qt::WindowFullScreen);
    EXPECT_EQ(fullScreen->text(), QStringLiteral("Exit Full Screen"));

    fullScreen->trigger();
    EXPECT_TRUE(processEventsUntil([&] { return !window->isInFullScreen(); }, 10000)) << "the delegate heard nothing";
    EXPECT_FALSE(window->windowHandle()->windowStates() & Qt::WindowFullScreen);
    EXPECT_EQ(fullScreen->text(), QStringLiteral("Enter Full Screen"));

    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The window's own appearance, chosen from the View menu: the platform's
// window (the stand-in over GNUstep) reads it back, the window's widgets are
// drawn dark, and System gives both back to the system's light one.
TEST_F(NotesWindowTest, AppearanceFromTheViewMenuDarkensTheWindow)
{
    EXPECT_TRUE(platformDiffers(Difference::AppearancesAreStandIns)) << "where this backend keeps appearances";
    ASSERT_NO_FATAL_FAILURE(showWindow());
    ASSERT_TRUE(window->loadNote(path(QStringLiteral("shopping.txt"))));
    auto *editor = window->findChild<QPlainTextEdit *>(QStringLiteral("noteText"));
    ASSERT_NE(editor, nullptr);
    const auto lightnessOf = [](QWidget *widget) {
        const QImage image = widget->grab().toImage();
        return image.pixelColor(image.width() - 8, image.height() - 8).lightness();
    };
    ASSERT_EQ(CocoaAppearance::windowAppearance(window.get()), CocoaAppearance::Light);
    EXPECT_GT(lightnessOf(editor), 160) << "light before";

    window->findChild<QAction *>(QStringLiteral("appearanceDarkAction"))->trigger();
    processEventsFor(300); // drawn dark
    EXPECT_EQ(CocoaAppearance::windowAppearance(window.get()), CocoaAppearance::Dark);
    EXPECT_EQ(CocoaAppearance::applicationAppearance(), CocoaAppearance::Light) << "the window's alone";
    EXPECT_TRUE(window->isDark());
    EXPECT_LT(lightnessOf(editor), 60) << "the editor drawn dark";
    EXPECT_LT(lightnessOf(window.get()), 80) << "the window drawn dark";
    saveScreenshot("notes-dark.png");

    window->findChild<QAction *>(QStringLiteral("appearanceSystemAction"))->trigger();
    processEventsFor(100);
    EXPECT_EQ(CocoaAppearance::windowAppearance(window.get()), CocoaAppearance::Light);
    EXPECT_GT(lightnessOf(editor), 160) << "light again";

    // The platform's recent list holds the note's URL; cleared, it gives it back.
    {
        CocoaAutoReleasePool pool;
        CocoaDocumentController::instance()->clearRecentDocuments();
    }
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Two edited notes of three: the icon window shows the badge; during Save All
// it shows the bar over the icon as well, and once all is written neither.
TEST_F(NotesWindowTest, SaveAllShowsTheBadgeAndProgressInTheIconWindow)
{
    EXPECT_TRUE(platformDiffers(Difference::DockTileDrawnInTheIconWindow)) << "where this backend draws the tile";
    ASSERT_NO_FATAL_FAILURE(showWindow());
    write(QStringLiteral("todo.txt"), "- call\n");
    auto *editor = window->findChild<QPlainTextEdit *>(QStringLiteral("noteText"));
    ASSERT_NE(editor, nullptr);
    const QImage plain = probe::applicationIconWindowImage();
    ASSERT_FALSE(plain.isNull()) << "no icon window to read";
    for (const char *name : {"shopping.txt", "ideas.md", "todo.txt"}) {
        ASSERT_TRUE(window->loadNote(path(QLatin1String(name))));
        if (QLatin1String(name) != QLatin1String("ideas.md"))
            editor->setPlainText(editor->toPlainText() + QStringLiteral("- one more thing\n"));
    }
    ASSERT_EQ(window->unsavedNoteCount(), 2);
    const QImage badged = probe::applicationIconWindowImage();

    QImage during;
    QObject::connect(window.get(), &NotesWindow::saveProgressed, [&](int done, int) {
        if (done != 1)
            return;
        during = probe::applicationIconWindowImage();
        saveImage(during, "dock-tile.png");
    });
    ASSERT_TRUE(window->saveAllNotes());
    const QImage after = probe::applicationIconWindowImage();

    EXPECT_EQ(pixelsIn(plain, topRightQuarter(plain), isBadgeRed), 0) << "a badge before any note was edited";
    EXPECT_GT(pixelsIn(badged, topRightQuarter(badged), isBadgeRed), 20) << "no badge drawn";
    EXPECT_EQ(pixelsIn(badged, lowerHalf(badged), isFillBlue), 0) << "a bar before the save";
    ASSERT_FALSE(during.isNull()) << "the save reported no progress";
    EXPECT_GT(pixelsIn(during, topRightQuarter(during), isBadgeRed), 20) << "the badge went during the save";
    // One of the two notes written: the fill is half the bar.
    const int fill = columnsIn(during, lowerHalf(during), isFillBlue);
    const int bar
        = columnsIn(during, lowerHalf(during), [](const QColor &c) { return isFillBlue(c) || isTrackGrey(c); });
    EXPECT_GT(bar, during.width() / 2) << "no bar drawn over the icon";
    EXPECT_NEAR(double(fill) / qMax(bar, 1), 0.5, 0.1) << fill << " of " << bar << " columns filled";
    EXPECT_EQ(pixelsIn(after, topRightQuarter(after), isBadgeRed), 0) << "the badge stayed once all was saved";
    EXPECT_EQ(pixelsIn(after, lowerHalf(after), isFillBlue), 0) << "the bar stayed once all was saved";
    EXPECT_EQ(window->unsavedNoteCount(), 0);
    QFile saved(path(QStringLiteral("todo.txt")));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), QByteArray("- call\n- one more thing\n"));

    // The platform's recent list holds the URLs of the notes loaded here;
    // cleared, it gives them back.
    {
        CocoaAutoReleasePool pool;
        CocoaDocumentController::instance()->clearRecentDocuments();
    }
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Saved, the notes are told of in a notification at the screen's top right;
// its Show button, clicked while another window is in front, brings the
// window forward on the last note saved.
TEST_F(NotesWindowTest, TheSavedNotesNotificationBringsTheWindowForward)
{
    probe::setNotificationAuthorization(2); // authorised
    ASSERT_NO_FATAL_FAILURE(showWindow());
    auto *editor = window->findChild<QPlainTextEdit *>(QStringLiteral("noteText"));
    ASSERT_NE(editor, nullptr);
    for (const char *name : {"ideas.md", "shopping.txt"}) {
        ASSERT_TRUE(window->loadNote(path(QLatin1String(name))));
        editor->setPlainText(editor->toPlainText() + QStringLiteral("- saved from the test\n"));
    }
    ASSERT_TRUE(window->saveAllNotes());
    processEventsFor(300); // the window painted under the panel

    const std::vector<notificationdriver::ShownNotification> shown = notificationdriver::shownNotifications();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, QStringLiteral("Saved 2 notes"));
    EXPECT_EQ(shown[0].body, QStringLiteral("shopping.txt"));
    EXPECT_EQ(shown[0].buttons, QStringList{QStringLiteral("Show")});
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(shown[0].frame.right(), screen.right() - 10) << "at the screen's right edge";
    EXPECT_EQ(shown[0].frame.top(), screen.top() + 10) << "at the screen's top";
    saveScreenshot("notification.png");

    // Another note shown, and another window in front.
    ASSERT_TRUE(window->loadNote(path(QStringLiteral("ideas.md"))));
    QWidget other;
    other.setWindowTitle(QStringLiteral("Another window"));
    other.resize(300, 200);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(processEventsUntil([&] { return other.isActiveWindow(); }, 10000)) << "the other window never came forward";

    ASSERT_TRUE(notificationdriver::clickButton(QStringLiteral("Saved 2 notes"), QStringLiteral("Show")));
    EXPECT_TRUE(processEventsUntil([&] { return window->isActiveWindow(); }, 10000)) << "the window stayed behind";
    EXPECT_EQ(window->notePath(), path(QStringLiteral("shopping.txt")));
    EXPECT_TRUE(notificationdriver::shownNotifications().empty()) << "the panel stayed once answered";

    {
        CocoaAutoReleasePool pool;
        CocoaDocumentController::instance()->clearRecentDocuments();
    }
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
