// Full screen: a main window as the toolkit gives it to the framework, and
// the relay of the platform's two notifications to every live delegate.
#include "CocoaFullScreen.h"
#include "CocoaFullScreenDelegate.h"

#include "CocoaAutoReleasePool.h"
#include "CocoaWindows.h"
#include "NativeObjectsTest.h"
#include "PlatformDifferences.h"
#include "PlatformProbe.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QMainWindow>

#include <algorithm>
#include <memory>

namespace {

using Log = std::vector<std::string>;

// Writes what it hears into a log that the delegates of a test share, so the
// log also shows what a destroyed delegate did not hear.
class RecordingDelegate : public CocoaFullScreenDelegate
{
public:
    RecordingDelegate(Log &log, std::string name) : m_log(log), m_name(std::move(name)) { }

    void fullScreenChanged(bool isFullScreen) override
    {
        m_log.push_back(m_name + (isFullScreen ? " entered" : " left"));
    }

private:
    Log &m_log;
    const std::string m_name;
};

} // namespace

class FullScreenTest : public NativeObjectsTest
{
protected:
    // What was heard since the last look, in no particular order: the
    // platform promises none among observers.
    Log heard()
    {
        Log entries;
        entries.swap(log);
        std::sort(entries.begin(), entries.end());
        return entries;
    }

    Log log;
};

TEST_F(FullScreenTest, AMainWindowOfTheToolkit)
{
    CocoaAutoReleasePool scope;
    QMainWindow window;
    window.show();
    RecordingDelegate delegate(log, "delegate");
    if (platformDiffers(Difference::WinIdIsNoView)) {
        EXPECT_EQ(objc::viewForWinId(window.winId()), nullptr);
        CocoaFullScreen::setupWindow(&window);
        CocoaFullScreen::toggleFullScreen(&window);
        EXPECT_EQ(log, Log()) << "nothing was switched, so nothing was heard";
    } else {
        platformDiffers(Difference::WinIdIsAStandInView);
        NSView *view = objc::viewForWinId(window.winId());
        ASSERT_NE(view, nullptr) << "the window's own view";
        EXPECT_NE(objc::window(view), nullptr);
        EXPECT_EQ(objc::viewForWinId(window.winId()), view) << "the same view each time";
    }
    CocoaFullScreen::setupWindow(nullptr);
    CocoaFullScreen::toggleFullScreen(nullptr);
}

// Where a stand-in native window backs the toolkit's window, toggling switches
// the toolkit's window itself, from either state it may be in. The platform's
// own switch is animated, and ends when the platform has drawn it.
TEST_F(FullScreenTest, AMainWindowGoesInAndOutThroughItsStandIn)
{
    if (!platformDiffers(Difference::WinIdIsAStandInView))
        GTEST_SKIP() << "no stand-in behind the toolkit's windows";
    RecordingDelegate first(log, "first");
    RecordingDelegate second(log, "second");
    for (const Qt::WindowStates before : {Qt::WindowStates(), Qt::WindowStates(Qt::WindowMaximized)}) {
        SCOPED_TRACE(before == Qt::WindowMaximized ? "maximized" : "normal");
        CocoaAutoReleasePool scope;
        QMainWindow window;
        window.setWindowState(before);
        window.show();
        CocoaFullScreen::setupWindow(&window);

        CocoaFullScreen::toggleFullScreen(&window);
        EXPECT_TRUE(window.isFullScreen()) << "switched at once";
        EXPECT_EQ(heard(), Log()) << "heard once the event loop runs";
        QCoreApplication::processEvents();
        EXPECT_EQ(heard(), (Log{"first entered", "second entered"}));

        CocoaFullScreen::toggleFullScreen(&window);
        EXPECT_EQ(window.windowState(), before) << "the states it had";
        QCoreApplication::processEvents();
        EXPECT_EQ(heard(), (Log{"first left", "second left"}));
    }
}

// The notification would name a window that is gone.
TEST_F(FullScreenTest, AWindowClosedBeforeTheEventLoopRunsIsHeardOfByNoOne)
{
    if (!platformDiffers(Difference::WinIdIsAStandInView))
        GTEST_SKIP() << "no stand-in behind the toolkit's windows";
    RecordingDelegate delegate(log, "delegate");
    std::uintptr_t id = 0;
    {
        CocoaAutoReleasePool scope;
        QMainWindow window;
        window.show();
        id = window.winId();
        CocoaFullScreen::toggleFullScreen(&window);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(heard(), Log());
    EXPECT_EQ(objc::viewForWinId(id), nullptr) << "the stand-in went with the window";
}

TEST_F(FullScreenTest, EveryLiveDelegateHearsEveryWindow)
{
    auto first = std::make_unique<RecordingDelegate>(log, "first");
    RecordingDelegate second(log, "second");
    probe::postFullScreenNotification(true);
    EXPECT_EQ(heard(), (Log{"first entered", "second entered"}));
    probe::postFullScreenNotification(false);
    EXPECT_EQ(heard(), (Log{"first left", "second left"}));

    first.reset();
    probe::postFullScreenNotification(true);
    EXPECT_EQ(heard(), Log{"second entered"}) << "a destroyed delegate hears nothing, the others go on";
}

// The seam's toggleFullScreen on a native window (a toolkit window's id may
// name none, see AMainWindowOfTheToolkit): in and out of full screen, and the
// relay tells every live delegate each time.
TEST_F(FullScreenTest, ANativeWindowGoesInAndOutAndEveryDelegateHears)
{
    platformDiffers(Difference::FullScreenIsAStandIn);
    CocoaAutoReleasePool scope;
    RecordingDelegate first(log, "first");
    RecordingDelegate second(log, "second");
    NSWindow *window = probe::createNativeWindow();
    ASSERT_NE(window, nullptr);
    objc::setCollectionBehavior(window, NSWindowCollectionBehaviorFullScreenPrimary);
    ASSERT_FALSE(probe::fillsScreen(window));

    objc::toggleFullScreen(window, nullptr);
    probe::deliverPendingNotifications();
    EXPECT_TRUE(probe::fillsScreen(window));
    EXPECT_EQ(heard(), (Log{"first entered", "second entered"}));

    objc::toggleFullScreen(window, nullptr);
    probe::deliverPendingNotifications();
    EXPECT_FALSE(probe::fillsScreen(window)) << "back to its frame";
    EXPECT_EQ(heard(), (Log{"first left", "second left"}));
    probe::releaseNativeWindow(window);
}
