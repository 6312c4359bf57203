// The reference's examples a host copies, their lines as they stand there:
// the bookmark's life cycle over the framework's test kit, a folder followed
// into the next launch, and the tests of the backend macros, built with
// -Wundef as an error.
#include <CocoaDocumentController.h>
#include <CocoaSimulationTest.h>
#include <VoskarCocoaBackend.h>

#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>

#include <vector>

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

// Exactly one macro is defined, whatever a host's #ifdef would read.
class HostTest : public PlatformTest
{
};

// The kit's next launch.
TEST_F(HostTest, TheFolderIsFoundWhereTheUserMovedIt)
{
    VOSKARCOCOA_RUN_IN_FRESH_PROCESS();
    CocoaDocumentController *documents = CocoaDocumentController::instance();
    const QString folder = QStringLiteral("/Users/me/Notes");
    if (CocoaSimulation::launchNumber() == 1) {
        QTemporaryDir home; // there until the later launches have ended
        qputenv("HOST_SETTINGS", home.filePath("host.ini").toUtf8());
        {
            QSettings settings(qEnvironmentVariable("HOST_SETTINGS"), QSettings::IniFormat);
            settings.setValue("bookmark", documents->createAppScopedBoookmark(folder));
        } // written out as the application quits
        CocoaSimulation::moveBookmarkedItem(folder, QStringLiteral("/Users/me/Old Notes"));
        VOSKARCOCOA_START_NEXT_LAUNCH();
    }
    QSettings settings(qEnvironmentVariable("HOST_SETTINGS"), QSettings::IniFormat);
    ASSERT_TRUE(documents->resolveBookmarkWithRenewal(folder, settings.value("bookmark").toString()));
    EXPECT_EQ(documents->resolvedSecurityScopedPath(folder), QStringLiteral("/Users/me/Old Notes"));
}

TEST(ReferenceBackendMacros, NameTheSimulationAlone)
{
    std::vector<const char *> defined;
#ifdef VOSKARCOCOA_BACKEND_COCOA
    defined.push_back("cocoa");
#endif
#ifdef VOSKARCOCOA_BACKEND_GNUSTEP
    defined.push_back("gnustep");
#endif
#ifdef VOSKARCOCOA_BACKEND_SIMULATION
    defined.push_back("simulation");
#endif
    ASSERT_EQ(defined.size(), 1u);
    EXPECT_STREQ(defined[0], "simulation");

    bool realPlatform = false;
#if defined(VOSKARCOCOA_BACKEND_COCOA) || defined(VOSKARCOCOA_BACKEND_GNUSTEP)
    realPlatform = true;
#endif
    EXPECT_FALSE(realPlatform);
}

} // namespace
