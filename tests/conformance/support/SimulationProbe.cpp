// The probe over the simulation's control interface.
#include "PlatformProbe.h"

#include "CocoaImages.h"
#include "CocoaRuntime.h"
#include "CocoaSimulation.h"

#include "CocoaAppearance.h"
#include "CocoaURL.h"
#include "CocoaWindows.h"
#include "NativeReading.h"

#include <map>
#include <set>

namespace {

// QString and std::u16string both hold UTF-16 units, so the units cross over one for one and
// without loss. The simulation's interface takes and gives the standard type throughout this
// probe.
std::u16string toU16(const QString &text) { return text.toStdU16String(); }

QString fromU16(const std::u16string &units) { return QString::fromStdU16String(units); }

// An unset string stays unset and does not become an empty QString, so a test can still tell
// "never given" from "given as empty".
std::optional<QString> fromU16(const std::optional<std::u16string> &units)
{
    return units ? std::optional<QString>(fromU16(*units)) : std::nullopt;
}

// The toolkit window ids the suite's own windows stand behind, which no
// toolkit window of the process has.
std::map<NSWindow *, std::uintptr_t> s_nativeWindows;
// Counted up and never handed out twice: the first window gets 0x7f000000, the next 0x7f000001,
// even when the first was released in between.
std::uintptr_t s_nextNativeWindowId = 0x7f000000;

// Both menus are set by installMainMenu() and kept when removeMainMenu() takes the main menu down.
// The readers below therefore go by the menus last installed, whatever the main menu is at the
// time.
NSMenu *s_applicationMenu = nullptr;
NSMenu *s_submenu = nullptr;

// Takes a snapshot with one flag per item, in the order of the menu's items. The installed
// application menu has three items and so gives three flags, the submenu gives two. An item's own
// submenu is not looked into.
probe::MenuState stateOf(const NSMenu *menu)
{
    probe::MenuState state;
    state.autoenablesItems = CocoaSimulation::menuAutoenablesItems(menu);
    for (const NSMenuItem *item : CocoaSimulation::menuItems(menu))
        state.itemsEnabled.push_back(CocoaSimulation::menuItemEnabled(item));
    return state;
}

} // namespace

namespace probe {

CFStringRef createStringWithoutDirectUnits(const QString &text)
{
    return CocoaSimulation::createString(toU16(text), CocoaSimulation::Storage::Indirect);
}

// The bytes are copied by their length, so zero bytes inside them are kept and do not end the data
// early.
CFDataRef createDataWithoutDirectBytes(const QByteArray &bytes)
{
    return CocoaSimulation::createData(bytes.toStdString(), CocoaSimulation::Storage::Indirect);
}

void postFullScreenNotification(bool entered)
{
    // The simulation posts from its event loop, as the platform does; let it run.
    CocoaSimulation::postFullScreenNotification(entered);
    CocoaSimulation::deliverPendingNotifications();
}

// Finds the observer by comparing the subscriptions before and after make(): with A subscribed
// before, and A and B after, B is returned. It comes back retained, so the caller has to release
// it. Null means that make() brought no new observer.
NSObject *retainFullScreenObserverMadeBy(const std::function<void()> &make)
{
    std::set<const NSObject *> before;
    for (const CocoaSimulation::Subscription &subscription : CocoaSimulation::subscriptions())
        before.insert(subscription.observer);
    make();
    for (const CocoaSimulation::Subscription &subscription : CocoaSimulation::subscriptions()) {
        // The comparison is by observer and not by subscription, so an old observer that
        // subscribes once more is passed over. The cast is needed because the record holds a
        // pointer to const, while retaining takes a plain one.
        if (before.count(subscription.observer) == 0)
            return objc::retain(const_cast<NSObject *>(subscription.observer));
    }
    return nullptr;
}

// The id is made up here, so attachView() has to make it known before a view is asked for by that
// id. The window found through the view is stored with its id, since the simulation answers for
// full screen by id and not by window.
NSWindow *createNativeWindow()
{
    const std::uintptr_t id = s_nextNativeWindowId++;
    CocoaSimulation::attachView(id);
    NSWindow *window = objc::window(objc::viewForWinId(id));
    s_nativeWindows[window] = id;
    return window;
}

// The simulated window is the platform's own; it goes with the next reset.
void releaseNativeWindow(NSWindow *window) { s_nativeWindows.erase(window); }

// Looks the window up without adding it: one that createNativeWindow() did not make, or that was
// released since, reads as not filling the screen.
bool fillsScreen(NSWindow *window)
{
    const auto found = s_nativeWindows.find(window);
    return found != s_nativeWindows.end() && CocoaSimulation::isFullScreen(found->second);
}

void deliverPendingNotifications() { CocoaSimulation::deliverPendingNotifications(); }

bool isApplicationActive() { return CocoaSimulation::isApplicationActive(); }

// Nothing is waited for here: the state is read once, just as in isApplicationActive().
bool applicationBecomesActive() { return CocoaSimulation::isApplicationActive(); }

bool isMenuBarVisible() { return CocoaSimulation::isMenuBarVisible(); }

// Builds main > Conformance (About, Services > two services, Quit) and main > File > Open.
// Conformance goes in first, because the application menu is the submenu of the main menu's first
// item. The tests compare against three application items and two submenu items, so adding or
// removing one here changes what they must expect.
void installMainMenu()
{
    NSMenu *main = CocoaSimulation::createMenu(u"Main");
    s_applicationMenu = CocoaSimulation::createMenu(u"Conformance");
    s_submenu = CocoaSimulation::createMenu(u"Services");
    CocoaSimulation::addMenuItem(s_submenu, u"First service");
    CocoaSimulation::addMenuItem(s_submenu, u"Second service");
    CocoaSimulation::addMenuItem(s_applicationMenu, u"About Conformance");
    CocoaSimulation::addMenuItem(s_applicationMenu, u"Services", s_submenu);
    CocoaSimulation::addMenuItem(s_applicationMenu, u"Quit Conformance");
    CocoaSimulation::addMenuItem(main, u"Conformance", s_applicationMenu);
    NSMenu *file = CocoaSimulation::createMenu(u"File");
    CocoaSimulation::addMenuItem(file, u"Open");
    CocoaSimulation::addMenuItem(main, u"File", file);
    // Set last, so that the main menu is already whole when it is installed.
    CocoaSimulation::setMainMenu(main);
}

void removeMainMenu() { CocoaSimulation::setMainMenu(nullptr); }

MenuState applicationMenu() { return stateOf(s_applicationMenu); }

MenuState applicationSubmenu() { return stateOf(s_submenu); }

// Puts an application with a 16 by 16 icon in one opaque colour in place, then returns the very
// name it was installed under, so that a lookup by the result finds it.
QString installedApplicationName()
{
    CocoaSimulation::Icon icon;
    icon.width = 16;
    icon.height = 16;
    icon.argb = 0xff2080c0;
    CocoaSimulation::installApplication(u"Conformance Probe", u"/Applications/Conformance Probe.app", icon);
    return QStringLiteral("Conformance Probe");
}

// Has to be called before the panel runs. The response is 1 for confirmed and 0 for cancelled, as
// AppKit's modal responses are. The paths are handed over in both cases, so a test can check that
// a cancelled panel's choice is ignored.
void answerNextOpenPanel(bool confirm, const QStringList &paths)
{
    std::vector<std::u16string> chosen;
    for (const QString &path : paths)
        chosen.push_back(toU16(path));
    CocoaSimulation::setOpenPanelResponse(confirm ? 1 : 0, chosen);
}

OpenPanelSeen lastOpenPanel()
{
    const CocoaSimulation::OpenPanelSettings settings = CocoaSimulation::lastOpenPanel();
    OpenPanelSeen seen;
    seen.modalRuns = settings.modalRuns;
    seen.title = fromU16(settings.title);
    seen.message = fromU16(settings.message);
    seen.directory = fromU16(settings.directory);
    // No list and an empty list are different settings: without a list the field is left unset,
    // and an empty list gives an empty QStringList.
    if (settings.allowedFileTypes) {
        QStringList types;
        for (const std::u16string &type : *settings.allowedFileTypes)
            types << fromU16(type);
        seen.allowedFileTypes = types;
    }
    seen.allowsMultipleSelection = settings.allowsMultipleSelection;
    seen.canChooseDirectories = settings.canChooseDirectories;
    seen.canChooseFiles = settings.canChooseFiles;
    seen.resolvesAliases = settings.resolvesAliases;
    // The record says whether the panel was ordered out, and the test asks the reverse: a panel
    // not ordered out counts as still visible.
    seen.visibleAfterRun = !settings.orderedOut;
    return seen;
}

std::vector<ActivitySeen> openActivities()
{
    std::vector<ActivitySeen> open;
    for (const CocoaSimulation::ProcessActivity &activity : CocoaSimulation::openActivities())
        open.push_back(ActivitySeen{activity.options, fromU16(activity.reason)});
    return open;
}

std::vector<std::vector<FileViewerItemSeen>> fileViewerSelections()
{
    std::vector<std::vector<FileViewerItemSeen>> selections;
    for (const auto &items : CocoaSimulation::fileViewerSelections()) {
        // Added before the items are read, so a selection of nothing still shows up as an empty
        // list and the count of selections stays right.
        selections.emplace_back();
        for (const CocoaSimulation::FileViewerItem &item : items)
            selections.back().push_back(FileViewerItemSeen{fromU16(item.path), item.isDirectory});
    }
    return selections;
}
// The result says whether the suite could set the appearance. Here it always can, so the answer is
// true for any name, including one that is no appearance; the same goes for the two setters below.
bool setSystemAppearance(const QString &name)
{
    CocoaSimulation::setSystemAppearance(toU16(name));
    return true;
}

bool setAccentColor(const QColor &color)
{
    CocoaSimulation::setAccentColor(color.redF(), color.greenF(), color.blueF(), color.alphaF());
    return true;
}

bool setIncreasedContrast(bool increased)
{
    CocoaSimulation::setIncreasedContrast(increased);
    return true;
}

// The kit posts its notices for every setting, changed or not.
void postSystemColorsNotice() { setAccentColor(CocoaAppearance::accentColor()); }

// Sets the contrast to the value it already has, which sends the notice without a change behind
// it.
void postDisplayOptionsNotice() { setIncreasedContrast(CocoaAppearance::isContrastIncreased()); }

// Not a mere question: it also sets the simulated main bundle, to the path in
// CONFORMANCE_MAIN_BUNDLE or to Simulated.app when that is unset. A path such as /tmp/tool gives
// false. A variable that is set but empty counts as set, and gives false too.
bool runsInApplicationBundle()
{
    const QString bundle
        = qEnvironmentVariable("CONFORMANCE_MAIN_BUNDLE", QStringLiteral("/Applications/Simulated.app"));
    CocoaSimulation::setMainBundle(u"org.voskarcocoa.conformance", toU16(bundle));
    return bundle.endsWith(QLatin1String(".app"));
}

void setLoginItemStatus(int status) { CocoaSimulation::presetLoginItemStatus(status); }

void approveLoginItem() { CocoaSimulation::approveLoginItem(); }

void switchOffLoginItem() { CocoaSimulation::revokeLoginItem(); }

void refuseLoginItemRegistrations(int code) { CocoaSimulation::setLoginItemRegistrationRefused(code); }

void requireLoginItemApproval(bool required) { CocoaSimulation::setLoginItemApprovalRequired(required); }

int loginItemSettingsOpenings() { return CocoaSimulation::loginItemSettingsOpenings(); }

// A null image, which a caller can tell from a real picture by isNull().
QImage applicationIconWindowImage() { return QImage(); }

// The simulated tile draws nothing.
DockTileContentSeen dockTileContent() { return DockTileContentSeen(); }

namespace {

// Only the two calibrated names have a space of their own here. Every other name falls through to
// Device, so a misspelt name raises no error.
CocoaSimulation::ColorSpace colorSpaceNamed(const std::string &name)
{
    if (name == "NSCalibratedRGBColorSpace")
        return CocoaSimulation::ColorSpace::GenericRGB;
    if (name == "NSCalibratedWhiteColorSpace")
        return CocoaSimulation::ColorSpace::GenericGray;
    return CocoaSimulation::ColorSpace::Device;
}

// A kit image is the platform's: one reference more is the caller's.
NSImage *createImageOf(const CocoaSimulation::BitmapRepresentation &bitmap)
{
    // The image's size is its pixel count, so one pixel is one point: a bitmap of 32 by 16 pixels
    // makes an image of 32 by 16.
    return objc::retain(CocoaSimulation::createImage(double(bitmap.pixelsWide), double(bitmap.pixelsHigh), {bitmap}));
}

} // namespace

// The simulation's bitmaps have no classes of their own: a subclass's is a
// bitmap as any other.
NSImage *createImageWithBitmap(const BitmapLayout &layout, const std::vector<std::uint8_t> &bytes)
{
    // The layout is passed on field by field, with only the colour space translated from its name.
    // Nothing here compares it with the number of bytes, so keeping the two in step is the
    // caller's part.
    CocoaSimulation::BitmapRepresentation bitmap;
    bitmap.pixelsWide = layout.width;
    bitmap.pixelsHigh = layout.height;
    bitmap.bitsPerSample = layout.bitsPerSample;
    bitmap.samplesPerPixel = layout.samplesPerPixel;
    bitmap.bitsPerPixel = layout.bitsPerPixel;
    bitmap.hasAlpha = layout.hasAlpha;
    bitmap.isPlanar = layout.isPlanar;
    bitmap.bitmapFormat = layout.bitmapFormat;
    bitmap.colorSpace = colorSpaceNamed(layout.colorSpaceName);
    bitmap.pixels = bytes;
    return createImageOf(bitmap);
}

NSImage *createDisplayP3Image(int width, int height, const std::vector<std::uint8_t> &rgba)
{
    CocoaSimulation::BitmapRepresentation bitmap;
    bitmap.pixelsWide = width;
    bitmap.pixelsHigh = height;
    // The colours are not multiplied by alpha: a half transparent red is 255, 0, 0, 128 and not
    // 128, 0, 0, 128. Depth, sample count and planarity are left at the defaults of
    // BitmapRepresentation, which the bytes have to match.
    bitmap.bitmapFormat = kSeamBitmapAlphaNonpremultiplied;
    bitmap.colorSpace = CocoaSimulation::ColorSpace::DisplayP3;
    bitmap.pixels = rgba;
    return createImageOf(bitmap);
}

// Reads the first representation and ignores the rest. An image without one gives a BitmapSeen as
// it was constructed, which is no failure. The sRGB flag is true for that space alone, so a
// Display P3 or device bitmap reads false.
BitmapSeen firstBitmapOf(NSImage *image)
{
    BitmapSeen seen;
    const std::vector<CocoaSimulation::BitmapRepresentation> bitmaps = CocoaSimulation::imageRepresentations(image);
    if (!bitmaps.empty()) {
        seen.bitmapFormat = bitmaps[0].bitmapFormat;
        seen.taggedSRGB = bitmaps[0].colorSpace == CocoaSimulation::ColorSpace::SRGB;
    }
    return seen;
}
void setBookmarkStale(const QString &path, bool stale) { CocoaSimulation::setBookmarkStale(toU16(path), stale); }
// The test moves the folder on disk itself and then calls this with the same two paths, so that
// the simulation's bookmarks follow.
void bookmarkedItemMoved(const QString &from, const QString &to)
{
    CocoaSimulation::moveBookmarkedItem(toU16(from), toU16(to));
}
void bookmarkedItemDeleted(const QString &path) { CocoaSimulation::removeBookmarkedItem(toU16(path)); }

// The number is cast without a range check, so it has to be one of the values of
// NotificationAuthorization.
void setNotificationAuthorization(int status)
{
    CocoaSimulation::setNotificationAuthorization(CocoaSimulation::NotificationAuthorization(status));
}

void queueNotificationPromptAnswer(bool allow) { CocoaSimulation::queueNotificationPromptAnswer(allow); }

void failNextAuthorizationRequest(long code) { CocoaSimulation::failNextAuthorizationRequest(code); }

void failNextNotificationRequest(long code) { CocoaSimulation::failNextNotificationRequest(code); }

// A record names its category but not its actions, so the titles are looked up among the
// categories registered at the time of this call, not at delivery. A notification whose category
// has the actions Open and Later gets both, in that order. One whose category is not registered
// gets an empty list.
std::vector<NotificationSeen> deliveredNotifications()
{
    const std::vector<CocoaSimulation::NotificationCategoryRecord> categories = CocoaSimulation::notificationCategories();
    std::vector<NotificationSeen> seen;
    for (const CocoaSimulation::NotificationRecord &record : CocoaSimulation::deliveredNotifications()) {
        NotificationSeen shown{fromU16(record.identifier), fromU16(record.title), fromU16(record.subtitle),
                               fromU16(record.body), QStringList()};
        for (const CocoaSimulation::NotificationCategoryRecord &category : categories) {
            if (category.identifier != record.categoryIdentifier)
                continue;
            for (const CocoaSimulation::NotificationActionRecord &action : category.actions)
                shown.actions << fromU16(action.title);
        }
        seen.push_back(shown);
    }
    return seen;
}

bool clickNotification(const QString &identifier) { return CocoaSimulation::clickNotification(toU16(identifier)); }

bool chooseNotificationAction(const QString &identifier, const QString &action)
{
    return CocoaSimulation::chooseNotificationAction(toU16(identifier), toU16(action));
}

bool replyToNotification(const QString &identifier, const QString &action, const QString &text)
{
    return CocoaSimulation::replyToNotification(toU16(identifier), toU16(action), toU16(text));
}

bool dismissNotification(const QString &identifier)
{
    return CocoaSimulation::dismissNotification(toU16(identifier));
}

void holdNotificationCallbacks() { CocoaSimulation::holdNotificationCallbacks(); }

void releaseNotificationCallbacks() { CocoaSimulation::releaseNotificationCallbacks(); }

void awaitNotificationCallbacks() { CocoaSimulation::awaitNotificationCallbacks(); }

} // namespace probe

// The journal writes a URL by its text ("NSURL#7 file:///a/"); a test of the
// conformance suite never reads the journal, so it is switched on only for
// the one call that shows it.
bool hasDirectoryFlag(NSURL *url)
{
    if (!url)
        return false;
    const bool journaling = CocoaSimulation::isJournalEnabled();
    // The state before is remembered and put back below, so a journal that was on already stays
    // on.
    CocoaSimulation::setJournalEnabled(true);
    // Called for the entry it leaves in the journal; the path itself is not needed.
    objc::path(url);
    const std::vector<CocoaSimulation::Call> calls = CocoaSimulation::journal();
    CocoaSimulation::setJournalEnabled(journaling);
    const std::string text
        = calls.empty() || calls.back().arguments.empty() ? std::string() : calls.back().arguments[0];
    return !text.empty() && text.back() == '/';
}
