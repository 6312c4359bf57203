// A bundled host, compiled with automatic reference counting: every public
// header reads there, and the framework loads from the bundle's Frameworks
// folder. It prints what it got back, for the workflow to compare, and runs
// once under the leaks tool there: the image it converts is ARC's to release,
// as its declaration says, and the host releases nothing by hand. Being an
// application bundle with an identifier, it asks the notification centre for
// leave and posts one notification.
#include <CocoaActivity.h>
#include <CocoaAutoReleasePool.h>
#include <CocoaData.h>
#include <CocoaDate.h>
#include <CocoaDockTile.h>
#include <CocoaDocumentController.h>
#include <CocoaFileDialog.h>
#include <CocoaFullScreen.h>
#include <CocoaFullScreenDelegate.h>
#include <CocoaImage.h>
#include <CocoaOpenRecentMenu.h>
#include <CocoaOpenRequests.h>
#include <CocoaRelease.h>
#include <CocoaString.h>
#include <CocoaUserNotifications.h>
#include <CocoaUtils.h>
#include <VoskarCocoaGlobal.h>
#include <VoskarCocoaVersion.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QEventLoop>
#include <QtCore/QTimer>

#import <AppKit/AppKit.h>
#import <Foundation/Foundation.h>

#include <cstdio>

namespace {

// Events handled until `heard` or the time is up: the centre answers from the
// event loop, and a runner may leave its prompt unanswered.
template<typename Heard>
bool wait(int milliseconds, Heard heard)
{
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (heard())
            loop.quit();
    });
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    poll.start(50);
    loop.exec();
    return heard();
}

// How the centre answered. The hosted runner's answer is its own (an
// application signed ad hoc is refused with code 1), so the line says only
// that the centre was reached, and what it said.
QString notificationsLine()
{
    if (!CocoaUserNotifications::isAvailable())
        return QStringLiteral("unavailable");
    CocoaUserNotifications notifications;
    bool answered = false, granted = false, failed = false;
    int authorizationCode = 0, postCode = 0;
    QObject::connect(&notifications, &CocoaUserNotifications::authorizationRequestFinished, [&](bool yes, int code) {
        answered = true;
        granted = yes;
        authorizationCode = code;
    });
    QObject::connect(&notifications, &CocoaUserNotifications::postFailed, [&](const QString &, int code) {
        failed = true;
        postCode = code;
    });
    notifications.requestAuthorization(CocoaUserNotifications::Alert | CocoaUserNotifications::Sound);
    QString line = QStringLiteral("available; ");
    if (!wait(30000, [&] { return answered; }))
        line += QStringLiteral("authorisation unanswered");
    else if (granted)
        line += QStringLiteral("authorisation granted");
    else
        line += QStringLiteral("authorisation refused, code %1").arg(authorizationCode);
    CocoaUserNotifications::Notification notification;
    notification.title = QStringLiteral("Bundled host");
    notification.body = QStringLiteral("Posted by the macOS workflow.");
    notification.userInfo.insert(QStringLiteral("run"), QDateTime::currentDateTime());
    if (notifications.post(notification).isNull())
        return line + QStringLiteral("; post refused at once");
    wait(5000, [&] { return failed; });
    return line + (failed ? QStringLiteral("; post refused, code %1").arg(postCode) : QStringLiteral("; posted"));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    @autoreleasepool {
        CocoaAutoReleasePool scope;
        CFStringRef native = CocoaString::toCFStringRef(QStringLiteral("bundled"));
        NSString *string = (__bridge NSString *)native;
        const unsigned long units = string.length;
        const QString back = CocoaString::toQString(native);
        CFRelease(native);
        QImage pixels(4, 2, QImage::Format_RGBA8888);
        pixels.fill(Qt::red);
        NSImage *image = CocoaImage::toNSImage(pixels);
        std::printf("VoskarCocoa %s: %s, %lu units; an image of %g x %g points\n", VOSKARCOCOA_VERSION_STRING,
                    qPrintable(back), units, image.size.width, image.size.height);
    }
    @autoreleasepool {
        std::printf("notifications: %s\n", qPrintable(notificationsLine()));
    }
    return 0;
}
