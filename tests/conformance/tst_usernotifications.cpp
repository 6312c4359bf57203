// CocoaUserNotifications on the running platform: where it works at all, the
// authorisation's answers, what a notification shows, every kind of response
// with its user information as it went out, the responses kept while nothing
// listens, refusals, and answers still on their way when the object goes.
#include "CocoaUserNotifications.h"

#include "NativeObjectsTest.h"
#include "PlatformDifferences.h"
#include "PlatformProbe.h"

#include <QtCore/QDateTime>
#include <QtCore/QUrl>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>

typedef CocoaUserNotifications::AuthorizationStatus Status;
typedef CocoaUserNotifications::ResponseKind Kind;

namespace {

// The platform's UNAuthorizationStatus values.
enum PlatformStatus { NotDetermined = 0, Denied = 1, Authorized = 2, Provisional = 3 };

// One plain button and one that asks for text, in the order they are expected on the notification.
// With hearsDismissal the category also asks for the response of a notification being dismissed,
// which the Dismissal case needs.
CocoaUserNotifications::Category savedCategory(bool hearsDismissal)
{
    CocoaUserNotifications::Action show;
    show.identifier = QStringLiteral("show");
    show.title = QStringLiteral("Show");
    CocoaUserNotifications::Action answer;
    answer.identifier = QStringLiteral("answer");
    answer.title = QStringLiteral("Answer");
    answer.textReply = true;
    answer.replyButtonTitle = QStringLiteral("Send");
    answer.replyPlaceholder = QStringLiteral("Your answer");
    return CocoaUserNotifications::Category{QStringLiteral("conformance"), {show, answer}, hearsDismissal};
}

CocoaUserNotifications::Notification note(const QVariantMap &userInfo = QVariantMap())
{
    // categoryIdentifier must equal the one in savedCategory(), as a notification gets its buttons
    // through that name. The texts are compared again in the test of what is shown.
    CocoaUserNotifications::Notification notification;
    notification.title = QStringLiteral("Saved 2 notes");
    notification.subtitle = QStringLiteral("Notes");
    notification.body = QStringLiteral("shopping.txt, ideas.md");
    notification.categoryIdentifier = QStringLiteral("conformance");
    notification.userInfo = userInfo;
    return notification;
}

std::optional<probe::NotificationSeen> shown(const QString &identifier)
{
    // Empty when the identifier isn't among the delivered ones: not posted yet, refused, removed
    // or already answered.
    for (const probe::NotificationSeen &seen : probe::deliveredNotifications()) {
        if (seen.identifier == identifier)
            return seen;
    }
    return std::nullopt;
}

} // namespace

class NotificationsTest : public NativeObjectsTest
{
protected:
    void SetUp() override
    {
        NativeObjectsTest::SetUp();
        // True where the platform lets this program use notifications. Every test but
        // WorkOnlyInABundledApplication returns at once when it is false.
        bundled = !platformDiffers(Difference::UnbundledNotifications);
        platformDiffers(Difference::NotificationsAreRecords);
        platformDiffers(Difference::NotificationCentreIsAStandIn);
        platformDiffers(Difference::NotificationsFromTheSuitesBundle);
        // Tests begin authorised so that they can post without asking; those about other answers
        // set the status again before they make their object.
        if (bundled)
            probe::setNotificationAuthorization(Authorized);
    }

    // What is left shown goes, and the answers on their way arrive.
    void TearDown() override
    {
        if (bundled) {
            CocoaUserNotifications notifications;
            notifications.removeAllNotifications();
        }
        // Answers still on their way may hold native objects, so they must arrive before the base
        // class looks for any left alive.
        probe::awaitNotificationCallbacks();
        NativeObjectsTest::TearDown();
    }

    // A notification of the test's category, posted and shown.
    QString postShown(CocoaUserNotifications &notifications, bool hearsDismissal = false)
    {
        // The category goes in before the post that names it. Failures here are EXPECTs because
        // the function returns a value, so a caller goes on with the identifier either way.
        EXPECT_TRUE(notifications.setCategories({savedCategory(hearsDismissal)}));
        const QString identifier = notifications.post(note({{QStringLiteral("path"), QStringLiteral("/notes/a.md")}}));
        probe::awaitNotificationCallbacks();
        EXPECT_TRUE(shown(identifier).has_value()) << "not shown";
        return identifier;
    }

    bool bundled = false;
};

TEST_F(NotificationsTest, WorkOnlyInABundledApplication)
{
    CocoaUserNotifications notifications;
    // The status is read only after the callbacks have arrived, since the platform answers such
    // questions later rather than at once.
    probe::awaitNotificationCallbacks();
    EXPECT_EQ(CocoaUserNotifications::isAvailable(), bundled);
    if (bundled) {
        EXPECT_EQ(notifications.authorizationStatus(), Status::Authorized);
        return;
    }
    // Without a bundle each call must refuse by its return value: false, a null identifier or an
    // empty list. removeAllNotifications() returns nothing and is called to show that it comes
    // back.
    EXPECT_EQ(notifications.authorizationStatus(), Status::Unavailable);
    EXPECT_FALSE(notifications.requestAuthorization(CocoaUserNotifications::Alert));
    EXPECT_TRUE(notifications.post(note()).isNull());
    EXPECT_FALSE(notifications.setCategories({savedCategory(false)}));
    notifications.removeAllNotifications();
    EXPECT_TRUE(notifications.takeKeptResponses().isEmpty());
}

// The user's answers to a request for authorisation.
struct AuthorizationCase
{
    const char *name;
    int before;
    CocoaUserNotifications::AuthorizationOptions options;
    // Without a value no answer is queued for the prompt; without a `failure` the request itself
    // does not fail.
    std::optional<bool> answer;
    std::optional<long> failure;
    bool granted;
    int errorCode;
    Status after;
};

void PrintTo(const AuthorizationCase &c, std::ostream *os) { *os << c.name; }

class AuthorizationAnswers : public NotificationsTest, public ::testing::WithParamInterface<AuthorizationCase>
{
};

TEST_P(AuthorizationAnswers, GrantAndMoveTheStatus)
{
    if (!bundled)
        return;
    const AuthorizationCase &c = GetParam();
    // Status, answer and failure are all in place before the object exists, so nothing it asks
    // from its constructor on can meet the fixture's Authorized.
    probe::setNotificationAuthorization(c.before);
    if (c.answer)
        probe::queueNotificationPromptAnswer(*c.answer);
    if (c.failure)
        probe::failNextAuthorizationRequest(*c.failure);
    CocoaUserNotifications notifications;
    std::vector<std::pair<bool, int>> finished;
    QObject::connect(&notifications, &CocoaUserNotifications::authorizationRequestFinished,
                     [&finished](bool granted, int code) {
                         finished.push_back({granted, code});
                     });
    // True means only that the request went out. Whether it was granted comes later, through the
    // signal, and comparing the whole vector also proves that the signal came exactly once.
    ASSERT_TRUE(notifications.requestAuthorization(c.options));
    probe::awaitNotificationCallbacks();
    EXPECT_EQ(finished, (std::vector<std::pair<bool, int>>{{c.granted, c.errorCode}}));
    EXPECT_EQ(notifications.authorizationErrorCode(), c.errorCode);
    EXPECT_EQ(notifications.authorizationStatus(), c.after);
}

// Some cases queue an answer that contradicts the result, to show no prompt decides it:
// AuthorizedStays queues a refusal and is granted, DeniedStaysDenied queues a consent and is not,
// and a provisional request is granted despite a queued refusal. SignedAdHoc queues none: the
// request fails with code 1 and the status stays NotDetermined.
INSTANTIATE_TEST_SUITE_P(
    Table, AuthorizationAnswers,
    ::testing::Values(
        AuthorizationCase{
            "Allowed", NotDetermined, CocoaUserNotifications::Alert, true, {}, true, 0, Status::Authorized},
        AuthorizationCase{"Refused", NotDetermined, CocoaUserNotifications::Alert, false, {}, false, 0, Status::Denied},
        AuthorizationCase{"ProvisionalWithoutAsking",
                          NotDetermined,
                          CocoaUserNotifications::Alert | CocoaUserNotifications::Provisional,
                          false,
                          {},
                          true,
                          0,
                          Status::Provisional},
        AuthorizationCase{
            "DeniedStaysDenied", Denied, CocoaUserNotifications::Alert, true, {}, false, 0, Status::Denied},
        AuthorizationCase{
            "AuthorizedStays", Authorized, CocoaUserNotifications::Sound, false, {}, true, 0, Status::Authorized},
        AuthorizationCase{
            "SignedAdHoc", NotDetermined, CocoaUserNotifications::Alert, {}, 1, false, 1, Status::NotDetermined}));

TEST_F(NotificationsTest, ANotificationShowsItsTextAndItsCategorysButtons)
{
    if (!bundled)
        return;
    CocoaUserNotifications notifications;
    const QString identifier = postShown(notifications);
    const std::optional<probe::NotificationSeen> seen = shown(identifier);
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->title, QStringLiteral("Saved 2 notes"));
    EXPECT_EQ(seen->subtitle, QStringLiteral("Notes"));
    EXPECT_EQ(seen->body, QStringLiteral("shopping.txt, ideas.md"));
    EXPECT_EQ(seen->actions, (QStringList{QStringLiteral("Show"), QStringLiteral("Answer")}));
}

// Every kind of response.
struct ResponseCase
{
    const char *name;
    // What the user does, turned into a probe call by act(); `kind` below is what the object must
    // make of it.
    enum { Click, Choose, Reply, Dismiss } act;
    Kind kind;
    QString action;
    QString text;
};

void PrintTo(const ResponseCase &c, std::ostream *os) { *os << c.name; }

class NotificationResponses : public NotificationsTest, public ::testing::WithParamInterface<ResponseCase>
{
protected:
    // False when the probe could not act, which ends the test before it waits for a response. The
    // return after the switch serves a value outside the enumeration.
    static bool act(const ResponseCase &c, const QString &identifier)
    {
        switch (c.act) {
        case ResponseCase::Click: return probe::clickNotification(identifier);
        case ResponseCase::Choose: return probe::chooseNotificationAction(identifier, c.action);
        case ResponseCase::Reply: return probe::replyToNotification(identifier, c.action, c.text);
        case ResponseCase::Dismiss: return probe::dismissNotification(identifier);
        }
        return false;
    }
};

TEST_P(NotificationResponses, ReachTheSlotWithTheNotificationsIdentifierAndUserInformation)
{
    if (!bundled)
        return;
    const ResponseCase &c = GetParam();
    CocoaUserNotifications notifications;
    QList<CocoaUserNotifications::Response> heard;
    // Connected before the post, so the response goes to this slot and is not kept for
    // takeKeptResponses().
    QObject::connect(&notifications, &CocoaUserNotifications::responded,
                     [&heard](const CocoaUserNotifications::Response &response) { heard.append(response); });
    const QString identifier = postShown(notifications, true);
    ASSERT_TRUE(act(c, identifier));
    probe::awaitNotificationCallbacks();
    ASSERT_EQ(heard.size(), 1);
    EXPECT_EQ(heard[0].kind, c.kind);
    EXPECT_EQ(heard[0].notificationIdentifier, identifier);
    // A click and a dismissal carry neither action nor text, so both are expected empty; only a
    // reply has text.
    EXPECT_EQ(heard[0].actionIdentifier, c.action);
    EXPECT_EQ(heard[0].text, c.text);
    EXPECT_EQ(heard[0].userInfo, (QVariantMap{{QStringLiteral("path"), QStringLiteral("/notes/a.md")}}));
    EXPECT_FALSE(shown(identifier).has_value()) << "still shown once answered";
}

// The emoji in the reply lies outside the 16-bit range and takes two UTF-16 units, so a text cut
// or converted unit by unit would not compare equal.
INSTANTIATE_TEST_SUITE_P(
    Kinds, NotificationResponses,
    ::testing::Values(ResponseCase{"Click", ResponseCase::Click, Kind::Clicked, QString(), QString()},
                      ResponseCase{"Button", ResponseCase::Choose, Kind::ActionChosen, QStringLiteral("show"),
                                   QString()},
                      ResponseCase{"Reply", ResponseCase::Reply, Kind::Replied, QStringLiteral("answer"),
                                   QString::fromUtf16(u"Thanks \U0001F600")},
                      ResponseCase{"Dismissal", ResponseCase::Dismiss, Kind::Dismissed, QString(), QString()}));

// User information goes out and comes back with the response.
struct RoundTripCase
{
    const char *name;
    QVariant value;
    // The value expected back, which may have another type than the one sent: an int 42 returns as
    // a qlonglong.
    QVariant back;
};

void PrintTo(const RoundTripCase &c, std::ostream *os) { *os << c.name; }

class UserInformationRoundTrip : public NotificationsTest, public ::testing::WithParamInterface<RoundTripCase>
{
};

TEST_P(UserInformationRoundTrip, ComesBackWithTheClick)
{
    if (!bundled)
        return;
    const RoundTripCase &c = GetParam();
    CocoaUserNotifications notifications;
    // No category is registered here; a click on the notification itself needs no button. Nothing
    // is connected to responded() either, so the response is kept and can be taken below.
    const QString identifier = notifications.post(note({{QStringLiteral("value"), c.value}}));
    ASSERT_FALSE(identifier.isNull());
    probe::awaitNotificationCallbacks();
    ASSERT_TRUE(probe::clickNotification(identifier));
    probe::awaitNotificationCallbacks();
    const QList<CocoaUserNotifications::Response> kept = notifications.takeKeptResponses();
    ASSERT_EQ(kept.size(), 1);
    const QVariant back = kept[0].userInfo.value(QStringLiteral("value"));
    // Types are compared on their own because QVariant's == converts between numbers: an int 42
    // equals a qlonglong 42, and the comparison below would let it pass.
    EXPECT_EQ(back.userType(), c.back.userType()) << back.typeName();
    // NaN is unequal to itself, so it needs isnan instead of ==.
    if (c.back.userType() == QMetaType::Double && std::isnan(c.back.toDouble())) {
        EXPECT_TRUE(std::isnan(back.toDouble()));
    } else {
        EXPECT_EQ(back, c.back);
    }
}

// The 123 milliseconds would be lost if the date went out in whole seconds, and the DateTime case
// would fail.
const QDateTime kMay2024(QDate(2024, 5, 1), QTime(14, 30, 0, 123), Qt::UTC);

// Some types change on the way: an int comes back as a qlonglong, also inside a list, and a
// QStringList as a QVariantList. 18446744073709551615 is 2^64 - 1, beyond qlonglong, so it must
// stay a qulonglong. The bytes are given with their length, 4, because they begin with a zero.
INSTANTIATE_TEST_SUITE_P(
    Values, UserInformationRoundTrip,
    ::testing::Values(
        RoundTripCase{"String", QString::fromUtf16(u"Caf\u00e9 \U0001F600"),
                      QString::fromUtf16(u"Caf\u00e9 \U0001F600")},
        RoundTripCase{"EmptyString", QString(), QString(QLatin1String(""))}, RoundTripCase{"True", true, true},
        RoundTripCase{"False", false, false}, RoundTripCase{"Int", 42, QVariant(qlonglong(42))},
        RoundTripCase{"NegativeLongLong", QVariant(qlonglong(-9000000000LL)), QVariant(qlonglong(-9000000000LL))},
        RoundTripCase{"LargestULongLong", QVariant(qulonglong(18446744073709551615ULL)),
                      QVariant(qulonglong(18446744073709551615ULL))},
        RoundTripCase{"Double", 0.1, 0.1},
        RoundTripCase{"NaN", std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN()},
        RoundTripCase{"DateTime", kMay2024, kMay2024},
        RoundTripCase{"Bytes", QByteArray("\0\1\2\377", 4), QByteArray("\0\1\2\377", 4)},
        RoundTripCase{"List", QVariantList{QStringLiteral("a"), 1, QVariantList{false}},
                      QVariantList{QStringLiteral("a"), qlonglong(1), QVariantList{false}}},
        RoundTripCase{"StringList", QStringList{QStringLiteral("x"), QStringLiteral("y")},
                      QVariantList{QStringLiteral("x"), QStringLiteral("y")}},
        RoundTripCase{"Map", QVariantMap{{QStringLiteral("inner"), QVariantMap{{QStringLiteral("n"), 2.5}}}},
                      QVariantMap{{QStringLiteral("inner"), QVariantMap{{QStringLiteral("n"), 2.5}}}}}));

struct RefusedCase
{
    const char *name;
    QVariant value;
};

void PrintTo(const RefusedCase &c, std::ostream *os) { *os << c.name; }

class RefusedUserInformation : public NotificationsTest, public ::testing::WithParamInterface<RefusedCase>
{
};

TEST_P(RefusedUserInformation, RefusesThePostAtOnce)
{
    if (!bundled)
        return;
    CocoaUserNotifications notifications;
    // No wait for callbacks: a value that can't be sent is refused within post() itself, which
    // returns a null identifier.
    EXPECT_TRUE(notifications.post(note({{QStringLiteral("value"), GetParam().value}})).isNull());
}

// A QDate without a time is refused though a valid QDateTime goes through, and one refused element
// inside a list refuses the whole post.
INSTANTIATE_TEST_SUITE_P(Values, RefusedUserInformation,
                         ::testing::Values(RefusedCase{"Invalid", QVariant()},
                                           RefusedCase{"Url", QUrl(QStringLiteral("https://example.org"))},
                                           RefusedCase{"Date", QDate(2024, 5, 1)},
                                           RefusedCase{"InvalidDateTime", QDateTime()},
                                           RefusedCase{"InAList", QVariantList{1, QDate(2024, 5, 1)}}));

TEST_F(NotificationsTest, AResponseHeardWhileNothingListensIsKeptForTheHost)
{
    if (!bundled)
        return;
    CocoaUserNotifications notifications;
    const QString identifier = postShown(notifications);
    ASSERT_TRUE(probe::clickNotification(identifier));
    probe::awaitNotificationCallbacks();
    const QList<CocoaUserNotifications::Response> kept = notifications.takeKeptResponses();
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept[0].notificationIdentifier, identifier);
    EXPECT_TRUE(notifications.takeKeptResponses().isEmpty());
}

TEST_F(NotificationsTest, APostTheCentreRefusesLaterIsTold)
{
    if (!bundled)
        return;
    probe::setNotificationAuthorization(Denied);
    CocoaUserNotifications notifications;
    std::vector<std::pair<QString, int>> failed;
    QObject::connect(&notifications, &CocoaUserNotifications::postFailed,
                     [&failed](const QString &identifier, int code) {
                         failed.push_back({identifier, code});
                     });
    const QString identifier = notifications.post(note());
    // The post itself looks accepted, with an identifier, because the centre's refusal comes
    // later; postFailed then names the same identifier with code 1.
    ASSERT_FALSE(identifier.isNull());
    probe::awaitNotificationCallbacks();
    EXPECT_EQ(failed, (std::vector<std::pair<QString, int>>{{identifier, 1}}));
    EXPECT_FALSE(shown(identifier).has_value());
}

TEST_F(NotificationsTest, RemovedNotificationsAreNoLongerShown)
{
    if (!bundled)
        return;
    CocoaUserNotifications notifications;
    // Two posts of the same content must get identifiers of their own, or removing the first would
    // take the second along.
    const QString first = postShown(notifications);
    const QString second = postShown(notifications);
    notifications.removeNotifications({first});
    probe::awaitNotificationCallbacks();
    EXPECT_FALSE(shown(first).has_value());
    EXPECT_TRUE(shown(second).has_value());
}

// Answers on their way when the object goes reach nothing; the fixture finds
// no native object left alive once they have arrived.
TEST_F(NotificationsTest, AnswersOnTheirWayWhenTheObjectGoesDoNothing)
{
    if (!bundled)
        return;
    auto notifications = std::make_unique<CocoaUserNotifications>();
    bool heard = false;
    QObject::connect(notifications.get(), &CocoaUserNotifications::responded, [&heard] { heard = true; });
    QObject::connect(notifications.get(), &CocoaUserNotifications::authorizationRequestFinished,
                     [&heard] { heard = true; });
    const QString identifier = postShown(*notifications);
    // Held only now, because postShown() waits for its own callbacks. The answers to the request,
    // the post and the click that follow are then pending when the object is destroyed, and arrive
    // after it once released.
    probe::holdNotificationCallbacks();
    notifications->requestAuthorization(CocoaUserNotifications::Alert);
    notifications->post(note());
    ASSERT_TRUE(probe::clickNotification(identifier));
    notifications.reset();
    probe::releaseNotificationCallbacks();
    probe::awaitNotificationCallbacks();
    EXPECT_FALSE(heard);
}
