// The accounting over GNUstep. GNUstep's allocation debugging reports every
// object it allocates and deallocates; the accounting keeps the set of
// objects made since the last reset that are still alive, and counts those of
// the kinds a host is handed or that the framework makes (strings, data,
// dates, formatters, arrays, URLs, errors, notifications, images, windows,
// menus, the user-notification centre's requests, contents, actions,
// categories and responses, the framework's native classes and the suite's
// own probes). Objects the platform keeps for itself are not counted: CFSTR's
// constants, whatever its singletons (the application, workspace, user
// defaults, file manager, main bundle, the shared document controller and
// open panel once they exist, the notification centre's categories and
// panels) hold through their instance variables and collections, images
// it keeps by name, time zones (GNUstep keeps every zone it has made), and
// the copy of the application's icon its icon window draws, and
// what it caches on first use, which the first reset makes happen by using
// each service once. Caches the platform keeps in class statics or C arrays
// after later uses (an open panel's listings, a shown menu's text
// attributes) cannot be told apart and are counted.
//
// Outside a Qt event loop a base pool of the accounting's own stands for the
// event loop's pool, below every scope of the host, and is drained before
// counting while no scope of the host is open above it, until a program that
// checks what needs no pool ends it (nativeEndBasePool). What the platform
// queued to deliver later (notifications posted as soon as possible or when
// idle, the end of a helper it launched, such as gdnc at the first
// activation) is delivered before every count and reset, so that no count
// depends on when the platform got round to it.
//
// The first reset meets the platform (see meetThePlatform): GNUstep's
// notification server, gdnc, is one for all of the user's processes and may
// answer late on a busy machine, so the accounting reaches it itself, trying
// again; the helpers GNUstep launches are waited for; and a warm-up that
// raised is done again for the next test, so that no later test counts what
// it would have met.
//
// Faults: GNUstep logs what the platform would crash on only in part; what it
// logs about autorelease without a pool, and any exception that reaches the
// top, is recorded (the latter just before the process ends).

// GNUstep declares its allocation debugging only where NDEBUG is not set; the
// library has it whatever the build.
#undef NDEBUG
#import <Foundation/NSDebug.h>

#include "NativeAccounting.h"

#include "CocoaNotificationCenter.h"

#include <objc/runtime.h>

#include <dirent.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace {

std::set<id> *s_made = nullptr; // made since the last reset, still alive
std::vector<std::string> *s_faults = nullptr;
NSAutoreleasePool *s_basePool = nil;
bool s_basePoolEnded = false; // for good: nativeEndBasePool()
bool s_recording = false;
// The platform's own threads (the notification centre's) make and free
// objects too.
std::mutex s_madeLock;

void added(Class, id object)
{
    std::lock_guard<std::mutex> locked(s_madeLock);
    if (s_recording)
        s_made->insert(object);
}

void removed(Class, id object)
{
    std::lock_guard<std::mutex> locked(s_madeLock);
    s_made->erase(object);
}

// A copy, so that no lock is held while the objects are asked about.
std::set<id> madeNow()
{
    std::lock_guard<std::mutex> locked(s_madeLock);
    return *s_made;
}

void recordFault(std::string what)
{
    std::fprintf(stderr, "native fault: %s\n", what.c_str());
    s_faults->push_back(std::move(what));
}

NSLog_printf_handler *s_platformLog = nullptr;
bool s_meetingThePlatform = false;

void logged(NSString *message)
{
    // Asking key-value observing about the document controller's class
    // before any exists (see meetThePlatform) makes GNUstep complain about
    // a table it has not made yet; the accounting's doing, not the test's.
    if (s_meetingThePlatform && [message rangeOfString:@"NSMapGet Null table"].location != NSNotFound)
        return;
    if ([message rangeOfString:@"autorelease"].location != NSNotFound &&
        [message rangeOfString:@"without pool"].location != NSNotFound)
        recordFault([message UTF8String]);
    if (s_platformLog)
        s_platformLog(message);
    else
        std::fputs([message UTF8String], stderr);
}

void uncaught(NSException *exception)
{
    recordFault(std::string("uncaught ") + [[exception name] UTF8String] + ": " + [[exception reason] UTF8String]);
}

bool isCountedKind(id object)
{
    static Class kinds[] = {[NSString class],
                            [NSData class],
                            [NSDate class],
                            [NSDateFormatter class],
                            [NSArray class],
                            [NSURL class],
                            [NSError class],
                            [NSNotification class],
                            [NSImage class],
                            [NSWindow class],
                            [NSMenu class],
                            [NSMenuItem class],
                            NSClassFromString(@"CocoaFullScreenObserver"),
                            NSClassFromString(@"CocoaAppearanceObserver"),
                            NSClassFromString(@"CocoaDockTileProgressView"),
                            NSClassFromString(@"OSXDocumentController"),
                            NSClassFromString(@"VoskarCocoaActivityStandIn"),
                            NSClassFromString(@"CocoaUserNotificationRelay"),
                            NSClassFromString(@"UNNotificationContent"),
                            NSClassFromString(@"UNNotificationRequest"),
                            NSClassFromString(@"UNNotificationAction"),
                            NSClassFromString(@"UNNotificationCategory"),
                            NSClassFromString(@"UNNotificationResponse")};
    if ([object isKindOfClass:[NXConstantString class]])
        return false;
    // GNUstep's TLS layer makes its certificate file's path anew, into a
    // static, whenever the user defaults change (recent documents do).
    if ([object isKindOfClass:[NSString class]] && [object rangeOfString:@"/Resources/GSTLS/"].location != NSNotFound)
        return false;
    if ([NSStringFromClass([object class]) hasPrefix:@"Conformance"])
        return true;
    for (Class kind : kinds) {
        if (kind && [object isKindOfClass:kind])
            return true;
    }
    return false;
}

// Asked of the runtime, so that no message reaches a proxy (the application
// holds some, to other processes) or an object of another root class.
bool inherits(id object, Class kind)
{
    for (Class c = object_getClass(object); c; c = class_getSuperclass(c)) {
        if (c == kind)
            return true;
    }
    return false;
}

// Adds what `object` holds, as far as `depth` levels down: the objects in its
// instance variables and, for collections, their elements.
void addHeld(id object, int depth, std::set<id> &held)
{
    if (!object || depth < 0 || !inherits(object, [NSObject class]) || !held.insert(object).second)
        return;
    if (inherits(object, [NSArray class]) || inherits(object, [NSSet class])) {
        for (id element in object)
            addHeld(element, depth - 1, held);
    } else if (inherits(object, [NSMatrix class])) {
        addHeld([static_cast<NSMatrix *>(object) cells], depth - 1, held); // kept in a C array
    } else if (inherits(object, [NSDictionary class])) {
        for (id key in object) {
            addHeld(key, depth - 1, held);
            addHeld([object objectForKey:key], depth - 1, held);
        }
    }
    for (Class c = object_getClass(object); c; c = class_getSuperclass(c)) {
        unsigned int count = 0;
        Ivar *ivars = class_copyIvarList(c, &count);
        for (unsigned int i = 0; i < count; ++i) {
            const char *type = ivar_getTypeEncoding(ivars[i]);
            if (type && type[0] == '@')
                addHeld(object_getIvar(object, ivars[i]), depth - 1, held);
        }
        free(ivars);
    }
}

// GNUstep's icon window draws a copy of the application's icon, which it
// keeps in a static of its own: an image of the icon's representations.
bool isIconWindowsCopy(id object)
{
    if (!inherits(object, [NSImage class]))
        return false;
    NSArray *icon = [[NSApp applicationIconImage] representations];
    NSArray *own = [static_cast<NSImage *>(object) representations];
    return [icon count] > 0 && [own count] >= [icon count]
        && [[own subarrayWithRange:NSMakeRange(0, [icon count])] isEqualToArray:icon];
}

// What the platform keeps for itself: its singletons and what they hold, such
// as the recent-documents list, the user's defaults and the open panel's
// views and listings, and the images it has loaded by name. The shared
// document controller and the open panel are asked for only once one exists
// among `made`, so that asking makes none.
std::set<id> platformsOwn(const std::set<id> &made)
{
    bool documentControllerMade = false;
    bool openPanelMade = false;
    std::vector<id> roots;
    for (id object : made) {
        documentControllerMade = documentControllerMade || inherits(object, [NSDocumentController class]);
        openPanelMade = openPanelMade || inherits(object, [NSOpenPanel class]);
        if (inherits(object, [NSOpenPanel class]) || inherits(object, [NSTimeZone class])
            || (inherits(object, [NSImage class]) && [static_cast<NSImage *>(object) name]) || isIconWindowsCopy(object))
            roots.push_back(object);
    }
    std::set<id> held;
    const int depth = 16;
    for (id root : roots)
        addHeld(root, depth, held);
    // Asking for the panel may let go of what it held for the last run: the
    // images above are asked for first.
    addHeld(NSApp, depth, held);
    // GNUstep keeps the application's icon window in a static of its own.
    addHeld([NSApp iconWindow], depth, held);
    addHeld([NSApp servicesMenu], depth, held);
    addHeld([NSApp windowsMenu], depth, held);
    addHeld([NSWorkspace sharedWorkspace], depth, held);
    addHeld([NSUserDefaults standardUserDefaults], depth, held);
    addHeld([NSFileManager defaultManager], depth, held);
    addHeld([NSBundle mainBundle], depth, held);
    addHeld([NSProcessInfo processInfo], depth, held);
    addHeld([NSDistributedNotificationCenter defaultCenter], depth, held);
    addHeld([NSConnection allConnections], depth, held);
    // The notification centre's stand-in keeps its categories and panels.
    addHeld([VoskarCocoaNotificationCentreStandIn keptObjects], depth, held);
    if (documentControllerMade)
        addHeld([NSDocumentController sharedDocumentController], depth, held);
    if (openPanelMade)
        addHeld([NSOpenPanel openPanel], depth, held);
    return held;
}

// One turn of the platform's run loop, which posts what is queued, in a pool
// of its own.
void deliverQueued()
{
    NSAutoreleasePool *pool = [[NSAutoreleasePool alloc] init];
    [[NSRunLoop currentRunLoop] runMode:NSDefaultRunLoopMode beforeDate:[NSDate distantPast]];
    [pool release];
}

// GNUstep's distributed notifications go through gdnc, one server for all of
// the user's processes, which the workspace reaches as it is made. A server
// that is just ending, or one launched anew that does not answer within
// GNUstep's five seconds on a busy machine, makes that first contact raise:
// the accounting makes it itself, and tries again.
void contactTheNotificationServer()
{
    const int attempts = 4;
    NSString *name = @"VoskarCocoaConformanceWarmUp";
    for (int attempt = 1;; ++attempt) {
        @try {
            NSDistributedNotificationCenter *center = [NSDistributedNotificationCenter defaultCenter];
            [center addObserver:[NSObject class] selector:@selector(class) name:name object:nil];
            [center removeObserver:[NSObject class] name:name object:nil];
            return;
        } @catch (NSException *exception) {
            if (attempt == attempts)
                @throw exception;
            [NSThread sleepForTimeInterval:0.5];
        }
    }
}

// Whether a process this one started has not been reaped yet. GNUstep reaps
// the helpers it launches (gdnc's launcher, make_services) from its run loop,
// and makes objects as it tells of their end.
bool helpersLeft()
{
    DIR *tasks = opendir("/proc/self/task");
    if (!tasks)
        return false;
    bool left = false;
    while (dirent *task = readdir(tasks)) {
        std::ifstream children(std::string("/proc/self/task/") + task->d_name + "/children");
        std::string child;
        left = left || bool(children >> child);
    }
    closedir(tasks);
    return left;
}

// Until the helpers' ends have been told, within a limit.
void awaitHelpers()
{
    for (int turn = 0; helpersLeft() && turn < 200; ++turn) {
        deliverQueued();
        usleep(50 * 1000);
    }
    deliverQueued();
}

// What GNUstep makes on first use and keeps in statics: its character sets
// (made as strings change case, scanners read numbers, ...).
void meetTheCharacterSets()
{
    [NSCharacterSet alphanumericCharacterSet];
    [NSCharacterSet capitalizedLetterCharacterSet];
    [NSCharacterSet controlCharacterSet];
    [NSCharacterSet decimalDigitCharacterSet];
    [NSCharacterSet decomposableCharacterSet];
    [NSCharacterSet illegalCharacterSet];
    [NSCharacterSet letterCharacterSet];
    [NSCharacterSet lowercaseLetterCharacterSet];
    [NSCharacterSet newlineCharacterSet];
    [NSCharacterSet nonBaseCharacterSet];
    [NSCharacterSet punctuationCharacterSet];
    [NSCharacterSet symbolCharacterSet];
    [NSCharacterSet uppercaseLetterCharacterSet];
    [NSCharacterSet whitespaceAndNewlineCharacterSet];
    [NSCharacterSet whitespaceCharacterSet];
    NSString *text = @"Warm Up 12";
    [[text lowercaseString] uppercaseString];
    [text capitalizedString];
    [text integerValue];
    [text doubleValue];
}

void meetThePlatform()
{
    NSAutoreleasePool *pool = [[NSAutoreleasePool alloc] init];
    meetTheCharacterSets();
    [NSApplication sharedApplication];
    contactTheNotificationServer();
    [NSWorkspace sharedWorkspace];
    [NSUserDefaults standardUserDefaults];
    [NSNotificationCenter defaultCenter];
    [NSNotificationQueue defaultQueue];
    [NSFileManager defaultManager];
    [NSTimeZone defaultTimeZone];
    [NSLocale systemLocale];
    NSURL *url = [NSURL fileURLWithPath:NSTemporaryDirectory() isDirectory:YES];
    [[NSFileManager defaultManager] fileExistsAtPath:[url path]];
    [[NSURL URLWithString:[url absoluteString]] path];
    NSData *bookmark = [url bookmarkDataWithOptions:0
                     includingResourceValuesForKeys:nil
                                      relativeToURL:nil
                                              error:nullptr];
    [NSURL URLByResolvingBookmarkData:bookmark options:0 relativeToURL:nil bookmarkDataIsStale:nullptr error:nullptr];
    // Key-value observing keeps what it learns of a class, the document
    // controller's included; making one would make it the shared one.
    [NSDocumentController keyPathsForValuesAffectingValueForKey:@"autosavingDelay"];
    // Menus, once shown, keep their text system and drawing caches.
    NSMenu *menu = [[NSMenu alloc] initWithTitle:@"Menu"];
    NSMenu *submenu = [[NSMenu alloc] initWithTitle:@"Submenu"];
    [submenu addItemWithTitle:@"Item" action:nullptr keyEquivalent:@""];
    NSMenuItem *item = static_cast<NSMenuItem *>([menu addItemWithTitle:@"Submenu" action:nullptr keyEquivalent:@""]);
    [menu setSubmenu:submenu forItem:item];
    [[menu addItemWithTitle:@"Disabled" action:nullptr keyEquivalent:@""] setEnabled:NO];
    [NSApp setMainMenu:menu];
    [menu update];
    [menu display];
    [NSApp setMainMenu:nil];
    [submenu release];
    [menu release];
    // The application's icon keeps what it made to be drawn at another size.
    NSView *iconView = [[NSApp iconWindow] contentView];
    [iconView lockFocus];
    [[NSApp applicationIconImage] drawInRect:[iconView bounds]];
    [iconView unlockFocus];
    // The workspace keeps where it records the launched applications.
    [[NSWorkspace sharedWorkspace] launchedApplications];
    // The workspace keeps the icons it has looked up.
    [[NSWorkspace sharedWorkspace] iconForFileType:nil];
    NSDateFormatter *formatter = [[NSDateFormatter alloc] init];
    [formatter setFormatterBehavior:NSDateFormatterBehavior10_4];
    [formatter setLocale:[NSLocale systemLocale]];
    [formatter setDateFormat:@"yyyy-MM-dd HH:mm:ss"];
    [formatter dateFromString:[formatter stringFromDate:[NSDate date]]];
    [formatter release];
    [pool release];
    awaitHelpers();
}

void startOnce()
{
    if (!s_made) {
        s_made = new std::set<id>;
        s_faults = new std::vector<std::string>;
        s_platformLog = _NSLog_printf_handler;
        _NSLog_printf_handler = logged;
        NSSetUncaughtExceptionHandler(uncaught);
        GSDebugAllocationActive(YES);
        GSSetDebugAllocationFunctions(added, removed);
    }
    // A warm-up that raised fails its test, and is done again for the next
    // one: what it did not meet would be counted there.
    static bool met = false;
    if (met)
        return;
    s_meetingThePlatform = true;
    @try {
        meetThePlatform();
    } @catch (NSException *exception) {
        // The test tells only of an unknown exception.
        std::fprintf(stderr, "the warm-up raised %s: %s\n", [[exception name] UTF8String],
                     [[exception reason] UTF8String]);
        s_meetingThePlatform = false;
        @throw;
    }
    s_meetingThePlatform = false;
    met = true;
}

// The base pool's contents go, as the event loop's would after an event,
// unless a scope of the host is open above it.
void drainBasePool()
{
    deliverQueued();
    if (s_basePoolEnded || (s_basePool && [NSAutoreleasePool currentPool] != s_basePool))
        return;
    [s_basePool release];
    s_basePool = [[NSAutoreleasePool alloc] init];
}

std::string describe(id object)
{
    std::string text = [NSStringFromClass([object class]) UTF8String];
    if ([object isKindOfClass:[NSString class]])
        text += std::string(" \"") + [static_cast<NSString *>(object) UTF8String] + "\"";
    else if ([object isKindOfClass:[NSData class]])
        text += " of " + std::to_string([static_cast<NSData *>(object) length]) + " bytes";
    else if ([object isKindOfClass:[NSArray class]])
        text += " " + std::string([[static_cast<NSArray *>(object) description] UTF8String]);
    else if ([object isKindOfClass:[NSURL class]])
        text += std::string(" ") + [[static_cast<NSURL *>(object) absoluteString] UTF8String];
    return text;
}

} // namespace

std::vector<std::string> nativeLiveObjects()
{
    startOnce();
    drainBasePool();
    s_recording = false; // describing makes objects too
    std::vector<std::string> live;
    NSAutoreleasePool *pool = [[NSAutoreleasePool alloc] init];
    const std::set<id> own = platformsOwn(madeNow());
    const std::set<id> made = madeNow(); // what is still alive after asking
    for (id object : made) {
        if (isCountedKind(object) && own.count(object) == 0)
            live.push_back(describe(object));
    }
    [pool release];
    s_recording = true;
    return live;
}

int nativeLiveObjectCount() { return int(nativeLiveObjects().size()); }

std::vector<std::string> nativeFaults()
{
    startOnce();
    return *s_faults;
}

void nativeResetAccounting()
{
    startOnce();
    drainBasePool();
    {
        std::lock_guard<std::mutex> locked(s_madeLock);
        s_made->clear();
    }
    s_faults->clear();
    s_recording = true;
}

void nativeEndBasePool()
{
    startOnce();
    drainBasePool();
    [s_basePool release];
    s_basePool = nil;
    s_basePoolEnded = true;
}
