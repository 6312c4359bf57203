/// \file
/// GoogleTest support for a host's tests over the simulated platform.
///
/// A fixture that starts each case on a fresh simulated platform and checks
/// afterwards that no native object was left alive and nothing was done that
/// the platform would have crashed on, and a macro that runs one case in a
/// fresh child process of the test program.
///
/// \ingroup testkit
#ifndef COCOASIMULATIONTEST_H
#define COCOASIMULATIONTEST_H

#include "CocoaDocumentController.h"
#include "CocoaSimulationQt.h"
#include "CocoaSimulationFreshProcess.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace CocoaSimulation {

/// Fixture for a host's cases that touch the platform.
class PlatformTest : public ::testing::Test
{
protected:
    /// A fresh simulated process.
    void SetUp() override { reset(); }

    /// Fails the case when a native object is left alive or a fault was
    /// recorded, after unregistering the document controller and waiting
    /// for the platform's answers on their way
    /// (awaitNotificationCallbacks()).
    void TearDown() override
    {
        // The process's document controller goes as it would at exit, giving
        // back the URLs of the bookmarks it resolved.
        CocoaDocumentController::registerInstance(nullptr);
        // Answers on their way hold what they answer about until they arrive.
        awaitNotificationCallbacks();
        drainEventLoopPool();
        EXPECT_EQ(liveObjects(), std::vector<std::string>()) << "native objects left alive";
        EXPECT_EQ(faults(), std::vector<std::string>()) << "the platform would have crashed or raised";
    }
};

/// "Suite.Case" of the running case, as GoogleTest's filter names it.
inline std::string currentTestName()
{
    const ::testing::TestInfo *info = ::testing::UnitTest::GetInstance()->current_test_info();
    return info ? std::string(info->test_suite_name()) + "." + info->name() : std::string();
}

} // namespace CocoaSimulation

/// First statement of the body of a case that must run in a fresh process.
///
/// In the test program itself it runs the case again in a child process
/// (runInFreshProcess()), reports the child's result as this case's and
/// returns; in the child the case goes on.
#define VOSKARCOCOA_RUN_IN_FRESH_PROCESS() \
    do { \
        const std::string voskarcocoaCase = ::CocoaSimulation::currentTestName(); \
        if (!::CocoaSimulation::isFreshProcessFor(voskarcocoaCase)) { \
            const ::CocoaSimulation::FreshProcessResult voskarcocoaResult \
                = ::CocoaSimulation::runInFreshProcess(voskarcocoaCase); \
            ASSERT_TRUE(voskarcocoaResult.passed()) << voskarcocoaCase << ": " << voskarcocoaResult.failure; \
            return; \
        } \
    } while (false)

/// Ends this launch of the application under test and runs the next one:
/// the case again, in a child process of its own (runNextLaunch()), where
/// launchNumber() is one more and the platform is as this launch leaves it.
///
/// Reports the child's result as this case's and returns. The case starts
/// with VOSKARCOCOA_RUN_IN_FRESH_PROCESS(), so that its first launch is a
/// process of its own too and every launch finds the platform's kept state
/// after its fixture's reset. What the application keeps itself, such as its
/// settings, it keeps where every launch finds it: the child has this
/// process's environment.
/// \code
/// TEST_F(HostTest, TheFolderIsFoundWhereTheUserMovedIt)
/// {
///     VOSKARCOCOA_RUN_IN_FRESH_PROCESS();
///     CocoaDocumentController *documents = CocoaDocumentController::instance();
///     const QString folder = QStringLiteral("/Users/me/Notes");
///     if (CocoaSimulation::launchNumber() == 1) {
///         QTemporaryDir home; // there until the later launches have ended
///         qputenv("HOST_SETTINGS", home.filePath("host.ini").toUtf8());
///         {
///             QSettings settings(qEnvironmentVariable("HOST_SETTINGS"), QSettings::IniFormat);
///             settings.setValue("bookmark", documents->createAppScopedBoookmark(folder));
///         } // written out as the application quits
///         CocoaSimulation::moveBookmarkedItem(folder, QStringLiteral("/Users/me/Old Notes"));
///         VOSKARCOCOA_START_NEXT_LAUNCH();
///     }
///     QSettings settings(qEnvironmentVariable("HOST_SETTINGS"), QSettings::IniFormat);
///     ASSERT_TRUE(documents->resolveBookmarkWithRenewal(folder, settings.value("bookmark").toString()));
///     EXPECT_EQ(documents->resolvedSecurityScopedPath(folder), QStringLiteral("/Users/me/Old Notes"));
/// }
/// \endcode
#define VOSKARCOCOA_START_NEXT_LAUNCH() \
    do { \
        const std::string voskarcocoaCase = ::CocoaSimulation::currentTestName(); \
        const ::CocoaSimulation::FreshProcessResult voskarcocoaResult \
            = ::CocoaSimulation::runNextLaunch(voskarcocoaCase); \
        ASSERT_TRUE(voskarcocoaResult.passed()) \
            << voskarcocoaCase << " launch " << ::CocoaSimulation::launchNumber() + 1 << ": " \
            << voskarcocoaResult.failure; \
        return; \
    } while (false)

#endif // COCOASIMULATIONTEST_H
