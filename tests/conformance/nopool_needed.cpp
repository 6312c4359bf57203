// Every operation whose reference says it needs no autorelease pool, called
// with none open, as from main() before the event loop runs: nothing is
// autoreleased with no pool in place (the platform's runtime and GNUstep say
// so, and the simulation records a fault), and nothing is left alive.
//
// Each case runs in a child process of its own, of which the operation is
// the first contact with the platform (GNUstep autoreleases as it first
// makes its classes ready), and then once more under the accounting, which
// keeps no pool standing for the event loop's: the conformance suite's other
// programs open one, and it would take what this one looks for.
#include "CocoaActivity.h"
#include "CocoaAppearance.h"
#include "CocoaAppearanceDelegate.h"
#include "CocoaAutoReleasePool.h"
#include "CocoaData.h"
#include "CocoaDate.h"
#include "CocoaDockTile.h"
#include "CocoaImage.h"
#include "CocoaLoginItem.h"
#include "CocoaRuntime.h"
#include "CocoaString.h"
#include "CocoaWindowTabbing.h"
#include "CocoaUserNotifications.h"

#include "NativeAccounting.h"
#include "PlatformProbe.h"
#include "QtPrinting.h"

#include <gtest/gtest.h>

#include <QtCore/QDateTime>
#include <QtCore/QProcess>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMainWindow>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

QImage patternImage()
{
    QImage image(4, 3, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgba(40 * x, 60 * y, 200, 255));
    }
    return image;
}

QIcon patternIcon()
{
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(patternImage()));
    icon.addPixmap(QPixmap::fromImage(patternImage().scaled(8, 6)));
    return icon;
}

// Each operation once, on values it made itself where it needs native ones.
void text()
{
    CFStringRef native = CocoaString::toCFStringRef(QStringLiteral("text \U0001F600"));
    CocoaString::toQString(native);
    CocoaString wrapped(native);
    CocoaString copied = wrapped;
    (void)QString(copied);
    CocoaString fromToolkit(QStringLiteral("made on first use"));
    (void)CFStringRef(fromToolkit);
    CFRelease(native);
}

void data()
{
    CFDataRef native = CocoaData::toCFDataRef(QByteArray("\x00\x01\xfe", 3));
    CocoaData::toQByteArray(native);
    CocoaData wrapped(native);
    CocoaData copied = wrapped;
    (void)QByteArray(copied);
    CocoaData fromToolkit(QByteArray("made on first use"));
    (void)CFDataRef(fromToolkit);
    CFRelease(native);
}

void dates()
{
    const QDateTime moment = QDateTime::fromSecsSinceEpoch(1700000000);
    CFDateRef native = CocoaDate::toCFDateRef(moment);
    CocoaDate::toQDateTime(native);
    CFStringRef format = CocoaString::toCFStringRef(QStringLiteral("yyyy-MM-dd"));
    CocoaDate::toQString(native, format);
    CFRelease(CocoaDate::toCFString(moment, QStringLiteral("HH:mm")));
    CocoaDate wrapped(native);
    (void)QDateTime(wrapped);
    CocoaDate fromToolkit(moment);
    (void)CFDateRef(fromToolkit);
    CFRelease(format);
    CFRelease(native);
}

void badge()
{
    CocoaDockTile::setBadgeText(QStringLiteral("3"));
    CocoaDockTile::setBadgeText(QStringLiteral("3"));
    CocoaDockTile::badgeText();
    CocoaDockTile::setBadgeText(QStringLiteral("12 new"));
    CocoaDockTile::setBadgeText(QString());
    CocoaDockTile::badgeText();
}

void progress()
{
    CocoaDockTile::setProgress(0.25);
    CocoaDockTile::setProgress(0.25);
    CocoaDockTile::setProgress(0.75);
    CocoaDockTile::progress();
    CocoaDockTile::hideProgress();
    CocoaDockTile::setProgress(0.5);
    CocoaDockTile::setProgress(2); // hides it
    CocoaDockTile::hideProgress();
}

void imageToNative() { CFRelease(CocoaImage::toNSImage(patternImage())); }

void pixmapToNative() { CFRelease(CocoaImage::toNSImage(QPixmap::fromImage(patternImage()))); }

void iconToNative() { CFRelease(CocoaImage::toNSImage(patternIcon())); }

void nativeToToolkit()
{
    NSImage *native = CocoaImage::toNSImage(patternIcon());
    CocoaImage::toQImage(native);
    CocoaImage::toQPixmap(native);
    CocoaImage::toQIcon(native);
    CFRelease(native);
}

void applicationIcon() { CocoaImage::applicationIcon(); }

// Its construction needs the caller's pool, its destruction none.
void activityEnds()
{
    std::unique_ptr<CocoaActivity> activity;
    {
        CocoaAutoReleasePool pool;
        activity = std::make_unique<CocoaActivity>(CocoaActivity::Background, QStringLiteral("Indexing"));
    }
    activity.reset();
}

void appearances()
{
    QMainWindow window;
    window.show();
    CocoaAppearance::applicationAppearance();
    CocoaAppearance::setApplicationAppearance(CocoaAppearance::Dark);
    CocoaAppearance::setWindowAppearance(&window, CocoaAppearance::Light);
    CocoaAppearance::windowAppearance(&window);
    CocoaAppearance::setWindowAppearance(&window, CocoaAppearance::Unknown);
    CocoaAppearance::setApplicationAppearance(CocoaAppearance::Unknown);
    CocoaAppearance::accentColor();
    CocoaAppearance::isContrastIncreased();
}

void appearanceDelegate()
{
    CocoaAppearanceDelegate delegate;
    QCoreApplication::processEvents();
}

void windowTabbing()
{
    CocoaWindowTabbing::setAutomaticTabbingAllowed(false);
    CocoaWindowTabbing::isAutomaticTabbingAllowed();
    CocoaWindowTabbing::setAutomaticTabbingAllowed(true);
    QMainWindow window;
    CocoaWindowTabbing::setTabbingMode(&window, CocoaWindowTabbing::DisallowedTabbing);
    CocoaWindowTabbing::tabbingMode(&window);
    CocoaWindowTabbing::setTabbingIdentifier(&window, QStringLiteral("notes"));
    CocoaWindowTabbing::tabbingIdentifier(&window);
}

void automaticMenuItems()
{
    CocoaWindowTabbing::setAutomaticMenuItems(CocoaWindowTabbing::DictationItem);
    CocoaWindowTabbing::automaticMenuItems();
    CocoaWindowTabbing::setAutomaticMenuItems(CocoaWindowTabbing::AllAutomaticMenuItems);
}

// Outside an application bundle nothing is asked; inside one (the
// simulation's), the item is registered and taken back.
void loginItem()
{
    CocoaLoginItem::status();
    int error = 0;
    if (CocoaLoginItem::setEnabled(true, &error))
        CocoaLoginItem::setEnabled(false, &error);
    CocoaLoginItem::openSystemSettings();
}

// Made in main(), as a host does; where the program is no bundle, only the
// question whether it is one reaches the platform.
void notifications()
{
    CocoaUserNotifications centre;
    centre.requestAuthorization(CocoaUserNotifications::Alert | CocoaUserNotifications::Sound);
    centre.setCategories({{QStringLiteral("saved"), {{QStringLiteral("show"), QStringLiteral("Show")}}}});
    CocoaUserNotifications::Notification notification;
    notification.title = QStringLiteral("Saved 3 notes");
    notification.categoryIdentifier = QStringLiteral("saved");
    notification.userInfo = {{QStringLiteral("path"), QStringLiteral("/notes/ideas.md")}, {QStringLiteral("count"), 3}};
    const QString identifier = centre.post(notification);
    centre.setShownWhileActive(true);
    centre.refreshAuthorizationStatus();
    {
        // The answers come from the event loop, which has a pool of its own.
        CocoaAutoReleasePool pool;
        probe::awaitNotificationCallbacks();
    }
    centre.removeNotifications({identifier});
    centre.removeAllNotifications();
}

struct Operation
{
    const char *name;
    void (*call)();
};

void PrintTo(const Operation &operation, std::ostream *os) { *os << operation.name; }

const Operation kOperations[] = {
    {"Text", text},
    {"Data", data},
    {"Dates", dates},
    {"DockTileBadge", badge},
    {"DockTileProgress", progress},
    {"ImageToNative", imageToNative},
    {"PixmapToNative", pixmapToNative},
    {"IconToNative", iconToNative},
    {"NativeImageToToolkit", nativeToToolkit},
    {"ApplicationIcon", applicationIcon},
    {"ActivityEnds", activityEnds},
    {"Appearances", appearances},
    {"AppearanceDelegate", appearanceDelegate},
    {"WindowTabbing", windowTabbing},
    {"AutomaticMenuItems", automaticMenuItems},
    {"LoginItem", loginItem},
    {"Notifications", notifications},
};

const char kCaseVariable[] = "VOSKARCOCOA_NOPOOL_CASE";

// The case again in a child process, its output on this one's; its status.
int runInChild(const QString &testName)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(kCaseVariable), testName);
    environment.remove(QStringLiteral("GTEST_OUTPUT"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + testName});
    if (!child.waitForFinished(100000)) {
        child.kill();
        child.waitForFinished();
        return -1;
    }
    return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
}

QString currentTestName()
{
    const ::testing::TestInfo *info = ::testing::UnitTest::GetInstance()->current_test_info();
    return QString::fromUtf8(info->test_suite_name()) + QLatin1Char('.') + QString::fromUtf8(info->name());
}

} // namespace

class NoPoolNeeded : public ::testing::TestWithParam<Operation>
{
};

TEST_P(NoPoolNeeded, AutoreleasesNothingOutsideAPool)
{
    if (!qEnvironmentVariableIsSet(kCaseVariable)) {
        EXPECT_EQ(runInChild(currentTestName()), 0) << "the case's own process failed or did not end";
        return;
    }
    GetParam().call(); // the platform's first contact: its words, if any, fail the test
    nativeEndBasePool();
    nativeResetAccounting();
    GetParam().call();
    EXPECT_EQ(nativeLiveObjects(), std::vector<std::string>()) << "native objects left alive";
    EXPECT_EQ(nativeFaults(), std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(Operations, NoPoolNeeded, ::testing::ValuesIn(kOperations),
                         [](const ::testing::TestParamInfo<Operation> &info) { return info.param.name; });

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
