// What the suite sets up on the platform, and reads back from it, beyond what
// the seam offers a host: a native window's notifications, a main menu, an
// installed application, the answer of a modal panel. One implementation per
// backend; the tests themselves stay backend-neutral.
#ifndef PLATFORMPROBE_H
#define PLATFORMPROBE_H

#include "CocoaTypes.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QColor>
#include <QtGui/QImage>

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <vector>

namespace probe {

// Native values whose content the platform does not hand out directly
// (CFStringGetCharactersPtr / CFDataGetBytePtr answer null), so that readers
// must copy. New references: release them with CFRelease.
CFStringRef createStringWithoutDirectUnits(const QString &text);
CFDataRef createDataWithoutDirectBytes(const QByteArray &bytes);

// A native window of the suite's own, behind no toolkit window, has entered
// (or left) full screen: the platform's notification is posted for it.
void postFullScreenNotification(bool entered);

// Runs `make`, which makes one CocoaFullScreenDelegate, and answers that
// delegate's native observer with a reference of the suite's own, as the
// platform may hold one while it delivers a notification: release it with
// objc::release(). Null when no observer was made.
NSObject *retainFullScreenObserverMadeBy(const std::function<void()> &make);

// A native window of the suite's own, behind no toolkit window, on the main
// screen and not in full screen; give it back with releaseNativeWindow().
NSWindow *createNativeWindow();
void releaseNativeWindow(NSWindow *window);
// Whether the window fills its screen, as a window in full screen does.
bool fillsScreen(NSWindow *window);
// Lets the platform's event loop post what it has queued, as it does once
// the call that queued it has returned.
void deliverPendingNotifications();

bool isApplicationActive();
// Whether the application is active once the platform has acted on a request
// to activate it, or after a few seconds at most: activation is asynchronous
// where the window server decides it.
bool applicationBecomesActive();
bool isMenuBarVisible();

// Installs a main menu: an application menu of three enabled items, the
// second opening a submenu of two enabled items, then a second top-level
// menu. Both menus enable their items automatically.
void installMainMenu();
// Leaves the application without a main menu.
void removeMainMenu();

struct MenuState
{
    bool autoenablesItems = false;
    std::vector<bool> itemsEnabled;

    bool operator==(const MenuState &other) const
    {
        return autoenablesItems == other.autoenablesItems && itemsEnabled == other.itemsEnabled;
    }
};
inline void PrintTo(const MenuState &state, std::ostream *os)
{
    *os << (state.autoenablesItems ? "autoenabling" : "not autoenabling") << ", items";
    for (bool enabled : state.itemsEnabled)
        *os << (enabled ? " on" : " off");
}
MenuState applicationMenu();
MenuState applicationSubmenu();

// The name of an application that the workspace finds, installed by the suite
// where the backend needs one.
QString installedApplicationName();

// How the next open panel's modal run ends: confirmed with these paths, or
// cancelled. The run ends by itself; nothing waits for a person.
void answerNextOpenPanel(bool confirm, const QStringList &paths = QStringList());

// What the last open panel was given, as its run began.
struct OpenPanelSeen
{
    int modalRuns = 0;
    std::optional<QString> title;
    std::optional<QString> message; // unset: none shown
    std::optional<QString> directory;
    std::optional<QStringList> allowedFileTypes; // unset: no restriction
    bool allowsMultipleSelection = false;
    bool canChooseDirectories = false;
    bool canChooseFiles = false;
    bool resolvesAliases = false;
    bool visibleAfterRun = true; // still on screen once the call returned
};
OpenPanelSeen lastOpenPanel();

// An activity open with the platform, as it was begun: the platform's
// NSActivityOptions and the reason.
struct ActivitySeen
{
    std::uint64_t options = 0;
    QString reason;

    bool operator==(const ActivitySeen &other) const { return options == other.options && reason == other.reason; }
};
inline void PrintTo(const ActivitySeen &activity, std::ostream *os)
{
    *os << "0x" << std::hex << activity.options << std::dec << " \"" << activity.reason.toStdString() << "\"";
}
// The activities begun and not yet ended, oldest first.
std::vector<ActivitySeen> openActivities();

// An item of a file viewer's selection, as the viewer received its URL.
struct FileViewerItemSeen
{
    QString path;
    bool isDirectory = false;

    bool operator==(const FileViewerItemSeen &other) const
    {
        return path == other.path && isDirectory == other.isDirectory;
    }
};
inline void PrintTo(const FileViewerItemSeen &item, std::ostream *os)
{
    *os << item.path.toStdString() << (item.isDirectory ? " (folder)" : "");
}
// Each selection the file viewer was asked to show in this process, oldest
// first; nothing is shown on screen.
std::vector<std::vector<FileViewerItemSeen>> fileViewerSelections();
// The application's icon window as it shows now, top row first: where the
// backend draws the dock tile. A null image where there is no such window to
// read (the platform's Dock is another process's; the simulation draws
// nothing).
QImage applicationIconWindowImage();
// The dock tile's content view drawn alone into an image of its bounds, as
// the platform's Dock draws it in place of the whole tile, and the
// application's icon drawn alone into one of the same size, top row first.
// Null images while the tile has no content view, or where the backend draws
// nothing (the simulation).
struct DockTileContentSeen
{
    QImage content;
    QImage icon;
};
DockTileContentSeen dockTileContent();
// A bitmap representation in a layout the platform makes, as it describes
// it.
struct BitmapLayout
{
    int width = 0;
    int height = 0;
    int bitsPerSample = 8;
    int samplesPerPixel = 4;
    int bitsPerPixel = 32;
    bool hasAlpha = true;
    bool isPlanar = false;
    std::uint64_t bitmapFormat = 0;
    const char *colorSpaceName = "NSDeviceRGBColorSpace";
    // Of a subclass of NSBitmapImageRep of the suite's own, where the backend
    // has classes of the platform's.
    bool ofSubclass = false;
};
// A new image (release it with CFRelease) of one representation the platform
// made in that layout, holding `bytes`: unpadded rows, top first, of each
// plane in turn. Null where the platform makes none.
NSImage *createImageWithBitmap(const BitmapLayout &layout, const std::vector<std::uint8_t> &bytes);
// The same of 8-bit RGBA straight samples in Display P3; null where the
// platform has no such colour space.
NSImage *createDisplayP3Image(int width, int height, const std::vector<std::uint8_t> &rgba);
// What an image's first representation says of itself.
struct BitmapSeen
{
    std::uint64_t bitmapFormat = 0;
    bool taggedSRGB = false; // its colour space is the platform's sRGB
};
BitmapSeen firstBitmapOf(NSImage *image);

// Bookmarks of the item at the path resolve as stale while set, where the
// suite can make them so: not on macOS, where only the platform decides
// (Difference::StalenessIsThePlatformsOwn).
void setBookmarkStale(const QString &path, bool stale);
// The suite has moved (or renamed) the bookmarked item at `from` to `to` on
// disk, or deleted the one at `path`: the platform sees that for itself,
// except where it has no disk (Difference::BookmarkedItemsToldByTheSuite).
void bookmarkedItemMoved(const QString &from, const QString &to);
void bookmarkedItemDeleted(const QString &path);

// The user's display settings, set as the user would where the suite can (not
// on macOS, where they are the user's own: false, and nothing changes). The
// platform tells of each as it tells of the user's change: the system's
// appearance (by name) through key-value observing of the application's
// effectiveAppearance, the accent colour and the contrast through their
// notifications.
bool setSystemAppearance(const QString &name);
bool setAccentColor(const QColor &color);
bool setIncreasedContrast(bool increased);
// The platform's notices of a change of another system colour, or of another
// display option, posted as the platform posts them.
void postSystemColorsNotice();
void postDisplayOptionsNotice();

// Whether the program runs from an application bundle, as the platform's
// main bundle says; on the simulation, as the test's environment asks
// (CONFORMANCE_MAIN_BUNDLE names the bundle's path, an application's
// otherwise).
bool runsInApplicationBundle();
// The login item as the user and the platform leave it, where the suite can
// act as them (not on macOS, where nothing changes): its status
// (SMAppServiceStatus), the user approving it or switching it off in System
// Settings, registrations refused with a code (0: none), registrations that
// wait for approval; and how often its settings were opened.
void setLoginItemStatus(int status);
void approveLoginItem();
void switchOffLoginItem();
void refuseLoginItemRegistrations(int code);
void requireLoginItemApproval(bool required);
int loginItemSettingsOpenings();
// The user's side of the notification centre, where the suite can stand
// for the user: not on macOS, whose test program has no centre
// (Difference::UnbundledNotifications). The status is the platform's
// UNAuthorizationStatus: 0 not determined, 1 denied, 2 authorised, 3
// provisional.
void setNotificationAuthorization(int status);
// The answer to the next prompt for authorisation; with none the user allows.
void queueNotificationPromptAnswer(bool allow);
// The next request for authorisation, or the next notification posted, fails
// with an error of UNErrorDomain with this code.
void failNextAuthorizationRequest(long code);
void failNextNotificationRequest(long code);

// A notification the centre shows, as the user sees it.
struct NotificationSeen
{
    QString identifier;
    QString title;
    QString subtitle;
    QString body;
    QStringList actions; // the titles of its category's buttons, in order
};
// The notifications shown now, oldest first.
std::vector<NotificationSeen> deliveredNotifications();
// The user clicks the notification, one of its buttons (by the action's
// identifier), sends a text through its text reply, or closes it; false when
// no such notification or action is shown.
bool clickNotification(const QString &identifier);
bool chooseNotificationAction(const QString &identifier, const QString &action);
bool replyToNotification(const QString &identifier, const QString &action, const QString &text);
bool dismissNotification(const QString &identifier);

// The centre's answers wait from now on until released, as answers on their
// way do.
void holdNotificationCallbacks();
void releaseNotificationCallbacks();
// Until every answer not held has come from the platform's thread and the
// GUI thread has delivered it.
void awaitNotificationCallbacks();

} // namespace probe

#endif // PLATFORMPROBE_H
