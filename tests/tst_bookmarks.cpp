/*
 * Checks how CocoaDocumentController turns a path into bookmark text, resolves such a text in a
 * later launch, and opens and closes access to the item. A text is created first and then resolved
 * under a path, and that path becomes the key for starting and stopping access. The tests look at
 * the controller's answers and also at the simulation's journal and its counts of starts and stops
 * for a path. The journal is shared by set-up and test, so many tests clear it before the step
 * they examine. Replacing or destroying a controller ends open access and releases its URLs.
 */
#include "CocoaDocumentController.h"

#include "CocoaData.h"
#include "CocoaDocuments.h"
#include "CocoaRuntime.h"
#include "CocoaText.h"
#include "CocoaURL.h"
#include "DocumentsTest.h"

#include <QtCore/QRegularExpression>

#include <cctype>
#include <functional>

using CocoaSimulation::BookmarkOutcome;

namespace {

CocoaDocumentController *controller() { return CocoaDocumentController::instance(); }

// GoogleTest builds the test names from these strings, so they must be unique within a suite and
// free of spaces and punctuation.
std::string outcomeName(const ::testing::TestParamInfo<BookmarkOutcome> &info)
{
    switch (info.param) {
    case BookmarkOutcome::Succeeds: return "Succeeds";
    case BookmarkOutcome::FailsWithError: return "FailsWithError";
    case BookmarkOutcome::GivesNothing: return "GivesNothing";
    case BookmarkOutcome::GivesResultAndError: return "GivesResultAndError";
    }
    // Reached just for a value that is none of the enumerators.
    return "Unknown";
}

// "NSURL#7 file:///a/" without its serial number.
std::string withoutSerial(std::string description)
{
    const std::size_t hash = description.find('#');
    // A description without a serial number is returned whole.
    if (hash == std::string::npos)
        return description;
    std::size_t end = hash + 1;
    // The cast is needed because isdigit is undefined for negative char values, which non-ASCII
    // bytes can be.
    while (end < description.size() && std::isdigit(static_cast<unsigned char>(description[end])))
        ++end;
    return description.erase(hash, end - hash);
}

int platformStops(const QString &path) { return CocoaSimulation::securityScopeCounts(path.toStdU16String()).stops; }

} // namespace

// Adds what the tests of registered paths share: a registration that leaves no autoreleased
// references behind, and a view of the journal that can be compared as text.
class BookmarksTest : public DocumentsTest
{
protected:
    // Registers a bookmark for the path as a later launch would, and lets the
    // event loop drain what the resolution autoreleased.
    static void registerBookmark(const QString &path)
    {
        const QString text = controller()->createAppScopedBoookmark(path);
        // A failed ASSERT leaves this helper but not the test that called it, which runs on with
        // the path unregistered.
        ASSERT_FALSE(text.isEmpty());
        ASSERT_TRUE(controller()->resolveAppScopedBoookmark(path, text));
        // After draining, the controller's own reference is what keeps the URL alive. The tests
        // that expect a dealloc directly after the release depend on this.
        CocoaSimulation::drainEventLoopPool();
    }

    // What happened to URLs, with the serial numbers left out.
    static std::vector<std::string> urlLifecycle()
    {
        const std::vector<std::string> names = {kStop, "-[NSURL release]", "-[NSURL dealloc]"};
        std::vector<std::string> calls;
        for (const CocoaSimulation::Call &call : CocoaSimulation::journal()) {
            // Argument 0 is the object the message was sent to. Its serial number depends on how
            // many objects were made before, so it is removed to keep the expected lists stable.
            if (std::find(names.begin(), names.end(), call.name) != names.end())
                calls.push_back(call.name + " " + withoutSerial(call.arguments.at(0)));
        }
        return calls;
    }
};

TEST_F(BookmarksTest, TextIsTheBase64OfThePlatformBytes)
{
    const QString path = QStringLiteral("/Users/me/Notes.txt");
    const QString text = controller()->createAppScopedBoookmark(path);
    // The directory flag is YES even though this path names a text file. It is also why the URLs
    // in the teardown test end in a slash.
    EXPECT_EQ(argumentsOf("+[NSURL fileURLWithPath:isDirectory:]")[0][1], "YES");
    const auto asked = argumentsOf(kCreate);
    ASSERT_EQ(asked.size(), 1u);
    // Argument 0 is skipped and the rest is compared as recorded.
    EXPECT_EQ(std::vector<std::string>(asked[0].begin() + 1, asked[0].end()),
              (std::vector<std::string>{"2048", "nil", "nil", "&nil"}));

    // The platform's bytes with nothing added: it resolves them as they are.
    const QByteArray bytes = QByteArray::fromBase64(text.toLatin1());
    ASSERT_FALSE(bytes.isEmpty());
    // Decoding and encoding again gives the same text, so the text is plain Base64 with nothing
    // dropped on the way.
    EXPECT_EQ(text, QString::fromLatin1(bytes.toBase64()));
    // Resolves the decoded bytes directly, without the controller, so a prefix or wrapper added by
    // the controller would show up as a failure.
    CFDataRef data = CocoaData::toCFDataRef(bytes);
    NSError *error = nullptr;
    NSURL *url = objc::NSURL_URLByResolvingBookmarkData_options_relativeToURL_bookmarkDataIsStale_error(
        objc::bridge(data), 1024, nullptr, nullptr, &error);
    // The test owns the data it converted and must release it once the platform has resolved it.
    CFRelease(data);
    ASSERT_NE(url, nullptr);
    EXPECT_EQ(error, nullptr);
    EXPECT_EQ(CocoaSimulation::unitsOf(objc::bridge(objc::path(url))), path.toStdU16String());
    // The standard alphabet with at most two padding characters at the end, and no line breaks.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Za-z0-9+/]+={0,2}$")).match(text).hasMatch())
        << text.toStdString();
}

class FailedCreation : public BookmarksTest, public ::testing::WithParamInterface<BookmarkOutcome>
{
};

// The three outcomes end alike: even when data arrives together with an error, the data is
// discarded and the host gets a null string.
TEST_P(FailedCreation, GivesANullString)
{
    CocoaSimulation::setBookmarkCreation(GetParam());
    EXPECT_TRUE(controller()->createAppScopedBoookmark(QStringLiteral("/Users/me/Notes.txt")).isNull());
}

INSTANTIATE_TEST_SUITE_P(Bookmarks, FailedCreation,
                         ::testing::Values(BookmarkOutcome::FailsWithError, BookmarkOutcome::GivesNothing,
                                           BookmarkOutcome::GivesResultAndError),
                         outcomeName);

TEST_F(BookmarksTest, CreatingTouchesNoRegistry)
{
    const QString path = QStringLiteral("/Users/me/Notes.txt");
    controller()->createAppScopedBoookmark(path);
    // Creating a text does not register its path, so the start is refused by the controller itself
    // and the platform is not asked.
    EXPECT_FALSE(controller()->startAccessingSecurityScopedResource(path));
    EXPECT_EQ(callsNamed(kStart), 0);

    CocoaSimulation::failNextCreations(1); // no native string for the path
    EXPECT_TRUE(controller()->createAppScopedBoookmark(path).isNull());
}

// The host's sequence: a text made in one launch reopens the file in the next.
TEST_F(BookmarksTest, HostSequenceAcrossLaunches)
{
    // The umlauts take the path through the conversions to and from native strings, where a
    // Latin-1 or ASCII step would damage it.
    const QString path = QString::fromUtf8("/Users/jörg/Dokumente/Brief an Ämter.txt");
    const QString text = controller()->createAppScopedBoookmark(path);
    // The first controller is torn down before the platform is reset, as at the end of a real
    // launch.
    CocoaDocumentController::registerInstance(nullptr);

    resetPlatform(); // the later launch
    CocoaDocumentController::registerInstance(new CocoaDocumentController);
    ASSERT_TRUE(controller()->resolveAppScopedBoookmark(path, text));
    const auto resolved = argumentsOf(kResolve);
    ASSERT_EQ(resolved.size(), 1u);
    EXPECT_EQ(std::vector<std::string>(resolved[0].begin() + 1, resolved[0].end()),
              (std::vector<std::string>{"1024", "nil", "NULL", "&nil"}));
    // The native data made for resolving is released within the call, so the one release counted
    // so far is its own.
    EXPECT_EQ(callsNamed("CFRelease"), 1) << "the bookmark data";
    EXPECT_EQ(CocoaSimulation::securityScopeCounts(path.toStdU16String()).grantedStarts, 0)
        << "resolving starts nothing";

    EXPECT_TRUE(controller()->startAccessingSecurityScopedResource(path));
    EXPECT_EQ(CocoaSimulation::securityScopeCounts(path.toStdU16String()).outstanding(), 1);
    controller()->stopAccessingSecurityScopedResource(path);
    EXPECT_EQ(CocoaSimulation::securityScopeCounts(path.toStdU16String()).outstanding(), 0);

    // Left open on purpose: replacing the controller below has to stop it without the host's help.
    EXPECT_TRUE(controller()->startAccessingSecurityScopedResource(path));
    // Drops the autoreleased references first, so that the release at teardown is the last one and
    // leads to the dealloc counted below.
    CocoaSimulation::drainEventLoopPool();
    CocoaDocumentController::registerInstance(new CocoaDocumentController);
    EXPECT_EQ(CocoaSimulation::securityScopeCounts(path.toStdU16String()).outstanding(), 0);
    EXPECT_EQ(callsNamed("-[NSURL dealloc]"), 1);
    // The new controller has nothing registered and so holds no native objects.
    EXPECT_EQ(CocoaSimulation::liveObjects(), std::vector<std::string>());
}

// Text that is not a bookmark reaches the platform, which refuses it.
struct DamagedText
{
    const char *name;
    // Receives a valid text and returns the damaged one. The rows that use a fixed text ignore the
    // argument.
    std::function<QString(const QString &valid)> damage;
};

class DamagedBookmark : public BookmarksTest, public ::testing::WithParamInterface<DamagedText>
{
};

TEST_P(DamagedBookmark, RegistersNothing)
{
    const QString path = QStringLiteral("/Users/me/Notes.txt");
    const QString text = GetParam().damage(controller()->createAppScopedBoookmark(path));
    // Leaves out the calls made for the valid text, so the counts below belong to the failed
    // resolution and the start after it.
    CocoaSimulation::clearJournal();

    EXPECT_FALSE(controller()->resolveAppScopedBoookmark(path, text));
    // Exactly one resolution shows that the controller does not judge the text itself, not even an
    // empty one, and does not try again.
    EXPECT_EQ(callsNamed(kResolve), 1);
    EXPECT_EQ(callsNamed("-[NSURL retain]"), 0);
    EXPECT_FALSE(controller()->startAccessingSecurityScopedResource(path));
    EXPECT_EQ(callsNamed(kStart), 0);
}

// Truncated cuts 8 characters, two whole Base64 groups of four, so the length still fits the
// encoding and the loss lies in the data.
INSTANTIATE_TEST_SUITE_P(
    Bookmarks, DamagedBookmark,
    ::testing::Values(DamagedText{"Empty", [](const QString &) { return QString(); }},
                      DamagedText{"NotBase64", [](const QString &) { return QStringLiteral("**not a bookmark**"); }},
                      DamagedText{"ForeignBytes",
                                  [](const QString &) { return QStringLiteral("Zm9yZWlnbiBieXRlcw=="); }},
                      DamagedText{"Truncated", [](const QString &valid) { return valid.left(valid.size() - 8); }},
                      DamagedText{"OneCharacterChanged",
                                  [](const QString &valid) {
                                      QString damaged = valid;
                                      const int middle = damaged.size() / 2;
                                      // The replacement always differs from the old character: "A"
                                      // becomes "B" and anything else becomes "A". Both belong to
                                      // the Base64 alphabet, so the text still decodes, but to
                                      // other bytes.
                                      damaged[middle]
                                          = damaged[middle] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
                                      return damaged;
                                  }}),
    [](const ::testing::TestParamInfo<DamagedText> &info) { return std::string(info.param.name); });

TEST_F(BookmarksTest, EmptyTextPassesEmptyData)
{
    EXPECT_FALSE(controller()->resolveAppScopedBoookmark(QStringLiteral("/a"), QString()));
    // One data object of length 0 was made: a null text becomes empty data and not a missing
    // object.
    EXPECT_EQ(argumentsOf("CFDataCreate"), (std::vector<std::vector<std::string>>{{"0"}}));
}

class FailedResolution : public BookmarksTest, public ::testing::WithParamInterface<BookmarkOutcome>
{
};

TEST_P(FailedResolution, RegistersNothing)
{
    const QString path = QStringLiteral("/Users/me/Notes.txt");
    const QString text = controller()->createAppScopedBoookmark(path);
    // The text itself is valid here, so the failure comes from the platform's answer alone.
    CocoaSimulation::setBookmarkResolution(GetParam());
    EXPECT_FALSE(controller()->resolveAppScopedBoookmark(path, text));
    EXPECT_EQ(callsNamed("-[NSURL retain]"), 0);
    EXPECT_FALSE(controller()->startAccessingSecurityScopedResource(path));
}

INSTANTIATE_TEST_SUITE_P(Bookmarks, FailedResolution,
                         ::testing::Values(BookmarkOutcome::FailsWithError, BookmarkOutcome::GivesNothing,
                                           BookmarkOutcome::GivesResultAndError),
                         outcomeName);

TEST_F(BookmarksTest, UnmadeNativeDataGivesFalseWithoutResolving)
{
    const QString path = QStringLiteral("/Users/me/Notes.txt");
    const QString text = controller()->createAppScopedBoookmark(path);
    // Set after the text was made, so the creation that fails is that of the native data. Without
    // data there is nothing to resolve, and the call returns false before reaching the platform.
    CocoaSimulation::failNextCreations(1);
    EXPECT_FALSE(controller()->resolveAppScopedBoookmark(path, text));
    EXPECT_EQ(callsNamed(kResolve), 0);
}

TEST_F(BookmarksTest, RegisteredPathResolvesAtOnceAndKeepsItsRecord)
{
    const QString path = QStringLiteral("/Users/me/Notes.txt");
    registerBookmark(path);
    ASSERT_TRUE(controller()->startAccessingSecurityScopedResource(path));
    // Made before the journal is cleared, since creating it calls the platform.
    const QString other = controller()->createAppScopedBoookmark(QStringLiteral("/Users/me/Other.txt"));
    CocoaSimulation::clearJournal();

    EXPECT_TRUE(controller()->resolveAppScopedBoookmark(path, QString()));
    // A bookmark for another file does not replace the record: the path is registered, so the text
    // is not read.
    EXPECT_TRUE(controller()->resolveAppScopedBoookmark(path, other));
    EXPECT_TRUE(CocoaSimulation::journal().empty());
    controller()->stopAccessingSecurityScopedResource(path);
    // Had either call made a new record, its count would have begun at 0 and this stop would have
    // reached the platform not at all.
    EXPECT_EQ(platformStops(path), 1) << "the access counted before is still there";
}

TEST_F(BookmarksTest, OneStopEndsEveryGrantedStart)
{
    const QString path = QStringLiteral("/Users/me/Notes.txt");
    registerBookmark(path);
    EXPECT_TRUE(controller()->startAccessingSecurityScopedResource(path));
    EXPECT_TRUE(controller()->startAccessingSecurityScopedResource(path));
    controller()->stopAccessingSecurityScopedResource(path);
    // The controller counts granted starts and gives them all back at the first stop: two starts,
    // two platform stops. The next stop finds a count of 0 and adds none, and one more start and
    // stop bring the total to 3.
    EXPECT_EQ(platformStops(path), 2);

    controller()->stopAccessingSecurityScopedResource(path);
    EXPECT_EQ(platformStops(path), 2) << "nothing left to stop";
    EXPECT_TRUE(controller()->startAccessingSecurityScopedResource(path));
    controller()->stopAccessingSecurityScopedResource(path);
    EXPECT_EQ(platformStops(path), 3);
}

TEST_F(BookmarksTest, RefusedStartLeavesTheCountAlone)
{
    const QString path = QStringLiteral("/Users/me/Notes.txt");
    registerBookmark(path);
    EXPECT_TRUE(controller()->startAccessingSecurityScopedResource(path));
    EXPECT_TRUE(controller()->startAccessingSecurityScopedResource(path));
    // Takes effect after two granted starts, so the third one is refused while the count is 2.
    CocoaSimulation::setSecurityScopedAccessRefused(path.toStdU16String(), true);
    EXPECT_FALSE(controller()->startAccessingSecurityScopedResource(path));

    controller()->stopAccessingSecurityScopedResource(path);
    // Two stops for two granted starts. Counting the refused one would give a third stop with no
    // start to match it.
    EXPECT_EQ(platformStops(path), 2);
    EXPECT_EQ(CocoaSimulation::securityScopeCounts(path.toStdU16String()).refusedStarts, 1);
}

TEST_F(BookmarksTest, OtherFormsOfARegisteredPathAreNotRegistered)
{
    registerBookmark(QStringLiteral("/Users/me/Folder"));
    CocoaSimulation::clearJournal();
    for (const char *path : {"/Users/me/Folder/", "/users/me/folder", "Folder", "/Users/me/Other"}) {
        EXPECT_FALSE(controller()->startAccessingSecurityScopedResource(QString::fromLatin1(path))) << path;
        // Stopping an unregistered path does nothing, as the empty journal below confirms for the
        // starts as well.
        controller()->stopAccessingSecurityScopedResource(QString::fromLatin1(path));
    }
    EXPECT_TRUE(CocoaSimulation::journal().empty());
}

TEST_F(BookmarksTest, KeyStaysTheGivenPathWhenTheItemHasMoved)
{
    const QString path = QStringLiteral("/Users/me/Old.txt");
    const QString text = controller()->createAppScopedBoookmark(path);
    CocoaSimulation::moveBookmarkedItem(u"/Users/me/Old.txt", u"/Users/me/New.txt");
    ASSERT_TRUE(controller()->resolveAppScopedBoookmark(path, text));

    EXPECT_TRUE(controller()->startAccessingSecurityScopedResource(path));
    // The item's new path was not registered and opens nothing, though the access just opened
    // under the old key is counted at the new place.
    EXPECT_FALSE(controller()->startAccessingSecurityScopedResource(QStringLiteral("/Users/me/New.txt")));
    EXPECT_EQ(CocoaSimulation::securityScopeCounts(u"/Users/me/New.txt").grantedStarts, 1);
}

TEST_F(BookmarksTest, TeardownFinishesEachPathInAscendingOrder)
{
    for (const char *path : {"/c", "/a", "/b", "/B"})
        registerBookmark(QString::fromLatin1(path));
    controller()->startAccessingSecurityScopedResource(QStringLiteral("/c"));
    controller()->startAccessingSecurityScopedResource(QStringLiteral("/c"));
    controller()->startAccessingSecurityScopedResource(QStringLiteral("/a"));
    CocoaSimulation::clearJournal();

    // Registering a new controller tears down the old one, and that is what fills the journal from
    // here on.
    CocoaDocumentController::registerInstance(new CocoaDocumentController);
    // Paths go by character code, so "/B" comes before "/a", whatever the order of registration.
    // Within a path the stops come before the release, because the URL must still exist to be
    // stopped. "/c" was started twice and has two stops, "/a" has one, and "/B" and "/b" were not
    // started and have none.
    const std::vector<std::string> expected = {
        "-[NSURL release] NSURL file:///B/",
        "-[NSURL dealloc] NSURL file:///B/",
        "-[NSURL stopAccessingSecurityScopedResource] NSURL file:///a/",
        "-[NSURL release] NSURL file:///a/",
        "-[NSURL dealloc] NSURL file:///a/",
        "-[NSURL release] NSURL file:///b/",
        "-[NSURL dealloc] NSURL file:///b/",
        "-[NSURL stopAccessingSecurityScopedResource] NSURL file:///c/",
        "-[NSURL stopAccessingSecurityScopedResource] NSURL file:///c/",
        "-[NSURL release] NSURL file:///c/",
        "-[NSURL dealloc] NSURL file:///c/",
    };
    EXPECT_EQ(urlLifecycle(), expected);
    EXPECT_EQ(CocoaSimulation::liveObjects(), std::vector<std::string>()) << "nothing outlives the old controller";
}

TEST_F(BookmarksTest, UnregisteredControllerTearsDownWhenDestroyed)
{
    {
        // Never registered as the instance, so it is the destructor at the end of this block that
        // must stop and release.
        CocoaDocumentController local;
        const QString text = local.createAppScopedBoookmark(QStringLiteral("/a"));
        ASSERT_TRUE(local.resolveAppScopedBoookmark(QStringLiteral("/a"), text));
        ASSERT_TRUE(local.startAccessingSecurityScopedResource(QStringLiteral("/a")));
    }
    EXPECT_EQ(platformStops(QStringLiteral("/a")), 1);
    // The release is checked but no dealloc, because the pool is not drained here and may still
    // hold a reference from the resolution.
    EXPECT_EQ(callsNamed("-[NSURL release]"), 1);
}
