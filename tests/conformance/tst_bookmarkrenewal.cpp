// The access broker end to end: a stale bookmark renewed while access is
// open and resolved fresh in a later launch, a moved, renamed or deleted
// folder found where it is now (or not at all), the registry listed, and a
// path forgotten before teardown.
#include "CocoaDocumentController.h"

#include "CocoaAutoReleasePool.h"
#include "GrantedFileTest.h"
#include "PlatformDifferences.h"
#include "PlatformProbe.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

namespace {

// Asked anew at each use and not kept in a variable, since registerInstance() puts another
// controller in its place in the middle of a test.
CocoaDocumentController *controller() { return CocoaDocumentController::instance(); }

} // namespace

class BookmarkRenewalTest : public GrantedFileTest
{
protected:
    // Takes the mark back even when an assertion ended the test early; otherwise it could outlast
    // the case. It comes before the base class's own clean-up.
    void TearDown() override
    {
        probe::setBookmarkStale(file, false);
        GrantedFileTest::TearDown();
    }
};

struct LaunchCase
{
    const char *name;
    bool stale;
};

void PrintTo(const LaunchCase &row, std::ostream *out) { *out << row.name; }

class Renewal : public BookmarkRenewalTest, public ::testing::WithParamInterface<LaunchCase>
{
};

TEST_P(Renewal, StaleBookmarkIsRenewedAndTheRenewalResolvesFresh)
{
    CocoaAutoReleasePool scope;
    const QString stored = controller()->createAppScopedBoookmark(file);
    ASSERT_FALSE(stored.isEmpty());
    // The stale row is only staged where the suite can decide staleness. Where the platform
    // decides it, the row runs on as a fresh one and expects no renewal.
    const bool staged = GetParam().stale && !platformDiffers(Difference::StalenessIsThePlatformsOwn);
    if (staged) {
        platformDiffers(Difference::StaleBookmarksAreStandIns);
        probe::setBookmarkStale(file, true);
    }

    // A later launch: a fresh controller resolves the stored text.
    CocoaDocumentController::registerInstance(new CocoaDocumentController);
    // Both results start as the opposite of what is expected, so a call that leaves them alone
    // fails. In the fresh row stale goes in as true and must come out false, and the text
    // "untouched" must come out null.
    bool stale = !staged;
    QString renewed = QStringLiteral("untouched");
    ASSERT_TRUE(controller()->resolveBookmarkWithRenewal(file, stored, &stale, &renewed));
    EXPECT_EQ(stale, staged);
    EXPECT_EQ(renewed.isNull(), !staged) << renewed.toStdString();
    EXPECT_EQ(controller()->securityScopedPaths(), QStringList{file});
    if (!staged)
        return;
    // Decoding skips characters that are not Base64, so a valid decode alone proves little.
    // Encoding the bytes again gives the same text only if nothing was skipped and the padding is
    // right.
    EXPECT_EQ(QByteArray::fromBase64(renewed.toLatin1()).toBase64(), renewed.toLatin1()) << "Base64";

    // The launch after it stores the renewed text, which the platform finds fresh.
    probe::setBookmarkStale(file, false);
    // Another fresh controller, so the registry starts empty and the path listed below comes from
    // this resolving alone.
    CocoaDocumentController::registerInstance(new CocoaDocumentController);
    // A copy, because renewed is also where the call writes its result: passed as both, the stored
    // text could be overwritten while it is still being read.
    const QString storedNow = renewed;
    ASSERT_TRUE(controller()->resolveBookmarkWithRenewal(file, storedNow, &stale, &renewed));
    EXPECT_FALSE(stale);
    EXPECT_TRUE(renewed.isNull());
    EXPECT_EQ(controller()->securityScopedPaths(), QStringList{file});
}

INSTANTIATE_TEST_SUITE_P(Launches, Renewal, ::testing::Values(LaunchCase{"Fresh", false}, LaunchCase{"Stale", true}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(BookmarkRenewalTest, ForgottenPathIsNoLongerRegistered)
{
    CocoaAutoReleasePool scope;
    const QString other = folder.path();
    for (const QString &path : {file, other})
        ASSERT_TRUE(controller()->resolveAppScopedBoookmark(path, controller()->createAppScopedBoookmark(path)));
    // The list does not follow the order of registering: the file was registered first and is
    // listed second.
    EXPECT_EQ(controller()->securityScopedPaths(), (QStringList{other, file}));
    // Access is opened before the path is forgotten, so that forgetting is tried on a path in use.
    // The result is not checked where the platform is known to differ.
    const bool started = controller()->startAccessingSecurityScopedResource(file);
    if (!platformDiffers(Difference::UnsandboxedBookmarkAccess)) {
        EXPECT_TRUE(started);
    }

    // Forgetting answers true once, for a registered path. After that the path can neither be
    // opened nor forgotten again, while the other one stays registered.
    EXPECT_TRUE(controller()->forgetSecurityScopedResource(file));
    EXPECT_EQ(controller()->securityScopedPaths(), QStringList{other});
    EXPECT_FALSE(controller()->startAccessingSecurityScopedResource(file));
    EXPECT_FALSE(controller()->forgetSecurityScopedResource(file)) << "forgotten already";
    // Paths are matched by their text, so one more slash at the end makes it a different path.
    EXPECT_FALSE(controller()->forgetSecurityScopedResource(file + QLatin1Char('/'))) << "never registered";
}

// What the user did to the bookmarked folder before a later launch.
struct WhereaboutsCase
{
    const char *name;
    const char *movedTo; // below the case's folder; null: left where it was
    // A deleted folder must not resolve at all, so the test ends early for it and the stale column
    // has no say.
    bool deleted;
    bool stale;
};

void PrintTo(const WhereaboutsCase &row, std::ostream *out) { *out << row.name; }

class Whereabouts : public BookmarkRenewalTest, public ::testing::WithParamInterface<WhereaboutsCase>
{
protected:
    void SetUp() override
    {
        BookmarkRenewalTest::SetUp();
        notes = QDir(folder.path()).filePath(QStringLiteral("Notes"));
        // The folder gets one inside it, so it is not empty when it is moved or deleted. Archive
        // is made as well, because a rename to Archive/Notes needs its parent to exist.
        ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("Notes/inside")));
        ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Archive")));
    }

    void TearDown() override
    {
        probe::setBookmarkStale(notes, false);
        BookmarkRenewalTest::TearDown();
    }

    // The same folder however the platform spells its path (macOS's
    // temporary folder reads back below /private).
    static QString canonical(const QString &path) { return QFileInfo(path).canonicalFilePath(); }

    QString notes;
};

TEST_P(Whereabouts, ResolvedPathIsWhereTheFolderIsNow)
{
    const WhereaboutsCase &row = GetParam();
    CocoaAutoReleasePool scope;
    const QString stored = controller()->createAppScopedBoookmark(notes);
    ASSERT_FALSE(stored.isEmpty());
    platformDiffers(Difference::BookmarksAreStandIns);
    platformDiffers(Difference::BookmarkedItemsToldByTheSuite);
    // Where the folder is after the user's change: "Archive/Notes" becomes that path below the
    // case's folder, and null leaves it at its first place.
    const QString place = row.movedTo ? QDir(folder.path()).filePath(QLatin1String(row.movedTo)) : notes;
    if (row.movedTo) {
        // First the real folder is moved, then the probe is told, so both agree before anything is
        // resolved.
        ASSERT_TRUE(QDir().rename(notes, place));
        probe::bookmarkedItemMoved(notes, place);
    }
    if (row.deleted) {
        ASSERT_TRUE(QDir(place).removeRecursively());
        probe::bookmarkedItemDeleted(place);
    }
    const bool staged = row.stale && !platformDiffers(Difference::StalenessIsThePlatformsOwn);
    if (staged)
        probe::setBookmarkStale(notes, true);

    // A later launch.
    CocoaDocumentController::registerInstance(new CocoaDocumentController);
    bool stale = false;
    QString renewed;
    // The path given is still the old one, as a later launch knows no other. It serves as the key,
    // and the place found now is asked for separately below.
    const bool resolved = controller()->resolveBookmarkWithRenewal(notes, stored, &stale, &renewed);
    const QString resolvedPath = controller()->resolvedSecurityScopedPath(notes);
    // Failure has to leave nothing behind: no resolved path and no entry in the registry.
    if (row.deleted) {
        EXPECT_FALSE(resolved);
        EXPECT_TRUE(resolvedPath.isNull());
        EXPECT_EQ(controller()->securityScopedPaths(), QStringList());
        return;
    }
    ASSERT_TRUE(resolved);
    EXPECT_EQ(canonical(resolvedPath), canonical(place)) << resolvedPath.toStdString();
    EXPECT_EQ(controller()->securityScopedPaths(), QStringList{notes}) << "access stays under the key";
    // Where staleness is the platform's own, it may call a moved folder's bookmark stale by
    // itself, so the flag is not compared there.
    if (!platformDiffers(Difference::StalenessIsThePlatformsOwn)) {
        EXPECT_EQ(stale, staged);
    }
    // Rows without a renewal are done here. What follows runs whenever one was given, whether the
    // suite staged it or the platform did.
    if (!stale || renewed.isNull())
        return;

    // The renewal names the folder where it is now, for the launch after.
    EXPECT_NE(renewed, stored);
    probe::setBookmarkStale(notes, false);
    CocoaDocumentController::registerInstance(new CocoaDocumentController);
    const QString storedNow = renewed;
    // This time the new place is the key, so the renewed text has to resolve without any help from
    // the old path.
    ASSERT_TRUE(controller()->resolveBookmarkWithRenewal(place, storedNow, &stale, &renewed));
    EXPECT_EQ(canonical(controller()->resolvedSecurityScopedPath(place)), canonical(place));
}

INSTANTIATE_TEST_SUITE_P(Launches, Whereabouts,
                         ::testing::Values(WhereaboutsCase{"Moved", "Archive/Notes", false, false},
                                           WhereaboutsCase{"Renamed", "Old Notes", false, false},
                                           WhereaboutsCase{"Deleted", nullptr, true, false},
                                           WhereaboutsCase{"MovedAndStale", "Archive/Notes", false, true}),
                         [](const auto &info) { return std::string(info.param.name); });
