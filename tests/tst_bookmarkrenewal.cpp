// The access broker of CocoaDocumentController over the simulation: stale
// bookmarks renewed while access is open, the registry listed, and a path
// forgotten before teardown.
#include "CocoaDocumentController.h"

#include "DocumentsTest.h"

#include <optional>

using CocoaSimulation::BookmarkOutcome;

namespace {

// Registered as a key exactly as written, so the missing trailing slash matters: with a slash
// added it names another, unregistered key.
const QString kFolder = QStringLiteral("/Users/me/Notes");

// Looked up on every use because several tests replace the registered controller halfway. A
// pointer kept across registerInstance would still name the old one.
CocoaDocumentController *controller() { return CocoaDocumentController::instance(); }

// The simulation counts starts and stops under the place where the item is, not under the registry
// key. After a move, ask for the new path.
CocoaSimulation::SecurityScopeCounts counts(const QString &path)
{
    return CocoaSimulation::securityScopeCounts(path.toStdU16String());
}

// The bookmark calls in the journal, in order.
std::vector<std::string> bookmarkCalls()
{
    std::vector<std::string> calls;
    for (const std::string &name : CocoaSimulation::journalNames()) {
        // Other journal entries, such as retains and releases, are dropped. Comparing the result
        // with a whole vector therefore checks the order and the number of these four calls at
        // once.
        if (name == kCreate || name == kResolve || name == kStart || name == kStop)
            calls.push_back(name);
    }
    return calls;
}

// What the stale flag argument of each resolution was.
std::vector<std::string> staleArguments()
{
    std::vector<std::string> flags;
    for (const CocoaSimulation::Call &call : CocoaSimulation::journal()) {
        // Argument 3 of a resolution is the stale flag, recorded as "&stale" when a pointer was
        // passed and as "NULL" when none was. With at(), a shorter argument list throws instead of
        // being read past its end.
        if (call.name == kResolve)
            flags.push_back(call.arguments.at(3));
    }
    return flags;
}

} // namespace

// Gives the tests one call that resolves and records both out parameters in members, which the
// next call overwrites.
class BookmarkRenewalTest : public DocumentsTest
{
protected:
    // Resolves through the broker, keeping what it reported.
    bool resolve(const QString &path, const QString &text)
    {
        // Both members start with values that a quiet resolution must replace. If the broker left
        // them unwritten, the tests expecting false and a null string would fail.
        stale = true;
        renewed = QStringLiteral("untouched");
        return controller()->resolveBookmarkWithRenewal(path, text, &stale, &renewed);
    }

    bool stale = false;
    // Null when nothing was renewed. Copy it before resolving again: resolve takes its text by
    // reference and overwrites this member first, so passing the member itself would hand
    // "untouched" to the broker.
    QString renewed;
};

// How a launch finds the stored bookmark, and what the broker answers.
struct RenewalCase
{
    const char *name;
    bool stale;
    // Without a value the item stays at kFolder.
    std::optional<QString> movedTo;
    // Applies to the bookmark made during renewal. The stored bookmark is created earlier, with
    // the platform's outcome still unchanged.
    BookmarkOutcome renewalCreation;
    bool accessRefused;
    // Whether a new text is expected. A stale bookmark alone is not enough, since access must be
    // granted and the creation must succeed as well.
    bool renews;
    std::vector<std::string> calls; // after resolving
};

// GoogleTest finds this overload by argument type and prints the row's name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const RenewalCase &row, std::ostream *out) { *out << row.name; }

class Renewal : public BookmarkRenewalTest, public ::testing::WithParamInterface<RenewalCase>
{
};

TEST_P(Renewal, ReportsStalenessAndRenewsWhileAccessIsOpen)
{
    const RenewalCase &row = GetParam();
    // Made before the row's conditions are set, so that a row with a failing creation still has a
    // valid text to resolve.
    const QString stored = controller()->createAppScopedBoookmark(kFolder);
    ASSERT_FALSE(stored.isEmpty());
    CocoaSimulation::setBookmarkStale(kFolder.toStdU16String(), row.stale);
    if (row.movedTo)
        CocoaSimulation::moveBookmarkedItem(kFolder.toStdU16String(), row.movedTo->toStdU16String());
    // Access is refused and counted at the item's present place. In the StaleAndMoved row that is
    // "/Users/me/Moved Notes", in the others kFolder.
    const QString place = row.movedTo.value_or(kFolder);
    CocoaSimulation::setSecurityScopedAccessRefused(place.toStdU16String(), row.accessRefused);
    CocoaSimulation::setBookmarkCreation(row.renewalCreation);
    // Drops the creation of the stored text, so that the expected calls begin with the resolution.
    CocoaSimulation::clearJournal();

    EXPECT_TRUE(resolve(kFolder, stored)) << "registered whether or not renewed";
    EXPECT_EQ(stale, row.stale);
    // Tests for null rather than empty, since null is how the broker says that there is no new
    // text to store.
    EXPECT_EQ(renewed.isNull(), !row.renews) << renewed.toStdString();
    EXPECT_EQ(bookmarkCalls(), row.calls);
    EXPECT_EQ(staleArguments(), std::vector<std::string>{"&stale"});
    EXPECT_EQ(counts(place).outstanding(), 0) << "the renewal's access is closed again";
    // The key stays kFolder even in the row where the item has moved.
    EXPECT_EQ(controller()->securityScopedPaths(), QStringList{kFolder});
    // Lifts the refusal of the AccessRefused row. Its path was registered all the same, so the
    // host's own start can now succeed.
    CocoaSimulation::setSecurityScopedAccessRefused(place.toStdU16String(), false);
    EXPECT_TRUE(controller()->startAccessingSecurityScopedResource(kFolder));
    EXPECT_EQ(counts(place).outstanding(), 1) << "the host's own start counts from 0";
    // The remaining steps store the renewed text, and these rows have none.
    if (!row.renews)
        return;
    EXPECT_NE(renewed, stored) << "the platform's renewal is a bookmark of its own";

    // A later launch stores the renewed text; the platform's fresh data is
    // not stale.
    CocoaSimulation::setBookmarkStale(kFolder.toStdU16String(), false);
    CocoaSimulation::setBookmarkCreation(BookmarkOutcome::Succeeds);
    // A new controller starts with an empty registry. With the old one kFolder would still be
    // registered, and the new text would be accepted without being resolved. Teardown of the old
    // controller also ends the start made above, which is why the count below is 1 again and not
    // 2.
    CocoaDocumentController::registerInstance(new CocoaDocumentController);
    // A copy is needed because resolve resets the member before it uses the text.
    const QString storedNow = renewed;
    EXPECT_TRUE(resolve(kFolder, storedNow));
    EXPECT_FALSE(stale);
    EXPECT_TRUE(renewed.isNull());
    EXPECT_TRUE(controller()->startAccessingSecurityScopedResource(kFolder));
    EXPECT_EQ(counts(place).outstanding(), 1);
}

// The creation lies between start and stop because the new bookmark is made while access is open.
// The rows whose creation fails expect the same four calls: the stop must follow even when no text
// comes out.
const std::vector<std::string> kRenewingCalls = {kResolve, kStart, kCreate, kStop};

// Fresh ends after the resolution, as there is nothing to renew. AccessRefused ends after the
// start: no creation is tried, and no stop follows, because a refused start leaves nothing to
// balance. CreationGivesResultAndError expects no renewal although the platform returned data,
// since a reported error outweighs the result.
INSTANTIATE_TEST_SUITE_P(
    Launches, Renewal,
    ::testing::Values(
        RenewalCase{"Fresh", false, std::nullopt, BookmarkOutcome::Succeeds, false, false, {kResolve}},
        RenewalCase{"Stale", true, std::nullopt, BookmarkOutcome::Succeeds, false, true, kRenewingCalls},
        RenewalCase{"StaleAndMoved", true, QStringLiteral("/Users/me/Moved Notes"), BookmarkOutcome::Succeeds,
                    false, true, kRenewingCalls},
        RenewalCase{"CreationFailsWithError", true, std::nullopt, BookmarkOutcome::FailsWithError, false, false,
                    kRenewingCalls},
        RenewalCase{"CreationGivesNothing", true, std::nullopt, BookmarkOutcome::GivesNothing, false, false,
                    kRenewingCalls},
        RenewalCase{"CreationGivesResultAndError", true, std::nullopt, BookmarkOutcome::GivesResultAndError, false,
                    false, kRenewingCalls},
        RenewalCase{"AccessRefused", true, std::nullopt, BookmarkOutcome::Succeeds, true, false, {kResolve, kStart}}),
    [](const auto &info) { return std::string(info.param.name); });

// Renewal makes the new bookmark from the place the resolution found, not from the key. The text
// stored for kFolder therefore leads to /Users/me/Moved by itself, while kFolder remains the name
// the host uses.
TEST_F(BookmarkRenewalTest, RenewedTextNamesTheItemWhereItIsNow)
{
    const QString stored = controller()->createAppScopedBoookmark(kFolder);
    CocoaSimulation::setBookmarkStale(kFolder.toStdU16String(), true);
    CocoaSimulation::moveBookmarkedItem(kFolder.toStdU16String(), u"/Users/me/Moved");
    ASSERT_TRUE(resolve(kFolder, stored));

    // A platform that has forgotten the move still finds it there.
    const QString storedNow = renewed;
    resetPlatform();
    EXPECT_TRUE(resolve(kFolder, storedNow));
    EXPECT_FALSE(stale);
    EXPECT_EQ(controller()->resolvedSecurityScopedPath(kFolder), QStringLiteral("/Users/me/Moved"));
}

// Where the bookmarked item has gone by a later launch, and what the broker
// then tells the host.
struct WhereaboutsCase
{
    const char *name;
    std::optional<QString> movedTo;
    // Removal happens after the move and at the place moved to.
    bool removed;
    bool stale;
    QString resolvedPath; // null: the bookmark no longer resolves
};

void PrintTo(const WhereaboutsCase &row, std::ostream *out) { *out << row.name; }

class Whereabouts : public BookmarkRenewalTest, public ::testing::WithParamInterface<WhereaboutsCase>
{
};

TEST_P(Whereabouts, ResolvedPathIsWhereTheItemIsNowAndAccessStaysUnderTheKey)
{
    const WhereaboutsCase &row = GetParam();
    const QString stored = controller()->createAppScopedBoookmark(kFolder);
    if (row.movedTo)
        CocoaSimulation::moveBookmarkedItem(kFolder.toStdU16String(), row.movedTo->toStdU16String());
    // In the MovedThenDeleted row this removes /Users/me/Archive/Notes. In the Deleted row, which
    // has no move, it removes kFolder.
    if (row.removed)
        CocoaSimulation::removeBookmarkedItem(row.movedTo.value_or(kFolder).toStdU16String());
    // The flag is set under the path the bookmark was made for, even when the item has moved.
    CocoaSimulation::setBookmarkStale(kFolder.toStdU16String(), row.stale);

    EXPECT_EQ(resolve(kFolder, stored), !row.resolvedPath.isNull());
    // A resolution that fails must report false here, whatever the platform's flag says.
    EXPECT_EQ(stale, row.stale && !row.resolvedPath.isNull());
    EXPECT_EQ(controller()->resolvedSecurityScopedPath(kFolder), row.resolvedPath);
    if (row.resolvedPath.isNull()) {
        // A failed resolution must leave no entry behind, or a later attempt would be answered
        // from the registry.
        EXPECT_TRUE(controller()->securityScopedPaths().isEmpty());
        return;
    }
    EXPECT_EQ(controller()->securityScopedPaths(), QStringList{kFolder});
    EXPECT_TRUE(controller()->startAccessingSecurityScopedResource(kFolder));
    EXPECT_EQ(counts(row.resolvedPath).outstanding(), 1) << "the key opens the item where it is now";
}

// Moved changes the directory and Renamed the last part of the path, and the bookmark follows
// both. The two deleted rows expect a null path, which the test also takes to mean that resolving
// returns false.
INSTANTIATE_TEST_SUITE_P(Launches, Whereabouts,
                         ::testing::Values(WhereaboutsCase{"Unmoved", std::nullopt, false, false, kFolder},
                                           WhereaboutsCase{"Moved", QStringLiteral("/Users/me/Archive/Notes"), false,
                                                           false, QStringLiteral("/Users/me/Archive/Notes")},
                                           WhereaboutsCase{"Renamed", QStringLiteral("/Users/me/Old Notes"), false,
                                                           false, QStringLiteral("/Users/me/Old Notes")},
                                           WhereaboutsCase{"Deleted", std::nullopt, true, false, QString()},
                                           WhereaboutsCase{"MovedThenDeleted",
                                                           QStringLiteral("/Users/me/Archive/Notes"), true, false,
                                                           QString()},
                                           WhereaboutsCase{"MovedAndStale", QStringLiteral("/Users/me/Archive/Notes"),
                                                           false, true, QStringLiteral("/Users/me/Archive/Notes")}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(BookmarkRenewalTest, ResolvedPathOfWhatIsNotRegisteredIsNull)
{
    const QString stored = controller()->createAppScopedBoookmark(kFolder);
    CocoaSimulation::clearJournal();
    EXPECT_TRUE(controller()->resolvedSecurityScopedPath(kFolder).isNull()) << "never resolved";
    // The lookup reads the controller's registry alone, so asking for an unknown path makes no
    // platform call.
    EXPECT_TRUE(CocoaSimulation::journal().empty());
    ASSERT_TRUE(controller()->resolveAppScopedBoookmark(kFolder, stored));
    EXPECT_EQ(controller()->resolvedSecurityScopedPath(kFolder), kFolder) << "the original resolution too";
    // Keys are compared as exact text, so the slash alone makes this a different path.
    EXPECT_TRUE(controller()->resolvedSecurityScopedPath(kFolder + QLatin1Char('/')).isNull()) << "another key";
    ASSERT_TRUE(controller()->forgetSecurityScopedResource(kFolder));
    EXPECT_TRUE(controller()->resolvedSecurityScopedPath(kFolder).isNull()) << "forgotten";
}

TEST_F(BookmarkRenewalTest, RegisteredPathKeepsThePlaceItsResolutionFound)
{
    const QString stored = controller()->createAppScopedBoookmark(kFolder);
    ASSERT_TRUE(resolve(kFolder, stored));
    CocoaSimulation::moveBookmarkedItem(kFolder.toStdU16String(), u"/Users/me/Later");
    // Succeeds from the registry without asking the platform, so the move to /Users/me/Later goes
    // unnoticed. The recorded place stays kFolder until the path is forgotten and resolved afresh.
    EXPECT_TRUE(resolve(kFolder, stored));
    EXPECT_EQ(controller()->resolvedSecurityScopedPath(kFolder), kFolder);
    ASSERT_TRUE(controller()->forgetSecurityScopedResource(kFolder));
    EXPECT_TRUE(resolve(kFolder, stored));
    EXPECT_EQ(controller()->resolvedSecurityScopedPath(kFolder), QStringLiteral("/Users/me/Later"));
}

TEST_F(BookmarkRenewalTest, FailedResolutionReportsNothing)
{
    const QString stored = controller()->createAppScopedBoookmark(kFolder);
    // The bookmark is marked stale so that a broker which renewed, or passed the flag on, after a
    // failed resolution would be caught.
    CocoaSimulation::setBookmarkStale(kFolder.toStdU16String(), true);
    for (BookmarkOutcome outcome :
         {BookmarkOutcome::FailsWithError, BookmarkOutcome::GivesNothing, BookmarkOutcome::GivesResultAndError}) {
        CocoaSimulation::setBookmarkResolution(outcome);
        EXPECT_FALSE(resolve(kFolder, stored));
        EXPECT_FALSE(stale);
        EXPECT_TRUE(renewed.isNull());
    }
    EXPECT_FALSE(resolve(kFolder, QStringLiteral("bm90IGEgYm9va21hcms=")));
    EXPECT_FALSE(stale);
    EXPECT_TRUE(renewed.isNull());
    // No start shows that no renewal was attempted, and no retain shows that the URL returned
    // together with an error was not kept.
    EXPECT_EQ(callsNamed(kStart), 0);
    EXPECT_EQ(callsNamed("-[NSURL retain]"), 0);
    EXPECT_TRUE(controller()->securityScopedPaths().isEmpty());
}

TEST_F(BookmarkRenewalTest, RegisteredPathAnswersAtOnceWithoutStaleness)
{
    const QString stored = controller()->createAppScopedBoookmark(kFolder);
    ASSERT_TRUE(controller()->resolveAppScopedBoookmark(kFolder, stored));
    ASSERT_TRUE(controller()->startAccessingSecurityScopedResource(kFolder));
    CocoaSimulation::setBookmarkStale(kFolder.toStdU16String(), true);
    // From here the journal must stay empty, since both resolutions below are answered from the
    // registry.
    CocoaSimulation::clearJournal();

    EXPECT_TRUE(resolve(kFolder, stored));
    // A null text is accepted because the text of a registered path is not looked at.
    EXPECT_TRUE(resolve(kFolder, QString()));
    EXPECT_FALSE(stale);
    EXPECT_TRUE(renewed.isNull());
    EXPECT_TRUE(CocoaSimulation::journal().empty());
    EXPECT_EQ(counts(kFolder).outstanding(), 1) << "the host's start is kept";
}

TEST_F(BookmarkRenewalTest, NoRenewalWithoutPlaceForIt)
{
    const QString stored = controller()->createAppScopedBoookmark(kFolder);
    CocoaSimulation::setBookmarkStale(kFolder.toStdU16String(), true);
    CocoaSimulation::clearJournal();
    bool wasStale = false;
    // Without a string to receive the new text, staleness is still reported but nothing is
    // renewed: the calls end at the resolution.
    EXPECT_TRUE(controller()->resolveBookmarkWithRenewal(kFolder, stored, &wasStale));
    EXPECT_TRUE(wasStale);
    EXPECT_EQ(bookmarkCalls(), std::vector<std::string>{kResolve});

    // The path must be unregistered for the platform to be asked a second time.
    CocoaDocumentController::registerInstance(new CocoaDocumentController);
    EXPECT_TRUE(controller()->resolveBookmarkWithRenewal(kFolder, stored));
    // The second call passed no flag of its own, yet the platform still received one. The journal
    // was not cleared in between, hence two entries.
    EXPECT_EQ(staleArguments(), (std::vector<std::string>{"&stale", "&stale"}));
}

TEST_F(BookmarkRenewalTest, SpecifiedResolutionStillPassesNoStaleFlag)
{
    const QString stored = controller()->createAppScopedBoookmark(kFolder);
    CocoaSimulation::setBookmarkStale(kFolder.toStdU16String(), true);
    CocoaSimulation::clearJournal();
    EXPECT_TRUE(controller()->resolveAppScopedBoookmark(kFolder, stored));
    // resolveAppScopedBoookmark has no way to report staleness and asks the platform for none,
    // unlike the renewing call.
    EXPECT_EQ(staleArguments(), std::vector<std::string>{"NULL"});
    EXPECT_EQ(bookmarkCalls(), std::vector<std::string>{kResolve}) << "nothing renewed";
}

TEST_F(BookmarkRenewalTest, PathsAreListedAscendingAsGiven)
{
    EXPECT_TRUE(controller()->securityScopedPaths().isEmpty());
    for (const char *path : {"/c", "/a/", "/B", "/a"}) {
        const QString text = controller()->createAppScopedBoookmark(QString::fromLatin1(path));
        ASSERT_TRUE(controller()->resolveBookmarkWithRenewal(QString::fromLatin1(path), text));
    }
    // Ordered by character code: "B" (0x42) comes before "a" (0x61), and "/a" before the longer
    // "/a/". The trailing slash is kept, so these two are separate entries.
    EXPECT_EQ(controller()->securityScopedPaths(), (QStringList{"/B", "/a", "/a/", "/c"}));
}

TEST_F(BookmarkRenewalTest, ForgottenPathIsStoppedReleasedAndUnregistered)
{
    const QString other = QStringLiteral("/Users/me/Other");
    for (const QString &path : {kFolder, other})
        ASSERT_TRUE(controller()->resolveAppScopedBoookmark(path, controller()->createAppScopedBoookmark(path)));
    ASSERT_TRUE(controller()->startAccessingSecurityScopedResource(kFolder));
    ASSERT_TRUE(controller()->startAccessingSecurityScopedResource(kFolder));
    ASSERT_TRUE(controller()->startAccessingSecurityScopedResource(other));
    // Lets go of the references the resolutions autoreleased. Otherwise the single release below
    // would not bring the URL to its dealloc.
    CocoaSimulation::drainEventLoopPool();
    CocoaSimulation::clearJournal();

    EXPECT_TRUE(controller()->forgetSecurityScopedResource(kFolder));
    // The two starts on kFolder need two platform stops. Forgetting makes them itself, so the host
    // need not stop first.
    EXPECT_EQ(counts(kFolder).stops, 2) << "one stop for each start";
    EXPECT_EQ(callsNamed("-[NSURL release]"), 1);
    EXPECT_EQ(callsNamed("-[NSURL dealloc]"), 1);
    EXPECT_EQ(controller()->securityScopedPaths(), QStringList{other});
    EXPECT_FALSE(controller()->startAccessingSecurityScopedResource(kFolder));
    EXPECT_FALSE(controller()->forgetSecurityScopedResource(kFolder)) << "forgotten already";
    EXPECT_EQ(counts(other).outstanding(), 1) << "the other path is left alone";

    CocoaSimulation::clearJournal();
    // Registering null tears the controller down. The journal was just cleared, so the one release
    // belongs to the other path; a second would mean that the forgotten URL was released twice.
    CocoaDocumentController::registerInstance(nullptr);
    EXPECT_EQ(callsNamed("-[NSURL release]"), 1) << "teardown releases only what is left";
}

TEST_F(BookmarkRenewalTest, ForgettingAnUnregisteredPathDoesNothing)
{
    ASSERT_TRUE(controller()->resolveAppScopedBoookmark(kFolder, controller()->createAppScopedBoookmark(kFolder)));
    CocoaSimulation::clearJournal();
    // Matching is exact: a trailing slash, a different case, an empty path and an unknown path all
    // return false and leave the entry for kFolder alone.
    for (const char *path : {"/Users/me/Notes/", "/users/me/notes", "", "/Users/me/Other"})
        EXPECT_FALSE(controller()->forgetSecurityScopedResource(QString::fromLatin1(path))) << path;
    EXPECT_TRUE(CocoaSimulation::journal().empty());
    EXPECT_EQ(controller()->securityScopedPaths(), QStringList{kFolder});
}

TEST_F(BookmarkRenewalTest, ForgottenPathResolvesAgain)
{
    const QString stored = controller()->createAppScopedBoookmark(kFolder);
    ASSERT_TRUE(controller()->resolveBookmarkWithRenewal(kFolder, stored));
    // Without this step the second resolution would return true from the registry and show nothing
    // about registering again.
    ASSERT_TRUE(controller()->forgetSecurityScopedResource(kFolder));
    EXPECT_TRUE(controller()->resolveBookmarkWithRenewal(kFolder, stored));
    EXPECT_TRUE(controller()->startAccessingSecurityScopedResource(kFolder));
}
