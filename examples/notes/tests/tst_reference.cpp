// The reference's bookmark examples, their lines as they stand there, over
// the framework's test kit as a host's tests run them.
#include <CocoaDocumentController.h>
#include <CocoaSimulationTest.h>

#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>

using namespace CocoaSimulation;

namespace {

const QString kFolder = QStringLiteral("/Users/me/Pictures/Trips");

class ReferenceBookmarks : public PlatformTest
{
protected:
    QTemporaryDir m_settingsFolder;
    QSettings m_settings{m_settingsFolder.filePath(QStringLiteral("host.ini")), QSettings::IniFormat};
};

// The first step: made and used in one launch.
TEST_F(ReferenceBookmarks, ResolvedTextIsUsableInTheLaunchThatMadeIt)
{
    ASSERT_TRUE(m_settingsFolder.isValid());
    const QString path = kFolder;
    CocoaDocumentController *documents = CocoaDocumentController::instance();

    const QString bookmark = documents->createAppScopedBoookmark(path);
    const bool registered = documents->resolveAppScopedBoookmark(path, bookmark);
    const bool accessible = registered && documents->startAccessingSecurityScopedResource(path);

    EXPECT_TRUE(accessible);
    EXPECT_EQ(securityScopeCounts(path).outstanding(), 1);
}

// The later launch, from the text the first one stored.
TEST_F(ReferenceBookmarks, LaterLaunchReadsAndEndsItsAccess)
{
    ASSERT_TRUE(m_settingsFolder.isValid());
    const QString path = kFolder;
    m_settings.setValue("bookmark", CocoaDocumentController::instance()->createAppScopedBoookmark(path));
    reset(); // the later launch
    QStringList read;
    const auto readNotes = [&read](const QString &folder) {
        read << folder;
        EXPECT_EQ(securityScopeCounts(folder).outstanding(), 1);
    };
    QSettings &settings = m_settings;

    CocoaDocumentController *documents = CocoaDocumentController::instance();
    if (documents->resolveAppScopedBoookmark(path, settings.value("bookmark").toString())
        && documents->startAccessingSecurityScopedResource(path)) {
        readNotes(path);
        documents->stopAccessingSecurityScopedResource(path);
    }

    EXPECT_EQ(read, QStringList{path});
    EXPECT_EQ(securityScopeCounts(path).outstanding(), 0);
}

} // namespace
