// CocoaFileDialog::requestDirectoryAccess() over the simulation: the folder
// panel opened at the folder with the message shown, and what comes back.
#include "CocoaFileDialog.h"

#include "OpenPanelJournal.h"
#include "SimulatedPlatformTest.h"

#include <optional>

namespace {

// What the panel is expected to receive from the first choice to the end of a run. Every row
// confirms the panel, so URLs is in the list, and orderOut: comes after it because the paths are
// read before the panel is put away.
const std::vector<std::string> kFolderRun = {"setAllowsMultipleSelection:", "setCanChooseDirectories:",
                                             "setCanChooseFiles:", "setResolvesAliases:", "runModal", "URLs", "orderOut:"};

// Takes the row's own messages by value and appends the common run, so {"openPanel"} becomes eight
// messages: openPanel and then the seven of kFolderRun.
std::vector<std::string> withFolderRun(std::vector<std::string> first)
{
    first.insert(first.end(), kFolderRun.begin(), kFolderRun.end());
    return first;
}

} // namespace

// What reaches the panel for each directory and message.
struct RequestCase
{
    const char *name;
    QString directory;
    QString message;
    std::vector<std::string> messages;
    // No value means that the setting is expected to stay unset, which is not the same as being
    // set to an empty string.
    std::optional<std::u16string> panelDirectory;
    std::optional<std::u16string> panelMessage;
};

// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// RequestCase; otherwise a failing row is printed as raw bytes.
void PrintTo(const RequestCase &row, std::ostream *out) { *out << row.name; }

class DirectoryRequest : public SimulatedPlatformTest, public ::testing::WithParamInterface<RequestCase>
{
};

TEST_P(DirectoryRequest, OpensTheFolderPanelWithTheMessage)
{
    const RequestCase &row = GetParam();
    // The response has to be in place before the request, because the modal run starts and ends
    // inside that one call.
    CocoaSimulation::confirmOpenPanel({u"/Users/ann/Chosen"});
    EXPECT_EQ(CocoaFileDialog::requestDirectoryAccess(nullptr, row.directory, row.message),
              QStringLiteral("/Users/ann/Chosen"));
    EXPECT_EQ(panelMessages(), row.messages);
    const CocoaSimulation::OpenPanelSettings panel = CocoaSimulation::lastOpenPanel();
    EXPECT_EQ(panel.directory, row.panelDirectory);
    // The folder goes over as a directory URL whenever there is one, and the flag stays false when
    // no folder was given.
    EXPECT_EQ(panel.directoryURLIsDirectory, row.panelDirectory.has_value());
    EXPECT_EQ(panel.message, row.panelMessage);
    // The text belongs in the panel's message, so the title must stay unset even in rows that have
    // a message.
    EXPECT_EQ(panel.title, std::nullopt);
    EXPECT_FALSE(panel.allowsMultipleSelection);
    EXPECT_TRUE(panel.canChooseDirectories);
    EXPECT_FALSE(panel.canChooseFiles);
    EXPECT_TRUE(panel.resolvesAliases);
    EXPECT_EQ(panel.modalRuns, 1);
    EXPECT_TRUE(panel.orderedOut);
    EXPECT_EQ(CocoaSimulation::openPanelsMade(), 1);
}

// The rows cover each combination of folder and message, given or null. NonAsciiMessage has 13
// characters but 14 UTF-16 units, since the last one is a surrogate pair, so a conversion that
// counts characters would cut it short.
INSTANTIATE_TEST_SUITE_P(
    Requests, DirectoryRequest,
    ::testing::Values(
        RequestCase{"FolderAndMessage", QStringLiteral("/Users/ann/Notes"),
                    QStringLiteral("Allow access to your notes again."),
                    withFolderRun({"openPanel", "setDirectoryURL:", "setMessage:"}), u"/Users/ann/Notes",
                    u"Allow access to your notes again."},
        RequestCase{"NonAsciiMessage", QStringLiteral("/Users/ann"), QString::fromUtf16(u"Zugriff f\u00fcr \U0001F4C1"),
                    withFolderRun({"openPanel", "setDirectoryURL:", "setMessage:"}), u"/Users/ann",
                    u"Zugriff f\u00fcr \U0001F4C1"},
        RequestCase{"NoMessage", QStringLiteral("/Users/ann/Notes"), QString(),
                    withFolderRun({"openPanel", "setDirectoryURL:"}), u"/Users/ann/Notes", std::nullopt},
        RequestCase{"NoFolder", QString(), QStringLiteral("Choose your notes folder."),
                    withFolderRun({"openPanel", "setMessage:"}), std::nullopt, u"Choose your notes folder."},
        RequestCase{"Nothing", QString(), QString(), withFolderRun({"openPanel"}), std::nullopt, std::nullopt}),
    [](const auto &info) { return std::string(info.param.name); });

class DirectoryRequestTest : public SimulatedPlatformTest
{
};

TEST_F(DirectoryRequestTest, CancelGivesANullString)
{
    // None of these is the confirming result 1. A path is set each time, so a null answer must
    // come from the result and not from a lack of paths.
    for (NSInteger result : {0, 2, -1001}) {
        CocoaSimulation::setOpenPanelResponse(result, {u"/Users/ann/Chosen"});
        EXPECT_TRUE(
            CocoaFileDialog::requestDirectoryAccess(nullptr, QStringLiteral("/Users/ann"), QStringLiteral("Again"))
                .isNull())
            << result;
        // Empties the pool between passes, so objects autoreleased by one request don't carry over
        // into the next.
        CocoaSimulation::drainEventLoopPool();
    }
}

TEST_F(DirectoryRequestTest, ConfirmedWithoutAFolderGivesANullString)
{
    // The panel is confirmed but its list is empty, so there is no first path to read. The answer
    // must be null as after a cancel, not merely empty.
    CocoaSimulation::confirmOpenPanel({});
    EXPECT_TRUE(CocoaFileDialog::requestDirectoryAccess(nullptr, QStringLiteral("/Users/ann"), QStringLiteral("Again"))
                    .isNull());
}

TEST_F(DirectoryRequestTest, UnmadeMessageIsNotGiven)
{
    CocoaSimulation::confirmOpenPanel({u"/Users/ann/Chosen"});
    CocoaSimulation::failNthCreation(2); // after the panel, no native string for the message
    // The folder is null here so that the message is the first native string made. With a folder,
    // the second creation would no longer be the message.
    EXPECT_EQ(CocoaFileDialog::requestDirectoryAccess(nullptr, QString(), QStringLiteral("Again")),
              QStringLiteral("/Users/ann/Chosen"));
    EXPECT_EQ(CocoaSimulation::lastOpenPanel().message, std::nullopt);
}
