// CocoaOpenRecentMenu over the simulated platform: the names the file
// manager shows (set by the kit as the Finder would show them) and how
// collisions among them are told apart, the workspace's icon of each file,
// the entries of files no longer there, the controller the list is read
// through, and the pool each filling brings.
#include "CocoaOpenRecentMenu.h"

#include "CocoaDocumentController.h"
#include "CocoaSimulationQt.h"
#include "DocumentsTest.h"

#include <QAction>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtWidgets/QMenu>

#include <ostream>
#include <utility>
#include <vector>

using CocoaSimulation::Icon;

namespace {

// What the menu tells as it opens, before it is drawn.
void show(QMenu &menu) { emit menu.aboutToShow(); }

// Tells document entries from the menu's other actions by their data: an action whose data is
// empty as a string, such as the one that clears the menu, is left out. The menu's order is kept,
// so index 0 is the newest document shown.
QList<QAction *> documentItems(const QMenu &menu)
{
    QList<QAction *> items;
    for (QAction *action : menu.actions()) {
        if (!action->data().toString().isEmpty())
            items << action;
    }
    return items;
}

// Gives the text as the action holds it, so an ampersand escaped for the menu still appears
// doubled.
QStringList textsOf(const QMenu &menu)
{
    QStringList texts;
    for (const QAction *item : documentItems(menu))
        texts << item->text();
    return texts;
}

} // namespace

// A folder of files, noted in the recent documents oldest first.
class OpenRecentMenuTest : public DocumentsTest
{
protected:
    // The base fixture is set up first. A failed ASSERT here keeps the test body from running
    // without a folder to write to.
    void SetUp() override
    {
        DocumentsTest::SetUp();
        ASSERT_TRUE(folder.isValid());
    }

    // Joins the names and neither creates nor checks anything, so it also serves for files that
    // are meant to be missing.
    QString path(const QString &name) const { return QDir(folder.path()).filePath(name); }

    // Creates an empty file, and first the folders its name asks for: "Work/first.txt" makes Work.
    // The file is closed when out goes out of scope. Returns the full path, ready to be noted as a
    // recent document.
    QString write(const QString &name)
    {
        const QString file = path(name);
        EXPECT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly)) << name.toStdString();
        return file;
    }

    // Newest first, as an earlier launch left them.
    void presetRecent(const QStringList &names)
    {
        QStringList paths;
        for (const QString &name : names)
            paths << path(name);
        CocoaSimulation::presetRecentDocumentList(paths);
    }

    // Removed with everything in it when the fixture ends, so the files need no cleaning up.
    QTemporaryDir folder;
    // Deleting a menu destroys the CocoaOpenRecentMenu made for it. The tests that use this one
    // keep theirs as a local of the test body, which is gone before the fixture's menu and so is
    // not deleted twice.
    QMenu menu;
};

struct TitleCase
{
    const char *what;
    std::vector<const char *> files; // newest first
    // Paths relative to the test's folder, each with the name to show for it. What is not listed
    // keeps the name the simulation gives it by default.
    std::vector<std::pair<const char *, const char *>> shownAs; // the Finder's names of files and folders
    // titles[i] is the text expected for files[i], so both lists have the same length and order.
    std::vector<const char *> titles; // "{}" stands for the folder's path
};

void PrintTo(const TitleCase &c, std::ostream *os) { *os << c.what; }

class OpenRecentMenuTitles : public OpenRecentMenuTest, public ::testing::WithParamInterface<TitleCase>
{
};

TEST_P(OpenRecentMenuTitles, AreTheFinderNamesToldApartByFolder)
{
    QStringList names;
    for (const char *file : GetParam().files)
        write(QLatin1String(file));
    for (const char *file : GetParam().files)
        names << QLatin1String(file);
    // The shown names are read as UTF-8 because they and the titles may go beyond ASCII, as the
    // dash between name and folder does; the file names in the table are plain ASCII.
    for (const auto &shown : GetParam().shownAs)
        CocoaSimulation::setFileDisplayName(path(QLatin1String(shown.first)), QString::fromUtf8(shown.second));
    presetRecent(names);
    // Made after the files, names and list are in place; show() then triggers the filling that
    // reads them.
    CocoaOpenRecentMenu recent(&menu);
    show(menu);

    QStringList expected;
    for (int i = 0; i < int(GetParam().titles.size()); ++i) {
        // The folder that holds this very file, not the test's folder: for "A/Shared/plan.txt" the
        // "{}" becomes the path ending in A/Shared, for "B/Shared/plan.txt" the one ending in
        // B/Shared. Two titles written alike in the table therefore differ here.
        const QString folderPath = QDir::toNativeSeparators(QFileInfo(path(names.at(i))).absolutePath());
        expected << QString::fromUtf8(GetParam().titles[std::size_t(i)]).replace(QStringLiteral("{}"), folderPath);
    }
    EXPECT_EQ(textsOf(menu), expected);
}

INSTANTIATE_TEST_SUITE_P(Table, OpenRecentMenuTitles,
                         ::testing::Values(TitleCase{"names as the Finder shows them",
                                                     {"shopping.txt", "Ideen.md"},
                                                     {{"shopping.txt", "shopping"}},
                                                     {"shopping", "Ideen.md"}},
                                           TitleCase{"one name in two folders, by the folders' names",
                                                     {"Documents/notes.txt", "Desktop/notes.txt", "Desktop/todo.txt"},
                                                     {{"Documents", "Dokumente"}, {"Desktop", "Schreibtisch"}},
                                                     {"notes.txt — Dokumente", "notes.txt — Schreibtisch", "todo.txt"}},
                                           TitleCase{"one name in two folders of one name, by the folders' paths",
                                                     {"A/Shared/plan.txt", "B/Shared/plan.txt"},
                                                     {},
                                                     {"plan.txt — {}", "plan.txt — {}"}},
                                           TitleCase{"two files of one folder shown alike, by the files' own names",
                                                     {"report.txt", "report.md", "other.txt"},
                                                     {{"report.txt", "report"}, {"report.md", "report"}},
                                                     {"report.txt — {}", "report.md — {}", "other.txt"}},
                                           TitleCase{"a shown name with an ampersand",
                                                     {"tom.txt"},
                                                     {{"tom.txt", "Tom & Jerry"}},
                                                     {"Tom && Jerry"}}));

TEST_F(OpenRecentMenuTest, EachItemShowsTheWorkspacesIconOfItsFile)
{
    write(QStringLiteral("red.txt"));
    write(QStringLiteral("plain.txt"));
    write(QStringLiteral("none.txt"));
    // The three files take three ways: red.txt has an icon of its own, plain.txt has none set and
    // falls back on the generic one, and none.txt is given explicitly nothing.
    CocoaSimulation::setFileIcon(path(QStringLiteral("red.txt")), Icon{16, 16, 0xffff0000});
    CocoaSimulation::setFileIcon(path(QStringLiteral("none.txt")), std::nullopt);
    CocoaSimulation::setGenericDocumentIcon(Icon{16, 16, 0xff0000ff});
    presetRecent({QStringLiteral("red.txt"), QStringLiteral("plain.txt"), QStringLiteral("none.txt")});
    CocoaOpenRecentMenu recent(&menu);
    show(menu);

    const QList<QAction *> items = documentItems(menu);
    ASSERT_EQ(items.size(), 3);
    // Samples the middle of the 16 by 16 icon, away from its edges.
    EXPECT_EQ(items[0]->icon().pixmap(16, 16).toImage().pixel(8, 8), 0xffff0000u);
    EXPECT_EQ(items[1]->icon().pixmap(16, 16).toImage().pixel(8, 8), 0xff0000ffu) << "the generic document's";
    EXPECT_TRUE(items[2]->icon().isNull()) << "the workspace had none";
}

// The platform's list keeps every entry; the menu shows those it finds.
TEST_F(OpenRecentMenuTest, EntriesOfMissingFilesStayInThePlatformsList)
{
    write(QStringLiteral("kept.txt"));
    // Of the three entries only kept.txt exists on disk: gone.txt is missing from a folder that
    // exists, and old.txt lies in a folder that does not.
    const QStringList listed{path(QStringLiteral("gone.txt")), path(QStringLiteral("kept.txt")),
                             QStringLiteral("/gone/old.txt")};
    CocoaSimulation::presetRecentDocumentList(listed);
    CocoaOpenRecentMenu recent(&menu);
    show(menu);

    EXPECT_EQ(textsOf(menu), QStringList{QStringLiteral("kept.txt")});
    EXPECT_EQ(CocoaSimulation::recentDocumentPaths(), listed);
    EXPECT_EQ(callsNamed("-[NSFileManager displayNameAtPath:]"), 1) << "a missing file's name was asked";
}

// Read without a controller of the host's, the list would make the platform
// take one of its own as the shared controller, and the framework's maximum
// would never reach it.
TEST_F(OpenRecentMenuTest, TheListIsReadThroughTheFrameworksController)
{
    // The menu is filled before the test touches CocoaDocumentController, so this first reading of
    // the list decides whose controller becomes the shared one.
    CocoaOpenRecentMenu recent(&menu);
    show(menu);
    // With a maximum of 1, noting the second file must push out the first. If the limit had gone
    // to another controller, both would remain.
    CocoaDocumentController::instance()->setMaximumRecentDocumentCount(1);
    CocoaDocumentController::instance()->noteNewRecentDocument(write(QStringLiteral("first.txt")));
    CocoaDocumentController::instance()->noteNewRecentDocument(write(QStringLiteral("second.txt")));
    CocoaSimulation::drainEventLoopPool();

    EXPECT_EQ(CocoaSimulation::recentDocumentPaths(), QStringList{path(QStringLiteral("second.txt"))});
}

TEST_F(OpenRecentMenuTest, EachFillingReleasesWhatItMade)
{
    // Two files of one name, so that the filling also goes through the work of telling them apart
    // and what that creates is counted too.
    write(QStringLiteral("first.txt"));
    write(QStringLiteral("Work/first.txt"));
    presetRecent({QStringLiteral("first.txt"), QStringLiteral("Work/first.txt")});
    CocoaOpenRecentMenu recent(&menu);
    show(menu);

    ASSERT_EQ(documentItems(menu).size(), 2);
    EXPECT_EQ(CocoaSimulation::liveObjects(), std::vector<std::string>()) << "left for the event loop's pool";
}

TEST_F(OpenRecentMenuTest, ClearMenuAsksThePlatformOnceAndTheMenuFollows)
{
    write(QStringLiteral("first.txt"));
    presetRecent({QStringLiteral("first.txt")});
    CocoaOpenRecentMenu recent(&menu);
    show(menu);
    // Drops the calls of the first filling, so that only those set off by the trigger are
    // compared.
    CocoaSimulation::clearJournal();
    menu.actions().last()->trigger();

    std::vector<std::string> calls;
    for (const std::string &name : CocoaSimulation::journalNames()) {
        // Leaves out the first letter so that both "clearRecentDocuments:" and
        // "recentDocumentURLs" match, whatever the capital.
        if (name.find("ecentDocument") != std::string::npos)
            calls.push_back(name);
    }
    // One clearing, then one reading to fill the menu again. show() is not called in between, so
    // the menu must refresh by itself.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"-[OSXDocumentController clearRecentDocuments:]",
                                        "-[OSXDocumentController recentDocumentURLs]"}));
    EXPECT_EQ(CocoaSimulation::recentDocumentPaths(), QStringList());
    // With no documents left, a single disabled action remains.
    ASSERT_EQ(menu.actions().size(), 1);
    EXPECT_FALSE(menu.actions().first()->isEnabled());
}

TEST_F(OpenRecentMenuTest, GoesWithItsMenu)
{
    auto *owned = new QMenu;
    // A QPointer turns null when its object is destroyed, so the check after the delete shows that
    // the menu took the object with it. The test must not delete it a second time.
    QPointer<CocoaOpenRecentMenu> recent = new CocoaOpenRecentMenu(owned);
    EXPECT_EQ(recent->menu(), owned);
    delete owned;
    EXPECT_TRUE(recent.isNull());
}
