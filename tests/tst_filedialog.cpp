/*
 * Runs the open-panel calls of CocoaFileDialog on the simulated platform and checks which messages
 * the panel gets, the settings it ends up with and what the caller gets back. Table rows go
 * through run(), which turns the different return types into one list, and the results are
 * compared with the simulation's journal and its record of the last panel. That simulation is
 * shared state: a response or a failing creation has to be set before the call, because the modal
 * run ends inside it. Loops over several entries clear the journal or drain the pool so that one
 * pass doesn't count towards the next. The remaining tests fix the order around a run: pending
 * events first, temporaries released at once, and no run at all without a panel.
 */
#include "CocoaFileDialog.h"

#include "OpenPanelJournal.h"
#include "SimulatedPlatformTest.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtGui/QWindow>
#include <QtWidgets/QWidget>
#ifdef VOSKARCOCOA_HAS_WINDOW_SYSTEM_INPUT
#    include <QtGui/qpa/qwindowsysteminterface.h>
#endif

#include <algorithm>
#include <functional>
#include <optional>

using CocoaSimulation::OpenPanelSettings;

namespace {

using Types = std::optional<std::vector<std::u16string>>;

// The static entries that share the panel code, so that one test body can loop over them through
// run().
enum class Entry { ExistingDirectory, OpenFileNames, OpenFileName };

std::string entryName(Entry entry)
{
    switch (entry) {
    case Entry::ExistingDirectory: return "getExistingDirectory";
    case Entry::OpenFileNames: return "getOpenFileNames";
    case Entry::OpenFileName: return "getOpenFileName";
    }
    // Reached only by a value outside the enumerators. The switch has no default label, so a
    // compiler can warn when a new enumerator is left out.
    return std::string();
}

// Runs one static entry; what it chose, as a list.
QStringList run(Entry entry, const QString &caption = QString(), const QString &directory = QString(),
                const QString &filter = QString())
{
    // Brings the entries to one return type. ExistingDirectory ignores the filter, as its call
    // takes none, so callers may pass one for every entry.
    switch (entry) {
    case Entry::ExistingDirectory: {
        const QString folder = CocoaFileDialog::getExistingDirectory(nullptr, caption, directory);
        // The test is for null and not for empty, so an empty path that is not null would come out
        // as a list of one and fail against an expected empty list.
        return folder.isNull() ? QStringList() : QStringList(folder);
    }
    case Entry::OpenFileNames: return CocoaFileDialog::getOpenFileNames(nullptr, caption, directory, filter);
    case Entry::OpenFileName: {
        const QString file = CocoaFileDialog::getOpenFileName(nullptr, caption, directory, filter);
        return file.isNull() ? QStringList() : QStringList(file);
    }
    }
    return QStringList();
}

// The two kinds of panel as the framework sets them up.
OpenPanelSettings folderPanel(std::optional<std::u16string> title, std::optional<std::u16string> directory)
{
    OpenPanelSettings settings;
    settings.title = title;
    settings.directory = directory;
    // The flag describes the URL, so it is expected only when a start folder was given.
    settings.directoryURLIsDirectory = directory.has_value();
    settings.allowsMultipleSelection = false;
    settings.canChooseDirectories = true;
    settings.canChooseFiles = false;
    settings.resolvesAliases = true;
    // Exactly one modal run and the panel put away afterwards are part of every expectation built
    // from here, whatever the user's answer.
    settings.modalRuns = 1;
    settings.orderedOut = true;
    return settings;
}

OpenPanelSettings filePanel(std::optional<std::u16string> title, std::optional<std::u16string> directory, Types allowed,
                            bool multiple)
{
    // Starts from the folder panel and overrides what differs, so the title, the start folder, the
    // alias setting and the end of the run are written down once. The overrides must follow this
    // line or they would be lost.
    OpenPanelSettings settings = folderPanel(title, directory);
    // No value means that the panel was given no restriction on types, which is what a missing or
    // untranslatable filter must lead to.
    settings.allowedFileTypes = allowed;
    settings.allowsMultipleSelection = multiple;
    settings.canChooseDirectories = false;
    settings.canChooseFiles = true;
    return settings;
}

// Compares field by field, so a failure names the setting that differs. A field added to
// OpenPanelSettings goes unchecked until it is added here; the panel's message is not compared.
void expectSettings(const OpenPanelSettings &actual, const OpenPanelSettings &expected)
{
    EXPECT_EQ(actual.title, expected.title);
    EXPECT_EQ(actual.directory, expected.directory);
    EXPECT_EQ(actual.directoryURLIsDirectory, expected.directoryURLIsDirectory);
    EXPECT_EQ(actual.allowedFileTypes, expected.allowedFileTypes);
    EXPECT_EQ(actual.allowsMultipleSelection, expected.allowsMultipleSelection);
    EXPECT_EQ(actual.canChooseDirectories, expected.canChooseDirectories);
    EXPECT_EQ(actual.canChooseFiles, expected.canChooseFiles);
    EXPECT_EQ(actual.resolvesAliases, expected.resolvesAliases);
    EXPECT_EQ(actual.modalRuns, expected.modalRuns);
    EXPECT_EQ(actual.orderedOut, expected.orderedOut);
}

// What both kinds set after the title, folder and types, in this order.
const std::vector<std::string> kChoices
    = {"setAllowsMultipleSelection:", "setCanChooseDirectories:", "setCanChooseFiles:", "setResolvesAliases:"};

// Joins the parts in the order given. For a bare panel, {"openPanel"}, kChoices and {"runModal",
// "orderOut:"} make 1 + 4 + 2 = 7 messages.
std::vector<std::string> messages(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> all;
    for (const auto &part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

} // namespace

// What each kind of panel is given, and in which order.
struct SettingsCase
{
    const char *name;
    Entry entry;
    QString caption;
    QString directory;
    QString filter;
    // The full sequence, compared exactly, so an extra, missing or moved message fails the row.
    std::vector<std::string> messages;
    OpenPanelSettings settings;
};

void PrintTo(const SettingsCase &row, std::ostream *out) { *out << row.name; }

class PanelSettings : public SimulatedPlatformTest, public ::testing::WithParamInterface<SettingsCase>
{
};

TEST_P(PanelSettings, AreGivenInOrder)
{
    const SettingsCase &row = GetParam();
    // No response is set, so the simulated panel ends unconfirmed and the result is empty. That is
    // why no row's messages contain URLs.
    EXPECT_EQ(run(row.entry, row.caption, row.directory, row.filter), QStringList());
    EXPECT_EQ(panelMessages(), row.messages);
    EXPECT_EQ(CocoaSimulation::openPanelsMade(), 1);
    expectSettings(CocoaSimulation::lastOpenPanel(), row.settings);
}

// The rows show when a setting is left out rather than sent empty: a null caption, folder or
// filter sends no message. Several filters are merged, so "Images (*.png);;Text (*.txt)" allows
// png and txt. One "All files (*)" lifts the restriction for the whole list, and "Nothing ()"
// names no type, so neither sends setAllowedFileTypes:. FileWithEverything and FilesWithEverything
// differ in allowing one file or several.
INSTANTIATE_TEST_SUITE_P(
    Panels, PanelSettings,
    ::testing::Values(
        SettingsCase{"FolderWithCaptionAndStart", Entry::ExistingDirectory, QStringLiteral("Choose a folder"),
                     QStringLiteral("/Users/ann/Projects"), QString(),
                     messages({{"openPanel", "setTitle:", "setDirectoryURL:"}, kChoices, {"runModal", "orderOut:"}}),
                     folderPanel(u"Choose a folder", u"/Users/ann/Projects")},
        SettingsCase{"FolderBare", Entry::ExistingDirectory, QString(), QString(), QString(),
                     messages({{"openPanel"}, kChoices, {"runModal", "orderOut:"}}),
                     folderPanel(std::nullopt, std::nullopt)},
        SettingsCase{"FilesWithEverything", Entry::OpenFileNames, QStringLiteral("Open images"),
                     QStringLiteral("/Users/ann/Pictures"), QStringLiteral("Images (*.png *.jpg)"),
                     messages({{"openPanel", "setTitle:", "setDirectoryURL:", "setAllowedFileTypes:"},
                               kChoices,
                               {"runModal", "orderOut:"}}),
                     filePanel(u"Open images", u"/Users/ann/Pictures", Types({u"png", u"jpg"}), true)},
        SettingsCase{"FileWithEverything", Entry::OpenFileName, QStringLiteral("Open image"),
                     QStringLiteral("/Users/ann/Pictures"), QStringLiteral("Images (*.png);;Text (*.txt)"),
                     messages({{"openPanel", "setTitle:", "setDirectoryURL:", "setAllowedFileTypes:"},
                               kChoices,
                               {"runModal", "orderOut:"}}),
                     filePanel(u"Open image", u"/Users/ann/Pictures", Types({u"png", u"txt"}), false)},
        SettingsCase{"FilesBare", Entry::OpenFileNames, QString(), QString(), QString(),
                     messages({{"openPanel"}, kChoices, {"runModal", "orderOut:"}}),
                     filePanel(std::nullopt, std::nullopt, std::nullopt, true)},
        SettingsCase{"FilesUntranslatableFilter", Entry::OpenFileNames, QStringLiteral("Open"), QString(),
                     QStringLiteral("Images (*.png);;All files (*)"),
                     messages({{"openPanel", "setTitle:"}, kChoices, {"runModal", "orderOut:"}}),
                     filePanel(u"Open", std::nullopt, std::nullopt, true)},
        // The start folder goes over as a folder URL even when it names a file.
        SettingsCase{"FileEmptyTypes", Entry::OpenFileName, QString(), QStringLiteral("/Users/ann/readme.txt"),
                     QStringLiteral("Nothing ()"),
                     messages({{"openPanel", "setDirectoryURL:"}, kChoices, {"runModal", "orderOut:"}}),
                     filePanel(std::nullopt, u"/Users/ann/readme.txt", std::nullopt, false)}),
    [](const auto &info) { return std::string(info.param.name); });

// How the panel's end comes back from each entry.
struct ResultCase
{
    const char *name;
    NSInteger result;
    // Filled in for the unconfirmed rows as well, so that a path read by mistake would show up in
    // the result.
    std::vector<std::u16string> paths;
    QStringList files; // what getOpenFileNames gives
    QString first; // what getOpenFileName and getExistingDirectory give
};

void PrintTo(const ResultCase &row, std::ostream *out) { *out << row.name; }

class PanelResult : public SimulatedPlatformTest, public ::testing::WithParamInterface<ResultCase>
{
};

TEST_P(PanelResult, ComesBackFromEveryEntry)
{
    const ResultCase &row = GetParam();
    // Set once and used by all the passes below, since clearJournal() does not take the response
    // away.
    CocoaSimulation::setOpenPanelResponse(row.result, row.paths);
    for (Entry entry : {Entry::ExistingDirectory, Entry::OpenFileNames, Entry::OpenFileName}) {
        SCOPED_TRACE(entryName(entry));
        // The counts further down are for one entry each, so the calls of the pass before must be
        // gone.
        CocoaSimulation::clearJournal();
        // A null string from the single-path entries is an empty list here, an empty one is not.
        const QStringList single = row.first.isNull() ? QStringList() : QStringList(row.first);
        EXPECT_EQ(run(entry, QString(), QString(), QStringLiteral("*.png")),
                  entry == Entry::OpenFileNames ? row.files : single);
        const std::vector<std::string> sent = panelMessages();
        // The panel is asked for its URLs on result 1 alone; any other value, positive or
        // negative, counts as not confirmed.
        EXPECT_EQ(std::count(sent.begin(), sent.end(), "URLs"), row.result == 1 ? 1 : 0)
            << "only a confirmation is read";
        EXPECT_EQ(std::count(sent.begin(), sent.end(), "orderOut:"), 1);
        // The panel is put away last, after any URLs were read, and this holds for a cancelled or
        // aborted run as well as a confirmed one.
        EXPECT_EQ(sent.back(), "orderOut:");
        // Argument 0 is the panel itself and argument 1 the sender, which is nil.
        EXPECT_EQ(argumentsOf("-[NSOpenPanel orderOut:]").at(0).at(1), "nil");
        CocoaSimulation::drainEventLoopPool();
    }
}

// ConfirmedWithTwo lists "b c.png" before "a.png" to show that the panel's order is kept and not
// sorted, and that the single-path entries take the first. ConfirmedWithNone must look the same to
// the caller as a cancel. The non-ASCII path holds a surrogate pair, which has to come back whole.
INSTANTIATE_TEST_SUITE_P(
    Responses, PanelResult,
    ::testing::Values(ResultCase{"ConfirmedWithTwo",
                                 1,
                                 {u"/Users/ann/b c.png", u"/Users/ann/a.png"},
                                 QStringList({QStringLiteral("/Users/ann/b c.png"),
                                              QStringLiteral("/Users/ann/a.png")}),
                                 QStringLiteral("/Users/ann/b c.png")},
                      ResultCase{"ConfirmedNonAscii",
                                 1,
                                 {u"/Users/\u00e4nn/\U0001F600.png"},
                                 QStringList(QString::fromUtf16(u"/Users/\u00e4nn/\U0001F600.png")),
                                 QString::fromUtf16(u"/Users/\u00e4nn/\U0001F600.png")},
                      ResultCase{"ConfirmedWithNone", 1, {}, QStringList(), QString()},
                      ResultCase{"Cancelled", 0, {u"/Users/ann/a.png"}, QStringList(), QString()},
                      ResultCase{"OtherResult", 2, {u"/Users/ann/a.png"}, QStringList(), QString()},
                      ResultCase{"Aborted", -1001, {u"/Users/ann/a.png"}, QStringList(), QString()}),
    [](const auto &info) { return std::string(info.param.name); });

class FileDialogTest : public SimulatedPlatformTest
{
};

// Records how much of the call had happened when it was delivered.
class DeliveryProbe : public QObject
{
public:
    bool event(QEvent *event) override
    {
        // Just the event posted by the test is recorded; anything else Qt sends goes on to the
        // base class and cannot set the flag.
        if (event->type() != QEvent::User)
            return QObject::event(event);
        // Taking the journal at the moment of delivery is what proves the order: if it is empty,
        // nothing had been sent to the platform yet.
        journalAtDelivery = CocoaSimulation::journalNames();
        delivered = true;
        return true;
    }

    bool delivered = false;
    std::vector<std::string> journalAtDelivery;
};

TEST_F(FileDialogTest, PendingEventsAreProcessedBeforeThePanelIsObtained)
{
    for (Entry entry : {Entry::ExistingDirectory, Entry::OpenFileNames, Entry::OpenFileName}) {
        SCOPED_TRACE(entryName(entry));
        // A new probe for each entry, so delivered starts as false and a delivery in the pass
        // before cannot count.
        DeliveryProbe probe;
        // The event must be on the heap, because postEvent() takes ownership and Qt deletes it
        // after delivery. It then waits until the entry processes events itself.
        QCoreApplication::postEvent(&probe, new QEvent(QEvent::User));
        CocoaSimulation::clearJournal();
        run(entry, QStringLiteral("Open"), QStringLiteral("/Users/ann"), QStringLiteral("*.png"));
        EXPECT_TRUE(probe.delivered);
        // Empty means that the event was handled before openPanel. Handling it later would let
        // pending work run while the panel is already being set up.
        EXPECT_EQ(probe.journalAtDelivery, std::vector<std::string>());
        EXPECT_EQ(panelMessages().front(), "openPanel");
    }
}

// User input waiting in the window system's queue is handled too, not only
// events posted inside the application.
class InputProbe : public QWidget
{
public:
    void keyPressEvent(QKeyEvent *) override
    {
        journalAtDelivery = CocoaSimulation::journalNames();
        delivered = true;
    }

    bool delivered = false;
    std::vector<std::string> journalAtDelivery;
};

TEST_F(FileDialogTest, PendingUserInputIsProcessedBeforeThePanelIsObtained)
{
#ifndef VOSKARCOCOA_HAS_WINDOW_SYSTEM_INPUT
    GTEST_SKIP() << "needs the toolkit's private headers to queue user input";
#else
    for (Entry entry : {Entry::ExistingDirectory, Entry::OpenFileNames, Entry::OpenFileName}) {
        SCOPED_TRACE(entryName(entry));
        InputProbe probe;
        probe.show();
        // Handles what showing the widget has queued, so that the key event below is the input
        // still waiting when the entry starts.
        QCoreApplication::processEvents();
        // The key event is addressed to the native window, so the test stops here if the widget
        // has none.
        ASSERT_NE(probe.windowHandle(), nullptr);
        // Asynchronous delivery puts the key into the window system's queue and returns.
        // Synchronous delivery would reach the probe at once and prove nothing about the entry.
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
            probe.windowHandle(), QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        CocoaSimulation::clearJournal();
        run(entry, QStringLiteral("Open"), QStringLiteral("/Users/ann"), QStringLiteral("*.png"));
        EXPECT_TRUE(probe.delivered);
        EXPECT_EQ(probe.journalAtDelivery, std::vector<std::string>());
    }
#endif
}

TEST_F(FileDialogTest, TemporariesAreReleasedRightAfterUse)
{
    // Caption, folder and filter are all given, so that each kind of temporary string is made
    // once.
    CocoaFileDialog::getOpenFileNames(nullptr, QStringLiteral("Open"), QStringLiteral("/Users/ann/readme.txt"),
                                      QStringLiteral("Images (*.png)"));
    const std::vector<CocoaSimulation::Call> calls = CocoaSimulation::journal();
    // The start of the journal, up to the first choice. Each string is released straight after the
    // setter that used it and before the next one is made, and setAllowsMultipleSelection: at the
    // end shows that none is kept for later. The types go over as one joined string, which
    // pathComponents splits into the array.
    const std::vector<std::string> expected = {"+[NSOpenPanel openPanel]",
                                               "CFStringCreateWithCharacters",
                                               "-[NSOpenPanel setTitle:]",
                                               "CFRelease",
                                               "CFStringCreateWithCharacters",
                                               "+[NSURL fileURLWithPath:isDirectory:]",
                                               "-[NSOpenPanel setDirectoryURL:]",
                                               "CFRelease",
                                               "-[NSString dealloc]",
                                               "CFStringCreateWithCharacters",
                                               "-[NSString pathComponents]",
                                               "CFRelease",
                                               "-[NSString dealloc]",
                                               "-[NSArray count]",
                                               "-[NSOpenPanel setAllowedFileTypes:]",
                                               "-[NSOpenPanel setAllowsMultipleSelection:]"};
    // Must stop the test when it fails, since the loop below reads that many entries.
    ASSERT_GE(calls.size(), expected.size());
    std::vector<std::string> names;
    for (std::size_t i = 0; i < expected.size(); ++i)
        names.push_back(calls[i].name);
    // Also fatal, because the checks below pick calls by position and mean nothing if the names
    // don't line up.
    ASSERT_EQ(names, expected);

    // Checks that the object released is the one that was used. For an instance method argument 0
    // is the receiver, so the title is argument 1; for the class method below, the path is already
    // argument 0.
    EXPECT_EQ(calls[3].arguments, std::vector<std::string>{calls[2].arguments.at(1)}) << "the title string";
    EXPECT_EQ(calls[7].arguments, std::vector<std::string>{calls[5].arguments.at(0)}) << "the folder string";
    EXPECT_EQ(calls[5].arguments.at(1), "YES") << "the start folder is always a folder URL";
    EXPECT_EQ(calls[11].arguments, std::vector<std::string>{calls[10].arguments.at(0)}) << "the joined types";
}

// A native string the platform cannot make leaves that setting out; the
// panel still runs.
struct RefusedCase
{
    // Each row fills in one of the three texts, so that the string to be refused is the first
    // creation after the panel.
    const char *name;
    QString caption;
    QString directory;
    QString filter;
};

void PrintTo(const RefusedCase &row, std::ostream *out) { *out << row.name; }

class RefusedString : public SimulatedPlatformTest, public ::testing::WithParamInterface<RefusedCase>
{
};

TEST_P(RefusedString, LeavesItsSettingOut)
{
    const RefusedCase &row = GetParam();
    // A confirmed answer, so the test also shows that the run goes on to a normal result after the
    // refusal.
    CocoaSimulation::confirmOpenPanel({u"/Users/ann/a.png"});
    CocoaSimulation::failNthCreation(2); // the one string, after the panel
    EXPECT_EQ(CocoaFileDialog::getOpenFileNames(nullptr, row.caption, row.directory, row.filter),
              QStringList(QStringLiteral("/Users/ann/a.png")));
    // Whichever text was refused, the panel must look like one opened with no caption, folder or
    // filter. For the filter this means that all types are allowed, not none.
    expectSettings(CocoaSimulation::lastOpenPanel(), filePanel(std::nullopt, std::nullopt, std::nullopt, true));
}

INSTANTIATE_TEST_SUITE_P(
    Strings, RefusedString,
    ::testing::Values(RefusedCase{"Caption", QStringLiteral("Open"), QString(), QString()},
                      RefusedCase{"StartFolder", QString(), QStringLiteral("/Users/ann"), QString()},
                      RefusedCase{"Filter", QString(), QString(), QStringLiteral("Images (*.png)")}),
    [](const auto &info) { return std::string(info.param.name); });

// A panel the platform cannot make runs nothing: every entry answers its
// failure value, and nothing is sent to the missing panel that would fault.
TEST_F(FileDialogTest, UnmadePanelGivesTheFailureValue)
{
    const QString caption = QStringLiteral("Open"), folder = QStringLiteral("/Users/ann"),
                  filter = QStringLiteral("Images (*.png)");
    // The simulated answer is a confirmation with a path, so a failure value below can't be
    // mistaken for a cancel.
    CocoaSimulation::setOpenPanelResponse(1, {u"/Users/ann/a.png"});
    // Each call returns true when it got its failure value: a null string for one path, an empty
    // list for several. The static entries and the member functions are both covered, the latter
    // on a dialog that lives for the one call.
    const std::vector<std::function<bool()>> entries
        = {[&] { return CocoaFileDialog::getExistingDirectory(nullptr, caption, folder).isNull(); },
           [&] { return CocoaFileDialog::getOpenFileNames(nullptr, caption, folder, filter).isEmpty(); },
           [&] { return CocoaFileDialog::getOpenFileName(nullptr, caption, folder, filter).isNull(); },
           [&] { return CocoaFileDialog::requestDirectoryAccess(nullptr, folder, QStringLiteral("Again")).isNull(); },
           [&] { return CocoaFileDialog(caption, nullptr).existingDirectory(folder).isNull(); },
           [&] { return CocoaFileDialog(caption, nullptr).openFileNames(folder, filter, true).isEmpty(); }};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(i);
        // Set again in each pass, as it applies to one creation. The panel is made before any
        // string, so the first creation is the panel whatever texts are given.
        CocoaSimulation::failNthCreation(1); // the panel comes first
        EXPECT_TRUE(entries[i]());
        CocoaSimulation::drainEventLoopPool();
    }
    // Checked after the loop, so it covers all the entries: no panel came into being and none was
    // run.
    EXPECT_EQ(CocoaSimulation::openPanelsMade(), 0);
    EXPECT_TRUE(CocoaSimulation::openPanelRuns().empty());
}

TEST_F(FileDialogTest, MembersServeOnAHostsOwnDialog)
{
    // The caption given here becomes the title of every panel that this dialog opens, as both
    // expectations below show.
    CocoaFileDialog dialog(QStringLiteral("Pick"), nullptr);
    EXPECT_EQ(dialog.nativeWindow(), nullptr);
    EXPECT_EQ(dialog.selectFilter(), -1);

    // One response serves both calls below: the file call returns the two paths and the folder
    // call the first of them.
    CocoaSimulation::confirmOpenPanel({u"/Users/ann/a.png", u"/Users/ann/b.png"});
    // The last argument forbids multiple selection, yet both paths come back. The flag is only
    // passed on to the panel, and the list is not cut to one.
    EXPECT_EQ(dialog.openFileNames(QString(), QStringLiteral("*.png"), false),
              QStringList({QStringLiteral("/Users/ann/a.png"), QStringLiteral("/Users/ann/b.png")}));
    expectSettings(CocoaSimulation::lastOpenPanel(), filePanel(u"Pick", std::nullopt, Types({u"png"}), false));
    EXPECT_EQ(dialog.existingDirectory(QStringLiteral("/Users")), QStringLiteral("/Users/ann/a.png"));
    expectSettings(CocoaSimulation::lastOpenPanel(), folderPanel(u"Pick", u"/Users"));

    // Asked again after two runs, since opening panels must not change either answer.
    EXPECT_EQ(dialog.nativeWindow(), nullptr);
    EXPECT_EQ(dialog.selectFilter(), -1);
}

// The native panel reports no filter choice: the caller's string stands.
TEST_F(FileDialogTest, SelectedFilterIsLeftAsTheCallerSetIt)
{
    const QString filter = QStringLiteral("Images (*.png);;Text (*.txt)");
    for (NSInteger result : {NSInteger(1), NSInteger(0)}) {
        SCOPED_TRACE(result == 1 ? "confirmed" : "cancelled");
        CocoaSimulation::setOpenPanelResponse(result, {u"/Users/ann/a.png"});
        // Starts as the second filter, so that writing back the first one, a likely default, would
        // be noticed. The null string further down would show even an empty string being written.
        QString several = QStringLiteral("Text (*.txt)");
        QString one = QStringLiteral("Text (*.txt)");
        QString none;
        CocoaFileDialog::getOpenFileNames(nullptr, QString(), QString(), filter, &several);
        CocoaFileDialog::getOpenFileName(nullptr, QString(), QString(), filter, &one);
        CocoaFileDialog::getOpenFileName(nullptr, QString(), QString(), filter, &none);
        EXPECT_EQ(several, QStringLiteral("Text (*.txt)"));
        EXPECT_EQ(one, QStringLiteral("Text (*.txt)"));
        EXPECT_TRUE(none.isNull());
    }
}
