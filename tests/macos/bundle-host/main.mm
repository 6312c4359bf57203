// A bundled host, compiled with automatic reference counting: every public
// header reads there, and the framework loads from the bundle's Frameworks
// folder. It prints what it got back, for the workflow to compare, and runs
// once under the leaks tool there: the image it converts is ARC's to release,
// as its declaration says, and the host releases nothing by hand. Being an
// application bundle with an identifier, it asks the notification centre for
// leave and posts one notification.
//
//   BundleHost                              the conversions and the notification
//   BundleHost --view-menu allowed|forbidden
//
// With --view-menu it is a Qt application with a main window and a View
// menu in its menu bar, automatic tabbing allowed or forbidden before the
// QApplication is made; once launched it reads the View menu as AppKit left
// it and prints whether AppKit added "Show Tab Bar" (toggleTabBar:) to it.
#include <CocoaActivity.h>
#include <CocoaAppearance.h>
#include <CocoaAppearanceDelegate.h>
#include <CocoaAutoReleasePool.h>
#include <CocoaData.h>
#include <CocoaDate.h>
#include <CocoaDockTile.h>
#include <CocoaDocumentController.h>
#include <CocoaFileDialog.h>
#include <CocoaFullScreen.h>
#include <CocoaFullScreenDelegate.h>
#include <CocoaImage.h>
#include <CocoaLoginItem.h>
#include <CocoaOpenRecentMenu.h>
#include <CocoaOpenRequests.h>
#include <CocoaRelease.h>
#include <CocoaString.h>
#include <CocoaUserNotifications.h>
#include <CocoaUtils.h>
#include <CocoaWindowTabbing.h>
#include <VoskarCocoaGlobal.h>
#include <VoskarCocoaVersion.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QEventLoop>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>

#import <AppKit/AppKit.h>
#import <Foundation/Foundation.h>

#include <cstdio>
#include <cstring>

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

int conversionsAndNotification(int argc, char **argv)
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

bool holdsAction(NSMenu *menu, SEL action)
{
    for (NSMenuItem *item in menu.itemArray) {
        if (item.action == action)
            return true;
    }
    return false;
}

// The View menu as AppKit leaves it once the application has launched and
// its window is shown: AppKit fills it in as it updates it.
void readViewMenu()
{
    @autoreleasepool {
        NSMenu *view = [[NSApp.mainMenu itemWithTitle:@"View"] submenu];
        [NSApp.mainMenu update];
        [view update];
        std::printf("View menu %s: %s\n", view ? "found" : "missing",
                    holdsAction(view, @selector(toggleTabBar:)) ? "toggleTabBar: present" : "no toggleTabBar:");
    }
}

int viewMenu(int argc, char **argv, bool tabbingAllowed)
{
    CocoaWindowTabbing::setAutomaticTabbingAllowed(tabbingAllowed);
    QApplication application(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("View"))->addAction(QStringLiteral("Bundled Item"));
    window.show();
    QTimer::singleShot(2000, &application, [&application] {
        readViewMenu();
        application.quit();
    });
    return application.exec();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--view-menu") == 0)
        return viewMenu(argc, argv, std::strcmp(argv[2], "allowed") == 0);
    return conversionsAndNotification(argc, argv);
}
