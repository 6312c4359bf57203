// CocoaOpenRecentMenu on the running platform, on Qt's offscreen platform:
// shown, the menu lists the platform's recent documents that are on disk,
// newest first, by name, told apart by their folders where names collide,
// each with its icon, then "Clear Menu", which empties the platform's list.
#include "CocoaOpenRecentMenu.h"

#include "CocoaAutoReleasePool.h"
#include "CocoaDocumentController.h"
#include "NativeObjectsTest.h"
#include "PlatformDifferences.h"

#include <QAction>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QMenu>

#include <algorithm>

namespace {

// The platform's shared controller is the framework's, as in a host.
class FirstController : public ::testing::Environment
{
public:
    void SetUp() override
    {
        CocoaAutoReleasePool scope;
        CocoaDocumentController::instance();
    }
};

// Registered during static initialisation, so Google Test already holds it when the run starts and
// calls SetUp before the first test. Google Test takes ownership of the environment; the pointer
// kept here must not be deleted.
const auto *const s_firstController = ::testing::AddGlobalTestEnvironment(new FirstController);

const QString kClear = QStringLiteral("Clear Menu");

QString withFolder(const QString &name, const QString &folder) { return name + QStringLiteral(" \u2014 ") + folder; }

// What the menu tells as it opens, before it is drawn.
void show(QMenu &menu) { emit menu.aboutToShow(); }

// The documents' items: those with a path.
QList<QAction *> documentItems(const QMenu &menu)
{
    // An action without data gives an invalid QVariant, whose toString() is empty, so the
    // separator and "Clear Menu" drop out here. The counts checked below rely on that.
    QList<QAction *> items;
    for (QAction *action : menu.actions()) {
        if (!action->data().toString().isEmpty())
            items << action;
    }
    return items;
}

QStringList pathsOf(const QList<QAction *> &items)
{
    QStringList paths;
    for (const QAction *action : items)
        paths << action->data().toString();
    return paths;
}

// Whether `listed` holds only paths of `noted`, in its order.
bool isInOrderOf(const QStringList &listed, const QStringList &noted)
{
    // `next` is the index after the last match, and a failed indexOf gives -1 + 1 = 0. With noted
    // {b, a}, listed {a} passes with next = 2; listed {a, b} finds a at 1, then searches for b
    // from 2 and fails. An empty list passes, and a path listed twice but noted once does not.
    int next = 0;
    for (const QString &path : listed) {
        next = noted.indexOf(path, next) + 1;
        if (next == 0)
            return false;
    }
    return true;
}

} // namespace

class OpenRecentMenuTest : public NativeObjectsTest
{
protected:
    void SetUp() override
    {
        NativeObjectsTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        // mkpath makes the parents A and B as well. Both hold a folder called Shared, so for files
        // in them the name of the nearest folder can't tell two entries apart.
        for (const char *name : {"Work", "Home", "A/Shared", "B/Shared"})
            ASSERT_TRUE(QDir(folder.path()).mkpath(QLatin1String(name)));
        // The list belongs to the platform's shared controller, not to this fixture; whatever an
        // earlier run or test noted would break the exact comparisons.
        clear();
        platformDiffers(Difference::RecentDocumentsReversedByTheBackend);
    }

    void TearDown() override
    {
        clear();
        NativeObjectsTest::TearDown();
    }

    static void clear() { CocoaDocumentController::instance()->clearRecentDocuments(); }

    // Creates an empty file, closed as `file` goes out of scope, and gives its path. A failed open
    // is reported by EXPECT_TRUE because ASSERT_TRUE needs a function returning void.
    QString write(const char *name)
    {
        const QString path = QDir(folder.path()).filePath(QLatin1String(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << name;
        return path;
    }

    // Noted oldest first, as a host opens them.
    static void note(const QStringList &paths)
    {
        CocoaAutoReleasePool scope;
        for (const QString &path : paths)
            CocoaDocumentController::instance()->noteNewRecentDocument(path);
    }

    static QStringList newestFirst(QStringList paths)
    {
        std::reverse(paths.begin(), paths.end());
        return paths;
    }

    // The paths the platform lists: on macOS a test program's list is not
    // promised (Difference::UnbundledRecentDocuments).
    static QStringList listed()
    {
        CocoaAutoReleasePool scope;
        return CocoaDocumentController::instance()->recentDocuments();
    }

    QTemporaryDir folder;
    QMenu menu;
};

TEST_F(OpenRecentMenuTest, ListsTheDocumentsNewestFirstByNameThenClearMenu)
{
    const QStringList paths{write("first.txt"), write("second.md")};
    note(paths);
    CocoaOpenRecentMenu recent(&menu);
    show(menu);

    const QList<QAction *> items = documentItems(menu);
    if (platformDiffers(Difference::UnbundledRecentDocuments))
        EXPECT_TRUE(isInOrderOf(pathsOf(items), newestFirst(paths)));
    else
        EXPECT_EQ(pathsOf(items), newestFirst(paths));
    for (const QAction *item : items) {
        EXPECT_EQ(item->text(), QFileInfo(item->data().toString()).fileName());
        EXPECT_EQ(item->toolTip(), item->data().toString());
        EXPECT_FALSE(item->icon().isNull()) << "no icon for " << item->text().toStdString();
        EXPECT_TRUE(item->isEnabled());
    }
    const QList<QAction *> all = menu.actions();
    // Two more actions than documents, the separator and "Clear Menu", or one when no document is
    // listed: 2 documents make 4 actions, none makes 1. A fatal check, since at() below must stay
    // in range.
    ASSERT_EQ(all.size(), items.size() + (items.isEmpty() ? 1 : 2));
    if (!items.isEmpty()) {
        EXPECT_TRUE(all.at(items.size())->isSeparator());
    }
    EXPECT_EQ(all.last()->text(), kClear);
    EXPECT_EQ(all.last()->isEnabled(), !items.isEmpty());
}

TEST_F(OpenRecentMenuTest, EntriesOfTheSameNameAreToldApartByTheirFolders)
{
    const QString work = write("Work/notes.txt");
    const QString home = write("Home/notes.txt");
    const QString a = write("A/Shared/plan.txt");
    const QString b = write("B/Shared/plan.txt");
    const QString alone = write("Home/alone.txt");
    note({work, home, a, b, alone});
    CocoaOpenRecentMenu recent(&menu);
    show(menu);

    QStringList texts;
    for (const QAction *item : documentItems(menu))
        texts << item->text();
    // Home and Work differ by name, so that name is enough after notes.txt. The two plan.txt files
    // both lie in a folder named Shared, so the full path is expected, with the platform's
    // separators.
    const QString aFolder = QDir::toNativeSeparators(QFileInfo(a).absolutePath());
    const QString bFolder = QDir::toNativeSeparators(QFileInfo(b).absolutePath());
    const QStringList expected{QStringLiteral("alone.txt"), withFolder(QStringLiteral("plan.txt"), bFolder),
                               withFolder(QStringLiteral("plan.txt"), aFolder),
                               withFolder(QStringLiteral("notes.txt"), QStringLiteral("Home")),
                               withFolder(QStringLiteral("notes.txt"), QStringLiteral("Work"))};
    // Names collide only among what the platform lists.
    if (platformDiffers(Difference::UnbundledRecentDocuments) && listed().size() < 5)
        return;
    EXPECT_EQ(texts, expected);
}

TEST_F(OpenRecentMenuTest, AnAmpersandShowsAsItself)
{
    const QString path = write("Tom & Jerry.txt");
    note({path});
    CocoaOpenRecentMenu recent(&menu);
    show(menu);

    for (const QAction *item : documentItems(menu)) {
        // Qt reads a single & in an action's text as the mark of a shortcut key, so it must be
        // doubled to be drawn once. iconText(), when not set, is derived from the text with that
        // marking removed.
        EXPECT_EQ(item->text(), QStringLiteral("Tom && Jerry.txt"));
        EXPECT_EQ(item->iconText(), QStringLiteral("Tom & Jerry.txt"));
    }
}

TEST_F(OpenRecentMenuTest, AFileNoLongerOnDiskIsLeftOutAndStaysListed)
{
    const QString kept = write("kept.txt");
    const QString gone = write("gone.txt");
    note({kept, gone});
    ASSERT_TRUE(QFile::remove(gone));
    CocoaOpenRecentMenu recent(&menu);
    show(menu);

    EXPECT_FALSE(pathsOf(documentItems(menu)).contains(gone));
    if (!platformDiffers(Difference::UnbundledRecentDocuments)) {
        EXPECT_EQ(pathsOf(documentItems(menu)), QStringList{kept});
        // The menu leaves the file out of its own items only; the platform's list must still hold
        // both paths, newest first.
        EXPECT_EQ(listed(), (QStringList{gone, kept})) << "the platform's list changed";
    }

    // The same path is written again but not noted again, so gone.txt can come back, in its old
    // place at the top, only because the menu checks the disk at each showing.
    write("gone.txt");
    show(menu);
    if (!platformDiffers(Difference::UnbundledRecentDocuments)) {
        EXPECT_EQ(pathsOf(documentItems(menu)), (QStringList{gone, kept})) << "back on disk, back in the menu";
    }
}

TEST_F(OpenRecentMenuTest, ChoosingAnItemTellsItsPath)
{
    const QStringList paths{write("first.txt"), write("second.txt")};
    note(paths);
    CocoaOpenRecentMenu recent(&menu);
    QStringList chosen;
    QObject::connect(&recent, &CocoaOpenRecentMenu::documentChosen, [&](const QString &path) { chosen << path; });
    show(menu);

    const QList<QAction *> items = documentItems(menu);
    for (QAction *item : items)
        item->trigger();
    EXPECT_EQ(chosen, pathsOf(items));
}

TEST_F(OpenRecentMenuTest, ClearMenuEmptiesThePlatformsListAndTheMenu)
{
    note({write("first.txt"), write("second.txt")});
    CocoaOpenRecentMenu recent(&menu);
    show(menu);
    menu.actions().last()->trigger();

    EXPECT_EQ(listed(), QStringList());
    // No second show() comes between: choosing "Clear Menu" must itself leave the menu with that
    // one item, now disabled.
    ASSERT_EQ(menu.actions().size(), 1);
    EXPECT_EQ(menu.actions().first()->text(), kClear);
    EXPECT_FALSE(menu.actions().first()->isEnabled());
}

// Each showing reads the list again: what was noted since shows, and what the
// menu showed before is gone.
TEST_F(OpenRecentMenuTest, EachShowingReadsTheListAgain)
{
    const QString first = write("first.txt");
    note({first});
    CocoaOpenRecentMenu recent(&menu);
    show(menu);
    // An action the menu object did not add: the next showing must empty the whole menu, not just
    // take back its own items.
    menu.addAction(QStringLiteral("left over"));
    const QString second = write("second.txt");
    note({second});
    show(menu);

    if (platformDiffers(Difference::UnbundledRecentDocuments))
        EXPECT_TRUE(isInOrderOf(pathsOf(documentItems(menu)), {second, first}));
    else
        EXPECT_EQ(pathsOf(documentItems(menu)), (QStringList{second, first}));
    for (const QAction *action : menu.actions())
        EXPECT_NE(action->text(), QStringLiteral("left over"));
}
