// Asking for a folder again: the folder panel opened at the folder with a
// message, and what it gives back. Each modal run is ended by the backend's
// own means; nothing waits for a person.
#include "CocoaFileDialog.h"

#include "CocoaAutoReleasePool.h"
#include "OpenPanelObjectsTest.h"
#include "PlatformDifferences.h"
#include "PlatformProbe.h"

#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

using probe::OpenPanelSeen;

namespace {

// The platform may give a path back through another name of the same folder.
QString canonical(const std::optional<QString> &path)
{
    return path ? QFileInfo(*path).canonicalFilePath() : QStringLiteral("(none)");
}

} // namespace

class DirectoryAccessTest : public OpenPanelObjectsTest
{
protected:
    void SetUp() override
    {
        OpenPanelObjectsTest::SetUp();
        ASSERT_TRUE(folder.isValid());
    }

    static void expectFolderPanel(const OpenPanelSeen &seen)
    {
        EXPECT_EQ(seen.modalRuns, 1);
        EXPECT_FALSE(seen.allowsMultipleSelection);
        EXPECT_TRUE(seen.canChooseDirectories);
        EXPECT_FALSE(seen.canChooseFiles);
        EXPECT_FALSE(seen.visibleAfterRun) << "ordered out";
    }

    QTemporaryDir folder;
};

struct RequestCase
{
    const char *name;
    bool confirm;
    QString message;
};

void PrintTo(const RequestCase &row, std::ostream *out) { *out << row.name; }

class DirectoryRequest : public DirectoryAccessTest, public ::testing::WithParamInterface<RequestCase>
{
};

TEST_P(DirectoryRequest, ShowsTheMessageAtTheFolder)
{
    const RequestCase &row = GetParam();
    CocoaAutoReleasePool scope;
    platformDiffers(Difference::PanelMessageIsNotKept);
    probe::answerNextOpenPanel(row.confirm, {folder.path()});
    const QString chosen = CocoaFileDialog::requestDirectoryAccess(nullptr, folder.path(), row.message);
    if (row.confirm)
        EXPECT_EQ(canonical(chosen), canonical(folder.path()));
    else
        EXPECT_TRUE(chosen.isNull());
    const OpenPanelSeen seen = probe::lastOpenPanel();
    expectFolderPanel(seen);
    EXPECT_EQ(seen.message, row.message);
    EXPECT_EQ(canonical(seen.directory), canonical(folder.path()));
}

INSTANTIATE_TEST_SUITE_P(
    Requests, DirectoryRequest,
    ::testing::Values(RequestCase{"Confirmed", true, QStringLiteral("Allow access to your notes folder again.")},
                      RequestCase{"ConfirmedNonAscii", true, QString::fromUtf16(u"Zugriff auf \u00bbNotizen\u00ab")},
                      RequestCase{"Cancelled", false, QStringLiteral("Allow access again.")}),
    [](const auto &info) { return std::string(info.param.name); });
