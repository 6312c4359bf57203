// The probe over macOS's Foundation and AppKit, as a host application (or a
// person) would act on them. The open panel's modal run is answered without
// showing it: the panel handed out while an answer is pending becomes an
// instance of a subclass made for it, whose run notes what the panel was
// given and ends at once with the answer, and whose URLs are the chosen
// paths'. Everything the framework sets on the panel, and its ordering out,
// reaches the platform's own panel. The panel takes the folder given to
// -setDirectoryURL: asynchronously, so that the run notes the folder it was
// given, not the one it shows yet.
#include "ProbeObjects.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>

#include <objc/runtime.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using probe::fromNative;
using probe::toNative;

// What the last answered panel was given as its run began.
probe::OpenPanelSeen s_seen;
bool s_answerPending = false;
bool s_confirm = false;
QStringList s_chosen;
bool s_orderedOut = false;
std::optional<QString> s_directoryGiven;

IMP s_openPanel = nullptr; // +[NSOpenPanel openPanel] as the platform has it

// The answered panel's methods.
NSInteger answeredRunModal(id self, SEL)
{
    s_seen = probe::seenIn(static_cast<NSOpenPanel *>(self));
    s_seen.directory = s_directoryGiven;
    return s_confirm ? NSModalResponseOK : NSModalResponseCancel;
}

NSArray *answeredURLs(id, SEL)
{
    NSMutableArray *urls = [NSMutableArray array];
    if (s_confirm) {
        for (const QString &path : s_chosen)
            [urls addObject:[NSURL fileURLWithPath:toNative(path)]];
    }
    return urls;
}

// What the platform's own panel class does with a call.
IMP platformsOwn(id self, SEL selector)
{
    return class_getMethodImplementation(class_getSuperclass(object_getClass(self)), selector);
}

void answeredOrderOut(id self, SEL selector, id sender)
{
    s_orderedOut = true;
    reinterpret_cast<void (*)(id, SEL, id)>(platformsOwn(self, selector))(self, selector, sender);
}

void answeredSetDirectoryURL(id self, SEL selector, NSURL *url)
{
    s_directoryGiven = url ? std::optional<QString>(fromNative([url path])) : std::nullopt;
    reinterpret_cast<void (*)(id, SEL, NSURL *)>(platformsOwn(self, selector))(self, selector, url);
}

// The subclass of the panel's own class that answers, made once per class.
Class answeringClassFor(Class panelClass)
{
    const std::string name = std::string("ConformanceAnswered") + class_getName(panelClass);
    Class answering = objc_getClass(name.c_str());
    if (answering)
        return answering;
    answering = objc_allocateClassPair(panelClass, name.c_str(), 0);
    class_addMethod(answering, @selector(runModal), reinterpret_cast<IMP>(answeredRunModal), "q@:");
    class_addMethod(answering, @selector(URLs), reinterpret_cast<IMP>(answeredURLs), "@@:");
    class_addMethod(answering, @selector(orderOut:), reinterpret_cast<IMP>(answeredOrderOut), "v@:@");
    class_addMethod(answering, @selector(setDirectoryURL:), reinterpret_cast<IMP>(answeredSetDirectoryURL), "v@:@");
    objc_registerClassPair(answering);
    return answering;
}

id openPanelAnswering(id self, SEL selector)
{
    id panel = reinterpret_cast<id (*)(id, SEL)>(s_openPanel)(self, selector);
    if (panel && s_answerPending) {
        s_answerPending = false;
        object_setClass(panel, answeringClassFor(object_getClass(panel)));
    }
    return panel;
}

void answerOpenPanels()
{
    if (s_openPanel)
        return;
    Method method = class_getClassMethod([NSOpenPanel class], @selector(openPanel));
    s_openPanel = method_setImplementation(method, reinterpret_cast<IMP>(openPanelAnswering));
}

// The file viewer's selections and the activities, noted on their way to the
// platform from the suite's start. A selection stops there, so that no Finder
// window opens during the suite; an activity goes on to the platform.
std::vector<std::vector<probe::FileViewerItemSeen>> s_selections;
std::vector<std::pair<id, probe::ActivitySeen>> s_activities;
IMP s_beginActivity = nullptr;
IMP s_endActivity = nullptr;

void notedActivateFileViewer(id, SEL, NSArray *urls)
{
    s_selections.emplace_back();
    for (NSURL *url in urls)
        s_selections.back().push_back(probe::FileViewerItemSeen{fromNative([url path]), bool([url hasDirectoryPath])});
}

id notedBeginActivity(id self, SEL selector, NSActivityOptions options, NSString *reason)
{
    id activity = reinterpret_cast<id (*)(id, SEL, NSActivityOptions, NSString *)>(s_beginActivity)(self, selector,
                                                                                                   options, reason);
    if (activity)
        s_activities.emplace_back(activity, probe::ActivitySeen{std::uint64_t(options), fromNative(reason)});
    return activity;
}

void notedEndActivity(id self, SEL selector, id activity)
{
    for (auto open = s_activities.begin(); open != s_activities.end(); ++open) {
        if (open->first == activity) {
            s_activities.erase(open);
            break;
        }
    }
    reinterpret_cast<void (*)(id, SEL, id)>(s_endActivity)(self, selector, activity);
}

// Runs from a static initializer, before main and outside every pool, where
// the classes' +initialize may autorelease: it brings a pool of its own.
bool noteFileViewerAndActivities()
{
    NSAutoreleasePool *pool = [[NSAutoreleasePool alloc] init];
    method_setImplementation(class_getInstanceMethod([NSWorkspace class], @selector(activateFileViewerSelectingURLs:)),
                             reinterpret_cast<IMP>(notedActivateFileViewer));
    s_beginActivity
        = method_setImplementation(class_getInstanceMethod([NSProcessInfo class], @selector(beginActivityWithOptions:reason:)),
                                   reinterpret_cast<IMP>(notedBeginActivity));
    s_endActivity = method_setImplementation(class_getInstanceMethod([NSProcessInfo class], @selector(endActivity:)),
                                             reinterpret_cast<IMP>(notedEndActivity));
    [pool release];
    return true;
}

const bool s_noting = noteFileViewerAndActivities();

} // namespace

namespace probe {

void postFullScreenNotification(bool entered)
{
    NSAutoreleasePool *pool = [[NSAutoreleasePool alloc] init];
    application();
    NSWindow *window = [[NSWindow alloc] initWithContentRect:NSMakeRect(0, 0, 64, 48)
                                                   styleMask:NSWindowStyleMaskTitled
                                                     backing:NSBackingStoreBuffered
                                                       defer:YES];
    [window setReleasedWhenClosed:NO];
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
                                                   styleMask:NSWindowStyleMaskTitled | NSWindowStyleMaskResizable
                                                     backing:NSBackingStoreBuffered
                                                       defer:NO];
    [window setReleasedWhenClosed:NO];
    [window orderFront:nil];
    [pool release];
    return window;
}

void releaseNativeWindow(NSWindow *window)
{
    NSAutoreleasePool *pool = [[NSAutoreleasePool alloc] init];
    [window orderOut:nil];
    [window release];
    [pool release];
}

bool fillsScreen(NSWindow *window) { return ([window styleMask] & NSWindowStyleMaskFullScreen) != 0; }

// The platform animates first and posts afterwards: the run loop turns until
// a full-screen notification has come, or for two seconds at most.
void deliverPendingNotifications()
{
    NSAutoreleasePool *pool = [[NSAutoreleasePool alloc] init];
    __block bool posted = false;
    NSNotificationCenter *center = [NSNotificationCenter defaultCenter];
    id entered = [center addObserverForName:NSWindowDidEnterFullScreenNotification
                                     object:nil
                                      queue:nil
                                 usingBlock:^(NSNotification *) { posted = true; }];
    id exited = [center addObserverForName:NSWindowDidExitFullScreenNotification
                                    object:nil
                                     queue:nil
                                usingBlock:^(NSNotification *) { posted = true; }];
    NSDate *end = [NSDate dateWithTimeIntervalSinceNow:2.0];
    while (!posted && [end timeIntervalSinceNow] > 0)
        [[NSRunLoop currentRunLoop] runMode:NSDefaultRunLoopMode beforeDate:[NSDate dateWithTimeIntervalSinceNow:0.05]];
    [center removeObserver:entered];
    [center removeObserver:exited];
    [pool release];
}

// Activation is asynchronous, and cooperative since macOS 14: the window
// server answers with an event, which the event loop turns into the
// application's becoming active. Events are handled here as that loop would,
// until the application says so, for five seconds at most. An application
// that never finished launching is not activated at all.
bool applicationBecomesActive()
{
    static bool launched = false;
    NSAutoreleasePool *pool = [[NSAutoreleasePool alloc] init];
    NSApplication *app = application();
    if (!launched && ![app isRunning] && ![[NSRunningApplication currentApplication] isFinishedLaunching])
        [app finishLaunching];
    launched = true;
    __block bool becameActive = false;
    id observer = [[NSNotificationCenter defaultCenter] addObserverForName:NSApplicationDidBecomeActiveNotification
                                                                    object:app
                                                                     queue:nil
                                                                usingBlock:^(NSNotification *) { becameActive = true; }];
    NSDate *end = [NSDate dateWithTimeIntervalSinceNow:5.0];
    while (!becameActive && ![app isActive] && [end timeIntervalSinceNow] > 0) {
        NSEvent *event = [app nextEventMatchingMask:NSEventMaskAny
                                          untilDate:[NSDate dateWithTimeIntervalSinceNow:0.05]
                                             inMode:NSDefaultRunLoopMode
                                            dequeue:YES];
        if (event)
            [app sendEvent:event];
    }
    [[NSNotificationCenter defaultCenter] removeObserver:observer];
    const bool active = [app isActive];
    [pool release];
    return active;
}

// An application every macOS installs.
QString installedApplicationName() { return QStringLiteral("TextEdit"); }

void answerNextOpenPanel(bool confirm, const QStringList &paths)
{
    application();
    answerOpenPanels();
    s_seen = OpenPanelSeen();
    s_answerPending = true;
    s_confirm = confirm;
    s_chosen = paths;
    s_orderedOut = false;
    s_directoryGiven.reset();
}

OpenPanelSeen lastOpenPanel()
{
    s_answerPending = false;
    OpenPanelSeen seen = s_seen;
    seen.visibleAfterRun = seen.modalRuns > 0 && !s_orderedOut;
    return seen;
}

std::vector<ActivitySeen> openActivities()
{
    (void)s_noting;
    std::vector<ActivitySeen> open;
    for (const auto &activity : s_activities)
        open.push_back(activity.second);
    return open;
}

std::vector<std::vector<FileViewerItemSeen>> fileViewerSelections() { return s_selections; }
QImage applicationIconWindowImage() { return QImage(); }
// The user's display settings are the user's: the suite only posts the
// platform's notices.
bool setSystemAppearance(const QString &) { return false; }

bool setAccentColor(const QColor &) { return false; }

bool setIncreasedContrast(bool) { return false; }

// The login item is the machine's: the suite leaves it alone.
void setLoginItemStatus(int) { }

void approveLoginItem() { }

void switchOffLoginItem() { }

void refuseLoginItemRegistrations(int) { }

void requireLoginItemApproval(bool) { }

int loginItemSettingsOpenings() { return 0; }


QImage drawnAlone(NSSize size, const std::function<void()> &draw)
{
    NSBitmapImageRep *bitmap = [[NSBitmapImageRep alloc] initWithBitmapDataPlanes:nullptr
                                                                       pixelsWide:NSInteger(size.width)
                                                                       pixelsHigh:NSInteger(size.height)
                                                                    bitsPerSample:8
                                                                  samplesPerPixel:4
                                                                         hasAlpha:YES
                                                                         isPlanar:NO
                                                                   colorSpaceName:NSDeviceRGBColorSpace
                                                                      bytesPerRow:0
                                                                     bitsPerPixel:0];
    [NSGraphicsContext saveGraphicsState];
    [NSGraphicsContext setCurrentContext:[NSGraphicsContext graphicsContextWithBitmapImageRep:bitmap]];
    draw();
    [[NSGraphicsContext currentContext] flushGraphics];
    [NSGraphicsContext restoreGraphicsState];
    const QImage image = imageOfBitmap(bitmap);
    [bitmap release];
    return image;
}

NSImage *createDisplayP3Image(int width, int height, const std::vector<std::uint8_t> &rgba)
{
    BitmapLayout layout;
    layout.width = width;
    layout.height = height;
    layout.bitmapFormat = 1 << 1; // NSBitmapFormatAlphaNonpremultiplied
    NSImage *device = createImageWithBitmap(layout, rgba);
    NSAutoreleasePool *pool = [[NSAutoreleasePool alloc] init];
    NSBitmapImageRep *p3 = [[[device representations] objectAtIndex:0]
        bitmapImageRepByRetaggingWithColorSpace:[NSColorSpace displayP3ColorSpace]];
    NSImage *image = p3 ? [[NSImage alloc] initWithSize:[device size]] : nil;
    [image addRepresentation:p3];
    [pool release];
    [device release];
    return image;
}
// Only the platform decides that a bookmark is stale.
void setBookmarkStale(const QString &, bool) { }
// The platform finds the item on disk itself.
void bookmarkedItemMoved(const QString &, const QString &) { }
void bookmarkedItemDeleted(const QString &) { }

// The test program has no notification centre (Difference::UnbundledNotifications):
// there is no user's side to stand for.
void setNotificationAuthorization(int) { }
void queueNotificationPromptAnswer(bool) { }
void failNextAuthorizationRequest(long) { }
void failNextNotificationRequest(long) { }
std::vector<NotificationSeen> deliveredNotifications() { return {}; }
bool clickNotification(const QString &) { return false; }
bool chooseNotificationAction(const QString &, const QString &) { return false; }
bool replyToNotification(const QString &, const QString &, const QString &) { return false; }
bool dismissNotification(const QString &) { return false; }
void holdNotificationCallbacks() { }
void releaseNotificationCallbacks() { }
void awaitNotificationCallbacks() { QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall); }

} // namespace probe
