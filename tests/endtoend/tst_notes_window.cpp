// Voskar Notes in a real window over GNUstep: the note is opened through
// GNUstep's own open panel, driven from inside its modal loop as a person
// would drive it, with the application's Qt filter string; View > Full Screen
// switches the window, and the menu follows what the delegate hears.
//
// With VOSKARCOCOA_SCREENSHOTS set to a folder, the screen is saved there
// while the panel shows the chosen file and once the note is loaded.
#include "NotesWindow.h"
#include "PanelDriver.h"

#include "OpenPanelObjectsTest.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QDir>
#include <QtCore/QEventLoop>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QPixmap>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPlainTextEdit>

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

} // namespace

class NotesWindowTest : public OpenPanelObjectsTest
{
protected:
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
    QAction *open = window->findChild<QAction *>(QStringLiteral("openAction"));
    ASSERT_NE(open, nullptr);
    // Chosen from the menu: the panel runs inside an event of the loop.
    // The loop waits once more before it ends, as it would for the person's
    // next step, which ends the pool of the event that ran the panel.
    QEventLoop loop;
    QTimer::singleShot(0, open, [&] {
        open->trigger();
        QTimer::singleShot(50, &loop, &QEventLoop::quit);
    });
    loop.exec();
    const paneldriver::PanelSeen seen = paneldriver::lastPanel();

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
