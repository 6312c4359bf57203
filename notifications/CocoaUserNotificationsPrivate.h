// The state of a CocoaUserNotifications, and what its relay delivers to it on
// the GUI thread.
#ifndef COCOAUSERNOTIFICATIONSPRIVATE_H
#define COCOAUSERNOTIFICATIONSPRIVATE_H

#include "CocoaUserNotifications.h"

#include "CocoaNotificationCenter.h"

class CocoaUserNotificationsPrivate
{
public:
    typedef CocoaUserNotifications::AuthorizationStatus Status;

    explicit CocoaUserNotificationsPrivate(CocoaUserNotifications *object) : q(object) { }

    // What the relay hears, delivered on the GUI thread.
    void authorizationAnswered(bool granted, int errorCode);
    void settingsRead(NSInteger platformStatus);
    void requestAdded(const QString &identifier, bool failed, int errorCode);
    void responseHeard(const CocoaUserNotifications::Response &response);
    void applicationBecameActive();

    void setUp();
    void tearDown();
    void askForSettings();

    CocoaUserNotifications *const q;
    // Null where notifications cannot work; else the platform's own.
    UNUserNotificationCenter *center = nullptr;
    // The relay, ours: alloc's reference.
    CocoaUserNotificationRelay *relay = nullptr;
    // The categories as the centre was last given them, retained.
    NSSet *nativeCategories = nullptr;
    QList<CocoaUserNotifications::Category> categories;
    Status status = Status::Unavailable;
    int authorizationErrorCode = 0;
    bool shownWhileActive = false;
    QList<CocoaUserNotifications::Response> keptResponses;
};

#endif // COCOAUSERNOTIFICATIONSPRIVATE_H
