/*
 * Checks that the default style sheet replaces the application's sheet from kernel release 14 on
 * and leaves it alone before that. The fixture installs a known sheet before each test, so
 * replaced and untouched can be told apart, and clears it afterwards because the application
 * object outlives the test.
 */
#include "CocoaUtils.h"

#include "SimulatedPlatformTest.h"

#include <QtWidgets/QApplication>

namespace {

const QString kPreviousSheet = QStringLiteral("QWidget { color: red; }");

} // namespace

class DefaultStyleSheet : public SimulatedPlatformTest
{
protected:
    void SetUp() override
    {
        SimulatedPlatformTest::SetUp();
        qApp->setStyleSheet(kPreviousSheet);
    }
    void TearDown() override
    {
        qApp->setStyleSheet(QString());
        SimulatedPlatformTest::TearDown();
    }
};

TEST_F(DefaultStyleSheet, ReplacesTheApplicationsSheetFromTenTenOn)
{
    CocoaSimulation::setKernelRelease("14.0.0");
    CocoaUtils::applyOSXDefaultStylesheets();
    const QString sheet = qApp->styleSheet();
    EXPECT_EQ(sheet.length(), 154);
    EXPECT_EQ(sheet,
              QStringLiteral("QPushButton:pressed, QPushButton:focus:pressed, "
                             "QPushButton:default:enabled:active{   color: white;}"
                             "QPushButton:default::enabled:!active{   color: black;}"));
}

TEST_F(DefaultStyleSheet, LeavesTheSheetAloneBeforeTenTen)
{
    // A bare "14" without a minor part and an empty release count as too old, just like 13.4.0.
    for (const char *release : {"13.4.0", "14", ""}) {
        CocoaSimulation::setKernelRelease(release);
        CocoaUtils::applyOSXDefaultStylesheets();
        EXPECT_EQ(qApp->styleSheet(), kPreviousSheet) << release;
    }
}

TEST_F(DefaultStyleSheet, RepeatedCallsSetTheSameSheet)
{
    CocoaUtils::applyOSXDefaultStylesheets();
    const QString first = qApp->styleSheet();
    CocoaUtils::applyOSXDefaultStylesheets();
    EXPECT_EQ(qApp->styleSheet(), first);
}
