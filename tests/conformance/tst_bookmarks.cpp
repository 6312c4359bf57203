// Security-scoped bookmarks end to end: the stored text, its resolution in a
// later launch, access around file work, and the teardown when the
// registration is replaced.
#include "CocoaDocumentController.h"

#include "CocoaAutoReleasePool.h"
#include "CocoaDocuments.h"
#include "GrantedFileTest.h"
#include "PlatformDifferences.h"

namespace {

CocoaDocumentController *controller() { return CocoaDocumentController::instance(); }

bool isBase64(const QString &text)
{
    const QByteArray latin1 = text.toLatin1();
    return !text.isEmpty() && QByteArray::fromBase64(latin1).toBase64() == latin1;
}

} // namespace

class BookmarksTest : public GrantedFileTest
{
};

TEST_F(BookmarksTest, StoredTextReopensThePathInALaterLaunch)
{
    platformDiffers(Difference::BookmarksAreStandIns);
    CocoaAutoReleasePool scope;
    const QString text = controller()->createAppScopedBoookmark(file);
    ASSERT_TRUE(isBase64(text)) << text.toStdString();

    // A later launch: a fresh controller resolves the stored text.
    CocoaDocumentController::registerInstance(new CocoaDocumentController);
    ASSERT_TRUE(controller()->resolveAppScopedBoookmark(file, text));
    EXPECT_TRUE(controller()->resolveAppScopedBoookmark(file, QString())) << "registered already";
    if (platformDiffers(Difference::UnsandboxedBookmarkAccess)) {
        controller()->startAccessingSecurityScopedResource(file);
        controller()->startAccessingSecurityScopedResource(file);
        controller()->stopAccessingSecurityScopedResource(file);
        controller()->startAccessingSecurityScopedResource(file);
    } else {
        EXPECT_TRUE(controller()->startAccessingSecurityScopedResource(file));
        EXPECT_TRUE(controller()->startAccessingSecurityScopedResource(file));
        controller()->stopAccessingSecurityScopedResource(file);
        EXPECT_TRUE(controller()->startAccessingSecurityScopedResource(file)) << "counting from 0 again";
    }

    EXPECT_FALSE(controller()->startAccessingSecurityScopedResource(file + QLatin1Char('/')))
        << "another key than the one registered";

    // Replacing the registration stops what is left and releases the URL.
    CocoaDocumentController::registerInstance(new CocoaDocumentController);
    EXPECT_FALSE(controller()->startAccessingSecurityScopedResource(file));
}

TEST_F(BookmarksTest, TextThatIsNoBookmarkRegistersNothing)
{
    CocoaAutoReleasePool scope;
    EXPECT_FALSE(controller()->resolveAppScopedBoookmark(file, QStringLiteral("bm90IGEgYm9va21hcms=")));
    EXPECT_FALSE(controller()->startAccessingSecurityScopedResource(file));
    controller()->stopAccessingSecurityScopedResource(file);
}

// Once no CocoaDocumentController backs the shared native controller (the
// first one made is gone by now, whichever test ran first), the platform's own
// maximum stands.
TEST_F(BookmarksTest, WithoutItsControllerTheSharedControllerAnswersThePlatformDefault)
{
    CocoaAutoReleasePool scope;
    controller();
    CocoaDocumentController::registerInstance(new CocoaDocumentController);
    const NSUInteger maximum = objc::maximumRecentDocumentCount(objc::NSDocumentController_sharedDocumentController());
    EXPECT_EQ(maximum, platformDiffers(Difference::DefaultRecentDocumentsMaximum) ? 5u : 10u);
}
