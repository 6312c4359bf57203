// Recent documents across launches: what one process notes, a later process
// of the same user (one HOME) lists, and a cleared list stays cleared. Each
// launch is this program run again for one step.
#include "CocoaDocumentController.h"

#include "CocoaAutoReleasePool.h"
#include "NativeObjectsTest.h"
#include "PlatformDifferences.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

#include <algorithm>

namespace {

const char *const kStep = "CONFORMANCE_LAUNCH_STEP"; // note, clear or list
const char *const kPaths = "CONFORMANCE_LAUNCH_PATHS"; // one per line

QStringList pathsOf(const QByteArray &lines)
{
    return QString::fromUtf8(lines).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Runs one step in a later launch; its own test checks it. Its output on failure.
::testing::AssertionResult launch(const char *step, const QStringList &paths = QStringList())
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(kStep), QLatin1String(step));
    environment.insert(QLatin1String(kPaths), paths.join(QLatin1Char('\n')));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QCoreApplication::applicationFilePath(),
                  QStringList{QStringLiteral("--gtest_filter=RecentDocumentsLaunch.Step")});
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return ::testing::AssertionFailure() << "the launch to " << step << " did not end";
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return ::testing::AssertionFailure() << "the launch to " << step << " failed:\n"
                                             << process.readAll().toStdString();
    return ::testing::AssertionSuccess();
}

bool isLaunchedForAStep() { return !qEnvironmentVariableIsEmpty(kStep); }

// Whether `listed` holds only paths of `expected`, in its order.
bool isInOrderOf(const QStringList &listed, const QStringList &expected)
{
    int next = 0;
    for (const QString &path : listed) {
        next = expected.indexOf(path, next) + 1;
        if (next == 0)
            return false;
    }
    return true;
}

} // namespace

// One launch's step, run only in a launch of the test below, which checks
// its native objects itself.
class RecentDocumentsLaunch : public NativeObjectsTest
{
protected:
    void SetUp() override
    {
        if (!isLaunchedForAStep())
            GTEST_SKIP() << "a step of RecentDocumentsLaunches.ALaterLaunchListsWhatAnEarlierOneNoted";
        NativeObjectsTest::SetUp();
    }

    void TearDown() override
    {
        if (isLaunchedForAStep())
            NativeObjectsTest::TearDown();
    }
};

TEST_F(RecentDocumentsLaunch, Step)
{
    CocoaAutoReleasePool scope;
    CocoaDocumentController *controller = CocoaDocumentController::instance();
    const QByteArray step = qgetenv(kStep);
    const QStringList paths = pathsOf(qgetenv(kPaths));
    if (step == "note") {
        for (const QString &path : paths)
            controller->noteNewRecentDocument(path);
    } else if (step == "clear") {
        controller->clearRecentDocuments();
    } else if (platformDiffers(Difference::UnbundledRecentDocuments)) {
        EXPECT_TRUE(isInOrderOf(controller->recentDocuments(), paths));
    } else {
        EXPECT_EQ(controller->recentDocuments(), paths);
    }
}

// The launches share this process's HOME; this process itself touches no
// native object, so that the platform's taking note of their changes to the
// user's defaults is no concern of its own accounting.
TEST(RecentDocumentsLaunches, ALaterLaunchListsWhatAnEarlierOneNoted)
{
    if (isLaunchedForAStep())
        GTEST_SKIP();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QStringList paths; // oldest first
    for (const char *name : {"kept.txt", "kept too.txt"}) {
        paths << QDir(folder.path()).filePath(QLatin1String(name));
        QFile file(paths.last());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QStringList listed = paths; // newest first, as the platform lists them
    std::reverse(listed.begin(), listed.end());
    if (platformDiffers(Difference::RecentDocumentsEndWithTheProcess))
        listed.clear();
    platformDiffers(Difference::RecentDocumentsWrittenByTheBackend);

    ASSERT_TRUE(launch("clear"));
    ASSERT_TRUE(launch("note", paths));
    EXPECT_TRUE(launch("list", listed));
    ASSERT_TRUE(launch("clear"));
    EXPECT_TRUE(launch("list"));
}
