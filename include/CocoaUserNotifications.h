/// \file
/// CocoaUserNotifications: the platform's notifications, posted, authorised
/// and answered.
#ifndef COCOAUSERNOTIFICATIONS_H
#define COCOAUSERNOTIFICATIONS_H

#include "VoskarCocoaGlobal.h"

#include <QtCore/QFlags>
#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariantMap>

#include <memory>

class CocoaUserNotificationsPrivate;

/// The platform's notifications (UNUserNotificationCenter): asks the user's
/// leave to show them, posts them with their buttons and text replies, and
/// tells the host which one the user clicked, answered or dismissed.
///
/// Unlike every other class of the framework it holds state (the centre's
/// delegate, the categories, responses heard before anyone listened), so it
/// is an object, a QObject with signals, and the third class with a virtual
/// destructor. Make one, in main() before QApplication::exec(): the platform
/// tells the delegate of a click that launched the application only if the
/// delegate is set before the launch finishes. One object a process; a second
/// one takes the centre's delegate from the first.
///
/// \code
/// int main(int argc, char **argv)
/// {
///     QApplication application(argc, argv);
///     CocoaUserNotifications notifications;
///     QObject::connect(&notifications, &CocoaUserNotifications::responded,
///                      [&](const CocoaUserNotifications::Response &response) {
///                          if (response.kind == CocoaUserNotifications::ResponseKind::Clicked)
///                              window.showNote(response.userInfo.value("path").toString());
///                      });
///     notifications.requestAuthorization(CocoaUserNotifications::Alert | CocoaUserNotifications::Sound);
///     CocoaUserNotifications::Notification saved;
///     saved.title = QStringLiteral("Saved 3 notes");
///     saved.userInfo.insert(QStringLiteral("path"), path);
///     notifications.post(saved);
///     return application.exec();
/// }
/// \endcode
///
/// **Where notifications work.** Only in an application bundle with a bundle
/// identifier, on macOS 10.14 and later: a program run from a shell outside
/// an .app (a test program, a command-line tool) has none, and the platform
/// raises there at the first touch of its centre, which the framework never
/// makes. isAvailable() tells; where it is false every operation does nothing
/// and answers its failure value, and authorizationStatus() is Unavailable.
/// An application signed ad hoc (codesign --sign -) is bundled but refused:
/// its request for authorisation finishes with UNErrorDomain's code 1
/// (UNErrorCodeNotificationsNotAllowed), and so does every post.
///
/// **Threads.** The platform answers on threads of its own. The framework
/// copies each answer into Qt's types there, lets the platform go on at once,
/// and emits the signal on the GUI thread, from the event loop: every signal
/// of this class comes from the event loop, never from inside a call of the
/// host's. Destroying the object stops every answer still on its way; none
/// reaches a destroyed object. All calls on the GUI thread; a QCoreApplication
/// must exist. No call needs an autorelease pool.
///
/// **Unlike QSystemTrayIcon::showMessage()** it needs no tray icon, tells
/// which notification was clicked and with what user information, offers
/// buttons and text replies, keeps the click that launched the application,
/// and uses UserNotifications rather than NSUserNotification, which macOS 11
/// deprecated.
///
/// \ingroup notifications
class VOSKARCOCOA_EXPORT CocoaUserNotifications : public QObject
{
    Q_OBJECT

public:
    /// What the application asks leave to do (UNAuthorizationOptions).
    enum AuthorizationOption {
        Badge = 0x1, ///< Badge the application's icon (UNAuthorizationOptionBadge).
        Sound = 0x2, ///< Play sounds (UNAuthorizationOptionSound).
        Alert = 0x4, ///< Show notifications (UNAuthorizationOptionAlert).
        /// Deliver quietly to the Notification Centre without asking first
        /// (UNAuthorizationOptionProvisional, macOS 10.14).
        Provisional = 0x40
    };
    Q_DECLARE_FLAGS(AuthorizationOptions, AuthorizationOption)

    /// The user's choice (UNAuthorizationStatus), or Unavailable where
    /// notifications cannot work.
    enum class AuthorizationStatus {
        NotDetermined, ///< Not asked yet.
        Denied, ///< Refused.
        Authorized, ///< Allowed.
        Provisional, ///< Allowed quietly, without having been asked.
        Unavailable ///< No notifications in this process: isAvailable() is false.
    };
    Q_ENUM(AuthorizationStatus)

    /// What the user did with a notification.
    enum class ResponseKind {
        Clicked, ///< Clicked the notification itself (UNNotificationDefaultActionIdentifier).
        ActionChosen, ///< Chose one of its buttons.
        Replied, ///< Sent a text reply through a text-reply action.
        Dismissed ///< Closed it, in a category that hears dismissals (UNNotificationDismissActionIdentifier).
    };
    Q_ENUM(ResponseKind)

    /// The sound a notification plays.
    enum class SoundKind {
        None, ///< Silent.
        Default, ///< The system's notification sound.
        Named ///< The sound file of the application's bundle named by Notification::soundName.
    };
    Q_ENUM(SoundKind)

    /// A notification to post. Its members, and those of Action and
    /// Category, have defaults, so that a braced list may give the first
    /// ones only.
    struct Notification
    {
        /// Names the notification; empty: the framework makes one. Posting
        /// the identifier of one still shown replaces it.
        QString identifier = {};
        QString title = {}; ///< The first line, in bold.
        QString subtitle = {}; ///< The line below the title.
        QString body = {}; ///< The text.
        SoundKind sound = SoundKind::None; ///< What it plays.
        QString soundName = {}; ///< The file's name when sound is Named.
        /// Notifications of one thread are grouped together.
        QString threadIdentifier = {};
        /// The Category whose buttons it shows; empty: none.
        QString categoryIdentifier = {};
        /// Comes back with every response. Property-list values only:
        /// strings, numbers, booleans, dates, byte arrays, and lists and maps
        /// of those (see post()).
        QVariantMap userInfo = {};
    };

    /// A button of a category, or a text reply.
    struct Action
    {
        QString identifier = {}; ///< Comes back as Response::actionIdentifier; not empty.
        QString title = {}; ///< The button's text.
        bool destructive = false; ///< Shown as destructive (UNNotificationActionOptionDestructive).
        /// Brings the application forward when chosen
        /// (UNNotificationActionOptionForeground).
        bool foreground = false;
        /// A text reply (UNTextInputNotificationAction): the user types a text,
        /// which comes back as Response::text.
        bool textReply = false;
        QString replyButtonTitle = {}; ///< The send button's text, for a text reply.
        QString replyPlaceholder = {}; ///< The empty field's text, for a text reply.
    };

    /// The buttons a notification of this category shows.
    struct Category
    {
        QString identifier = {}; ///< Names it for Notification::categoryIdentifier; not empty.
        QList<Action> actions = {}; ///< In the order shown.
        /// Closing a notification of this category is a Dismissed response
        /// (UNNotificationCategoryOptionCustomDismissAction); otherwise it
        /// is not told.
        bool hearsDismissal = false;
    };

    /// What the user did with a notification, and what it was posted with.
    struct Response
    {
        ResponseKind kind = ResponseKind::Clicked; ///< What was done.
        QString notificationIdentifier; ///< The notification's identifier.
        /// The action's identifier for ActionChosen and Replied; empty for
        /// Clicked and Dismissed.
        QString actionIdentifier;
        QString text; ///< The reply for Replied; empty otherwise.
        QVariantMap userInfo; ///< The notification's user information.
    };

    /// Becomes the platform centre's delegate and asks for the authorisation
    /// status (authorizationStatusChanged() tells it once known). Where
    /// isAvailable() is false it reaches nothing.
    explicit CocoaUserNotifications(QObject *parent = nullptr);
    /// Gives up the delegate and the categories; answers still on their way
    /// do nothing.
    ~CocoaUserNotifications() override;

    /// Whether notifications work in this process: a bundle identifier, an
    /// application bundle (.app) and macOS 10.14 or later.
    static bool isAvailable();

    /// Asks the user's leave, with a prompt the first time (not for
    /// Provisional alone); authorizationRequestFinished() tells the answer.
    /// False, and nothing asked, where isAvailable() is false.
    bool requestAuthorization(AuthorizationOptions options);
    /// The status as last heard from the platform: NotDetermined until the
    /// first answer after construction, Unavailable where isAvailable() is
    /// false. It is asked again after each request for authorisation and each
    /// time the application becomes active (the user may have changed it in
    /// System Settings).
    AuthorizationStatus authorizationStatus() const;
    /// Asks the platform for the status now; authorizationStatusChanged()
    /// tells a change. Does nothing where isAvailable() is false.
    void refreshAuthorizationStatus();
    /// The platform's error code of the last request for authorisation
    /// (UNErrorDomain's, such as 1 for an application signed ad hoc); 0 when
    /// it had none.
    int authorizationErrorCode() const;

    /// Posts a notification, shown at once; its identifier, or a null string
    /// when it is refused at once: where isAvailable() is false, for a Named
    /// sound without a name, and for user information that holds anything but
    /// property-list values or is nested deeper than 64 levels.
    ///
    /// User information crosses as the platform keeps it and comes back in
    /// each Response as:
    ///
    /// | posted | comes back as |
    /// |---|---|
    /// | QString | QString (a null one as an empty one) |
    /// | bool | bool |
    /// | int, uint, qlonglong, and the smaller integers | qlonglong |
    /// | qulonglong | qlonglong where it fits, else qulonglong |
    /// | double, float | double |
    /// | QDateTime (valid) | QDateTime, in local time, to the millisecond |
    /// | QByteArray | QByteArray |
    /// | QVariantList, QStringList | QVariantList |
    /// | QVariantMap, QVariantHash | QVariantMap |
    ///
    /// Anything else (an invalid QVariant, a null or invalid QDateTime, a
    /// QDate, a QUrl, a QColor, ...) refuses the post. A post the platform
    /// refuses later (no authorisation, say) is told by postFailed().
    QString post(const Notification &notification);

    /// The categories the application's notifications may name, replacing
    /// those set before; an empty list clears them. False, and nothing
    /// changed, where isAvailable() is false or a category or action has no
    /// identifier.
    bool setCategories(const QList<Category> &categories);
    /// The categories last set; empty where isAvailable() is false.
    QList<Category> categories() const;

    /// Removes the notifications with these identifiers, shown and still to
    /// be shown.
    void removeNotifications(const QStringList &identifiers);
    /// Removes every notification of the application, shown and still to be
    /// shown.
    void removeAllNotifications();

    /// Whether a notification posted while the application is in front shows
    /// (the delegate's answer to willPresentNotification:); false, the
    /// platform's default, until set.
    void setShownWhileActive(bool shown);
    /// See setShownWhileActive().
    bool isShownWhileActive() const;

    /// The responses heard while no slot was connected to responded(), such
    /// as the click that launched the application, oldest first; each is
    /// given once.
    QList<Response> takeKeptResponses();

Q_SIGNALS:
    /// The answer to requestAuthorization(): whether it was granted, and the
    /// platform's error code (0 for none).
    void authorizationRequestFinished(bool granted, int errorCode);
    /// The status heard from the platform differs from the one before.
    void authorizationStatusChanged(CocoaUserNotifications::AuthorizationStatus status);
    /// The platform refused a post after post() had returned: the
    /// notification's identifier and the platform's error code.
    void postFailed(const QString &identifier, int errorCode);
    /// The user clicked, answered or dismissed a notification. Heard while no
    /// slot is connected, it is kept for takeKeptResponses() instead.
    void responded(const CocoaUserNotifications::Response &response);

private:
    friend class CocoaUserNotificationsPrivate;
    std::unique_ptr<CocoaUserNotificationsPrivate> d;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(CocoaUserNotifications::AuthorizationOptions)
Q_DECLARE_METATYPE(CocoaUserNotifications::Response)

#endif // COCOAUSERNOTIFICATIONS_H
