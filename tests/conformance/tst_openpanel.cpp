// The native open panel as the framework sets it up and reads its answer.
// Each modal run is ended by the backend's own means (an answer given in
// advance, or a timer inside the modal loop); nothing waits for a person.
#include "CocoaFileDialog.h"

#include "CocoaAutoReleasePool.h"
#include "OpenPanelObjectsTest.h"
#include "PlatformProbe.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

using probe::OpenPanelSeen;

class OpenPanelTest : public OpenPanelObjectsTest
{
protected:
    void SetUp() override
    {
        OpenPanelObjectsTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        for (const char *name : {"photo.png", "notes.txt"}) {
            QFile file(path(QLatin1String(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }

    QString path(const QString &name) const { return QDir(folder.path()).filePath(name); }

    // Paths as the file system resolves them: the platform may give a path
    // back through another name of the same folder (on macOS the temporary
    // folder's /var is /private/var). A path to nothing resolves to "".
    static QString canonical(const QString &path) { return QFileInfo(path).canonicalFilePath(); }
    static QString canonical(const std::optional<QString> &path)
    {
        return path ? canonical(*path) : QStringLiteral("(none)");
    }
    static QStringList canonical(const QStringList &paths)
    {
        QStringList resolved;
        for (const QString &path : paths)
            resolved << canonical(path);
        return resolved;
    }

    static void expectFolderPanel(const OpenPanelSeen &seen)
    {
        EXPECT_EQ(seen.modalRuns, 1);
        EXPECT_FALSE(seen.allowsMultipleSelection);
        EXPECT_TRUE(seen.canChooseDirectories);
        EXPECT_FALSE(seen.canChooseFiles);
        EXPECT_TRUE(seen.resolvesAliases);
        EXPECT_FALSE(seen.visibleAfterRun) << "ordered out";
    }

    static void expectFilePanel(const OpenPanelSeen &seen, bool multiple)
    {
        EXPECT_EQ(seen.modalRuns, 1);
        EXPECT_EQ(seen.allowsMultipleSelection, multiple);
        EXPECT_FALSE(seen.canChooseDirectories);
        EXPECT_TRUE(seen.canChooseFiles);
        EXPECT_TRUE(seen.resolvesAliases);
        EXPECT_FALSE(seen.visibleAfterRun) << "ordered out";
    }

    QTemporaryDir folder;
};

TEST_F(OpenPanelTest, FolderPanelGivesTheChosenFolder)
{
    CocoaAutoReleasePool scope;
    probe::answerNextOpenPanel(true, {folder.path()});
    const QString chosen
        = CocoaFileDialog::getExistingDirectory(nullptr, QStringLiteral("Choose a folder"), folder.path());
    EXPECT_EQ(canonical(chosen), canonical(folder.path()));
    const OpenPanelSeen seen = probe::lastOpenPanel();
    expectFolderPanel(seen);
    EXPECT_EQ(seen.title, QStringLiteral("Choose a folder"));
    EXPECT_EQ(canonical(seen.directory), canonical(folder.path()));
    EXPECT_EQ(seen.allowedFileTypes, std::nullopt);
}

TEST_F(OpenPanelTest, FilePanelIsRestrictedToTheFiltersTypes)
{
    CocoaAutoReleasePool scope;
    // In the panel's order, which lists a folder by name.
    const QStringList chosen{path(QStringLiteral("notes.txt")), path(QStringLiteral("photo.png"))};
    probe::answerNextOpenPanel(true, chosen);
    const QStringList paths = CocoaFileDialog::getOpenFileNames(nullptr, QStringLiteral("Open"), folder.path(),
                                                                QStringLiteral("Images (*.png *.jpg);;Text (*.txt)"));
    EXPECT_EQ(canonical(paths), canonical(chosen));
    const OpenPanelSeen seen = probe::lastOpenPanel();
    expectFilePanel(seen, true);
    EXPECT_EQ(seen.title, QStringLiteral("Open"));
    EXPECT_EQ(canonical(seen.directory), canonical(folder.path()));
    EXPECT_EQ(seen.allowedFileTypes,
              (QStringList{QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("txt")}));
}

TEST_F(OpenPanelTest, CancelledPanelsGiveNothing)
{
    CocoaAutoReleasePool scope;
    probe::answerNextOpenPanel(false);
    const QString none = CocoaFileDialog::getOpenFileName(nullptr, QStringLiteral("Open one"), folder.path(),
                                                          QStringLiteral("All files (*)"));
    EXPECT_TRUE(none.isNull());
    const OpenPanelSeen file = probe::lastOpenPanel();
    expectFilePanel(file, false);
    EXPECT_EQ(file.allowedFileTypes, std::nullopt) << "no restriction for a filter of all files";

    probe::answerNextOpenPanel(false);
    EXPECT_TRUE(CocoaFileDialog::getExistingDirectory(nullptr, QStringLiteral("Choose"), folder.path()).isNull());
    expectFolderPanel(probe::lastOpenPanel());

    probe::answerNextOpenPanel(false);
    EXPECT_EQ(CocoaFileDialog::getOpenFileNames(nullptr, QStringLiteral("Open"), folder.path()), QStringList());
}
