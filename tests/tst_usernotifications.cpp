// CocoaUserNotifications over the simulated platform: where the centre may be
// reached at all, the authorisation's states, what a post gives the centre,
// the categories, every kind of response and the ones kept, removal, and the
// platform's thread: every answer heard there reaches the object on the GUI
// thread from the event loop, and none reaches a destroyed one.
#include "CocoaUserNotifications.h"

#include "CocoaUtils.h"
#include "SimulatedPlatformTest.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QThread>
#include <QtCore/QUrl>

#include <memory>
#include <optional>
#include <ostream>

using CocoaSimulation::NotificationAuthorization;
using CocoaSimulation::NotificationRecord;
using CocoaSimulation::PropertyList;
typedef CocoaUserNotifications::AuthorizationStatus Status;
typedef CocoaUserNotifications::ResponseKind Kind;

namespace {

// The simulated platform takes and gives UTF-16 strings while the object under test speaks
// QString. A null and an empty QString both become an empty string here, so this conversion loses
// the difference between them.
std::u16string unitsOf(const QString &text) { return text.toStdU16String(); }

// Every signal the object emits, in order, and the thread it came on.
struct Heard
{
    // The slots capture this and are connected without a context object, so they run directly on
    // the emitting thread, which is what lets noteThread() judge it. The connections last as long
    // as the notifications object. A Heard must therefore stay at its address, and no signal may
    // come once it is gone; the tests declare it after the object and run the event loop while
    // both live.
    explicit Heard(CocoaUserNotifications &notifications, bool responses = true)
    {
        QObject::connect(&notifications, &CocoaUserNotifications::authorizationRequestFinished,
                         [this](bool granted, int code) {
                             noteThread();
                             authorizations.push_back({granted, code});
                         });
        QObject::connect(&notifications, &CocoaUserNotifications::authorizationStatusChanged, [this](Status status) {
            noteThread();
            statuses.push_back(status);
        });
        QObject::connect(&notifications, &CocoaUserNotifications::postFailed, [this](const QString &id, int code) {
            noteThread();
            failures.push_back({id, code});
        });
        // Passing false leaves responded without a slot, the condition under which the object
        // keeps its responses for takeKeptResponses().
        if (responses) {
            QObject::connect(&notifications, &CocoaUserNotifications::responded,
                             [this](const CocoaUserNotifications::Response &response) {
                                 noteThread();
                                 // The constructor's bool parameter hides the list of the same
                                 // name, so the member has to be reached through this.
                                 this->responses.append(response);
                             });
        }
    }

    // The flag latches: one signal on another thread sets it, and later ones on the GUI thread do
    // not clear it. Each slot calls this before it records anything.
    void noteThread() { offTheGuiThread = offTheGuiThread || QThread::currentThread() != qApp->thread(); }

    // One entry for each finished request: whether it was granted, then the platform's error code,
    // 0 for none.
    std::vector<std::pair<bool, int>> authorizations;
    std::vector<Status> statuses;
    std::vector<std::pair<QString, int>> failures;
    QList<CocoaUserNotifications::Response> responses;
    // Stays false as well when no signal came at all, so a test that reads it also has to check
    // that something was recorded.
    bool offTheGuiThread = false;
};

// With the default argument the identifier is a null QString, which makes post() invent one. The
// category is only a name here: it offers actions once a test has given setCategories() a category
// called "saved". The tests compare against these very texts, and Responses calls saved() again to
// get the expected userInfo.
CocoaUserNotifications::Notification saved(const QString &identifier = QString())
{
    CocoaUserNotifications::Notification notification;
    notification.identifier = identifier;
    notification.title = QStringLiteral("Saved 2 notes");
    notification.body = QStringLiteral("shopping.txt, ideas.md");
    notification.categoryIdentifier = QStringLiteral("saved");
    notification.userInfo.insert(QStringLiteral("path"), QStringLiteral("/Users/me/Notes/ideas.md"));
    return notification;
}

CocoaUserNotifications::Action button(const QString &identifier, const QString &title)
{
    CocoaUserNotifications::Action action;
    action.identifier = identifier;
    action.title = title;
    return action;
}

// Starts from a plain button and adds the reply fields, so it differs from button() by textReply
// and the two texts the user sees in the input.
CocoaUserNotifications::Action textReply(const QString &identifier)
{
    CocoaUserNotifications::Action action = button(identifier, QStringLiteral("Reply"));
    action.textReply = true;
    action.replyButtonTitle = QStringLiteral("Send");
    action.replyPlaceholder = QStringLiteral("Your answer");
    return action;
}

// The order of the actions matters: the tests reach the plain button "show" as actions[0] and the
// text reply "answer" as actions[1]. Without hearsDismissal a dismissal of such a notification is
// not told to the object.
CocoaUserNotifications::Category category(const QString &identifier, bool hearsDismissal = false)
{
    CocoaUserNotifications::Category made;
    made.identifier = identifier;
    made.actions = {button(QStringLiteral("show"), QStringLiteral("Show")), textReply(QStringLiteral("answer"))};
    made.hearsDismissal = hearsDismissal;
    return made;
}

} // namespace

// The fixture shared by the tests below. The base class supplies callsNamed(), which counts calls
// in the simulation's journal, and checks after a test that no simulated objects were left behind.
class UserNotifications : public SimulatedPlatformTest
{
protected:
    // Puts the platform straight into the authorised state, with no request and no prompt. A test
    // that wants its post shown calls this first, since a post made while the state is
    // undetermined is refused with code 1.
    static void authorize() { CocoaSimulation::setNotificationAuthorization(NotificationAuthorization::Authorized); }

    // Waits for the platform's answers and also lets the event loop deliver them, so signals can
    // be heard once it returns. awaitPlatformThread() does just the first half, and some tests use
    // it to look at the moment between the two.
    static void await() { CocoaSimulation::awaitNotificationCallbacks(); }

    // Keeps the centre's own order, which the replacement test relies on to see a notification
    // move to the end.
    static std::vector<std::u16string> deliveredIdentifiers()
    {
        std::vector<std::u16string> identifiers;
        for (const NotificationRecord &record : CocoaSimulation::deliveredNotifications())
            identifiers.push_back(record.identifier);
        return identifiers;
    }

    // The simulation names a live object by its class followed by '#' and more; this keeps the
    // part before the '#'. A name without one is kept whole, because find() then gives npos. Two
    // live objects of one class give two entries.
    static std::vector<std::string> liveClasses()
    {
        std::vector<std::string> classes;
        for (const std::string &object : CocoaSimulation::liveObjects())
            classes.push_back(object.substr(0, object.find('#')));
        return classes;
    }
};

// Where the process may not reach the centre, nothing reaches it.
struct AvailabilityCase
{
    const char *name;
    // An empty string stands for a process whose main bundle has no identifier.
    std::u16string identifier;
    std::u16string path;
    bool frameworkPresent;
    // The expected answer. It also decides whether the centre is asked for and whether a delegate
    // is set.
    bool available;
};

// GoogleTest finds this overload by the argument's type and prints the row's name in its messages.
// It has to stay in the same namespace as the struct.
void PrintTo(const AvailabilityCase &c, std::ostream *os) { *os << c.name; }

class Availability : public UserNotifications, public ::testing::WithParamInterface<AvailabilityCase>
{
};

TEST_P(Availability, OnlyABundledApplicationReachesTheCentre)
{
    const AvailabilityCase &c = GetParam();
    // The bundle and the framework have to be in place before isAvailable() and the constructor
    // run, since both are judged against them.
    CocoaSimulation::setMainBundle(c.identifier, c.path);
    CocoaSimulation::setUserNotificationsPresent(c.frameworkPresent);
    EXPECT_EQ(CocoaUserNotifications::isAvailable(), c.available);
    {
        CocoaUserNotifications notifications;
        await();
        // The count covers the isAvailable() call above as well as the constructor, so between
        // them they may ask for the centre once, and not at all where it is unavailable.
        EXPECT_EQ(callsNamed("+[UNUserNotificationCenter currentNotificationCenter]"), c.available ? 1 : 0);
        EXPECT_EQ(CocoaSimulation::notificationCenterHasDelegate(), c.available);
        // Unavailable is a status the object must hold on its own account. In the other case the
        // status is the platform's answer, which the authorisation tests cover.
        if (!c.available) {
            EXPECT_EQ(notifications.authorizationStatus(), Status::Unavailable);
        }
    }
    // The block above has ended, so this sees what the destructor left: the delegate is gone in
    // the available case and was not set in the others.
    EXPECT_FALSE(CocoaSimulation::notificationCenterHasDelegate());
}

// Each refused row differs from "Bundled" in one condition: no identifier, a path that is not an
// .app, or no framework. "/Users/me/Notesapp" ends in "app" without the dot, so a check of the
// last three letters alone would wrongly let it through.
INSTANTIATE_TEST_SUITE_P(
    Bundles, Availability,
    ::testing::Values(AvailabilityCase{"Bundled", u"org.example.notes", u"/Applications/Notes.app", true, true},
                      AvailabilityCase{"NoIdentifier", u"", u"/Applications/Notes.app", true, false},
                      AvailabilityCase{"BareExecutable", u"org.example.notes", u"/usr/local/bin", true, false},
                      AvailabilityCase{"AppWithoutTheDot", u"org.example.notes", u"/Users/me/Notesapp", true, false},
                      AvailabilityCase{"BeforeMacOS1014", u"org.example.notes", u"/Applications/Notes.app", false,
                                       false}));

TEST_F(UserNotifications, WhereUnavailableEveryOperationAnswersItsFailureValue)
{
    CocoaSimulation::setMainBundle(u"", u"/usr/local/bin");
    CocoaUserNotifications notifications;
    Heard heard(notifications);
    // Cleared after the construction, so the two counts at the end speak of the operations alone.
    CocoaSimulation::clearJournal();
    EXPECT_FALSE(notifications.requestAuthorization(CocoaUserNotifications::Alert));
    // A null QString is how post() says that nothing was handed to the centre; a caller can tell
    // it from a made or given identifier.
    EXPECT_TRUE(notifications.post(saved()).isNull());
    EXPECT_FALSE(notifications.setCategories({category(QStringLiteral("saved"))}));
    EXPECT_TRUE(notifications.categories().isEmpty());
    notifications.refreshAuthorizationStatus();
    notifications.removeNotifications({QStringLiteral("a")});
    notifications.removeAllNotifications();
    notifications.setShownWhileActive(true);
    await();
    EXPECT_EQ(notifications.authorizationStatus(), Status::Unavailable);
    // A request turned away because there is no centre is not a platform error, so the code stays
    // 0 although requestAuthorization() returned false.
    EXPECT_EQ(notifications.authorizationErrorCode(), 0);
    EXPECT_TRUE(notifications.takeKeptResponses().isEmpty());
    EXPECT_TRUE(heard.statuses.empty());
    EXPECT_EQ(callsNamed("+[UNUserNotificationCenter currentNotificationCenter]"), 0);
    EXPECT_EQ(callsNamed("-[UNUserNotificationCenter addNotificationRequest:withCompletionHandler:]"), 0);
}

// The object lives with its relay, the centre's delegate, and gives both up.
TEST_F(UserNotifications, TheRelayIsTheDelegateForTheObjectsLife)
{
    {
        CocoaUserNotifications notifications;
        await();
        EXPECT_TRUE(CocoaSimulation::notificationCenterHasDelegate());
        // The comparison is exact: after the answers have come in, the relay must be the single
        // simulated object alive. Without the await() above, an answer still on its way could hold
        // others.
        EXPECT_EQ(liveClasses(), std::vector<std::string>{"CocoaUserNotificationRelay"});
    }
    EXPECT_FALSE(CocoaSimulation::notificationCenterHasDelegate());
}

TEST_F(UserNotifications, ASecondObjectTakesTheDelegateAndKeepsIt)
{
    auto first = std::make_unique<CocoaUserNotifications>();
    CocoaUserNotifications second;
    // The second object has already replaced the first as the delegate. The first one's destructor
    // must therefore give the delegate up only if it is still its own; clearing it blindly would
    // leave the second deaf.
    first.reset();
    EXPECT_TRUE(CocoaSimulation::notificationCenterHasDelegate()) << "the first object took the second's delegate";
    authorize();
    const QString identifier = second.post(saved());
    await();
    // The delegate check above does not say whose delegate is set, so a click is sent through it.
    // No slot is connected to the second object, so the response has to turn up among its kept
    // ones.
    ASSERT_TRUE(CocoaSimulation::clickNotification(unitsOf(identifier)));
    await();
    const QList<CocoaUserNotifications::Response> kept = second.takeKeptResponses();
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept[0].notificationIdentifier, identifier);
}

// The authorisation's states, and what a request makes of each.
struct AuthorizationCase
{
    const char *name;
    NotificationAuthorization before;
    CocoaUserNotifications::AuthorizationOptions options;
    // Empty means that no answer is queued, in which case the simulated prompt allows. An answer
    // may also be queued where no prompt is expected, to show that it goes unused.
    std::optional<bool> promptAnswer;
    // The error code with which the platform fails the request; empty lets the request run
    // normally.
    std::optional<long> failure;
    bool granted;
    int errorCode;
    Status after;
    int prompts;
};

void PrintTo(const AuthorizationCase &c, std::ostream *os) { *os << c.name; }

class AuthorizationStates : public UserNotifications, public ::testing::WithParamInterface<AuthorizationCase>
{
};

TEST_P(AuthorizationStates, ARequestGrantsPromptsAndMovesTheStatusAsThePlatformDoes)
{
    const AuthorizationCase &c = GetParam();
    CocoaSimulation::setNotificationAuthorization(c.before);
    if (c.promptAnswer)
        CocoaSimulation::queueNotificationPromptAnswer(*c.promptAnswer);
    if (c.failure)
        CocoaSimulation::failNextAuthorizationRequest(*c.failure);
    CocoaUserNotifications notifications;
    // Lets the status asked for by the constructor arrive before Heard connects. Otherwise that
    // change would appear in heard.statuses beside the one the request makes.
    await();
    const Status first = notifications.authorizationStatus();
    Heard heard(notifications);

    // True says that the request was sent, not that it was granted: "FirstRefused" and
    // "SignedAdHoc" expect true here too. The outcome comes with the signal.
    EXPECT_TRUE(notifications.requestAuthorization(c.options));
    EXPECT_TRUE(heard.authorizations.empty()) << "heard inside the call";
    await();
    EXPECT_EQ(heard.authorizations, (std::vector<std::pair<bool, int>>{{c.granted, c.errorCode}}));
    EXPECT_EQ(notifications.authorizationErrorCode(), c.errorCode);
    EXPECT_EQ(notifications.authorizationStatus(), c.after);
    // The status signal comes on a change alone. "AuthorizedAgain" starts and ends Authorized and
    // expects no entry, while "FirstAllowed" goes from NotDetermined to Authorized and expects
    // one.
    EXPECT_EQ(heard.statuses, first == c.after ? std::vector<Status>() : std::vector<Status>{c.after});
    EXPECT_EQ(CocoaSimulation::notificationPromptCount(), c.prompts);
    EXPECT_FALSE(heard.offTheGuiThread);
}

using Options = CocoaUserNotifications::AuthorizationOptions;
constexpr auto kAlert = CocoaUserNotifications::Alert;
constexpr auto kSound = CocoaUserNotifications::Sound;
constexpr auto kProvisional = CocoaUserNotifications::Provisional;
constexpr auto kNotDetermined = NotificationAuthorization::NotDetermined;

// The queued answer often contradicts the result on purpose. "ProvisionalWithoutAPrompt" queues a
// refusal yet is granted with 0 prompts, and "DeniedStays" queues a yet unheard yes and stays
// refused. "SignedAdHoc" fails with code 1 and must leave the status NotDetermined, so an error is
// not taken for a refusal by the user.
INSTANTIATE_TEST_SUITE_P(
    Table, AuthorizationStates,
    ::testing::Values(
        AuthorizationCase{"FirstAllowed", kNotDetermined, kAlert | kSound, true, {}, true, 0, Status::Authorized, 1},
        AuthorizationCase{"FirstRefused", kNotDetermined, kAlert, false, {}, false, 0, Status::Denied, 1},
        AuthorizationCase{"NoAnswerQueuedAllows", kNotDetermined, kAlert, {}, {}, true, 0, Status::Authorized, 1},
        AuthorizationCase{"ProvisionalWithoutAPrompt",
                          kNotDetermined,
                          kAlert | kProvisional,
                          false,
                          {},
                          true,
                          0,
                          Status::Provisional,
                          0},
        AuthorizationCase{"ProvisionalAsksForMore",
                          NotificationAuthorization::Provisional,
                          kAlert,
                          true,
                          {},
                          true,
                          0,
                          Status::Authorized,
                          1},
        AuthorizationCase{"ProvisionalRefusedMore",
                          NotificationAuthorization::Provisional,
                          kAlert,
                          false,
                          {},
                          false,
                          0,
                          Status::Denied,
                          1},
        AuthorizationCase{"ProvisionalAgain",
                          NotificationAuthorization::Provisional,
                          kProvisional,
                          false,
                          {},
                          true,
                          0,
                          Status::Provisional,
                          0},
        AuthorizationCase{"AuthorizedAgain",
                          NotificationAuthorization::Authorized,
                          kAlert,
                          false,
                          {},
                          true,
                          0,
                          Status::Authorized,
                          0},
        AuthorizationCase{
            "DeniedStays", NotificationAuthorization::Denied, kAlert, true, {}, false, 0, Status::Denied, 0},
        AuthorizationCase{"SignedAdHoc", kNotDetermined, kAlert, true, 1, false, 1, Status::NotDetermined, 0}));

struct OptionCase
{
    CocoaUserNotifications::AuthorizationOptions options;
    unsigned long platformValue; // UNAuthorizationOptions
};

// The rows have no names, so the flags themselves are printed in hexadecimal.
void PrintTo(const OptionCase &c, std::ostream *os) { *os << "0x" << std::hex << int(c.options); }

class AuthorizationOptions : public UserNotifications, public ::testing::WithParamInterface<OptionCase>
{
};

TEST_P(AuthorizationOptions, ReachThePlatformAsItsValues)
{
    CocoaUserNotifications notifications;
    notifications.requestAuthorization(GetParam().options);
    await();
    // Compares the whole list, so exactly one request must have reached the platform. This holds
    // for the row without options too, which is sent as 0 and not dropped.
    EXPECT_EQ(CocoaSimulation::notificationAuthorizationRequests(),
              std::vector<unsigned long>{GetParam().platformValue});
}

// The first four rows fix one flag each, and the last shows that they combine: 1 + 2 + 4 + 0x40 =
// 0x47.
INSTANTIATE_TEST_SUITE_P(
    Table, AuthorizationOptions,
    ::testing::Values(OptionCase{CocoaUserNotifications::Badge, 1}, OptionCase{CocoaUserNotifications::Sound, 2},
                      OptionCase{CocoaUserNotifications::Alert, 4},
                      OptionCase{CocoaUserNotifications::Provisional, 0x40}, OptionCase{Options(), 0},
                      OptionCase{CocoaUserNotifications::Badge | CocoaUserNotifications::Sound
                                     | CocoaUserNotifications::Alert | CocoaUserNotifications::Provisional,
                                 0x47}));

TEST_F(UserNotifications, TheStatusIsHeardAfterConstructionAndAgainWhenTheApplicationComesForward)
{
    // Set before the construction, yet the status reads NotDetermined until await(): the
    // constructor asks the platform and the answer arrives later through the event loop.
    authorize();
    CocoaUserNotifications notifications;
    Heard heard(notifications);
    EXPECT_EQ(notifications.authorizationStatus(), Status::NotDetermined) << "known before the platform answered";
    await();
    EXPECT_EQ(heard.statuses, std::vector<Status>{Status::Authorized});

    // The user turns them off in System Settings: heard once the application is in front again.
    CocoaSimulation::setNotificationAuthorization(NotificationAuthorization::Denied);
    // A refresh merely asks. The new status and its signal come with the answer, so the check has
    // to wait for await().
    notifications.refreshAuthorizationStatus();
    await();
    EXPECT_EQ(heard.statuses, (std::vector<Status>{Status::Authorized, Status::Denied}));
    CocoaSimulation::setNotificationAuthorization(NotificationAuthorization::Authorized);
    await();
    EXPECT_EQ(heard.statuses.size(), 2u) << "the platform tells no change by itself";
    // No refresh is called here. Coming to the front must make the object ask again by itself,
    // which is how it learns of a change made while it was in the background.
    CocoaUtils::activateAppIgnoringOtherApps(true);
    await();
    EXPECT_EQ(heard.statuses, (std::vector<Status>{Status::Authorized, Status::Denied, Status::Authorized}));
    EXPECT_EQ(notifications.authorizationStatus(), Status::Authorized);
}

// What a post gives the centre.
TEST_F(UserNotifications, APostGivesTheCentreEveryField)
{
    authorize();
    CocoaUserNotifications notifications;
    // Given an identifier, post() hands the same one back, so the caller can use it later for
    // removal or to match a response.
    CocoaUserNotifications::Notification notification = saved(QStringLiteral("save-1"));
    notification.subtitle = QStringLiteral("Notes folder");
    notification.threadIdentifier = QStringLiteral("saves");
    notification.sound = CocoaUserNotifications::SoundKind::Default;
    EXPECT_EQ(notifications.post(notification), QStringLiteral("save-1"));
    await();
    const std::vector<NotificationRecord> shown = CocoaSimulation::deliveredNotifications();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].identifier, u"save-1");
    EXPECT_EQ(shown[0].title, u"Saved 2 notes");
    EXPECT_EQ(shown[0].subtitle, u"Notes folder");
    EXPECT_EQ(shown[0].body, u"shopping.txt, ideas.md");
    EXPECT_EQ(shown[0].threadIdentifier, u"saves");
    EXPECT_EQ(shown[0].categoryIdentifier, u"saved");
    EXPECT_EQ(shown[0].sound, CocoaSimulation::NotificationSoundRecord::Default);
    // The user information crosses as a property list, so the QVariant string has to arrive as a
    // property list string under the same key.
    EXPECT_EQ(shown[0].userInfo,
              PropertyList::fromEntries({{u"path", PropertyList::fromString(u"/Users/me/Notes/ideas.md")}}));
    // The application is not in front in this test, so the banner shows although
    // setShownWhileActive() was not called.
    EXPECT_TRUE(shown[0].banner);
}

// One sound setting and what becomes of it. Where posted is false the post is refused, and the two
// record fields are not read.
struct SoundCase
{
    const char *name;
    CocoaUserNotifications::SoundKind sound;
    QString soundName;
    bool posted;
    CocoaSimulation::NotificationSoundRecord record;
    std::u16string recordName;
};

void PrintTo(const SoundCase &c, std::ostream *os) { *os << c.name; }

class Sounds : public UserNotifications, public ::testing::WithParamInterface<SoundCase>
{
};

TEST_P(Sounds, ReachTheContentOrRefuseThePost)
{
    const SoundCase &c = GetParam();
    authorize();
    CocoaUserNotifications notifications;
    CocoaUserNotifications::Notification notification = saved();
    notification.sound = c.sound;
    notification.soundName = c.soundName;
    // An unusable sound is refused at once through the null return, so the caller needs no signal
    // to learn of it.
    EXPECT_EQ(notifications.post(notification).isNull(), !c.posted);
    await();
    const std::vector<NotificationRecord> shown = CocoaSimulation::deliveredNotifications();
    ASSERT_EQ(shown.size(), c.posted ? 1u : 0u);
    if (c.posted) {
        EXPECT_EQ(shown[0].sound, c.record);
        EXPECT_EQ(shown[0].soundName, c.recordName);
    }
}

using SoundKind = CocoaUserNotifications::SoundKind;
using SoundRecord = CocoaSimulation::NotificationSoundRecord;

// A name matters for the Named kind alone: "SilentWithAName" carries "Glass" and still posts
// without a sound. "NamedWithoutAName" is refused rather than posted silent or with the default
// sound.
INSTANTIATE_TEST_SUITE_P(
    Table, Sounds,
    ::testing::Values(
        SoundCase{"Silent", SoundKind::None, QString(), true, SoundRecord::None, u""},
        SoundCase{"SilentWithAName", SoundKind::None, QStringLiteral("Glass"), true, SoundRecord::None, u""},
        SoundCase{"Default", SoundKind::Default, QString(), true, SoundRecord::Default, u""},
        SoundCase{"Named", SoundKind::Named, QStringLiteral("Glass.aiff"), true, SoundRecord::Named, u"Glass.aiff"},
        SoundCase{"NamedWithoutAName", SoundKind::Named, QString(), false, SoundRecord::None, u""}));

TEST_F(UserNotifications, AnIdentifierIsMadeWhereNoneIsGivenAndAGivenOneReplacesItsNotification)
{
    authorize();
    CocoaUserNotifications notifications;
    // The two posts have equal content, so the different identifiers can only come from post()
    // itself.
    const QString first = notifications.post(saved());
    const QString second = notifications.post(saved());
    EXPECT_EQ(first.size(), 36) << first.toStdString();
    EXPECT_NE(first, second);
    CocoaUserNotifications::Notification again = saved(first);
    again.title = QStringLiteral("Saved 3 notes");
    EXPECT_EQ(notifications.post(again), first);
    await();
    // Three posts leave two notifications. The third reuses the first identifier, takes the old
    // one away and goes to the end, giving second, then first; the new title is therefore found at
    // index 1.
    EXPECT_EQ(deliveredIdentifiers(), (std::vector<std::u16string>{unitsOf(second), unitsOf(first)}));
    EXPECT_EQ(CocoaSimulation::deliveredNotifications()[1].title, u"Saved 3 notes");
}

TEST_F(UserNotifications, UserInformationOfOtherValuesRefusesThePostAtOnce)
{
    authorize();
    CocoaUserNotifications notifications;
    CocoaUserNotifications::Notification notification = saved();
    // A QUrl is not a value the user information can carry. One such entry refuses the whole post,
    // although the "path" string beside it would be fine; the entry is not silently dropped.
    notification.userInfo.insert(QStringLiteral("link"), QUrl(QStringLiteral("https://example.org")));
    CocoaSimulation::clearJournal();
    EXPECT_TRUE(notifications.post(notification).isNull());
    // The refusal has to fall before the centre is called, which the journal cleared just above
    // shows with a count of 0.
    EXPECT_EQ(callsNamed("-[UNUserNotificationCenter addNotificationRequest:withCompletionHandler:]"), 0);
    await();
    EXPECT_TRUE(CocoaSimulation::deliveredNotifications().empty());
}

// A post the platform refuses later is told, from the event loop.
struct RefusalCase
{
    const char *name;
    NotificationAuthorization status;
    // Empty leaves the refusal to the authorisation state; a value makes the platform fail a post
    // that it would otherwise accept.
    std::optional<long> failure;
    int code;
};

void PrintTo(const RefusalCase &c, std::ostream *os) { *os << c.name; }

class LaterRefusals : public UserNotifications, public ::testing::WithParamInterface<RefusalCase>
{
};

// Covers the second way a post can fail. post() has already returned an identifier, so the failure
// can only follow as postFailed, and that identifier is what ties the two together.
TEST_P(LaterRefusals, AreToldWithTheIdentifierAndTheCode)
{
    const RefusalCase &c = GetParam();
    CocoaSimulation::setNotificationAuthorization(c.status);
    if (c.failure)
        CocoaSimulation::failNextNotificationRequest(*c.failure);
    CocoaUserNotifications notifications;
    Heard heard(notifications);
    const QString identifier = notifications.post(saved());
    ASSERT_FALSE(identifier.isNull());
    // Lets the platform finish answering without running the event loop. The failure is then
    // queued for the GUI thread but not yet emitted, which the next check depends on.
    CocoaSimulation::awaitPlatformThread();
    EXPECT_TRUE(heard.failures.empty()) << "heard before the event loop ran";
    await();
    EXPECT_EQ(heard.failures, (std::vector<std::pair<QString, int>>{{identifier, c.code}}));
    EXPECT_TRUE(CocoaSimulation::deliveredNotifications().empty());
    EXPECT_FALSE(heard.offTheGuiThread);
}

// A post made before the user was asked and one made after a refusal both give code 1. In the
// third row the status would allow the post, so 1401 can only be the platform's own code passed
// through unchanged.
INSTANTIATE_TEST_SUITE_P(Table, LaterRefusals,
                         ::testing::Values(RefusalCase{"NotAskedYet", NotificationAuthorization::NotDetermined, {}, 1},
                                           RefusalCase{"Denied", NotificationAuthorization::Denied, {}, 1},
                                           RefusalCase{"PlatformError", NotificationAuthorization::Authorized, 1401,
                                                       1401}));

TEST_F(UserNotifications, AnAcceptedPostIsNotToldAsAFailure)
{
    authorize();
    CocoaUserNotifications notifications;
    Heard heard(notifications);
    // The relay gets an answer for accepted posts as well, so the object must look at the error
    // before it emits postFailed.
    notifications.post(saved());
    await();
    EXPECT_TRUE(heard.failures.empty());
}

// Shown while the application is in front only where the host asks.
struct BannerCase
{
    const char *name;
    NotificationAuthorization status;
    bool active;
    bool shownWhileActive;
    bool banner;
};

void PrintTo(const BannerCase &c, std::ostream *os) { *os << c.name; }

class Banners : public UserNotifications, public ::testing::WithParamInterface<BannerCase>
{
};

TEST_P(Banners, ShowAsTheDelegateAnswers)
{
    const BannerCase &c = GetParam();
    CocoaSimulation::setNotificationAuthorization(c.status);
    CocoaUserNotifications notifications;
    notifications.setShownWhileActive(c.shownWhileActive);
    EXPECT_EQ(notifications.isShownWhileActive(), c.shownWhileActive);
    // The application has to be in front before the post, because the delegate is asked when the
    // notification is about to be shown.
    if (c.active)
        CocoaUtils::activateAppIgnoringOtherApps(true);
    notifications.post(saved());
    await();
    const std::vector<NotificationRecord> shown = CocoaSimulation::deliveredNotifications();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].banner, c.banner);
    // The platform asks the relay just when the application is in front and fully authorised. With
    // the application in the background it shows the banner without asking, and shownWhileActive
    // has no part in it.
    EXPECT_EQ(callsNamed("-[CocoaUserNotificationRelay userNotificationCenter:willPresentNotification:"
                         "withCompletionHandler:]"),
              c.active && c.status == NotificationAuthorization::Authorized ? 1 : 0);
}

// "ProvisionalIsQuiet" sets shownWhileActive and still expects no banner: provisional
// notifications are delivered quietly, and the host's wish cannot change that.
INSTANTIATE_TEST_SUITE_P(
    Table, Banners,
    ::testing::Values(BannerCase{"Inactive", NotificationAuthorization::Authorized, false, false, true},
                      BannerCase{"ActiveByDefault", NotificationAuthorization::Authorized, true, false, false},
                      BannerCase{"ActiveAndAsked", NotificationAuthorization::Authorized, true, true, true},
                      BannerCase{"ProvisionalIsQuiet", NotificationAuthorization::Provisional, false, true, false}));

// Categories as the centre keeps them.
TEST_F(UserNotifications, CategoriesReachTheCentreWithTheirActionsAndOptions)
{
    CocoaUserNotifications notifications;
    CocoaUserNotifications::Category saving = category(QStringLiteral("saved"), true);
    saving.actions[0].destructive = true;
    saving.actions[0].foreground = true;
    // Has neither actions nor an interest in dismissals, so it shows that an empty action list is
    // valid and yields options of 0.
    const CocoaUserNotifications::Category plain = {QStringLiteral("plain"), {}, false};
    ASSERT_TRUE(notifications.setCategories({saving, plain}));
    const std::vector<CocoaSimulation::NotificationCategoryRecord> kept = CocoaSimulation::notificationCategories();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].identifier, u"saved");
    // The 1 comes from hearsDismissal, which "plain" lacks.
    EXPECT_EQ(kept[0].options, 1u);
    ASSERT_EQ(kept[0].actions.size(), 2u);
    EXPECT_EQ(kept[0].actions[0].identifier, u"show");
    EXPECT_EQ(kept[0].actions[0].title, u"Show");
    // Destructive and foreground together make 6, that is 2 + 4. The text reply was given neither
    // flag and so has 0.
    EXPECT_EQ(kept[0].actions[0].options, 6u);
    EXPECT_FALSE(kept[0].actions[0].textInput);
    EXPECT_EQ(kept[0].actions[1].identifier, u"answer");
    EXPECT_TRUE(kept[0].actions[1].textInput);
    EXPECT_EQ(kept[0].actions[1].options, 0u);
    EXPECT_EQ(kept[0].actions[1].buttonTitle, u"Send");
    EXPECT_EQ(kept[0].actions[1].placeholder, u"Your answer");
    EXPECT_EQ(kept[1].identifier, u"plain");
    EXPECT_EQ(kept[1].options, 0u);
    EXPECT_TRUE(kept[1].actions.empty());
    // The object gives back the categories as the host set them, reply texts included, and not
    // just their identifiers.
    EXPECT_EQ(notifications.categories().size(), 2);
    EXPECT_EQ(notifications.categories()[0].actions[1].replyPlaceholder, QStringLiteral("Your answer"));
}

TEST_F(UserNotifications, CategoriesWithoutAnIdentifierChangeNothing)
{
    CocoaUserNotifications notifications;
    ASSERT_TRUE(notifications.setCategories({category(QStringLiteral("saved"))}));
    CocoaUserNotifications::Category nameless = category(QString());
    CocoaUserNotifications::Category namelessAction = category(QStringLiteral("other"));
    // The category itself is named and its first two actions are fine; one action without an
    // identifier is enough to spoil it.
    namelessAction.actions.append(button(QString(), QStringLiteral("Nothing")));
    EXPECT_FALSE(notifications.setCategories({nameless}));
    // The first category is valid and the second is not. The list is taken as a whole or not at
    // all, so "other" must not replace "saved" at the centre or in the object's own copy.
    EXPECT_FALSE(notifications.setCategories({category(QStringLiteral("other")), namelessAction}));
    ASSERT_EQ(CocoaSimulation::notificationCategories().size(), 1u);
    EXPECT_EQ(CocoaSimulation::notificationCategories()[0].identifier, u"saved");
    EXPECT_EQ(notifications.categories().size(), 1);
    // An empty list is a valid one and clears the categories, in contrast to a list with a
    // nameless entry.
    EXPECT_TRUE(notifications.setCategories({}));
    EXPECT_TRUE(CocoaSimulation::notificationCategories().empty());
}

TEST_F(UserNotifications, TheCategoriesLiveWithTheObject)
{
    {
        CocoaUserNotifications notifications;
        notifications.setCategories({category(QStringLiteral("saved"))});
        // A copy of the names taken while the object lives. The set and its categories must still
        // be there now, and be released when the block ends.
        const std::vector<std::string> live = liveClasses();
        EXPECT_NE(std::find(live.begin(), live.end(), "NSSet"), live.end());
        EXPECT_NE(std::find(live.begin(), live.end(), "UNNotificationCategory"), live.end());
    }
    // The fixture finds them gone.
}

// Every kind of response, with the notification's identifier and user information.
struct ResponseCase
{
    const char *name;
    // Chooses the simulation call in Responses::act(); the expected kind is stated separately.
    enum { Click, Choose, Reply, Dismiss } act;
    Kind kind;
    QString action;
    QString text;
};

void PrintTo(const ResponseCase &c, std::ostream *os) { *os << c.name; }

class Responses : public UserNotifications, public ::testing::WithParamInterface<ResponseCase>
{
protected:
    // Turns the row into the matching call on the simulation and returns whether the notification
    // could be answered that way. False means that no response will follow, so the test stops
    // there.
    static bool act(const ResponseCase &c, const std::u16string &identifier)
    {
        switch (c.act) {
        case ResponseCase::Click: return CocoaSimulation::clickNotification(identifier);
        case ResponseCase::Choose: return CocoaSimulation::chooseNotificationAction(identifier, unitsOf(c.action));
        case ResponseCase::Reply:
            return CocoaSimulation::replyToNotification(identifier, unitsOf(c.action), unitsOf(c.text));
        case ResponseCase::Dismiss: return CocoaSimulation::dismissNotification(identifier);
        }
        // The four enumerators return above; this gives the function a value on the path after the
        // switch.
        return false;
    }
};

TEST_P(Responses, ReachTheSlotWithWhatWasPosted)
{
    const ResponseCase &c = GetParam();
    authorize();
    CocoaUserNotifications notifications;
    Heard heard(notifications);
    // The category asks for dismissals, because without that the "Dismissal" row would hear
    // nothing.
    notifications.setCategories({category(QStringLiteral("saved"), true)});
    const QString identifier = notifications.post(saved());
    // The notification must have been delivered before the user can act on it.
    await();
    ASSERT_TRUE(act(c, unitsOf(identifier)));
    EXPECT_TRUE(CocoaSimulation::deliveredNotifications().empty()) << "still shown once answered";
    // The platform has passed the response on by now, but it waits in the GUI thread's event queue
    // until await() runs the loop.
    CocoaSimulation::awaitPlatformThread();
    EXPECT_TRUE(heard.responses.isEmpty()) << "heard before the event loop ran";
    await();
    ASSERT_EQ(heard.responses.size(), 1);
    const CocoaUserNotifications::Response &response = heard.responses[0];
    EXPECT_EQ(response.kind, c.kind);
    EXPECT_EQ(response.notificationIdentifier, identifier);
    EXPECT_EQ(response.actionIdentifier, c.action);
    // QString compares null and empty as equal, so "Click" and "EmptyReply" pass whether the
    // object gives a null or an empty text. For an empty reply, kind is what shows that the user
    // did answer.
    EXPECT_EQ(response.text, c.text);
    EXPECT_EQ(response.userInfo, saved().userInfo);
    EXPECT_FALSE(heard.offTheGuiThread);
}

// The smiley lies outside the basic plane and takes two UTF-16 units, so the "Reply" row would
// show a text that was cut or converted unit by unit.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Responses,
    ::testing::Values(
        ResponseCase{"Click", ResponseCase::Click, Kind::Clicked, QString(), QString()},
        ResponseCase{"Button", ResponseCase::Choose, Kind::ActionChosen, QStringLiteral("show"), QString()},
        ResponseCase{"Reply", ResponseCase::Reply, Kind::Replied, QStringLiteral("answer"),
                     QString::fromUtf16(u"Thanks \U0001F600")},
        ResponseCase{"EmptyReply", ResponseCase::Reply, Kind::Replied, QStringLiteral("answer"), QString()},
        ResponseCase{"Dismissal", ResponseCase::Dismiss, Kind::Dismissed, QString(), QString()}));

TEST_F(UserNotifications, ADismissalIsNotToldWhereTheCategoryDoesNotAsk)
{
    authorize();
    CocoaUserNotifications notifications;
    Heard heard(notifications);
    notifications.setCategories({category(QStringLiteral("saved"), false)});
    const QString identifier = notifications.post(saved());
    await();
    // The dismissal succeeds and the notification goes away; what is missing is the response,
    // because the category was set without hearsDismissal.
    ASSERT_TRUE(CocoaSimulation::dismissNotification(unitsOf(identifier)));
    await();
    EXPECT_TRUE(heard.responses.isEmpty());
    EXPECT_TRUE(CocoaSimulation::deliveredNotifications().empty());
}

TEST_F(UserNotifications, TheUserAnswersOnlyWhatTheNotificationOffers)
{
    authorize();
    CocoaUserNotifications notifications;
    Heard heard(notifications);
    notifications.setCategories({category(QStringLiteral("saved"))});
    const std::u16string identifier = unitsOf(notifications.post(saved()));
    await();
    // Each of these four attempts must be turned down by the simulation itself: an unknown
    // notification, an unknown action, and the two mix-ups of button and text reply. The tests
    // that expect a response rest on that strictness.
    EXPECT_FALSE(CocoaSimulation::clickNotification(u"another"));
    EXPECT_FALSE(CocoaSimulation::chooseNotificationAction(identifier, u"archive")) << "not in the category";
    EXPECT_FALSE(CocoaSimulation::chooseNotificationAction(identifier, u"answer")) << "a text reply";
    EXPECT_FALSE(CocoaSimulation::replyToNotification(identifier, u"show", u"text")) << "a button";
    await();
    EXPECT_TRUE(heard.responses.isEmpty());
    // A refused attempt does not count as an answer, so the notification is still shown.
    EXPECT_EQ(deliveredIdentifiers(), std::vector<std::u16string>{identifier});
}

// Responses heard while nothing listens are kept, and given once.
TEST_F(UserNotifications, AResponseHeardWithNoSlotConnectedIsKeptAndTakenOnce)
{
    authorize();
    // No Heard is made here, so responded has no slot when the click arrives.
    CocoaUserNotifications notifications;
    const QString identifier = notifications.post(saved());
    await();
    ASSERT_TRUE(CocoaSimulation::clickNotification(unitsOf(identifier)));
    await();
    const QList<CocoaUserNotifications::Response> kept = notifications.takeKeptResponses();
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept[0].kind, Kind::Clicked);
    EXPECT_EQ(kept[0].notificationIdentifier, identifier);
    // Taking the responses empties the list, so a host that asks twice does not handle one click
    // twice.
    EXPECT_TRUE(notifications.takeKeptResponses().isEmpty());
}

TEST_F(UserNotifications, AResponseHeardByASlotIsNotKept)
{
    authorize();
    CocoaUserNotifications notifications;
    Heard heard(notifications);
    const QString identifier = notifications.post(saved());
    await();
    ASSERT_TRUE(CocoaSimulation::clickNotification(unitsOf(identifier)));
    await();
    EXPECT_EQ(heard.responses.size(), 1);
    // A response goes to the slot or to the kept list, not to both; otherwise a host that listens
    // and also takes the kept ones would act on it twice.
    EXPECT_TRUE(notifications.takeKeptResponses().isEmpty());
}

// A notification this object did not post. Its identifier and user information can therefore only
// come from what the platform hands over with the response.
NotificationRecord earlierLaunch()
{
    NotificationRecord record;
    record.identifier = u"from-yesterday";
    record.title = u"Saved 1 note";
    record.userInfo = PropertyList::fromEntries({{u"path", PropertyList::fromString(u"/Users/me/Notes/old.md")}});
    return record;
}

TEST_F(UserNotifications, TheClickThatLaunchedTheApplicationIsKeptForTheHost)
{
    // Queued before the object exists, as the click precedes the process. The object has to pick
    // it up after its construction.
    CocoaSimulation::queueLaunchingClick(earlierLaunch());
    CocoaUserNotifications notifications; // made in main(), before exec()
    await(); // the event loop runs before the host listens
    const QList<CocoaUserNotifications::Response> kept = notifications.takeKeptResponses();
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept[0].kind, Kind::Clicked);
    EXPECT_EQ(kept[0].notificationIdentifier, QStringLiteral("from-yesterday"));
    EXPECT_EQ(kept[0].userInfo.value(QStringLiteral("path")).toString(), QStringLiteral("/Users/me/Notes/old.md"));
}

TEST_F(UserNotifications, TheClickThatLaunchedTheApplicationReachesASlotConnectedBeforeTheEventLoop)
{
    CocoaSimulation::queueLaunchingClick(earlierLaunch());
    CocoaUserNotifications notifications;
    // The slot is connected after the constructor but before the event loop runs. That is early
    // enough, because whether a response is emitted or kept is settled when the loop delivers it.
    Heard heard(notifications);
    await();
    ASSERT_EQ(heard.responses.size(), 1);
    EXPECT_EQ(heard.responses[0].notificationIdentifier, QStringLiteral("from-yesterday"));
    EXPECT_TRUE(notifications.takeKeptResponses().isEmpty());
}

// Removal, of shown notifications and of those still to be shown.
TEST_F(UserNotifications, RemovalTakesShownAndPendingNotifications)
{
    authorize();
    CocoaUserNotifications notifications;
    Heard heard(notifications);
    const QString first = notifications.post(saved());
    const QString second = notifications.post(saved());
    await();
    // Held from here on, so the third post stays pending while the first two, already let through
    // by await(), are shown.
    CocoaSimulation::holdNotificationCallbacks();
    const QString third = notifications.post(saved());
    ASSERT_EQ(CocoaSimulation::pendingNotifications().size(), 1u);
    // One call names a shown and a pending notification. The caller need not know which state an
    // identifier is in, and the two checks that follow see the effect without waiting.
    notifications.removeNotifications({first, third});
    EXPECT_EQ(deliveredIdentifiers(), std::vector<std::u16string>{unitsOf(second)});
    EXPECT_TRUE(CocoaSimulation::pendingNotifications().empty());
    // The held answer for the third post now comes in. It must neither show the removed
    // notification nor be reported as a failure.
    CocoaSimulation::releaseNotificationCallbacks();
    await();
    EXPECT_EQ(deliveredIdentifiers(), std::vector<std::u16string>{unitsOf(second)}) << "a removed request was shown";
    EXPECT_TRUE(heard.failures.empty());

    // The second round has one shown notification left, the second post, and one pending, and
    // removes them without naming either.
    CocoaSimulation::holdNotificationCallbacks();
    notifications.post(saved());
    notifications.removeAllNotifications();
    EXPECT_TRUE(CocoaSimulation::deliveredNotifications().empty());
    EXPECT_TRUE(CocoaSimulation::pendingNotifications().empty());
    CocoaSimulation::releaseNotificationCallbacks();
    await();
    EXPECT_TRUE(CocoaSimulation::deliveredNotifications().empty());
}

// Answers on their way when the object goes reach nothing, and the
// references they hold go with them.
TEST_F(UserNotifications, AnswersHeldWhileTheObjectIsDestroyedDoNothing)
{
    authorize();
    auto notifications = std::make_unique<CocoaUserNotifications>();
    // Takes in the answer to the constructor's own status question, which would otherwise be
    // counted among the waiting ones below.
    await();
    notifications->setCategories({category(QStringLiteral("saved"))});
    const QString identifier = notifications->post(saved());
    await();
    CocoaSimulation::holdNotificationCallbacks();
    notifications->requestAuthorization(CocoaUserNotifications::Alert);
    notifications->refreshAuthorizationStatus();
    notifications->post(saved());
    ASSERT_TRUE(CocoaSimulation::clickNotification(unitsOf(identifier)));
    // One each for the authorisation request, the refresh, the post and the click. The
    // notification clicked was delivered before the hold began.
    EXPECT_EQ(CocoaSimulation::waitingNotificationCallbacks(), 4);
    // The relay outlives the object here, because the waiting answers refer to it. Once the object
    // is gone the relay must no longer lead to it, or the released answers would reach freed
    // memory.
    notifications.reset();
    EXPECT_FALSE(CocoaSimulation::notificationCenterHasDelegate());
    const std::vector<std::string> live = liveClasses();
    EXPECT_NE(std::find(live.begin(), live.end(), "CocoaUserNotificationRelay"), live.end())
        << "the answers on their way hold the relay";
    CocoaSimulation::releaseNotificationCallbacks();
    await();
    // The answers still arrive at the relay, which shows that they were not simply lost: one for
    // the request, and two for the posts, namely the one delivered before the hold and the held
    // one.
    EXPECT_EQ(callsNamed("-[CocoaUserNotificationRelay authorizationRequestGranted:error:]"), 1);
    EXPECT_EQ(callsNamed("-[CocoaUserNotificationRelay notificationRequest:addedWithError:]"), 2);
    EXPECT_EQ(callsNamed("-[CocoaUserNotificationRelay userNotificationCenter:didReceiveNotificationResponse:"
                         "withCompletionHandler:]"),
              0)
        << "a click with no delegate set is heard by nobody";
    // The fixture finds no relay left, and nothing the platform would crash on.
}

TEST_F(UserNotifications, AnswersPostedToTheGuiThreadWhileTheObjectIsDestroyedDoNothing)
{
    authorize();
    auto notifications = std::make_unique<CocoaUserNotifications>();
    bool heard = false;
    QObject::connect(notifications.get(), &CocoaUserNotifications::authorizationRequestFinished,
                     [&heard] { heard = true; });
    notifications->requestAuthorization(CocoaUserNotifications::Alert);
    notifications->post(saved());
    // The other half of the journey: the answers have left the platform's thread and wait in the
    // GUI thread's event queue when the object is destroyed. await() then runs the loop, and what
    // was queued must find no object to call.
    CocoaSimulation::awaitPlatformThread();
    notifications.reset();
    await();
    EXPECT_FALSE(heard);
}

TEST_F(UserNotifications, ASlotMayDestroyTheObject)
{
    authorize();
    auto *notifications = new CocoaUserNotifications;
    // The object is deleted from within its own signal, so the code that emits it must not touch a
    // member afterwards. The signal is expected once; a second one would delete the object again.
    QObject::connect(notifications, &CocoaUserNotifications::authorizationRequestFinished,
                     [notifications] { delete notifications; });
    notifications->requestAuthorization(CocoaUserNotifications::Alert);
    await();
    // Also proves that the slot ran, since the delegate is given up only by the destructor.
    EXPECT_FALSE(CocoaSimulation::notificationCenterHasDelegate());
}

TEST_F(UserNotifications, NothingIsAutoreleasedOnThePlatformsThreadOutsideAPool)
{
    // Every answer copies under a pool of its own; the platform's thread records a fault otherwise.
    authorize();
    CocoaUserNotifications notifications;
    notifications.setCategories({category(QStringLiteral("saved"), true)});
    notifications.requestAuthorization(CocoaUserNotifications::Alert);
    CocoaUserNotifications::Notification notification = saved();
    // A date, and a list with a number, a text and a truth value, make the copying go through
    // nested and different kinds of values, unlike the single string in saved(). These types are
    // accepted, whereas a QUrl refuses the post.
    notification.userInfo.insert(QStringLiteral("when"), QDateTime::currentDateTime());
    notification.userInfo.insert(QStringLiteral("list"), QVariantList{1, QStringLiteral("two"), true});
    const QString identifier = notifications.post(notification);
    await();
    // The reply brings the text and the whole user information back through the relay, so the
    // copying is exercised in this direction as well.
    ASSERT_TRUE(CocoaSimulation::replyToNotification(unitsOf(identifier), u"answer", u"yes"));
    await();
    // No slot is connected, so the reply is found among the kept responses, which shows that it
    // was copied and delivered.
    EXPECT_EQ(notifications.takeKeptResponses().size(), 1);
}
