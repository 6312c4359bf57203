// The short host test of the framework's README, as it stands there.
#include <CocoaFileDialog.h>
#include <CocoaSimulationTest.h>
#include <CocoaUtils.h>

using namespace CocoaSimulation;

class OpenTest : public PlatformTest
{
};

TEST_F(OpenTest, SecondRunIsCancelled)
{
    queueOpenPanelConfirmation(QStringList{"/Users/me/a.txt"});
    queueOpenPanelCancellation();
    EXPECT_EQ(CocoaFileDialog::getOpenFileName(nullptr, "Open", {}, "Notes (*.txt)"), "/Users/me/a.txt");
    EXPECT_TRUE(CocoaFileDialog::getOpenFileName().isEmpty());
    ASSERT_EQ(openPanelRuns().size(), 2u);
    EXPECT_EQ(openPanelRuns()[0].settings.allowedFileTypes, std::vector<std::u16string>{u"txt"});
}

TEST_F(OpenTest, LanguageOfAFreshProcess)
{
    VOSKARCOCOA_RUN_IN_FRESH_PROCESS(); // the language is read once per process
    setAppleLanguages(QStringList{"de-DE"});
    EXPECT_EQ(CocoaUtils::systemLanguage(), "de");
}
