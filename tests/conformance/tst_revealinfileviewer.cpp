// CocoaUtils::revealInFileViewer on the running platform: the file viewer
// receives one URL per path, its directory flag as the disk has it, and
// nothing for an empty list, a missing path or one holding a NUL.
#include "CocoaUtils.h"

#include "CocoaAutoReleasePool.h"
#include "NativeObjectsTest.h"
#include "PlatformDifferences.h"
#include "PlatformProbe.h"
#include "QtWarningsCaught.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <ostream>
#include <vector>

using probe::FileViewerItemSeen;

// A scratch folder with a file, a subfolder and a link to the subfolder.
class RevealInFileViewerTest : public NativeObjectsTest
{
protected:
    void SetUp() override
    {
        NativeObjectsTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        QFile file(path("note.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The subfolder is made before the link that points to it. The link holds the absolute
        // path, so it resolves from any working directory.
        ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Archive")));
        ASSERT_TRUE(QFile::link(path("Archive"), path("archive link")));
        // The probe's record spans the whole process, so the test remembers how long it was at the
        // start and looks only at what follows.
        seenBefore = probe::fileViewerSelections().size();
        platformDiffers(Difference::FileViewerIsAStandIn);
        platformDiffers(Difference::FileViewerSelectionNoted);
    }

    QString path(const char *name) const { return folder.path() + QLatin1Char('/') + QLatin1String(name); }

    // What the viewer received during the test.
    std::vector<std::vector<FileViewerItemSeen>> selectionsSince() const
    {
        // Kept in one local so that both iterators belong to the same vector. The offset is valid
        // as long as the record only grows; the cast gives it the signed type that iterators use.
        const auto all = probe::fileViewerSelections();
        return std::vector<std::vector<FileViewerItemSeen>>(all.begin() + std::ptrdiff_t(seenBefore), all.end());
    }

    // Removes the folder and its contents when the fixture is destroyed, after TearDown.
    QTemporaryDir folder;
    std::size_t seenBefore = 0;
};

TEST_F(RevealInFileViewerTest, SelectsFilesAndFoldersAsTheDiskHasThem)
{
    CocoaAutoReleasePool scope;
    EXPECT_TRUE(CocoaUtils::revealInFileViewer({path("note.txt"), path("Archive"), path("archive link")}));
    // One call gives one selection of three items in the order asked. The link keeps its own path
    // but counts as a directory, because its flag follows what it points to.
    EXPECT_EQ(selectionsSince(), (std::vector<std::vector<FileViewerItemSeen>>{{{path("note.txt"), false},
                                                                                {path("Archive"), true},
                                                                                {path("archive link"), true}}}));
}

// The viewer keeps what it was given, not what the disk says later: a folder
// revealed, then deleted, still reads as the folder it was.
TEST_F(RevealInFileViewerTest, ItemsDeletedSinceReadAsWhatTheyWere)
{
    CocoaAutoReleasePool scope;
    EXPECT_TRUE(CocoaUtils::revealInFileViewer({path("Archive"), path("note.txt")}));
    ASSERT_TRUE(QFile::remove(path("archive link")));
    ASSERT_TRUE(QDir(path("Archive")).removeRecursively());
    ASSERT_TRUE(QFile::remove(path("note.txt")));
    EXPECT_EQ(selectionsSince(),
              (std::vector<std::vector<FileViewerItemSeen>>{{{path("Archive"), true}, {path("note.txt"), false}}}));
}

struct RefusedCase
{
    const char *what;
    // Bare names, since the table is built before any fixture has a folder; the test joins them to
    // its own.
    std::vector<const char *> names;
};

// Lets googletest name the case by its description.
void PrintTo(const RefusedCase &c, std::ostream *os) { *os << c.what; }

class RevealRefusedTest : public RevealInFileViewerTest, public ::testing::WithParamInterface<RefusedCase>
{
};

TEST_P(RevealRefusedTest, ShowsNothing)
{
    CocoaAutoReleasePool scope;
    QStringList paths;
    for (const char *name : GetParam().names)
        paths << path(name);
    // One missing path refuses the whole call: note.txt and Archive exist, yet they are not shown
    // either.
    EXPECT_FALSE(CocoaUtils::revealInFileViewer(paths));
    EXPECT_EQ(selectionsSince(), (std::vector<std::vector<FileViewerItemSeen>>()));
}

// The missing name stands between existing ones, so checking only the first or the last path would
// not be enough to refuse.
INSTANTIATE_TEST_SUITE_P(Table, RevealRefusedTest,
                         ::testing::Values(RefusedCase{"an empty list", {}},
                                           RefusedCase{"a missing path among existing ones",
                                                       {"note.txt", "missing", "Archive"}}));

// No file's path holds a NUL; the toolkit's file calls would warn at one,
// which ends a host run with QT_FATAL_WARNINGS (as this suite is).
struct NulCase
{
    const char *what;
    std::vector<const char *> before; // existing names listed first
    const char *name; // in the fixture's folder, the NUL after it; null: the NUL alone
    const char *after; // what follows the NUL
};

void PrintTo(const NulCase &c, std::ostream *os) { *os << c.what; }

class RevealNulPathTest : public RevealInFileViewerTest, public ::testing::WithParamInterface<NulCase>
{
};

TEST_P(RevealNulPathTest, IsRefusedBeforeTheToolkitSeesIt)
{
    const NulCase &c = GetParam();
    QStringList paths;
    for (const char *name : c.before)
        paths << path(name);
    paths << (c.name ? path(c.name) : QString()) + QChar(QChar::Null) + QLatin1String(c.after);
    CocoaAutoReleasePool scope;
    const QtWarningsCaught warnings;
    EXPECT_FALSE(CocoaUtils::revealInFileViewer(paths));
    EXPECT_EQ(QtWarningsCaught::caught(), std::vector<std::string>());
    EXPECT_EQ(selectionsSince(), (std::vector<std::vector<FileViewerItemSeen>>()));
}

INSTANTIATE_TEST_SUITE_P(Table, RevealNulPathTest,
                         ::testing::Values(NulCase{"after an existing file's name", {}, "note.txt", ""},
                                           NulCase{"inside a name", {}, "note.txt", "x"},
                                           NulCase{"alone", {}, nullptr, ""},
                                           NulCase{"after existing paths", {"note.txt", "Archive"}, "Archive", ""}));
