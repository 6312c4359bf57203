// The access broker end to end: a stale bookmark renewed while access is
// open and resolved fresh in a later launch, the registry listed, and a path
// forgotten before teardown.
#include "CocoaDocumentController.h"

#include "CocoaAutoReleasePool.h"
#include "GrantedFileTest.h"
#include "PlatformDifferences.h"
#include "PlatformProbe.h"

namespace {

// Asked for anew at each use, because the tests replace the instance midway; a kept pointer would
// still mean the earlier controller.
CocoaDocumentController *controller() { return CocoaDocumentController::instance(); }

} // namespace

class BookmarkRenewalTest : public GrantedFileTest
{
protected:
    // Clears the mark even when an ASSERT left the test early, so that staleness does not carry
    // over into the next test.
    void TearDown() override
    {
        probe::setBookmarkStale(file, false);
        GrantedFileTest::TearDown();
    }
};

struct LaunchCase
{
    // Also becomes the end of the test's name, so it may hold only letters, digits and
    // underscores.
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
    // The question is asked for the stale row only, so the fresh row notes no difference. Where
    // the platform alone decides staleness, the stale row goes on as a fresh one.
    const bool staged = GetParam().stale && !platformDiffers(Difference::StalenessIsThePlatformsOwn);
    if (staged) {
        platformDiffers(Difference::StaleBookmarksAreStandIns);
        probe::setBookmarkStale(file, true);
    }

    // A later launch: a fresh controller resolves the stored text.
    CocoaDocumentController::registerInstance(new CocoaDocumentController);
    // Both outputs start with values that fail if the call leaves them alone. The flag is the
    // opposite of what is expected. "untouched" is not null, as the fresh case demands, and its
    // nine characters come back from the Base64 round trip as eight.
    bool stale = !staged;
    QString renewed = QStringLiteral("untouched");
    ASSERT_TRUE(controller()->resolveBookmarkWithRenewal(file, stored, &stale, &renewed));
    EXPECT_EQ(stale, staged);
    EXPECT_EQ(renewed.isNull(), !staged) << renewed.toStdString();
    EXPECT_EQ(controller()->securityScopedPaths(), QStringList{file});
    if (!staged)
        return;
    // Decoding skips characters that are not Base64, so only a text that encodes back to itself
    // passes.
    EXPECT_EQ(QByteArray::fromBase64(renewed.toLatin1()).toBase64(), renewed.toLatin1()) << "Base64";

    // The launch after it stores the renewed text, which the platform finds fresh.
    probe::setBookmarkStale(file, false);
    CocoaDocumentController::registerInstance(new CocoaDocumentController);
    // A copy, because the call writes to renewed and would otherwise have the same string as input
    // and output.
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
    // The folder was registered second but is listed first: the list does not follow the order of
    // registration.
    EXPECT_EQ(controller()->securityScopedPaths(), (QStringList{other, file}));
    const bool started = controller()->startAccessingSecurityScopedResource(file);
    if (!platformDiffers(Difference::UnsandboxedBookmarkAccess)) {
        EXPECT_TRUE(started);
    }

    // No stop comes before this, so where access was started above, the path is forgotten while it
    // is still open.
    EXPECT_TRUE(controller()->forgetSecurityScopedResource(file));
    EXPECT_EQ(controller()->securityScopedPaths(), QStringList{other});
    EXPECT_FALSE(controller()->startAccessingSecurityScopedResource(file));
    EXPECT_FALSE(controller()->forgetSecurityScopedResource(file)) << "forgotten already";
    EXPECT_FALSE(controller()->forgetSecurityScopedResource(file + QLatin1Char('/'))) << "never registered";
}
