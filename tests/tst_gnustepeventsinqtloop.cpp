// Under Qt's event loop, a GNUstep panel that is not modal takes clicks and
// redraws, and hears from the window server, while Qt's windows keep
// working and the idle loop sleeps; run under Qt's glib event dispatcher and
// under its own.
#include "NativeObjectsTest.h"
#include "PlatformDifferences.h"
#include "gnustep/NonModalPanel.h"
#include "gnustep/QtLoop.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QMetaObject>
#include <QtCore/QTimer>

class GNUstepEventsInQtLoopTest : public NativeObjectsTest
{
protected:
    void SetUp() override
    {
        nativeResetAccounting(); // the accounting meets the platform first
        meetThePanelOnce();
        NativeObjectsTest::SetUp();
        EXPECT_TRUE(platformDiffers(Difference::NativeEventsInToolkitLoopAreTheBackends));
    }

    // What GNUstep keeps from the first panel of the process it draws and
    // clicks (the strings it has drawn lately) is made before any count.
    static void meetThePanelOnce()
    {
        static bool met = false;
        if (met)
            return;
        met = true;
        NonModalPanel panel;
        runQtLoopUntil([&] { return panel.swatchDraws() > 0; });
        const int drawsBefore = panel.swatchDraws();
        panel.clickButtonAfter(0);
        runQtLoopUntil([&] { return panel.clicks() == 1 && panel.swatchDraws() > drawsBefore; });
    }
};

// Qt's loop does nothing of its own meanwhile: the click comes from a timer
// of GNUstep's, for which Qt's loop must wake.
TEST_F(GNUstepEventsInQtLoopTest, APanelTakesAClickAndRedraws)
{
    NonModalPanel panel;
    ASSERT_TRUE(runQtLoopUntil([&] { return panel.swatchDraws() > 0; })) << "the panel never drew";
    EXPECT_EQ(panel.swatchShown(), QColor(Qt::blue)) << "the swatch before the click";
    const int drawsBefore = panel.swatchDraws();
    panel.clickButtonAfter(100);
    ASSERT_TRUE(runQtLoopUntil([&] { return panel.clicks() > 0 && panel.swatchDraws() > drawsBefore; }))
        << "clicks " << panel.clicks() << ", draws " << panel.swatchDraws();
    EXPECT_EQ(panel.clicks(), 1);
    EXPECT_EQ(panel.swatchShown(), QColor(Qt::green)) << "redrawn after the click";
}

// What Qt's own events change in a panel is drawn before Qt's loop waits:
// here from a posted call, which the loop handles after it last woke.
TEST_F(GNUstepEventsInQtLoopTest, WhatQtsEventsChangeInAPanelIsDrawn)
{
    NonModalPanel panel;
    ASSERT_TRUE(runQtLoopUntil([&] { return panel.swatchDraws() > 0; })) << "the panel never drew";
    const int drawsBefore = panel.swatchDraws();
    QObject scope;
    QMetaObject::invokeMethod(
        &scope, [&] { panel.turnSwatchGreen(); }, Qt::QueuedConnection);
    EXPECT_TRUE(runQtLoopUntil([&] { return panel.swatchDraws() > drawsBefore; })) << "never redrawn";
    EXPECT_EQ(panel.swatchShown(), QColor(Qt::green));
}

// A host that handles its events without waiting, as a loop of its own
// calling processEvents() does, serves GNUstep's too.
TEST_F(GNUstepEventsInQtLoopTest, HandlingQtsEventsWithoutWaitingServesGNUstepsToo)
{
    NonModalPanel panel;
    panel.clickButtonAfter(0);
    QDeadlineTimer deadline(10000);
    while (panel.clicks() == 0 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(panel.clicks(), 1);
}

TEST_F(GNUstepEventsInQtLoopTest, QtsWindowsKeepWorkingBesideThePanel)
{
    CountingWidget widget;
    widget.resize(160, 120);
    widget.show();
    {
        NonModalPanel panel;
        ASSERT_TRUE(runQtLoopUntil([&] { return panel.swatchDraws() > 0 && widget.paints > 0; }));
        const int paintsBefore = widget.paints;
        int ticks = 0;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            ++ticks;
            widget.update();
        });
        timer.start(30);
        queueClickAndKey(widget);
        panel.clickButtonAfter(50);
        EXPECT_TRUE(runQtLoopUntil(
            [&] { return ticks >= 3 && widget.paints > paintsBefore && widget.keyPresses > 0 && panel.clicks() > 0; }));
        EXPECT_EQ(widget.mousePresses, 1);
        EXPECT_EQ(widget.keyPresses, 1);
        EXPECT_EQ(panel.clicks(), 1);
    }
    widget.hide();
}

// GNUstep hears from the window server over a connection of its own, which
// nothing else makes Qt's waiting loop look at: here a window manager's
// request to close the panel, sent while Qt's loop waits.
TEST_F(GNUstepEventsInQtLoopTest, TheWindowServerWakesQtsLoopForGNUstep)
{
    NonModalPanel panel;
    ASSERT_TRUE(runQtLoopUntil([&] { return panel.swatchDraws() > 0; })) << "the panel never drew";
    ASSERT_TRUE(panel.sendThroughWindowServerAfter(200, NonModalPanel::Message::CloseRequest))
        << "the panel's window is not on the window server";
    EXPECT_TRUE(runQtLoopUntil([&] { return !panel.isVisible(); })) << "the request did not reach the panel";
}

TEST_F(GNUstepEventsInQtLoopTest, AnIdleLoopSleeps)
{
    NonModalPanel panel;
    ASSERT_TRUE(runQtLoopUntil([&] { return panel.swatchDraws() > 0; }));
    EXPECT_LT(wakesOfQtLoopDuring(500), 20) << "Qt's loop did not wait";
}
