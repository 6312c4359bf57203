/*
 * Drives the recent documents list from the controller down to the simulated platform and compares
 * what comes back with a list worked out in the test. Paths are noted oldest first and read newest
 * first, so most expectations are built from a numbered range and its reverse. The maximum is part
 * of that path: the platform asks for it again whenever it trims, and negative settings become
 * huge once widened. Longer runs keep a simple model beside the real list, and a few tests look at
 * the URL and the controller that the platform ends up using.
 */
#include "CocoaDocumentController.h"

#include "CocoaDocuments.h"
#include "DocumentsTest.h"

#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryFile>

#include <algorithm>
#include <climits>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Both ends are included, and a range whose first number is above its last gives an empty list.
// The case that keeps nothing relies on this: it asks for 4 to 3.
QStringList numberedPaths(int first, int last)
{
    QStringList paths;
    for (int i = first; i <= last; ++i)
        paths << QStringLiteral("/Users/me/Documents/%1.txt").arg(i);
    return paths;
}

// Takes the list by value, so it reverses a copy. Paths noted in rising order are read back in
// falling order.
QStringList newestFirst(QStringList paths)
{
    std::reverse(paths.begin(), paths.end());
    return paths;
}

} // namespace

class RecentDocumentsTest : public DocumentsTest
{
protected:
    // Notes the paths one by one in the order given, so the last of them ends up at the front of
    // the list.
    static void note(const QStringList &paths)
    {
        for (const QString &path : paths)
            CocoaDocumentController::instance()->noteNewRecentDocument(path);
    }
};

// The platform keeps what the controller's maximum allows, newest first.
struct MaximumCase
{
    // Becomes the end of the generated test's name, so it may hold only letters, digits and
    // underscores and must differ between rows.
    const char *name;
    int maximum;
    int noted;
    // How many of the newest paths must remain, never more than were noted.
    int kept;
};

class RecentDocumentsMaximum : public RecentDocumentsTest, public ::testing::WithParamInterface<MaximumCase>
{
};

TEST_P(RecentDocumentsMaximum, KeepsTheNewestUpToTheMaximum)
{
    const MaximumCase &row = GetParam();
    CocoaDocumentController::instance()->setMaximumRecentDocumentCount(row.maximum);
    note(numberedPaths(1, row.noted));
    // With 5 noted and 3 kept the range starts at 5 - 3 + 1 = 3, so paths 3 to 5 are expected as
    // 5, 4, 3. With 3 noted and 0 kept the range is 4 to 3, which is empty.
    EXPECT_EQ(CocoaDocumentController::instance()->recentDocuments(),
              newestFirst(numberedPaths(row.noted - row.kept + 1, row.noted)));
}

// The two negative rows are widened to unsigned values far above twelve, so nothing is dropped.
// The row with 0 shows that zero means an empty list and not "no limit".
INSTANTIATE_TEST_SUITE_P(RecentDocuments, RecentDocumentsMaximum,
                         ::testing::Values(MaximumCase{"Three", 3, 5, 3}, MaximumCase{"Zero", 0, 3, 0},
                                           MaximumCase{"Default", 10, 12, 10},
                                           MaximumCase{"MinusOneIsUnlimited", -1, 12, 12},
                                           MaximumCase{"MostNegativeIsHuge", INT_MIN, 12, 12}),
                         [](const ::testing::TestParamInfo<MaximumCase> &info) {
                             return std::string(info.param.name);
                         });

TEST_F(RecentDocumentsTest, MaximumIsAskedAnewEachTime)
{
    CocoaDocumentController *controller = CocoaDocumentController::instance();
    controller->setMaximumRecentDocumentCount(3);
    note(numberedPaths(1, 5));
    // The first five notes left 5, 4, 3. Raising the maximum does not bring back 1 and 2, so after
    // two more notes the list is 7, 6, 5, 4, 3.
    controller->setMaximumRecentDocumentCount(5);
    note(numberedPaths(6, 7));
    EXPECT_EQ(controller->recentDocuments(), newestFirst(numberedPaths(3, 7)));

    // Nothing is noted after the maximum is lowered: reading the list is enough for the new limit
    // to show.
    controller->setMaximumRecentDocumentCount(2);
    EXPECT_EQ(controller->recentDocuments(), newestFirst(numberedPaths(6, 7)));
}

TEST_F(RecentDocumentsTest, NotingAListedPathMovesItToTheFront)
{
    // Holds accented letters and a character that takes two UTF-16 units, so the path also has to
    // survive the way to the platform and back unchanged.
    const QString other = QString::fromUtf8("/Users/jörg/Entwürfe/\xF0\x9F\x93\x84.txt");
    note({QStringLiteral("/a"), other, QStringLiteral("/c"), QStringLiteral("/a")});
    EXPECT_EQ(CocoaDocumentController::instance()->recentDocuments(),
              (QStringList{QStringLiteral("/a"), QStringLiteral("/c"), other}));
}

// Entries the maximum dropped are gone for good: noting one again lists it as
// new, and the ones still listed keep their order.
TEST_F(RecentDocumentsTest, TrimmedPathNotedAgainIsListedAsNew)
{
    CocoaDocumentController *controller = CocoaDocumentController::instance();
    controller->setMaximumRecentDocumentCount(2);
    note(numberedPaths(1, 3));
    note(numberedPaths(1, 1));
    // Noting 1 to 3 with room for two left 3, 2. Noting 1 again puts it in front and drops 2,
    // which gives 1, 3.
    EXPECT_EQ(controller->recentDocuments(), (numberedPaths(1, 1) + numberedPaths(3, 3)));
    controller->setMaximumRecentDocumentCount(5);
    note(numberedPaths(2, 2));
    EXPECT_EQ(controller->recentDocuments(), (numberedPaths(2, 2) + numberedPaths(1, 1) + numberedPaths(3, 3)));
}

TEST_F(RecentDocumentsTest, LongListMovesARenotedPathFromItsMiddle)
{
    CocoaDocumentController *controller = CocoaDocumentController::instance();
    // Without a limit all thousand paths stay listed, so path 500 has to be taken out of the
    // middle with hundreds of entries on either side.
    controller->setMaximumRecentDocumentCount(-1);
    note(numberedPaths(1, 1000));
    note(numberedPaths(500, 500));
    const QStringList expected
        = numberedPaths(500, 500) + newestFirst(numberedPaths(501, 1000)) + newestFirst(numberedPaths(1, 499));
    EXPECT_EQ(controller->recentDocuments(), expected);
    CocoaDocumentController::instance()->clearRecentDocuments();
    note(numberedPaths(500, 500));
    EXPECT_EQ(controller->recentDocuments(), numberedPaths(500, 500)) << "cleared, not merely hidden";
}

// Many notes, some of listed paths and some of new ones, with entries dropped
// all along: the list is what the plain rule gives, step by step.
TEST_F(RecentDocumentsTest, ManyNotesKeepTheOrderThePlainRuleGives)
{
    CocoaDocumentController *controller = CocoaDocumentController::instance();
    controller->setMaximumRecentDocumentCount(50);
    const QStringList paths = numberedPaths(1, 120);
    QStringList expected;
    for (int i = 0; i < 3000; ++i) {
        // The step of 37 scatters the notes over the 120 paths, and the slow i / 7 term shifts the
        // pattern. For example, i = 6 gives 222 % 120 = 102 and i = 7 gives 260 % 120 = 20. The
        // sequence is the same in every run.
        const QString &path = paths.at((i * 37 + i / 7) % paths.size());
        controller->noteNewRecentDocument(path);
        // The model applies the plain rule: take the path out wherever it stands, put it in front,
        // then cut the list to 50.
        expected.removeAll(path);
        expected.prepend(path);
        while (expected.size() > 50)
            expected.removeLast();
        // Compares after 500, 1000 and so on up to 3000 notes, since each comparison reads the
        // whole list. Draining the pool afterwards lets go of the autoreleased objects that have
        // piled up.
        if (i % 500 == 499) {
            ASSERT_EQ(controller->recentDocuments(), expected) << "after " << i + 1 << " notes";
            CocoaSimulation::drainEventLoopPool();
        }
    }
}

// A short list over a few paths, so that most notes move a listed path and
// nearly every one drops the oldest: each path is found again wherever the
// drops before it left it, and the list stays what the plain rule gives.
// Paths in many folders, so that their places in the platform's index fall
// everywhere, across its end too.
struct ChurnCase
{
    int maximum;
    // The number of different paths in each folder. It exceeds the maximum in every row, so the
    // list can fill up and has to drop entries.
    int paths;
};

void PrintTo(const ChurnCase &row, std::ostream *os) { *os << row.maximum << " of " << row.paths << " paths"; }

class RecentDocumentsChurn : public RecentDocumentsTest, public ::testing::WithParamInterface<ChurnCase>
{
};

// The platform's list as the kit reads it: after every note, where the
// controller's answer, taken through the platform's objects, would cost more.
std::vector<std::u16string> listedPaths()
{
    // Copies only the paths, in list order. The directory flag plays no part in these comparisons.
    std::vector<std::u16string> paths;
    for (const CocoaSimulation::RecentDocument &entry : CocoaSimulation::recentDocumentList())
        paths.push_back(entry.path);
    return paths;
}

TEST_P(RecentDocumentsChurn, EveryNoteGivesThePlainRulesList)
{
    CocoaDocumentController *controller = CocoaDocumentController::instance();
    const std::size_t maximum = std::size_t(GetParam().maximum);
    controller->setMaximumRecentDocumentCount(GetParam().maximum);
    unsigned state = 1;
    for (int folder = 0; folder < 12; ++folder) {
        std::vector<std::u16string> paths;
        for (int i = 0; i < GetParam().paths; ++i)
            paths.push_back(QStringLiteral("/Users/me/Folder %1/%2.txt").arg(folder).arg(i).toStdU16String());
        // Each folder starts from an empty list, to match the new model below. The number sequence
        // is not restarted, so the folders get different orders of notes.
        controller->clearRecentDocuments();
        std::vector<std::u16string> expected;
        for (int i = 0; i < 150; ++i) {
            state = state * 1103515245u + 12345u; // a fixed sequence, the same in every run
            // The high bits are used because the low bits of such a generator repeat in short
            // cycles. The first step turns 1 into 1103527590, whose upper half is 16838, so with 5
            // paths the first one noted is index 3.
            const std::u16string &path = paths.at((state >> 16) % paths.size());
            controller->noteNewRecentDocument(QString::fromStdU16String(path));
            expected.erase(std::remove(expected.begin(), expected.end(), path), expected.end());
            expected.insert(expected.begin(), path);
            // The model grows by at most one entry in a round, so removing one is enough to bring
            // it back to the maximum.
            if (expected.size() > maximum)
                expected.pop_back();
            ASSERT_EQ(listedPaths(), expected) << "folder " << folder << ", after " << i + 1 << " notes";
        }
        // Once for each folder the controller's own answer is checked too, so the conversion back
        // to toolkit strings is covered without its cost after every note.
        QStringList listed;
        for (const std::u16string &path : expected)
            listed << QString::fromStdU16String(path);
        EXPECT_EQ(controller->recentDocuments(), listed) << "folder " << folder;
        CocoaSimulation::drainEventLoopPool();
    }
}

INSTANTIATE_TEST_SUITE_P(RecentDocuments, RecentDocumentsChurn,
                         ::testing::Values(ChurnCase{3, 5}, ChurnCase{7, 11}, ChurnCase{15, 22}));

TEST_F(RecentDocumentsTest, ClearEmptiesTheList)
{
    note(numberedPaths(1, 2));
    CocoaDocumentController::instance()->clearRecentDocuments();
    // The first recorded argument is the receiver and the second the sender. Clearing must reach
    // the native controller exactly once, with nil as sender.
    EXPECT_EQ(argumentsOf("-[OSXDocumentController clearRecentDocuments:]"),
              (std::vector<std::vector<std::string>>{{"OSXDocumentController#1", "nil"}}));
    EXPECT_TRUE(CocoaDocumentController::instance()->recentDocuments().isEmpty());
}

TEST_F(RecentDocumentsTest, RegularFileIsNotedWithTheDirectoryFlag)
{
    QTemporaryFile file;
    // The temporary file gets its name and exists on disk only once it is open, so this has to
    // come before the name is asked for.
    ASSERT_TRUE(file.open());
    const QString path = QFileInfo(file.fileName()).absoluteFilePath();
    ASSERT_TRUE(QFileInfo(path).isFile());

    CocoaDocumentController::instance()->noteNewRecentDocument(path);
    const auto made = argumentsOf("+[NSURL fileURLWithPath:isDirectory:]");
    ASSERT_EQ(made.size(), 1u);
    // The flag is checked twice: here as it was passed when the URL was made, and below as it is
    // held by the listed entry.
    EXPECT_EQ(made[0][1], "YES");
    const std::vector<CocoaSimulation::RecentDocument> listed = CocoaSimulation::recentDocumentList();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].path, path.toStdU16String());
    EXPECT_TRUE(listed[0].isDirectory);
    EXPECT_EQ(CocoaDocumentController::instance()->recentDocuments(), QStringList{path});
}

TEST_F(RecentDocumentsTest, PathThePlatformCannotTakeIsNotNoted)
{
    // Makes sure the controller exists before a failure is armed. Otherwise the one creation set
    // to fail could be used up while the controller is being made, and not by the noted path.
    CocoaDocumentController::instance();
    CocoaSimulation::failNextCreations(1);
    CocoaDocumentController::instance()->noteNewRecentDocument(QStringLiteral("/a"));
    // The path's string is what fails to be created, so the note has to stop before any URL is
    // made from it.
    EXPECT_EQ(callsNamed("+[NSURL fileURLWithPath:isDirectory:]"), 0);
    EXPECT_TRUE(CocoaSimulation::recentDocumentList().empty());
}

// A document controller the platform made before ours is the one it keeps
// consulting: the host's setting then does not reach the list.
TEST_F(RecentDocumentsTest, ControllerMadeByThePlatformFirstKeepsItsOwnMaximum)
{
    // Asking for the shared controller first makes the platform create its own. The maximum of 2
    // set on ours is then not consulted, and all four paths stay.
    objc::NSDocumentController_sharedDocumentController();
    CocoaDocumentController::instance()->setMaximumRecentDocumentCount(2);
    note(numberedPaths(1, 4));
    EXPECT_EQ(CocoaDocumentController::instance()->recentDocuments().size(), 4);
}
