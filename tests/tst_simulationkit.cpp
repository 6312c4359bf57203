// The test kit a host's tests use: queued open-panel answers, native views for
// top-level windows, stale bookmarks, a preset recent list, the names and
// icons of files, a reset with a controller still registered, each service
// put back by reset, the event loop's pool taken away, what the platform
// keeps for the next launch, the Qt text conveniences, the runner of cases in
// a fresh process and the next launch in one.
#include "CocoaActivity.h"
#include "CocoaAppearance.h"
#include "CocoaAutoReleasePool.h"
#include "CocoaData.h"
#include "CocoaDocumentController.h"
#include "CocoaApplication.h"
#include "CocoaDocuments.h"
#include "CocoaFileDialog.h"
#include "CocoaFileManager.h"
#include "CocoaFullScreen.h"
#include "CocoaLoginItem.h"
#include "CocoaApplication.h"
#include "CocoaOpenPanel.h"
#include "CocoaRuntime.h"
#include "CocoaSimulationTest.h"
#include "CocoaSystem.h"
#include "CocoaText.h"
#include "CocoaURL.h"
#include "CocoaUserNotifications.h"
#include "CocoaUtils.h"
#include "CocoaWindowTabbing.h"
#include "CocoaWindows.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QEventLoop>
#include <QtCore/QTimer>
#include <QtWidgets/QMainWindow>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

using namespace CocoaSimulation;

namespace {

// Adds nothing to PlatformTest. It gives the plain cases here one suite name, and the
// parameterised suites TopLevelViews and FreshProcessMacro build on it.
class SimulationKitTest : public PlatformTest
{
};

// Each run takes the next queued answer, the standing one once none is left.
TEST_F(SimulationKitTest, QueuedAnswersServeRunsInOrderThenTheStandingOne)
{
    // The standing answer is set before the queue is filled, so the runs below also show that
    // setting it first gives it no precedence over queued answers.
    confirmOpenPanel({u"/standing.txt"});
    queueOpenPanelConfirmation({u"/first.txt"});
    queueOpenPanelCancellation();
    queueOpenPanelResponse(1, {u"/third/a.txt", u"/third/b.txt"});
    // Four answers have been given but three are counted: the standing one is not part of the
    // queue.
    EXPECT_EQ(queuedOpenPanelResponses(), 3);

    EXPECT_EQ(CocoaFileDialog::getOpenFileName(nullptr, QStringLiteral("One")), QStringLiteral("/first.txt"));
    // The queued cancellation is used up by this run like any other answer. The caller gets an
    // empty name, and the standing answer does not step in for it.
    EXPECT_EQ(CocoaFileDialog::getOpenFileName(nullptr, QStringLiteral("Two")), QString());
    EXPECT_EQ(CocoaFileDialog::getOpenFileNames(nullptr, QStringLiteral("Three")),
              (QStringList{QStringLiteral("/third/a.txt"), QStringLiteral("/third/b.txt")}));
    EXPECT_EQ(queuedOpenPanelResponses(), 0);
    EXPECT_EQ(CocoaFileDialog::getOpenFileName(nullptr, QStringLiteral("Four")), QStringLiteral("/standing.txt"));
    EXPECT_EQ(CocoaFileDialog::getOpenFileName(nullptr, QStringLiteral("Five")), QStringLiteral("/standing.txt"));

    // Five runs are expected: three served from the queue and two by the standing answer, which is
    // not used up by serving a run.
    const std::vector<OpenPanelRun> runs = openPanelRuns();
    ASSERT_EQ(runs.size(), 5u);
    const std::vector<std::u16string> titles{u"One", u"Two", u"Three", u"Four", u"Five"};
    for (std::size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(runs[i].settings.title, titles[i]);
        EXPECT_EQ(runs[i].settings.modalRuns, 1);
        // Index 2 is the run made through getOpenFileNames; the other four went through
        // getOpenFileName and must leave multiple selection off.
        EXPECT_EQ(runs[i].settings.allowsMultipleSelection, i == 2);
    }
    // Run 1 took the cancellation: it is still recorded as a run, with result 0 and no paths.
    EXPECT_EQ(runs[1].result, 0);
    EXPECT_EQ(runs[1].paths, std::vector<std::u16string>());
    EXPECT_EQ(runs[2].paths, (std::vector<std::u16string>{u"/third/a.txt", u"/third/b.txt"}));
    EXPECT_EQ(lastOpenPanel().title, std::u16string(u"Five"));
    EXPECT_EQ(openPanelsMade(), 5);
}

// A panel lists what its own latest run chose, whatever other panels got since.
TEST_F(SimulationKitTest, PanelURLsAreThoseOfItsOwnRun)
{
    CocoaAutoReleasePool pool;
    queueOpenPanelConfirmation({u"/a.txt"});
    queueOpenPanelConfirmation({u"/b.txt"});
    NSOpenPanel *first = objc::NSOpenPanel_openPanel();
    NSOpenPanel *second = objc::NSOpenPanel_openPanel();
    // The runs happen in the order the answers were queued, so the first panel takes /a.txt and
    // the second /b.txt. Both must be finished before either list is read, or the case would not
    // show that a later run leaves an earlier panel's list alone.
    EXPECT_EQ(objc::runModal(first), 1);
    EXPECT_EQ(objc::runModal(second), 1);
    // Changes the standing answer after both runs. A panel that looked up the current answer when
    // asked for its URLs, instead of keeping its own, would list /later.txt below.
    setOpenPanelResponse(1, {u"/later.txt"});

    NSArray *firstURLs = objc::URLs(first);
    NSArray *secondURLs = objc::URLs(second);
    // Asserted, not expected, because the lines below index element 0 of each array.
    ASSERT_EQ(objc::count(firstURLs), 1u);
    ASSERT_EQ(objc::count(secondURLs), 1u);
    EXPECT_EQ(unitsOf(objc::bridge(objc::path(static_cast<NSURL *>(objc::objectAtIndex(firstURLs, 0))))), u"/a.txt");
    EXPECT_EQ(unitsOf(objc::bridge(objc::path(static_cast<NSURL *>(objc::objectAtIndex(secondURLs, 0))))), u"/b.txt");
}

TEST_F(SimulationKitTest, ResetEmptiesTheQueueAndTheRuns)
{
    // The first answer is used up by a run and the second stays queued, so reset() has both a
    // recorded run and a waiting answer to clear.
    queueOpenPanelConfirmation({u"/a.txt"});
    CocoaFileDialog::getOpenFileName();
    queueOpenPanelConfirmation({u"/b.txt"});

    reset();

    EXPECT_EQ(queuedOpenPanelResponses(), 0);
    EXPECT_TRUE(openPanelRuns().empty());
    // Had /b.txt survived the reset, this run would return it. It comes last because it is itself
    // a run and would fill the list checked just above.
    EXPECT_EQ(CocoaFileDialog::getOpenFileName(), QString());
}

// Which windows get a view of their own while views for top-level windows are on.
struct WindowCase
{
    // Becomes the last part of the test's name, so it must be unique within the suite and made of
    // letters and digits, as GoogleTest requires.
    const char *name;
    bool viewsForTopLevelWindows;
    bool child; // a native child widget instead of the main window
    bool resetFirst; // reset between switching views on and showing
    // Also decides the full screen expectation: a value other than 0 means that toggling must take
    // the window to full screen, 0 that it must not.
    NSUInteger expectedBehavior;
};

class TopLevelViews : public SimulationKitTest, public ::testing::WithParamInterface<WindowCase>
{
};

TEST_P(TopLevelViews, GiveShownMainWindowsANativeWindow)
{
    const WindowCase c = GetParam();
    // Switched before the window is made and shown. In the OffAfterReset case the reset that
    // follows undoes it, so that case expects the same 0 as Off.
    setViewsForTopLevelWindows(c.viewsForTopLevelWindows);
    if (c.resetFirst)
        reset();
    QMainWindow window;
    // The outer window owns the child and deletes it, so the test never does.
    auto *child = new QMainWindow(&window);
    child->setWindowFlags(Qt::Widget); // a main window always starts as a window of its own
    window.show();
    QMainWindow *target = c.child ? child : &window;
    // Asking a widget for its winId() makes Qt give it a native window if it has none, which is
    // what turns the embedded child into a native one. It is read before setupWindow() so that the
    // checks use the same id throughout.
    const auto winId = std::uintptr_t(target->winId());

    CocoaFullScreen::setupWindow(target);
    EXPECT_EQ(collectionBehavior(winId), c.expectedBehavior);
    CocoaFullScreen::toggleFullScreen(target);
    // Lets anything the toggle left to the event loop happen before the state is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(isFullScreen(winId), c.expectedBehavior != 0);
}

// NativeChild has the views switched on and still expects 0: a view inside another window is not a
// top-level window, so neither the collection behavior nor full screen applies to it.
INSTANTIATE_TEST_SUITE_P(
    Windows, TopLevelViews,
    ::testing::Values(WindowCase{"TopLevel", true, false, false, NSWindowCollectionBehaviorFullScreenPrimary},
                      WindowCase{"Off", false, false, false, 0}, WindowCase{"NativeChild", true, true, false, 0},
                      WindowCase{"OffAfterReset", true, false, true, 0}),
    [](const ::testing::TestParamInfo<WindowCase> &info) { return info.param.name; });

// Resolving with a staleness slot, as a caller other than the framework may.
BOOL resolvesStale(const QString &bookmark)
{
    // Declared first so that it ends last: the URL is autoreleased at most to this pool, and only
    // the staleness flag leaves the function.
    CocoaAutoReleasePool pool;
    // The framework hands bookmarks out as base64 text, so the bytes have to be decoded before the
    // platform can resolve them. The CFData belongs to this function and is released once the
    // resolution is done.
    CFDataRef data = CocoaData::toCFDataRef(QByteArray::fromBase64(bookmark.toLatin1()));
    // Where BOOL is an integer type, 2 is neither YES nor NO, so a resolution that never writes
    // the slot matches neither value the callers compare with.
    BOOL stale = 2;
    NSURL *url = objc::NSURL_URLByResolvingBookmarkData_options_relativeToURL_bookmarkDataIsStale_error(
        objc::bridge(data), NSURLBookmarkResolutionWithSecurityScope, nullptr, &stale, nullptr);
    CFRelease(data);
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and so cannot
    // be used in a function that returns one.
    EXPECT_NE(url, nullptr);
    return stale;
}

TEST_F(SimulationKitTest, StaleBookmarksStillResolveAndSayStaleWhenAsked)
{
    const QString bookmark = CocoaDocumentController::instance()->createAppScopedBoookmark(QStringLiteral("/Notes"));
    ASSERT_FALSE(bookmark.isEmpty());
    EXPECT_EQ(resolvesStale(bookmark), NO);

    // Both controls name the item by the path it was bookmarked under. Staleness and a move are
    // set together, as a bookmark may well be both, and must still resolve.
    setBookmarkStale(QStringLiteral("/Notes"), true);
    moveBookmarkedItem(QStringLiteral("/Notes"), QStringLiteral("/Moved"));
    EXPECT_EQ(resolvesStale(bookmark), YES);
    // The framework asks nothing about staleness: it registers as any other.
    EXPECT_TRUE(CocoaDocumentController::instance()->resolveAppScopedBoookmark(QStringLiteral("/Notes"), bookmark));
    // The caller goes on using the original path as its key, while the platform counts the access
    // at the place the bookmark now resolves to, hence /Moved in the next check.
    EXPECT_TRUE(CocoaDocumentController::instance()->startAccessingSecurityScopedResource(QStringLiteral("/Notes")));
    EXPECT_EQ(securityScopeCounts(QStringLiteral("/Moved")).outstanding(), 1);

    // The old path still finds the bookmark after the move, and clearing the flag makes the same
    // bookmark text resolve as fresh again.
    setBookmarkStale(QStringLiteral("/Notes"), false);
    EXPECT_EQ(resolvesStale(bookmark), NO);
}

TEST_F(SimulationKitTest, PresetRecentListIsTheFrameworksAndTrimmedToItsMaximum)
{
    // The list is given newest first, the order in which recentDocuments() returns it.
    presetRecentDocumentList(QStringList{QStringLiteral("/c"), QStringLiteral("/b"), QStringLiteral("/a")});
    // Presetting is a control of the simulation and not something the framework did, so it must
    // leave no call in the journal.
    EXPECT_EQ(journal(), std::vector<Call>());
    EXPECT_EQ(CocoaDocumentController::instance()->recentDocuments(),
              (QStringList{QStringLiteral("/c"), QStringLiteral("/b"), QStringLiteral("/a")}));

    CocoaDocumentController::instance()->setMaximumRecentDocumentCount(2);
    // Noting a path already in the list moves it to the front instead of adding it twice. From c,
    // b, a the result is a, c, b, and the maximum of 2 leaves a, c. Trimming first to c, b and
    // then adding a ends in the same list.
    CocoaDocumentController::instance()->noteNewRecentDocument(QStringLiteral("/a"));
    EXPECT_EQ(recentDocumentPaths(), (QStringList{QStringLiteral("/a"), QStringLiteral("/c")}));
}

// Counts its own destructions in an integer the test owns, so that a controller ended twice, or
// not at all, can be told from one ended once. The integer must outlive the controller.
class CountedController : public CocoaDocumentController
{
public:
    explicit CountedController(int *destroyed) : m_destroyed(destroyed) { }
    ~CountedController() override { ++*m_destroyed; }

private:
    int *m_destroyed;
};

TEST_F(SimulationKitTest, ResetEndsTheRegisteredControllerCleanly)
{
    int destroyed = 0;
    // The registered controller is deleted by reset(), as the count below shows, so the test must
    // not delete it or use the pointer after the reset.
    CocoaDocumentController::registerInstance(new CountedController(&destroyed));
    CocoaDocumentController *documents = CocoaDocumentController::instance();
    const QString bookmark = documents->createAppScopedBoookmark(QStringLiteral("/Notes"));
    ASSERT_TRUE(documents->resolveAppScopedBoookmark(QStringLiteral("/Notes"), bookmark));
    // Access is started and deliberately not stopped, so the reset meets a controller that still
    // holds a security scope.
    ASSERT_TRUE(documents->startAccessingSecurityScopedResource(QStringLiteral("/Notes")));
    // Empties the event loop's pool of whatever the calls above autoreleased outside a scope of
    // their own.
    drainEventLoopPool();

    reset();

    EXPECT_EQ(destroyed, 1);
    // No object is left: what the controller held for the open access went with it.
    EXPECT_EQ(liveObjectCount(), 0);
    // Asking for the instance after a reset must give a usable controller again and not the ended
    // one.
    EXPECT_NE(CocoaDocumentController::instance(), nullptr);
    // Registering null replaces whatever is registered now. The count staying at 1 shows that the
    // ended controller is not deleted a second time.
    CocoaDocumentController::registerInstance(nullptr);
    EXPECT_EQ(destroyed, 1);
}

// Without the event loop's pool, as in main() before the loop runs, an
// autorelease outside every pool is a fault and the object leaks, until
// reset() gives the pool back; a host's scope still takes what is
// autoreleased inside it, and so does the pool around each event of a
// running Qt loop.
TEST_F(SimulationKitTest, WithoutTheEventLoopsPoolAnAutoreleaseOutsideEveryPoolIsAFault)
{
    const auto autoreleasedString = [](const char *text) {
        return objc::NSString_stringWithCString_encoding(text, 4); // UTF-8
    };
    setEventLoopPoolPresent(false);
    NSString *leaked = autoreleasedString("outside");
    // The count of 1 is the one the string was created with: no pool took it over, so nothing will
    // ever release it.
    EXPECT_EQ(retainCount(leaked), 1) << "left alive, as the platform leaks it";
    // Asserted because the next line reads element 0 to build the expected fault, which starts
    // with the object's own description.
    ASSERT_EQ(liveObjects().size(), 1u);
    EXPECT_EQ(faults(), std::vector<std::string>{liveObjects()[0] + " autoreleased with no pool in place"});

    reset();
    autoreleasedString("after reset");
    // The count is 1 and not 2 because the reset also dropped the string leaked above.
    EXPECT_EQ(liveObjectCount(), 1) << "in the event loop's pool again";
    drainEventLoopPool();

    setEventLoopPoolPresent(false);
    {
        // The pool has to end before the live objects are counted, which is why it sits in a block
        // of its own.
        CocoaAutoReleasePool scope;
        autoreleasedString("in the host's scope");
    }
    QEventLoop loop;
    // The loop is quit from a second timer event, not from the one that autoreleases. The first
    // event is then completely over, its pool included, before the loop ends. Capturing by
    // reference is sound because exec() does not return until the lambdas have run.
    QTimer::singleShot(0, &loop, [&] {
        autoreleasedString("in an event");
        QTimer::singleShot(0, &loop, [&loop] { loop.quit(); }); // an event that autoreleases nothing
    });
    loop.exec();
    // One count covers both parts: the string from the host's scope and the one from the event
    // must both be gone, although the event loop's pool is still away.
    EXPECT_EQ(liveObjectCount(), 0);
}

// A service a test reaches only through its controls goes back to its
// default state at reset all the same.
struct ServiceResetCase
{
    const char *name;
    std::function<void()> change;
    // Must be false after change and true after reset(). It has to look at the service itself,
    // since it is asked both times without being told what was changed.
    std::function<bool()> isDefault;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type. Without it a failure would print the struct as raw bytes.
void PrintTo(const ServiceResetCase &serviceCase, std::ostream *out) { *out << serviceCase.name; }

class ServiceReset : public PlatformTest, public ::testing::WithParamInterface<ServiceResetCase>
{
};

// CFStringGetCharactersPtr returns null when a string does not offer its units directly. The
// answer is taken before the release, since the pointer is good only as long as the string.
bool newStringIsDirect()
{
    const UniChar units[] = {'a'};
    CFStringRef string = CFStringCreateWithCharacters(nullptr, units, 1);
    const bool direct = CFStringGetCharactersPtr(string) != nullptr;
    CFRelease(string);
    return direct;
}

// The equals sign keeps a variable that is set apart from one that is missing: TZ set to the word
// unset gives =unset, an empty TZ gives a lone =, and no TZ gives unset.
std::string zoneVariable()
{
    const char *tz = std::getenv("TZ");
    return tz ? std::string("=") + tz : std::string("unset");
}

// Read while the program's globals are initialised, before any case can change the zone, so it
// holds what reset() has to bring back.
const std::string kHostZone = zoneVariable();

// What the file manager shows for the path, and whether the workspace has an
// icon for it.
std::u16string shownName(const std::u16string &path)
{
    // The name is copied into a std::u16string before this pool ends, so the result does not
    // depend on the native string. The path string made here is owned and released by hand.
    CocoaAutoReleasePool pool;
    CFStringRef native = createString(path);
    const std::u16string name
        = unitsOf(objc::bridge(objc::displayNameAtPath(objc::NSFileManager_defaultManager(), objc::bridge(native))));
    CFRelease(native);
    return name;
}

// Only a yes or no leaves the function, so the icon itself may go with the pool.
bool hasIcon(const std::u16string &path)
{
    CocoaAutoReleasePool pool;
    CFStringRef native = createString(path);
    const bool icon = objc::iconForFile(objc::NSWorkspace_sharedWorkspace(), objc::bridge(native)) != nullptr;
    CFRelease(native);
    return icon;
}

TEST_P(ServiceReset, PutsTheServiceBack)
{
    GetParam().change();
    // Guards the case itself: if the change had no effect, the check after the reset would pass
    // without proving anything.
    ASSERT_FALSE(GetParam().isDefault());

    reset();

    EXPECT_TRUE(GetParam().isDefault());
}

// Each change has to differ from the default for certain. The host may have any zone, so the
// TimeZone case picks Asia/Tokyo unless the host already uses it, and then Europe/Paris; setting
// the host's own zone again would fail the first assertion.
INSTANTIATE_TEST_SUITE_P(
    SimulationKit, ServiceReset,
    ::testing::Values(
        ServiceResetCase{"Storage", [] { setStorage(Storage::Indirect); }, newStringIsDirect},
        ServiceResetCase{"CopiedUnits",
                         [] {
                             // Reads three units out of a string with indirect storage, which
                             // raises the count of copied units that the check expects back at 0.
                             CFStringRef string = createString(u"abc", Storage::Indirect);
                             UniChar units[3];
                             CFStringGetCharacters(string, CFRangeMake(0, 3), units);
                             CFRelease(string);
                         },
                         [] { return copiedUnits() == 0; }},
        ServiceResetCase{"RecentDocuments", [] { presetRecentDocumentList({{u"/Notes/a.txt", false}}); },
                         [] { return recentDocumentList().empty(); }},
        ServiceResetCase{"MainMenu", [] { setMainMenu(createMenu(u"Main")); }, [] { return mainMenu() == nullptr; }},
        ServiceResetCase{"AttachedViews",
                         [] {
                             attachView(7);
                             presetCollectionBehavior(7, 128);
                         },
                         [] { return collectionBehavior(7) == 0; }},
        ServiceResetCase{"FileDisplayNames", [] { setFileDisplayName(u"/Notes/a.txt", u"a"); },
                         [] { return shownName(u"/Notes/a.txt") == u"a.txt"; }},
        ServiceResetCase{"DocumentIcons",
                         [] {
                             // Two settings are changed, one for a single path and one for
                             // documents in general. The check asks for a.txt, which had its own
                             // setting, and b.txt, which depends on the general one, so both must
                             // be back for it to hold.
                             setFileIcon(u"/Notes/a.txt", std::nullopt);
                             setGenericDocumentIcon(std::nullopt);
                         },
                         [] { return hasIcon(u"/Notes/a.txt") && hasIcon(u"/Notes/b.txt"); }},
        ServiceResetCase{"TimeZone", [] { setTimeZone(kHostZone == "=Asia/Tokyo" ? "Europe/Paris" : "Asia/Tokyo"); },
                         [] { return zoneVariable() == kHostZone; }}),
    [](const ::testing::TestParamInfo<ServiceResetCase> &info) { return std::string(info.param.name); });

TEST_F(SimulationKitTest, AnEmptyDisplayNameGivesThePathsLastComponentBack)
{
    setFileDisplayName(u"/Users/me/Documents/", u"Dokumente");
    EXPECT_EQ(shownName(u"/Users/me/Documents/"), u"Dokumente");
    // The path is matched exactly as written: a trailing slash makes another key, so the name set
    // above does not show here.
    EXPECT_EQ(shownName(u"/Users/me/Documents"), u"Documents") << "another path";
    // An empty name takes the preset away instead of showing as empty. The last component is then
    // found with the trailing slash ignored, and the root, which has no component, shows as
    // itself.
    setFileDisplayName(u"/Users/me/Documents/", u"");
    EXPECT_EQ(shownName(u"/Users/me/Documents/"), u"Documents");
    EXPECT_EQ(shownName(u"/"), u"/");
}

// What the platform keeps from one launch for the next comes back after a
// reset; what is the process's own does not.
struct KeptCase
{
    const char *name;
    // The answer expected from isChanged once the process state has been reset and the kept state
    // restored.
    bool kept;
    std::function<void()> change;
    // Asked twice, before the reset and after the restore, so it has to read the state through the
    // platform or the framework and not remember anything from change.
    std::function<bool()> isChanged;
};

void PrintTo(const KeptCase &keptCase, std::ostream *out) { *out << keptCase.name; }

const QString kBookmarked = QStringLiteral("/Users/me/Notes");

// A bookmark the case made before the launch ends, resolved in the next.
QString s_bookmark;

// Uses a controller of its own that ends with the function. Just the bookmark text is carried on,
// as an application would save it between launches.
void bookmarkTheFolder()
{
    CocoaDocumentController documents;
    s_bookmark = documents.createAppScopedBoookmark(kBookmarked);
}

// A new controller is made on each call, so success rests on the bookmark text and the platform's
// state, not on an earlier resolution. Both out parameters may be null. The path is read before
// the function returns because the controller that resolved it is gone afterwards.
bool resolvesBookmark(bool *stale = nullptr, QString *where = nullptr)
{
    CocoaDocumentController documents;
    bool wasStale = false;
    QString renewed;
    const bool resolved = documents.resolveBookmarkWithRenewal(kBookmarked, s_bookmark, &wasStale, &renewed);
    if (stale)
        *stale = wasStale;
    if (where)
        *where = documents.resolvedSecurityScopedPath(kBookmarked);
    return resolved;
}

NSObject *appleLanguages()
{
    return objc::objectForKey(objc::NSUserDefaults_standardUserDefaults(), objc::bridge(CFSTR("AppleLanguages")));
}

// Empty when the query fails. The buffer starts zeroed and size carries its capacity in; a release
// that did not fit in 64 bytes would make the call fail and so also give an empty string.
std::string kernelRelease()
{
    char text[64] = {};
    std::size_t size = sizeof text;
    return sysctlbyname("kern.osrelease", text, &size, nullptr, 0) == 0 ? std::string(text) : std::string();
}

// User information of every kind the platform keeps, nested.
QVariantMap everyKindOfUserInfo()
{
    // The values are picked to show losses: text outside ASCII with a space in it, the largest
    // unsigned 64-bit number, which no signed one can hold, a fraction with no exact binary form,
    // a time with 250 milliseconds, and a list with a map inside. The byte array is given its
    // length of 2 because its first byte is zero and would end a plain literal. The
    // DeliveredNotification case counts these eight entries, so that number must change with them.
    return QVariantMap{
        {QStringLiteral("note"), QStringLiteral("shopping.txt \u00e9")},
        {QStringLiteral("lines"), 42},
        {QStringLiteral("big"), 18446744073709551615ull},
        {QStringLiteral("share"), 0.1},
        {QStringLiteral("pinned"), true},
        {QStringLiteral("saved"), QDateTime(QDate(2027, 1, 3), QTime(21, 0, 0, 250), Qt::UTC)},
        {QStringLiteral("digest"), QByteArray("\0\xff", 2)},
        {QStringLiteral("tags"), QVariantList{QStringLiteral("a"), QVariantMap{{QStringLiteral("b"), 1}}}},
    };
}

// Posted and delivered, as the user then sees it in the list.
void postTheSavedNote()
{
    // Permission is settled before the object is made, so the post does not depend on an answer to
    // a prompt.
    setNotificationAuthorization(NotificationAuthorization::Authorized);
    CocoaUserNotifications notifications;
    CocoaUserNotifications::Notification saved;
    saved.identifier = QStringLiteral("saved");
    saved.title = QStringLiteral("Saved 1 note");
    saved.sound = CocoaUserNotifications::SoundKind::Named;
    saved.soundName = QStringLiteral("Glass");
    saved.userInfo = everyKindOfUserInfo();
    notifications.post(saved);
    // Waits while the notifications object is still alive, so that the post has been delivered by
    // the time the function returns.
    awaitNotificationCallbacks();
}

class KeptForTheNextLaunch : public PlatformTest, public ::testing::WithParamInterface<KeptCase>
{
};

TEST_P(KeptForTheNextLaunch, ComesBackWhileTheProcessStateDoesNot)
{
    GetParam().change();
    ASSERT_TRUE(GetParam().isChanged());
    // Has to be taken before the reset, which wipes the state it describes.
    const std::string kept = keptPlatformState();

    reset();
    ASSERT_TRUE(restoreKeptPlatformState(kept)) << kept;

    // For a kept service the change must be visible again; for process state the restore must not
    // bring it back. One comparison covers both.
    EXPECT_EQ(GetParam().isChanged(), GetParam().kept);
}

// The two kinds stand side by side on purpose. A default the user set is kept, while one
// registered by the process is not; the system's appearance is kept, the application's own choice
// is not; a login item's state is kept, a refusal asked for by a test is not.
INSTANTIATE_TEST_SUITE_P(
    SimulationKit, KeptForTheNextLaunch,
    ::testing::Values(
        KeptCase{"RecentDocuments", true,
                 [] {
                     presetRecentDocumentList({{u"/Notes/a.txt", false}});
                 },
                 [] { return recentDocumentList().size() == 1; }},
        KeptCase{"DefaultMaximum", true, [] { setDefaultMaximumRecentDocumentCount(3); },
                 [] {
                     // Asks the platform's shared controller directly, since a maximum set on the
                     // framework's controller would hide the default.
                     return objc::maximumRecentDocumentCount(objc::NSDocumentController_sharedDocumentController())
                         == 3;
                 }},
        KeptCase{"AppleLanguages", true,
                 [] {
                     setAppleLanguages({u"de-DE", u"fr"});
                 },
                 [] { return stringsOf(static_cast<NSArray *>(appleLanguages())).size() == 2; }},
        KeptCase{"AppleLanguagesRemoved", true, [] { removeAppleLanguages(); },
                 [] { return appleLanguages() == nullptr; }},
        KeptCase{"KernelRelease", true, [] { setKernelRelease("20.1.0"); }, [] { return kernelRelease() == "20.1.0"; }},
        KeptCase{"InstalledApplication", true,
                 [] {
                     // The icon is 16 by 8, not square, so the size tells it from one with its
                     // sides swapped.
                     installApplication(u"Mail", u"/Applications/Mail.app", Icon{16, 8, 0xff0000ff, false, 0});
                 },
                 [] { return CocoaUtils::iconForAppNamed(QStringLiteral("Mail")).size() == QSize(16, 8); }},
        KeptCase{"GenericIcon", true, [] { setGenericApplicationIcon(std::nullopt); },
                 [] { return CocoaUtils::iconForAppNamed(QStringLiteral("Nobody")).isNull(); }},
        KeptCase{"MovedItem", true,
                 [] {
                     // The bookmark has to exist before the item moves, because the case is about
                     // an old bookmark leading to the new place.
                     bookmarkTheFolder();
                     moveBookmarkedItem(kBookmarked, QStringLiteral("/Users/me/Moved"));
                 },
                 [] {
                     QString where;
                     return resolvesBookmark(nullptr, &where) && where == QStringLiteral("/Users/me/Moved");
                 }},
        KeptCase{"RemovedItem", true,
                 [] {
                     bookmarkTheFolder();
                     removeBookmarkedItem(kBookmarked);
                 },
                 [] { return !resolvesBookmark(); }},
        KeptCase{"StaleBookmark", true,
                 [] {
                     bookmarkTheFolder();
                     setBookmarkStale(kBookmarked, true);
                 },
                 [] {
                     bool stale = false;
                     return resolvesBookmark(&stale) && stale;
                 }},
        KeptCase{"AccessRefused", true,
                 [] {
                     bookmarkTheFolder();
                     setSecurityScopedAccessRefused(kBookmarked, true);
                 },
                 [] {
                     // One controller serves both calls, since access is started for a path that
                     // same controller has resolved. The bookmark still resolves; it is the start
                     // that is refused.
                     CocoaDocumentController documents;
                     return documents.resolveAppScopedBoookmark(kBookmarked, s_bookmark)
                         && !documents.startAccessingSecurityScopedResource(kBookmarked);
                 }},
        KeptCase{"NotificationAuthorization", true,
                 [] { setNotificationAuthorization(NotificationAuthorization::Denied); },
                 [] { return notificationAuthorization() == NotificationAuthorization::Denied; }},
        KeptCase{"DeliveredNotification", true, postTheSavedNote,
                 [] {
                     const std::vector<NotificationRecord> shown = deliveredNotifications();
                     return shown.size() == 1 && shown[0].identifier == u"saved" && shown[0].soundName == u"Glass"
                         && shown[0].userInfo.dictionary.size() == 8;
                 }},
        KeptCase{"ResolutionOutcome", false,
                 [] {
                     // The bookmark is the platform's but the forced outcome is the process's.
                     // After the restore it must resolve again, so this case also fails if the
                     // bookmark itself was lost.
                     bookmarkTheFolder();
                     setBookmarkResolution(BookmarkOutcome::FailsWithError);
                 },
                 [] { return !resolvesBookmark(); }},
        KeptCase{"CreationFailure", false, [] { failNthCreation(1); },
                 [] {
                     const QString made = CocoaDocumentController::instance()->createAppScopedBoookmark(kBookmarked);
                     return made.isNull();
                 }},
        KeptCase{"QueuedPanelAnswer", false, [] { queueOpenPanelConfirmation({u"/q"}); },
                 [] { return queuedOpenPanelResponses() == 1; }},
        KeptCase{"KernelQueryFails", false, [] { setKernelReleaseQueryFails(true); },
                 [] { return kernelRelease().empty(); }},
        KeptCase{"ActivitiesRefused", false, [] { setActivitiesRefused(true); },
                 [] {
                     // The activity must be alive while the open ones are listed. With refusals
                     // on, it opens nothing; once they are gone it appears in the list and the
                     // check turns false.
                     const CocoaActivity activity(CocoaActivity::UserInitiated, QStringLiteral("Kept?"));
                     return openActivities().empty();
                 }},
        KeptCase{"UserBooleanDefault", true, [] { setUserDefault(u"NSFullScreenMenuItemEverywhere", false); },
                 [] { return !CocoaWindowTabbing::automaticMenuItems().testFlag(CocoaWindowTabbing::FullScreenItem); }},
        KeptCase{"RegisteredDefault", false,
                 [] { CocoaWindowTabbing::setAutomaticMenuItems(CocoaWindowTabbing::AutomaticMenuItems()); },
                 [] { return registeredDefault(u"NSDisabledDictationMenuItem").has_value(); }},
        KeptCase{"SystemAppearance", true, [] { setSystemAppearance(u"NSAppearanceNameDarkAqua"); },
                 [] { return CocoaAppearance::applicationAppearance() == CocoaAppearance::Dark; }},
        KeptCase{"AccentColour", true, [] { setAccentColor(0.25, 0.5, 0.75, 1); },
                 [] { return CocoaAppearance::accentColor() == QColor::fromRgbF(0.25, 0.5, 0.75, 1); }},
        KeptCase{"IncreasedContrast", true, [] { setIncreasedContrast(true); },
                 [] { return CocoaAppearance::isContrastIncreased(); }},
        KeptCase{"ApplicationsOwnAppearance", false,
                 [] { CocoaAppearance::setApplicationAppearance(CocoaAppearance::Dark); },
                 [] { return !applicationAppearanceName().empty(); }},
        KeptCase{"TabbingForbidden", false, [] { CocoaWindowTabbing::setAutomaticTabbingAllowed(false); },
                 [] { return !automaticWindowTabbingAllowed(); }},
        KeptCase{"LoginItemRegistered", true, [] { CocoaLoginItem::setEnabled(true); },
                 [] { return CocoaLoginItem::status() == CocoaLoginItem::Enabled; }},
        KeptCase{"LoginItemSwitchedOff", true,
                 [] {
                     // Registered first and then switched off, so that the state under test is a
                     // user's refusal and not an item that was never registered.
                     CocoaLoginItem::setEnabled(true);
                     revokeLoginItem();
                 },
                 [] {
                     // Trying to register is how the state is seen: the attempt must fail, and
                     // with the error for a user's denial, not with just any error.
                     int error = 0;
                     return !CocoaLoginItem::setEnabled(true, &error)
                         && error == CocoaLoginItem::LaunchDeniedByUserError;
                 }},
        KeptCase{"LoginItemRefusal", false, [] { setLoginItemRegistrationRefused(3); },
                 [] { return !CocoaLoginItem::setEnabled(true); }}),
    [](const ::testing::TestParamInfo<KeptCase> &info) { return std::string(info.param.name); });

TEST_F(SimulationKitTest, OnlyKeptTextIsRestored)
{
    presetRecentDocumentList({{u"/Notes/a.txt", false}});
    const std::string kept = keptPlatformState();
    // A different list is put in place so that a restore that took effect, even partly, would
    // show.
    presetRecentDocumentList({{u"/Notes/b.txt", false}});
    // The texts are empty, unrelated, cut in half, extended past the end, and a genuine first line
    // followed by a malformed record. The last two begin well, so they also show that nothing is
    // applied before the whole text has been accepted.
    for (const std::string &other : {std::string(), std::string("garbage"), kept.substr(0, kept.size() / 2),
                                     kept + "more", kept.substr(0, kept.find('\n')) + "\nrecent 1 xzz 0"}) {
        EXPECT_FALSE(restoreKeptPlatformState(other)) << other;
        EXPECT_EQ(recentDocumentPaths(), QStringList{QStringLiteral("/Notes/b.txt")}) << "nothing changed";
    }
    // The same text undamaged is accepted, so the refusals above were due to the damage.
    EXPECT_TRUE(restoreKeptPlatformState(kept));
    EXPECT_EQ(recentDocumentPaths(), QStringList{QStringLiteral("/Notes/a.txt")});
}

// Plain TEST without the platform fixture, as the conversions touch no simulated state.
TEST(SimulationKitText, ConvertsBetweenQtTextAndUnits)
{
    // The last character lies outside the Basic Multilingual Plane and takes two UTF-16 units, so
    // the text is 7 units long: four for the word, one for the space and two for the surrogate
    // pair.
    const QString text = QStringLiteral("caf\u00e9 \U0001F600");
    EXPECT_EQ(toUnits(text), u"caf\u00e9 \U0001F600");
    EXPECT_EQ(toQString(toUnits(text)), text);
    EXPECT_EQ(toQString(std::u16string()), QString());
    // A null QString becomes an empty string of units and keeps its place in the list instead of
    // being dropped.
    EXPECT_EQ(toUnits(QStringList{QStringLiteral("a"), QString()}), (std::vector<std::u16string>{u"a", u""}));
    EXPECT_EQ(toQStringList({u"x", u"y"}), (QStringList{QStringLiteral("x"), QStringLiteral("y")}));
}

TEST_F(SimulationKitTest, QtTextReachesTheControls)
{
    NSMenu *menu = createMenu("File");
    addMenuItem(menu, QStringLiteral("Open\u2026"));
    EXPECT_EQ(menuTitle(menu), u"File");
    EXPECT_EQ(menuItemTitle(menuItems(menu).at(0)), u"Open\u2026");
    CFStringRef string = createString(QLatin1String("latin"), Storage::Indirect);
    EXPECT_EQ(unitsOf(string), u"latin");
    CFRelease(string);
    setSecurityScopedAccessRefused("/refused", true);
    setFileDisplayName(QStringLiteral("/Notes/a.txt"), "a");
    EXPECT_EQ(shownName(u"/Notes/a.txt"), u"a");
    setFileIcon("/Notes/a.txt", std::nullopt);
    EXPECT_FALSE(hasIcon(u"/Notes/a.txt"));
    confirmOpenPanel({}); // the braced list still picks the standard control
    // Confirming with no paths is not an error: the list comes back empty, and so does the single
    // name.
    EXPECT_EQ(CocoaFileDialog::getOpenFileNames(), QStringList());
    EXPECT_EQ(CocoaFileDialog::getOpenFileName(), QString());
    // The refusal was set up but no access was attempted, so there is nothing to count. The call
    // also shows that a plain literal finds this control.
    EXPECT_EQ(securityScopeCounts("/refused").refusedStarts, 0);
}

// u"..." literals and braced lists choose the standard controls as they did
// before the Qt ones existed: each of these would not compile if ambiguous.
TEST_F(SimulationKitTest, StandardTextStillChoosesTheStandardControls)
{
    installApplication(u"Mail", u"/Applications/Mail.app", std::nullopt);
    installApplication("Notes", QStringLiteral("/Applications/Notes.app"), std::nullopt);
    setAppleLanguages({u"fr", u"en"});
    setAppleLanguages({});
    moveBookmarkedItem(u"/a", u"/b");
    setFileDisplayName(u"/a", u"b");
    setFileIcon(u"/a", Icon());
    setBookmarkStale(u"/a", false);
    setSecurityScopedAccessRefused(u"/a", false);
    EXPECT_EQ(securityScopeCounts(u"/a").outstanding(), 0);
    presetRecentDocumentList({{u"/r", true}});
    presetRecentDocumentList({});
    setOpenPanelResponse(0);
    queueOpenPanelConfirmation({u"/q"});
    queueOpenPanelResponse(0);
    CFStringRef string = createString(u"units");
    EXPECT_EQ(toQString(unitsOf(string)), QStringLiteral("units"));
    CFRelease(string);
    // The two queued answers are the confirmation and the plain response; the standing response
    // set before them does not count.
    EXPECT_EQ(queuedOpenPanelResponses(), 2);
}

// What the child process of the runner is asked to do, by the parent's test.
const char kSubjectVariable[] = "VOSKARCOCOA_KIT_SUBJECT";

// In an ordinary run of the whole program this case returns at once and passes. In a child it
// plays the part named in the environment; a part with no branch below, such as pass, or no part
// at all, passes by doing nothing.
TEST(FreshProcessSubject, DoesWhatItIsTold)
{
    if (!isFreshProcessFor(currentTestName()))
        return; // only a child started for it plays its part
    const std::string part = std::getenv(kSubjectVariable) ? std::getenv(kSubjectVariable) : "";
    if (part == "fail")
        ADD_FAILURE() << "failing as told";
    // Sleeps well past the 5 seconds the Hangs case allows, so the runner has to cut it short, yet
    // ends by itself after 30 seconds if it is left running.
    if (part == "hang")
        std::this_thread::sleep_for(std::chrono::seconds(30));
    if (part == "second launch") {
        EXPECT_EQ(launchNumber(), 2);
    }
    if (part == "kept") {
        EXPECT_EQ(recentDocumentPaths(), QStringList{QStringLiteral("/Users/me/kept.txt")});
    }
}

struct ChildCase
{
    const char *name;
    const char *testName;
    const char *part;
    int timeoutSeconds;
    // False when the child ran no test, as for a name that matches none.
    bool started;
    bool timedOut;
    // Not looked at when timedOut is set, so the 0 in the Hangs case is a filler.
    int exitCode;
};

class FreshProcessRunner : public ::testing::TestWithParam<ChildCase>
{
protected:
    // Removes the variable after each case, so that no later child inherits a part meant for this
    // one.
    void TearDown() override { unsetenv(kSubjectVariable); }
};

TEST_P(FreshProcessRunner, ReportsTheChildsResult)
{
    const ChildCase c = GetParam();
    setenv(kSubjectVariable, c.part, 1);
    const FreshProcessResult result = runInFreshProcess(c.testName, c.timeoutSeconds);
    EXPECT_EQ(result.started, c.started);
    EXPECT_EQ(result.timedOut, c.timedOut);
    if (!c.timedOut) {
        EXPECT_EQ(result.exitCode, c.exitCode);
    }
    // Passing takes all three conditions. NoSuchCase has exit code 0 and must still not pass,
    // because no test was started; Hangs must not pass because it timed out.
    EXPECT_EQ(result.passed(), c.started && !c.timedOut && c.exitCode == 0) << result.failure;
}

INSTANTIATE_TEST_SUITE_P(
    Children, FreshProcessRunner,
    ::testing::Values(ChildCase{"Passes", "FreshProcessSubject.DoesWhatItIsTold", "pass", 60, true, false, 0},
                      ChildCase{"Fails", "FreshProcessSubject.DoesWhatItIsTold", "fail", 60, true, false, 1},
                      ChildCase{"Hangs", "FreshProcessSubject.DoesWhatItIsTold", "hang", 5, true, true, 0},
                      ChildCase{"NoSuchCase", "FreshProcessSubject.DoesNotExist", "pass", 60, false, false, 0}),
    [](const ::testing::TestParamInfo<ChildCase> &info) { return info.param.name; });

// The next launch is run and reported as a fresh process is, one launch
// further and with the platform as this one leaves it.
class NextLaunchRunner : public FreshProcessRunner
{
};

TEST_P(NextLaunchRunner, ReportsTheNextLaunchsResult)
{
    const ChildCase c = GetParam();
    reset();
    // This is the state the kept part looks for in the child. It is set after the reset, which
    // would otherwise clear it.
    presetRecentDocumentList(QStringList{QStringLiteral("/Users/me/kept.txt")});
    setenv(kSubjectVariable, c.part, 1);
    const FreshProcessResult result = runNextLaunch(c.testName, c.timeoutSeconds);
    // Objects and faults are read before the reset below, which would wipe any trace that handing
    // over to the next launch had left in this process.
    EXPECT_EQ(liveObjects(), std::vector<std::string>());
    EXPECT_EQ(faults(), std::vector<std::string>());
    reset();
    EXPECT_EQ(result.started, c.started);
    // Compared without looking at timedOut, since each case listed for this suite is expected to
    // finish in time.
    EXPECT_EQ(result.exitCode, c.exitCode);
    EXPECT_EQ(result.passed(), c.started && c.exitCode == 0) << result.failure;
    EXPECT_EQ(launchNumber(), 1) << "this process stays the first launch";
}

INSTANTIATE_TEST_SUITE_P(
    Children, NextLaunchRunner,
    ::testing::Values(
        ChildCase{"Passes", "FreshProcessSubject.DoesWhatItIsTold", "pass", 60, true, false, 0},
        ChildCase{"Fails", "FreshProcessSubject.DoesWhatItIsTold", "fail", 60, true, false, 1},
        ChildCase{"IsTheSecondLaunch", "FreshProcessSubject.DoesWhatItIsTold", "second launch", 60, true, false, 0},
        ChildCase{"FindsWhatThePlatformKept", "FreshProcessSubject.DoesWhatItIsTold", "kept", 60, true, false, 0}),
    [](const ::testing::TestParamInfo<ChildCase> &info) { return info.param.name; });

// Process state of the test program's own: in a fresh process each case sees
// it as the program started.
int s_casesInThisProcess = 0;

class FreshProcessMacro : public SimulationKitTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(FreshProcessMacro, RunsTheCaseInAProcessOfItsOwn)
{
    VOSKARCOCOA_RUN_IN_FRESH_PROCESS();
    EXPECT_TRUE(isFreshProcessFor(currentTestName()));
    // The suite has two cases. Run one after the other in the same process, the second would find
    // 2 here; in processes of their own each finds 1.
    EXPECT_EQ(++s_casesInThisProcess, 1);
}

INSTANTIATE_TEST_SUITE_P(Twice, FreshProcessMacro, ::testing::Values(1, 2));

// What the first launch hands the later ones besides the platform, as a host
// names its own files there.
const char kFirstBookmarkVariable[] = "VOSKARCOCOA_KIT_FIRST_BOOKMARK";
const char kRenewedBookmarkVariable[] = "VOSKARCOCOA_KIT_RENEWED_BOOKMARK";
int s_launchesInThisProcess = 0;

// Three launches of an application: each finds the platform as the one
// before left it, and nothing of that launch's process: not the language the
// framework read, not the first document controller's maximum, not a failure
// asked for or a panel's answer still queued, not a static of its own.
TEST_F(SimulationKitTest, NextLaunchFindsThePlatformAndNothingOfTheProcess)
{
    VOSKARCOCOA_RUN_IN_FRESH_PROCESS();
    // A launch that shared its process with the one before would count 2.
    EXPECT_EQ(++s_launchesInThisProcess, 1);
    CocoaAutoReleasePool scope;
    CocoaDocumentController *documents = CocoaDocumentController::instance();
    NSDocumentController *shared = objc::NSDocumentController_sharedDocumentController();
    // What is left of a, b and c noted in that order with a maximum of 2: b, a after the second,
    // then c, b once a has dropped off.
    const QStringList notes{QStringLiteral("/Users/me/c.txt"), QStringLiteral("/Users/me/b.txt")};
    if (launchNumber() == 1) {
        EXPECT_EQ(CocoaUtils::systemLanguage(), QStringLiteral("en")); // read once for the process
        setAppleLanguages({u"de-DE"});
        documents->setMaximumRecentDocumentCount(2);
        for (const char *note : {"/Users/me/a.txt", "/Users/me/b.txt", "/Users/me/c.txt"})
            documents->noteNewRecentDocument(QString::fromLatin1(note));
        // The bookmark is made before the move, the staleness and the armed creation failure: it
        // must name the old place, and a failure armed earlier would have hit this very call. The
        // text is base64, so Latin-1 loses nothing.
        setenv(kFirstBookmarkVariable, documents->createAppScopedBoookmark(kBookmarked).toLatin1().constData(), 1);
        moveBookmarkedItem(kBookmarked, QStringLiteral("/Users/me/Moved"));
        setBookmarkStale(kBookmarked, true);
        // The failure and the queued panel answer are left unused on purpose, as leftovers of the
        // process that the next launch must not find.
        failNthCreation(1);
        queueOpenPanelConfirmation({u"/Users/me/b.txt"});
        VOSKARCOCOA_START_NEXT_LAUNCH();
    }
    // From here on the code serves the second and the third launch alike; the first one ended with
    // the handover above.
    const QString first = qEnvironmentVariable(kFirstBookmarkVariable);
    EXPECT_EQ(CocoaUtils::systemLanguage(), QStringLiteral("de"));
    EXPECT_EQ(objc::maximumRecentDocumentCount(shared), 10u) << "this launch's own controller is asked";
    // The list was cut to two in the first launch and stays so, although this launch's maximum is
    // back at 10: the entries are kept, the limit is not.
    EXPECT_EQ(documents->recentDocuments(), notes);
    EXPECT_EQ(queuedOpenPanelResponses(), 0);
    if (launchNumber() == 2) {
        EXPECT_NE(documents->createAppScopedBoookmark(kBookmarked), first) << "bookmarks go on being told apart";
        bool stale = false;
        QString renewed;
        // The bookmark comes from the first launch, so it resolves to the new place and says it is
        // stale. A renewed text is then supplied, which is handed on for the third launch to use.
        ASSERT_TRUE(documents->resolveBookmarkWithRenewal(kBookmarked, first, &stale, &renewed));
        EXPECT_TRUE(stale);
        EXPECT_EQ(documents->resolvedSecurityScopedPath(kBookmarked), QStringLiteral("/Users/me/Moved"));
        setenv(kRenewedBookmarkVariable, renewed.toLatin1().constData(), 1);
        VOSKARCOCOA_START_NEXT_LAUNCH();
    }
    EXPECT_EQ(launchNumber(), 3);
    // Starts as true so that the false expected below must have been written by the call. No slot
    // for a renewal is passed, as none is needed.
    bool stale = true;
    ASSERT_TRUE(documents->resolveBookmarkWithRenewal(kBookmarked, qEnvironmentVariable(kRenewedBookmarkVariable),
                                                      &stale));
    EXPECT_FALSE(stale) << "the renewal names where the folder is now";
    EXPECT_EQ(documents->resolvedSecurityScopedPath(kBookmarked), QStringLiteral("/Users/me/Moved"));
}

// A notification of the launch before, still in the list, clicked: the click
// launches the application, whose object hears it once made, with the user
// information the first launch posted, and no prompt is shown again.
TEST_F(SimulationKitTest, ANotificationOfTheLaunchBeforeLaunchesTheNextByItsClick)
{
    VOSKARCOCOA_RUN_IN_FRESH_PROCESS();
    if (launchNumber() == 1) {
        // The first launch does nothing but post. The checks below run in the second, which knows
        // the notification only from what the platform kept.
        postTheSavedNote();
        VOSKARCOCOA_START_NEXT_LAUNCH();
    }
    const std::vector<NotificationRecord> shown = deliveredNotifications();
    ASSERT_EQ(shown.size(), 1u);
    // Queued before the object is made, since a click that launches an application comes before
    // the application has anything to hear it with. The assertion above makes element 0 valid.
    queueLaunchingClick(shown[0]);

    CocoaUserNotifications notifications;
    awaitNotificationCallbacks();
    EXPECT_EQ(notifications.authorizationStatus(), CocoaUserNotifications::AuthorizationStatus::Authorized);
    // The response came before anyone could be listening, so it is held until it is taken here.
    const QList<CocoaUserNotifications::Response> heard = notifications.takeKeptResponses();
    ASSERT_EQ(heard.size(), 1);
    EXPECT_EQ(heard[0].kind, CocoaUserNotifications::ResponseKind::Clicked);
    EXPECT_EQ(heard[0].notificationIdentifier, QStringLiteral("saved"));
    // The map is built afresh in this process and compared by value, so each kind of value must
    // have survived the posting, the handover and the click unchanged.
    EXPECT_EQ(heard[0].userInfo, everyKindOfUserInfo());
    // The permission given in the first launch still stands, so nothing had to be asked in this
    // one.
    EXPECT_EQ(notificationPromptCount(), 0);
}

} // namespace
