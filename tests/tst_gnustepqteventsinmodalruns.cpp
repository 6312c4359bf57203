// While GNUstep's open panel runs modally, Qt's timers fire and its windows
// repaint, while the user's input to them is dropped, as on the platform; a
// loop Qt runs inside the panel's takes its input, and GNUstep's other events
// wait for the panel's run to end.
#include "CocoaFileDialog.h"

#include "OpenPanelObjectsTest.h"
#include "PlatformDifferences.h"
#include "gnustep/ModalPanelHold.h"
#include "gnustep/NonModalPanel.h"
#include "gnustep/QtLoop.h"

#include <QtCore/QAbstractEventDispatcher>
#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>
#include <QtCore/QTimer>
#include <QtGui/QWindow>

#include <limits>

namespace {

// GNUstep's open panel, run modally and cancelled by the hold.
QString runOpenPanel() { return CocoaFileDialog::getOpenFileName(nullptr, QStringLiteral("Open"), QString()); }

} // namespace

class QtEventsInModalRunTest : public OpenPanelObjectsTest
{
protected:
    void SetUp() override
    {
        OpenPanelObjectsTest::SetUp();
        EXPECT_TRUE(platformDiffers(Difference::ToolkitEventsInModalRunsAreTheBackends));
        widget.resize(160, 120);
        widget.show();
        ASSERT_TRUE(runQtLoopUntil([&] { return widget.windowHandle()->isExposed() && widget.paints > 0; }));
    }

    void TearDown() override
    {
        widget.hide();
        OpenPanelObjectsTest::TearDown();
    }

    CountingWidget widget;
};

TEST_F(QtEventsInModalRunTest, TimersFireAndWindowsRepaintWhileThePanelRuns)
{
    bool firedWhileOpen = false;
    int paintsAtFire = std::numeric_limits<int>::max(); // none before the timer fires
    QObject scope; // what a test left pending goes with it
    QTimer::singleShot(200, &scope, [&] {
        firedWhileOpen = modalhold::openPanelRuns();
        paintsAtFire = widget.paints;
        widget.update();
    });
    modalhold::holdNextOpenPanel({}, [&] { return firedWhileOpen && widget.paints > paintsAtFire; });
    EXPECT_TRUE(runOpenPanel().isNull()) << "cancelled";
    const modalhold::Held held = modalhold::lastHeld();
    ASSERT_TRUE(held.ran) << "no open panel ran";
    EXPECT_TRUE(held.seen) << "the timer fired while the panel ran: " << firedWhileOpen
                           << ", the widget repainted then: " << (widget.paints > paintsAtFire);
}

TEST_F(QtEventsInModalRunTest, UserInputToQtWindowsIsDroppedWhileThePanelRuns)
{
    QObject scope;
    bool servedSince = false;
    modalhold::holdNextOpenPanel(
        [&] {
            queueClickAndKey(widget);
            QTimer::singleShot(100, &scope, [&] { servedSince = true; });
        },
        [&] { return servedSince; });
    runOpenPanel();
    ASSERT_TRUE(modalhold::lastHeld().seen) << "Qt's events were not served while the panel ran";
    QCoreApplication::processEvents();
    EXPECT_EQ(widget.mousePresses, 0) << "dropped, not kept for after the panel";
    EXPECT_EQ(widget.keyPresses, 0);

    // Once the panel is gone, the user's input reaches the window again.
    queueClickAndKey(widget);
    QCoreApplication::processEvents();
    EXPECT_EQ(widget.mousePresses, 1);
    EXPECT_EQ(widget.keyPresses, 1);
}

// A loop of Qt's own run from a timer while the panel runs (a dialog's) is
// above the panel: it takes the input queued while it runs.
TEST_F(QtEventsInModalRunTest, ALoopQtRunsInsideThePanelsTakesItsInput)
{
    QObject scope;
    int pressesInLoop = -1;
    modalhold::holdNextOpenPanel(
        [&] {
            QTimer::singleShot(0, &scope, [&] {
                QEventLoop dialog;
                queueClickAndKey(widget);
                QTimer::singleShot(100, &dialog, &QEventLoop::quit);
                dialog.exec();
                pressesInLoop = widget.mousePresses + widget.keyPresses;
            });
        },
        [&] { return pressesInLoop >= 0; });
    runOpenPanel();
    ASSERT_TRUE(modalhold::lastHeld().seen) << "the loop never ran";
    EXPECT_EQ(pressesInLoop, 2);
}

// Meanwhile GNUstep's window server connection is GNUstep's loop's to read:
// a loop of Qt's inside the run's does not wake for it again and again.
TEST_F(QtEventsInModalRunTest, ALoopQtRunsInsideThePanelsSleepsWhileGNUstepHasEventsWaiting)
{
    NonModalPanel other;
    ASSERT_TRUE(runQtLoopUntil([&] { return other.swatchDraws() > 0; })) << "the other panel never drew";
    QObject scope;
    int wakes = -1;
    modalhold::holdNextOpenPanel(
        [&] {
            QTimer::singleShot(0, &scope, [&] {
                ASSERT_TRUE(other.sendThroughWindowServerAfter(50, NonModalPanel::Message::Ignored));
                wakes = wakesOfQtLoopDuring(400);
            });
        },
        [&] { return wakes >= 0; });
    runOpenPanel();
    ASSERT_TRUE(modalhold::lastHeld().seen) << "the loop never ran";
    EXPECT_LT(wakes, 40) << "Qt's loop woke for what only GNUstep's reads";
    wakesOfQtLoopDuring(100); // what GNUstep queued for the other panel meanwhile is sent
}

// As on the platform, the modal run is all that GNUstep serves while it
// lasts: another panel's click waits for its end.
TEST_F(QtEventsInModalRunTest, GNUstepsOtherEventsWaitForTheRunToEnd)
{
    QObject scope;
    NonModalPanel other;
    bool waited = false;
    modalhold::holdNextOpenPanel(
        [&] {
            other.clickButtonAfter(20);
            QTimer::singleShot(300, &scope, [&] { waited = true; });
        },
        [&] { return waited; });
    runOpenPanel();
    ASSERT_TRUE(modalhold::lastHeld().seen);
    EXPECT_EQ(other.clicks(), 0) << "clicked while the open panel ran modally";
    EXPECT_TRUE(runQtLoopUntil([&] { return other.clicks() == 1; })) << "the click was lost";
}

TEST_F(QtEventsInModalRunTest, TheModalRunSleepsBetweenTicks)
{
    QObject scope;
    bool counting = false;
    int wakes = 0;
    const QMetaObject::Connection counter = QObject::connect(
        QCoreApplication::eventDispatcher(), &QAbstractEventDispatcher::awake, [&] { wakes += counting ? 1 : 0; });
    modalhold::holdNextOpenPanel(
        [&] {
            counting = true;
            QTimer::singleShot(500, &scope, [&] { counting = false; });
        },
        [&] { return !counting; });
    runOpenPanel();
    QObject::disconnect(counter);
    ASSERT_TRUE(modalhold::lastHeld().seen);
    // A tick every 1/60 s: about 30 in half a second, never the thousands of
    // a loop that does not wait.
    EXPECT_GT(wakes, 0);
    EXPECT_LT(wakes, 100);
}
