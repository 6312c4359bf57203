// The platform's recent-documents list through the registered controller,
// which backs the platform's shared document controller: it is the first
// controller made in this process and stays registered throughout.
#include "CocoaDocumentController.h"

#include "CocoaAutoReleasePool.h"
#include "CocoaDocuments.h"
#include "CocoaURL.h"
#include "NativeObjectsTest.h"
#include "NativeReading.h"
#include "PlatformDifferences.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <algorithm>
#include <limits>

namespace {

// An environment's SetUp runs before the first fixture's, so the controller is registered
// whichever test is run first or alone.
class FirstController : public ::testing::Environment
{
public:
    void SetUp() override
    {
        CocoaAutoReleasePool scope;
        CocoaDocumentController::instance();
    }
};

// The initialiser runs before main, in time for the test run, and the variable exists only to have
// one. googletest owns the environment and deletes it.
const auto *const s_firstController = ::testing::AddGlobalTestEnvironment(new FirstController);

CocoaDocumentController *controller() { return CocoaDocumentController::instance(); }

// Asks the platform's shared controller instead of the Qt-side object, so a test can tell whether
// a value set on one side arrived at the other.
NSUInteger sharedMaximum()
{
    CocoaAutoReleasePool scope;
    return objc::maximumRecentDocumentCount(objc::NSDocumentController_sharedDocumentController());
}

// The pool is drained before the caller sees the list, so the returned strings must not depend on
// autoreleased objects.
QStringList recentDocuments()
{
    CocoaAutoReleasePool scope;
    return controller()->recentDocuments();
}

// The platform lists the newest first.
QStringList newestFirst(QStringList paths)
{
    // The list was taken by value, so the caller's order stays oldest first.
    std::reverse(paths.begin(), paths.end());
    return paths;
}

} // namespace

class RecentDocumentsTest : public NativeObjectsTest
{
protected:
    void SetUp() override
    {
        NativeObjectsTest::SetUp();
        // A fatal failure in SetUp leaves only SetUp, but googletest then skips the test's body.
        ASSERT_TRUE(folder.isValid());
        for (const char *name : {"first.txt", "second.txt", "third.txt"}) {
            const QString path = QDir(folder.path()).filePath(QLatin1String(name));
            QFile file(path);
            // Opening for writing creates the empty file, and the destructor closes it; the notes
            // then name files that exist.
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            paths << path;
        }
        // The list outlives a single test, so it is emptied before the test notes anything.
        clear();
    }

    void TearDown() override
    {
        // The controller is shared by the whole process, so a maximum of 2 or -1 left by a test
        // would reach the next one. The maximum test begins by expecting 10.
        controller()->setMaximumRecentDocumentCount(10);
        clear();
        NativeObjectsTest::TearDown();
    }

    static void clear()
    {
        CocoaAutoReleasePool scope;
        controller()->clearRecentDocuments();
    }

    // Notes the paths in the order of creation, which leaves third.txt as the newest.
    void noteAll()
    {
        CocoaAutoReleasePool scope;
        for (const QString &path : paths)
            controller()->noteNewRecentDocument(path);
    }

    QTemporaryDir folder;
    QStringList paths; // oldest first
};

namespace {

// Whether `listed` holds only paths of `noted`, in its order.
bool isInOrderOf(const QStringList &listed, const QStringList &noted)
{
    // Each search starts after the previous match. With noted c, b, a, the list c, a passes: c is
    // found at 0, then a at 2. The list a, c fails, because nothing is left to search after a. An
    // empty list passes, and a path listed twice fails unless it was noted twice.
    int next = 0;
    for (const QString &path : listed) {
        next = noted.indexOf(path, next) + 1;
        // indexOf gives -1 for a path not found, which the added 1 turns into 0.
        if (next == 0)
            return false;
    }
    return true;
}

} // namespace

TEST_F(RecentDocumentsTest, NotedPathsAreListedAndCleared)
{
    noteAll();
    // The lenient branch accepts missing entries, even an empty list, but no foreign path and no
    // wrong order.
    if (platformDiffers(Difference::UnbundledRecentDocuments))
        EXPECT_TRUE(isInOrderOf(recentDocuments(), newestFirst(paths)))
            << recentDocuments().join(QLatin1Char(' ')).toStdString();
    else
        EXPECT_EQ(recentDocuments(), newestFirst(paths));
    clear();
    EXPECT_EQ(recentDocuments(), QStringList());
}

TEST_F(RecentDocumentsTest, APathNotedAgainMovesToTheFront)
{
    noteAll();
    {
        CocoaAutoReleasePool scope;
        controller()->noteNewRecentDocument(paths.first());
    }
    // After noteAll the order is third, second, first. Noting the first again lifts it over the
    // other two, which keep their order.
    const QStringList expected{paths.at(0), paths.at(2), paths.at(1)};
    if (platformDiffers(Difference::UnbundledRecentDocuments))
        EXPECT_TRUE(isInOrderOf(recentDocuments(), expected))
            << recentDocuments().join(QLatin1Char(' ')).toStdString();
    else
        EXPECT_EQ(recentDocuments(), expected) << "listed once, first";
}

TEST_F(RecentDocumentsTest, TheControllersMaximumReachesThePlatform)
{
    EXPECT_EQ(controller()->maximumRecentDocumentCount(), 10);
    EXPECT_EQ(sharedMaximum(), 10u);

    // Set before the paths are noted, so the third note has to push out the oldest: mid(1) drops
    // first.txt, and third and second remain.
    controller()->setMaximumRecentDocumentCount(2);
    EXPECT_EQ(sharedMaximum(), 2u);
    noteAll();
    if (platformDiffers(Difference::UnbundledRecentDocuments))
        EXPECT_TRUE(isInOrderOf(recentDocuments(), newestFirst(paths.mid(1)))) << "at most the two newest";
    else
        EXPECT_EQ(recentDocuments(), newestFirst(paths.mid(1))) << "the two newest";

    controller()->setMaximumRecentDocumentCount(-1);
    EXPECT_EQ(controller()->maximumRecentDocumentCount(), -1);
    // -1 has to be sign-extended to the unsigned native type. Passing through a 32-bit unsigned
    // value first would give 4294967295 where NSUInteger has 64 bits.
    EXPECT_EQ(sharedMaximum(), std::numeric_limits<NSUInteger>::max()) << "widened with its sign";
}

// A folder's entry carries the directory flag, whether the folder is there
// or not yet: for a path that names nothing, the flag the framework noted it
// with is all the platform has to go by.
TEST_F(RecentDocumentsTest, AFoldersEntryCarriesTheDirectoryFlag)
{
    // The first path is a folder on disk; the second names nothing.
    const QStringList noted{folder.path(), QDir(folder.path()).filePath(QStringLiteral("not made yet"))};
    {
        CocoaAutoReleasePool scope;
        for (const QString &path : noted)
            controller()->noteNewRecentDocument(path);
    }
    // This pool stays open to the end of the test, because the array and its URLs are read in the
    // loop below.
    CocoaAutoReleasePool scope;
    NSArray *urls = objc::recentDocumentURLs(objc::NSDocumentController_sharedDocumentController());
    QStringList listed;
    std::vector<bool> flags;
    // Paths and flags are gathered in step, so equal positions in the two lists speak of the same
    // entry.
    for (NSUInteger i = 0; i < objc::count(urls); ++i) {
        NSURL *url = static_cast<NSURL *>(objc::objectAtIndex(urls, i));
        listed << unitsOf(objc::path(url));
        flags.push_back(hasDirectoryFlag(url));
    }
    if (platformDiffers(Difference::UnbundledRecentDocuments)) {
        EXPECT_TRUE(isInOrderOf(listed, newestFirst(noted))) << listed.join(QLatin1Char(' ')).toStdString();
        // With entries possibly missing, there is no fixed number of flags to compare.
        return;
    }
    EXPECT_EQ(listed, newestFirst(noted));
    EXPECT_EQ(flags, std::vector<bool>(2, true)) << listed.join(QLatin1Char(' ')).toStdString();
}
