// The probe over GNUstep's Foundation and AppKit, as a host application
// (or a person) would act on them.
#include "ModalLoop.h"
#include "NativeReading.h"
#include "ProbeObjects.h"

#include "GNUstepNotificationPanel.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>

#include <objc/runtime.h>

namespace {

using probe::fromNative;
using probe::toNative;

// What the last open panel showed as its run began; the shared panel itself
// is the platform's and outlives every run.
probe::OpenPanelSeen s_seen;
NSOpenPanel *s_lastPanel = nil;

// How the next run is to end.
bool s_confirm = false;
QStringList s_chosen;
NSTimer *s_answerTimer = nil; // retained while an answer is pending
int s_attempts = 0;
// A panel that is still running after this many attempts is aborted, so that
// a run the probe cannot end fails its test instead of waiting forever.
constexpr int kMostAttempts = 200;

// GNUstep's -[NSSavePanel setMessage:] forgets the message (-message answers
// nil), so the probe notes what the panel was given on its way in.
IMP s_setMessage = nullptr; // the method as GNUstep has it
std::optional<QString> s_messageGiven;

void notedSetMessage(id self, SEL selector, NSString *message)
{
    s_messageGiven = [message length] ? std::optional<QString>(fromNative(message)) : std::nullopt;
    reinterpret_cast<void (*)(id, SEL, NSString *)>(s_setMessage)(self, selector, message);
}

void noteMessages()
{
    if (s_setMessage)
        return;
    Method method = class_getInstanceMethod([NSSavePanel class], @selector(setMessage:));
    s_setMessage = method_setImplementation(method, reinterpret_cast<IMP>(notedSetMessage));
}

} // namespace

// Ends the modal run of the next open panel from inside it, as the person at
// the panel would, after noting what the panel shows. The timer fires only
// while a modal panel runs: each tick that finds the panel still running
// answers again, since a panel still setting itself up may ignore an answer.
@interface ConformancePanelAnswer : NSObject
+ (void)answer:(NSTimer *)timer;
+ (void)note:(NSOpenPanel *)panel;
+ (void)choose:(NSOpenPanel *)panel;
@end

@implementation ConformancePanelAnswer
+ (void)answer:(NSTimer *)timer
{
    (void)timer;
    NSOpenPanel *panel = runningOpenPanel();
    if (!panel)
        return; // not running yet: the timer repeats
    if (++s_attempts > kMostAttempts) {
        s_seen.modalRuns = 0; // the run was not ended as asked
        stopModalPanelTimer(s_answerTimer);
        abortModalRun();
        return;
    }
    if (s_attempts == 1)
        [self note:panel];
    if (s_confirm)
        [self choose:panel];
    else
        [panel cancel:nil];
    wakeModalLoop();
}

+ (void)note:(NSOpenPanel *)panel
{
    s_lastPanel = panel;
    s_seen = probe::seenIn(panel);
    if (!s_seen.message)
        s_seen.message = s_messageGiven;
}

// Selects the paths in the panel's browser, as clicks would, then presses OK.
+ (void)choose:(NSOpenPanel *)panel
{
    NSBrowser *browser = [panel valueForKey:@"_browser"];
    if (s_chosen.size() == 1 && s_seen.directory != s_chosen.first()) {
        [browser setPath:toNative(s_chosen.first())];
        [browser sendAction];
    } else if (s_chosen.size() > 1) {
        // Several files of one folder, which the panel lists in one column.
        [browser setPath:toNative(s_chosen.first())];
        NSMatrix *column = [browser matrixInColumn:[browser lastColumn]];
        NSInteger first = -1;
        NSInteger last = -1;
        NSInteger row = 0;
        for (NSCell *cell in [column cells]) {
            for (const QString &path : s_chosen) {
                if (path.endsWith(QLatin1Char('/') + fromNative([cell stringValue]))) {
                    first = first < 0 ? row : first;
                    last = row;
                }
            }
            ++row;
        }
        [column setSelectionFrom:first to:last anchor:first highlight:YES];
        [browser sendAction];
    }
    [panel ok:nil];
}
@end

namespace probe {

void postFullScreenNotification(bool entered)
{
    NSAutoreleasePool *pool = [[NSAutoreleasePool alloc] init];
    application();
    NSWindow *window = [[NSWindow alloc] initWithContentRect:NSMakeRect(0, 0, 64, 48)
                                                   styleMask:NSTitledWindowMask
                                                     backing:NSBackingStoreBuffered
                                                       defer:YES];
    NSString *name = entered ? NSWindowDidEnterFullScreenNotification : NSWindowDidExitFullScreenNotification;
    [[NSNotificationCenter defaultCenter] postNotificationName:name object:window];
    [window release];
    [pool release];
}

NSWindow *createNativeWindow()
{
    NSAutoreleasePool *pool = [[NSAutoreleasePool alloc] init];
    application();
    NSWindow *window = [[NSWindow alloc] initWithContentRect:NSMakeRect(40, 40, 200, 120)
                                                   styleMask:NSBorderlessWindowMask
                                                     backing:NSBackingStoreBuffered
                                                       defer:YES];
    [window setReleasedWhenClosed:NO];
    [pool release];
    return window;
}

void releaseNativeWindow(NSWindow *window) { [window release]; }

bool fillsScreen(NSWindow *window)
{
    NSScreen *screen = [window screen] ? [window screen] : [NSScreen mainScreen];
    return NSEqualRects([window frame], [screen frame]);
}

void deliverPendingNotifications()
{
    NSAutoreleasePool *pool = [[NSAutoreleasePool alloc] init];
    [[NSRunLoop currentRunLoop] runMode:NSDefaultRunLoopMode beforeDate:[NSDate distantPast]];
    [pool release];
}

// GNUstep activates at once.
bool applicationBecomesActive() { return isApplicationActive(); }

// An application installed with GNUstep's own gui package.
QString installedApplicationName() { return QStringLiteral("GSSpeechServer"); }

void answerNextOpenPanel(bool confirm, const QStringList &paths)
{
    application();
    noteMessages();
    s_messageGiven.reset();
    s_seen = OpenPanelSeen();
    s_lastPanel = nil;
    s_confirm = confirm;
    s_chosen = paths;
    s_attempts = 0;
    stopModalPanelTimer(s_answerTimer);
    // The run loop lets go of the timer only when it next runs a panel.
    s_answerTimer = startModalPanelTimer([ConformancePanelAnswer class], @selector(answer:));
}

OpenPanelSeen lastOpenPanel()
{
    stopModalPanelTimer(s_answerTimer);
    OpenPanelSeen seen = s_seen;
    seen.visibleAfterRun = s_lastPanel && [s_lastPanel isVisible];
    return seen;
}

// The stand-ins' records (platform/gnustep/), as the platform has none to read.
std::vector<ActivitySeen> openActivities()
{
    NSAutoreleasePool *pool = [[NSAutoreleasePool alloc] init];
    std::vector<ActivitySeen> open;
    for (VoskarCocoaActivityStandIn *activity in [VoskarCocoaActivityStandIn openActivities])
        open.push_back(ActivitySeen{std::uint64_t([activity options]), fromNative([activity reason])});
    [pool release];
    return open;
}

std::vector<std::vector<FileViewerItemSeen>> fileViewerSelections()
{
    NSAutoreleasePool *pool = [[NSAutoreleasePool alloc] init];
    std::vector<std::vector<FileViewerItemSeen>> selections;
    for (NSArray *urls in [NSWorkspace voskarCocoaFileViewerSelections]) {
        selections.emplace_back();
        for (NSURL *url in urls)
            selections.back().push_back(FileViewerItemSeen{fromNative([url path]), hasDirectoryFlag(url)});
    }
    [pool release];
    return selections;
}

QImage applicationIconWindowImage()
{
    NSAutoreleasePool *pool = [[NSAutoreleasePool alloc] init];
    NSView *view = [[application() iconWindow] contentView];
    QImage image;
    if (view) {
        [view lockFocus];
        NSBitmapImageRep *bitmap = [[NSBitmapImageRep alloc] initWithFocusedViewRect:[view bounds]];
        [view unlockFocus];
        image = imageOfBitmap(bitmap);
        [bitmap release];
    }
    [pool release];
    return image;
}

// The stand-ins' controls, as GNUstep has none of these settings.
bool setSystemAppearance(const QString &name)
{
    NSAutoreleasePool *pool = [[NSAutoreleasePool alloc] init];
    [application() setVoskarCocoaSystemAppearanceName:toNative(name)];
    [pool release];
    return true;
}

bool setAccentColor(const QColor &color)
{
    NSAutoreleasePool *pool = [[NSAutoreleasePool alloc] init];
    [NSColor setVoskarCocoaControlAccentColor:[NSColor colorWithCalibratedRed:color.redF()
                                                                        green:color.greenF()
                                                                         blue:color.blueF()
                                                                        alpha:color.alphaF()]];
    [pool release];
    return true;
}

bool setIncreasedContrast(bool increased)
{
    NSAutoreleasePool *pool = [[NSAutoreleasePool alloc] init];
    [[NSWorkspace sharedWorkspace] setVoskarCocoaIncreasedContrast:increased ? YES : NO];
    [pool release];
    return true;
}

void setLoginItemStatus(int status) { [SMAppService voskarCocoaSetLoginItemStatus:status]; }

void approveLoginItem() { [SMAppService voskarCocoaApproveLoginItem]; }

void switchOffLoginItem() { [SMAppService voskarCocoaSwitchOffLoginItem]; }

void refuseLoginItemRegistrations(int code) { [SMAppService voskarCocoaRefuseRegistrationsWithCode:code]; }

void requireLoginItemApproval(bool required) { [SMAppService voskarCocoaRequireApproval:required ? YES : NO]; }

int loginItemSettingsOpenings() { return [SMAppService voskarCocoaSettingsOpenings]; }
QImage drawnAlone(NSSize size, const std::function<void()> &draw)
{
    NSImage *canvas = [[NSImage alloc] initWithSize:size];
    [canvas lockFocus];
    draw();
    NSBitmapImageRep *bitmap =
        [[NSBitmapImageRep alloc] initWithFocusedViewRect:NSMakeRect(0, 0, size.width, size.height)];
    [canvas unlockFocus];
    const QImage image = imageOfBitmap(bitmap);
    [bitmap release];
    [canvas release];
    return image;
}

// GNUstep has no colour spaces but the device's and generic ones.
NSImage *createDisplayP3Image(int, int, const std::vector<std::uint8_t> &) { return nullptr; }

// The stand-in's control: GNUstep has no bookmarks of its own.
void setBookmarkStale(const QString &path, bool stale)
{
    [NSURL setVoskarCocoaBookmarksStale:stale ? YES : NO forPath:toNative(path)];
}

// The stand-in finds the item on disk itself.
void bookmarkedItemMoved(const QString &, const QString &) { }
void bookmarkedItemDeleted(const QString &) { }

} // namespace probe

namespace probe {

namespace {

VoskarCocoaNotificationPanel *panelOf(const QString &identifier)
{
    for (VoskarCocoaNotificationPanel *panel in [VoskarCocoaNotificationCentreStandIn shownPanels]) {
        if (fromNative([panel notificationIdentifier]) == identifier)
            return panel;
    }
    return nil;
}

// The action's button, and whether the action is a text reply's.
VoskarCocoaNotificationButton *actionButtonOf(VoskarCocoaNotificationPanel *panel, const QString &action)
{
    const NSUInteger index = [[panel actionIdentifiers] indexOfObject:toNative(action)];
    return index == NSNotFound ? nil : [[panel actionButtons] objectAtIndex:index];
}

// A person's click on a button that shows: its action is sent as a mouse click sends it.
bool click(VoskarCocoaNotificationButton *button)
{
    if (!button || [button isHidden])
        return false;
    [button performClick:nil];
    return true;
}

} // namespace

void setNotificationAuthorization(int status) { [VoskarCocoaNotificationCentreStandIn setAuthorizationStatus:status]; }

void queueNotificationPromptAnswer(bool allow) { [VoskarCocoaNotificationCentreStandIn queuePromptAnswer:allow ? YES : NO]; }

void failNextAuthorizationRequest(long code)
{
    [VoskarCocoaNotificationCentreStandIn failNextAuthorizationRequestWithCode:code];
}

void failNextNotificationRequest(long code) { [VoskarCocoaNotificationCentreStandIn failNextRequestWithCode:code]; }

std::vector<NotificationSeen> deliveredNotifications()
{
    NSAutoreleasePool *pool = [[NSAutoreleasePool alloc] init];
    std::vector<NotificationSeen> seen;
    for (VoskarCocoaNotificationPanel *panel in [VoskarCocoaNotificationCentreStandIn shownPanels]) {
        NotificationSeen shown{fromNative([panel notificationIdentifier]), fromNative([panel titleText]),
                               fromNative([panel subtitleText]), fromNative([panel bodyText]), QStringList()};
        for (VoskarCocoaNotificationButton *button in [panel actionButtons])
            shown.actions << fromNative([button title]);
        seen.push_back(shown);
    }
    [pool release];
    return seen;
}

bool clickNotification(const QString &identifier)
{
    NSAutoreleasePool *pool = [[NSAutoreleasePool alloc] init];
    const bool clicked = click([panelOf(identifier) bodyButton]);
    [pool release];
    return clicked;
}

bool chooseNotificationAction(const QString &identifier, const QString &action)
{
    NSAutoreleasePool *pool = [[NSAutoreleasePool alloc] init];
    VoskarCocoaNotificationPanel *panel = panelOf(identifier);
    const bool clicked = panel && click(actionButtonOf(panel, action)) && panelOf(identifier) != panel;
    [pool release];
    return clicked;
}

// The reply's button opens its field; the text is typed there and sent.
bool replyToNotification(const QString &identifier, const QString &action, const QString &text)
{
    NSAutoreleasePool *pool = [[NSAutoreleasePool alloc] init];
    VoskarCocoaNotificationPanel *panel = panelOf(identifier);
    bool sent = panel && click(actionButtonOf(panel, action)) && ![[panel replyField] isHidden];
    if (sent) {
        [[panel replyField] setStringValue:toNative(text)];
        sent = click([panel sendButton]);
    }
    [pool release];
    return sent;
}

bool dismissNotification(const QString &identifier)
{
    NSAutoreleasePool *pool = [[NSAutoreleasePool alloc] init];
    const bool clicked = click([panelOf(identifier) closeButton]);
    [pool release];
    return clicked;
}

void holdNotificationCallbacks() { [VoskarCocoaNotificationCentreStandIn holdCallbacks]; }

void releaseNotificationCallbacks() { [VoskarCocoaNotificationCentreStandIn releaseCallbacks]; }

// What the centre's thread posted reaches the GUI thread through Qt's
// queue; what a slot asks of the centre is answered too, until a delivery
// leaves the thread nothing more to run.
void awaitNotificationCallbacks()
{
    for (;;) {
        [VoskarCocoaNotificationCentreStandIn awaitCallbacks];
        const NSUInteger run = [VoskarCocoaNotificationCentreStandIn callbacksRun];
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        [VoskarCocoaNotificationCentreStandIn awaitCallbacks];
        if ([VoskarCocoaNotificationCentreStandIn callbacksRun] == run)
            return;
    }
}

} // namespace probe

// GNUstep's NSURL has no -hasDirectoryPath.
bool hasDirectoryFlag(NSURL *url) { return [[url absoluteString] hasSuffix:@"/"]; }
