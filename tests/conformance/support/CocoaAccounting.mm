// The accounting over macOS. The platform reports no allocations, so the
// accounting takes a census of the heap, as Apple's heap and leaks tools do:
// every block in use in the process's malloc zones whose first word (its isa)
// is a class of a counted kind is an object of that kind. The kinds are those
// a host is handed or that the framework makes (strings, data, dates,
// formatters, arrays, URLs, errors, notifications, images, windows, menus,
// the framework's two native classes and the suite's own), told by the
// runtime's class list; no message reaches a block while the zones are
// locked. A reset takes a census, and only objects that were not in it are
// counted afterwards. Objects the platform keeps for itself are not counted:
// what its singletons hold, constant strings (which live in the images, not
// on the heap), and what it caches on first use, which the first reset makes
// happen by using each service once: a window shown and closed (AppKit's
// title-bar images, Qt's menu-bar menus), a panel set up and ordered out,
// icons and a bitmap as TIFF data, the dock tile, an activity, a
// security-scoped bookmark, a date formatter, the appearances and tabbing, a
// registered default and the login item's status. scripts/darwin-check.sh holds
// the warm-up (the meet... functions) to every message of the seam; what it
// leaves out on purpose is in CocoaWarmUpOmissions.txt, with the reason.
//
// A block is taken for an object only if its isa, under the runtime's own
// class mask, is a class the runtime has registered; the list is read again
// when one is not in it, so that classes made at run time count too.
//
// Tagged pointers (short strings, small dates) are no heap objects: the suite
// runs with OBJC_DISABLE_TAGGED_POINTERS=YES, so that every object is one.
//
// Faults: with NSZombieEnabled=YES, which the suite runs with, a message to a
// deallocated object (an over-release) stops the process with the runtime's
// own report; an exception that reaches the top is recorded just before the
// process ends. Leaks outside the counted kinds are for Apple's leaks tool,
// which scripts/test.sh runs the suite under. That run keeps no zombies, so
// freed memory may be read as an object: it sets CONFORMANCE_NO_CENSUS, and
// no census is taken (every count is empty).
//
// There is no event loop: a base pool of the accounting's own stands for its
// pool, below every scope of the host, and is drained before counting while
// no NSAutoreleasePool of the host is open above it, until a program that
// checks what needs no pool ends it (nativeEndBasePool).
#import <AppKit/AppKit.h>
#import <Foundation/Foundation.h>
#import <ServiceManagement/ServiceManagement.h>

#include "NativeAccounting.h"
#include "PlatformProbe.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <malloc/malloc.h>
#include <mach/mach.h>
#include <objc/runtime.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <climits>
#include <cstring>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// The runtime's own pool operations, which @autoreleasepool compiles to.
extern "C" void *objc_autoreleasePoolPush(void);
extern "C" void objc_autoreleasePoolPop(void *pool);
// The bits of an isa that hold the class pointer, as the runtime gives them
// to debuggers: they differ between x86_64, arm64 and arm64e.
extern "C" const std::uintptr_t objc_debug_isa_class_mask;

namespace {

bool s_censusOff = false; // the leaks tool's run
std::unordered_set<std::uintptr_t> *s_before = nullptr; // alive at the last reset
std::vector<std::string> *s_faults = nullptr;
std::set<void *> *s_hostPools = nullptr; // the host's open NSAutoreleasePools
void *s_basePool = nullptr;

void recordFault(std::string what)
{
    std::fprintf(stderr, "native fault: %s\n", what.c_str());
    s_faults->push_back(std::move(what));
}

void uncaught(NSException *exception)
{
    recordFault(std::string("uncaught ") + [[exception name] UTF8String] + ": " + [[exception reason] UTF8String]);
}

// The host's pools, as NSAutoreleasePool opens and ends them.
IMP s_poolInit = nullptr;
IMP s_poolRelease = nullptr;
IMP s_poolDrain = nullptr;

id poolInit(id self, SEL selector)
{
    id pool = reinterpret_cast<id (*)(id, SEL)>(s_poolInit)(self, selector);
    s_hostPools->insert(pool);
    return pool;
}

void poolRelease(id self, SEL selector)
{
    s_hostPools->erase(self);
    reinterpret_cast<void (*)(id, SEL)>(s_poolRelease)(self, selector);
}

void poolDrain(id self, SEL selector)
{
    s_hostPools->erase(self);
    reinterpret_cast<void (*)(id, SEL)>(s_poolDrain)(self, selector);
}

void watchHostPools()
{
    Class pool = [NSAutoreleasePool class];
    s_poolInit
        = method_setImplementation(class_getInstanceMethod(pool, @selector(init)), reinterpret_cast<IMP>(poolInit));
    s_poolRelease = method_setImplementation(class_getInstanceMethod(pool, @selector(release)),
                                             reinterpret_cast<IMP>(poolRelease));
    s_poolDrain
        = method_setImplementation(class_getInstanceMethod(pool, @selector(drain)), reinterpret_cast<IMP>(poolDrain));
}

// The registered classes, and those whose objects are counted with their
// instance sizes.
struct Classes
{
    int registered = -1;
    std::unordered_set<std::uintptr_t> known;
    std::unordered_map<std::uintptr_t, std::size_t> counted;
};
Classes *s_classes = nullptr;

bool isCountedKind(Class c, const std::unordered_set<Class> &kinds)
{
    if (std::string(class_getName(c)).rfind("Conformance", 0) == 0)
        return true;
    for (; c; c = class_getSuperclass(c)) {
        if (kinds.count(c) != 0)
            return true;
    }
    return false;
}

void readClasses()
{
    static const char *const kinds[] = {"NSString",
                                        "NSData",
                                        "NSDate",
                                        "NSDateFormatter",
                                        "NSArray",
                                        "NSURL",
                                        "NSError",
                                        "NSNotification",
                                        "NSImage",
                                        "NSWindow",
                                        "NSMenu",
                                        "NSMenuItem",
                                        "CocoaFullScreenObserver",
                                        "CocoaAppearanceObserver",
                                        "OSXDocumentController"};
    std::unordered_set<Class> kindClasses;
    for (const char *kind : kinds) {
        if (Class c = objc_getClass(kind))
            kindClasses.insert(c);
    }
    s_classes->known.clear();
    s_classes->counted.clear();
    unsigned int count = 0;
    Class *classes = objc_copyClassList(&count);
    for (unsigned int i = 0; i < count; ++i) {
        const std::uintptr_t key = reinterpret_cast<std::uintptr_t>(classes[i]);
        s_classes->known.insert(key);
        if (isCountedKind(classes[i], kindClasses))
            s_classes->counted[key] = class_getInstanceSize(classes[i]);
    }
    free(classes);
    s_classes->registered = int(count);
}

// Reads the class list again if classes were registered since.
void refreshClasses()
{
    if (objc_getClassList(nullptr, 0) != s_classes->registered)
        readClasses();
}

std::uintptr_t classBits(std::uintptr_t address)
{
    return *reinterpret_cast<const std::uintptr_t *>(address) & objc_debug_isa_class_mask;
}

// Whether `pointer` is a live heap block whose isa is a registered class, so
// that messaging it is safe.
bool isHeapObject(const void *pointer)
{
    if (!pointer || malloc_size(pointer) < sizeof(std::uintptr_t))
        return false;
    const std::uintptr_t isa = classBits(reinterpret_cast<std::uintptr_t>(pointer));
    if (s_classes->known.count(isa) != 0)
        return true;
    refreshClasses();
    return s_classes->known.count(isa) != 0;
}

struct Census
{
    const std::unordered_map<std::uintptr_t, std::size_t> *classes;
    std::uintptr_t *found;
    std::size_t capacity;
    std::size_t count;
};

kern_return_t readLocal(task_t, vm_address_t address, vm_size_t, void **pointer)
{
    *pointer = reinterpret_cast<void *>(address);
    return KERN_SUCCESS;
}

// Runs with the zone locked: it allocates nothing and sends no message.
void recordBlocks(task_t, void *context, unsigned, vm_range_t *ranges, unsigned count)
{
    Census *census = static_cast<Census *>(context);
    for (unsigned i = 0; i < count; ++i) {
        if (ranges[i].size < sizeof(std::uintptr_t))
            continue;
        const std::uintptr_t isa = classBits(ranges[i].address);
        const auto counted = census->classes->find(isa);
        if (counted != census->classes->end() && ranges[i].size >= counted->second && census->count < census->capacity)
            census->found[census->count++] = ranges[i].address;
    }
}

// The objects of the counted kinds now alive on the heap.
std::vector<std::uintptr_t> census()
{
    if (s_censusOff)
        return {};
    refreshClasses();
    std::vector<std::uintptr_t> found(1 << 20);
    Census state{&s_classes->counted, found.data(), found.size(), 0};
    vm_address_t *zones = nullptr;
    unsigned int zoneCount = 0;
    if (malloc_get_all_zones(mach_task_self(), readLocal, &zones, &zoneCount) != KERN_SUCCESS)
        return {};
    for (unsigned int i = 0; i < zoneCount; ++i) {
        malloc_zone_t *zone = reinterpret_cast<malloc_zone_t *>(zones[i]);
        if (!zone->introspect || !zone->introspect->enumerator || !zone->introspect->force_lock
            || !zone->introspect->force_unlock)
            continue;
        zone->introspect->force_lock(zone);
        zone->introspect->enumerator(mach_task_self(), &state, MALLOC_PTR_IN_USE_RANGE_TYPE, zones[i], readLocal,
                                     recordBlocks);
        zone->introspect->force_unlock(zone);
    }
    if (state.count == state.capacity)
        std::fprintf(stderr, "native accounting: more live objects than the census holds\n");
    found.resize(state.count);
    return found;
}

// Asked of the runtime, so that no message reaches an object of another root.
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
void addHeld(id object, int depth, std::set<std::uintptr_t> &held)
{
    if (depth < 0 || !isHeapObject(object) || !inherits(object, [NSObject class])
        || !held.insert(reinterpret_cast<std::uintptr_t>(object)).second)
        return;
    if (inherits(object, [NSArray class]) || inherits(object, [NSSet class])) {
        for (id element in object)
            addHeld(element, depth - 1, held);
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

// What the platform's singletons keep, such as the recent-documents list and
// the user's defaults. The shared document controller is asked for only once
// one exists, so that asking makes none.
std::set<std::uintptr_t> platformsOwn(const std::vector<std::uintptr_t> &made)
{
    bool documentControllerMade = false;
    for (std::uintptr_t address : made)
        documentControllerMade
            = documentControllerMade || inherits(reinterpret_cast<id>(address), [NSDocumentController class]);
    std::set<std::uintptr_t> held;
    const int depth = 16;
    addHeld(NSApp, depth, held);
    addHeld([NSWorkspace sharedWorkspace], depth, held);
    addHeld([NSUserDefaults standardUserDefaults], depth, held);
    addHeld([NSFileManager defaultManager], depth, held);
    addHeld([NSBundle mainBundle], depth, held);
    addHeld([NSProcessInfo processInfo], depth, held);
    if (documentControllerMade)
        addHeld([NSDocumentController sharedDocumentController], depth, held);
    return held;
}

// Calls the platform deprecates and the framework still makes, for the
// caches they fill.
void meetTheWorkspace()
{
    NSWorkspace *workspace = [NSWorkspace sharedWorkspace];
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wdeprecated-declarations"
    [workspace fullPathForApplication:@"TextEdit"];
    [[workspace iconForFileType:NSFileTypeForHFSTypeCode('APPL')] TIFFRepresentation];
#pragma clang diagnostic pop
    [[workspace iconForFile:@"/System/Applications/TextEdit.app"] TIFFRepresentation];
    // A document's name and icon, as the Open Recent menu shows them.
    NSString *document = @"/System/Library/CoreServices/SystemVersion.plist";
    [[NSFileManager defaultManager] displayNameAtPath:document];
    [[workspace iconForFile:document] TIFFRepresentation];
}

void meetTheText()
{
    NSString *text = [NSString stringWithCString:"Voskar, 42" encoding:[NSString defaultCStringEncoding]];
    [[text lowercaseString] UTF8String];
    [text integerValue];
    [text componentsSeparatedByCharactersInSet:[NSCharacterSet punctuationCharacterSet]];
    [[text retain] autorelease];
    id objects[] = {text};
    NSArray *array = [NSArray arrayWithObjects:objects count:1];
    [array objectAtIndex:[array count] - 1];
}

// The framework's bookmarks are security-scoped; a program with no bundle
// may be refused one, so a plain one is met as well.
void meetTheBookmarks()
{
    NSURL *url = [NSURL fileURLWithPath:NSTemporaryDirectory() isDirectory:YES];
    [[url path] pathComponents];
    const NSURLBookmarkCreationOptions creations[] = {NSURLBookmarkCreationWithSecurityScope, 0};
    const NSURLBookmarkResolutionOptions resolutions[] = {NSURLBookmarkResolutionWithSecurityScope, 0};
    for (int i = 0; i < 2; ++i) {
        NSData *bookmark = [url bookmarkDataWithOptions:creations[i]
                         includingResourceValuesForKeys:nil
                                          relativeToURL:nil
                                                  error:nullptr];
        if (!bookmark)
            continue;
        BOOL stale = NO;
        NSURL *resolved = [NSURL URLByResolvingBookmarkData:bookmark
                                                    options:resolutions[i]
                                              relativeToURL:nil
                                        bookmarkDataIsStale:&stale
                                                      error:nullptr];
        if ([resolved startAccessingSecurityScopedResource])
            [resolved stopAccessingSecurityScopedResource];
    }
}

// A native window and a toolkit window, shown and closed; the native one's
// tabbing and appearance set to what they were.
void meetTheWindows()
{
    [NSWindow setAllowsAutomaticWindowTabbing:[NSWindow allowsAutomaticWindowTabbing]];
    NSWindow *window = probe::createNativeWindow();
    NSView *view = [window contentView];
    [[view window] setCollectionBehavior:NSWindowCollectionBehaviorFullScreenPrimary];
    [window setTabbingMode:[window tabbingMode]];
    [window setTabbingIdentifier:[window tabbingIdentifier]];
    if (@available(macOS 10.14, *)) {
        [[window effectiveAppearance] name];
        [window setAppearance:nil];
    }
    [window close];
    probe::releaseNativeWindow(window);
    if (qobject_cast<QApplication *>(QCoreApplication::instance())) {
        QWidget widget;
        widget.show();
        QCoreApplication::processEvents();
        widget.hide();
    }
}

// A panel set up as the framework sets one up; the suite answers every run
// without showing the panel, so that no run is made here either.
void meetTheOpenPanel()
{
    NSOpenPanel *panel = [NSOpenPanel openPanel];
    [panel setTitle:@"Open"];
    [panel setMessage:@"Choose a file."];
    [panel setDirectoryURL:[NSURL fileURLWithPath:NSTemporaryDirectory() isDirectory:YES]];
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wdeprecated-declarations"
    [panel setAllowedFileTypes:@[ @"txt" ]];
#pragma clang diagnostic pop
    [panel setAllowsMultipleSelection:YES];
    [panel setCanChooseFiles:YES];
    [panel setCanChooseDirectories:NO];
    [panel setResolvesAliases:YES];
    [panel orderOut:nil];
}

void meetTheNotifications()
{
    NSNotificationCenter *center = [NSNotificationCenter defaultCenter];
    NSObject *observer = [[NSObject alloc] init];
    [center addObserver:observer selector:@selector(self) name:NSWindowDidEnterFullScreenNotification object:nil];
    [center removeObserver:observer];
    [observer release];
}

// The toolkit's menu bar, and a menu of the warm-up's own.
void meetTheMenus()
{
    [[NSApplication sharedApplication] mainMenu];
    [NSMenu setMenuBarVisible:[NSMenu menuBarVisible]];
    NSMenu *menu = [[NSMenu alloc] initWithTitle:@"Warm-up"];
    NSMenu *submenu = [[NSMenu alloc] initWithTitle:@"Items"];
    NSMenuItem *item = [[NSMenuItem alloc] initWithTitle:@"Item" action:nullptr keyEquivalent:@""];
    [item setSubmenu:submenu];
    [menu addItem:item];
    [menu setAutoenablesItems:NO];
    NSMenuItem *first = [menu itemAtIndex:[menu numberOfItems] - 1];
    [first submenu];
    [first setEnabled:NO];
    [menu itemArray];
    [item release];
    [submenu release];
    [menu release];
}

// The tile with a badge, then with a content view, then plain again, as the
// framework leaves it when nothing is shown.
void meetTheDockTile()
{
    NSApplication *application = [NSApplication sharedApplication];
    [[application applicationIconImage] TIFFRepresentation];
    NSDockTile *tile = [application dockTile];
    [tile setBadgeLabel:@"1"];
    [tile badgeLabel];
    [tile display];
    const NSSize size = [tile size];
    NSView *view = [[NSView alloc] initWithFrame:NSMakeRect(0, 0, size.width, size.height)];
    [tile setContentView:view];
    [tile display];
    [tile setContentView:nil];
    [view release];
    [tile setBadgeLabel:nil];
    [tile display];
}

// A bitmap as the framework makes one, in an image, and read back from the
// image's TIFF data.
// What reading a bitmap of another colour space or layout sends: its colour
// space retagged and converted to sRGB, and it drawn into a bitmap context.
void meetTheColourSpacesOf(NSBitmapImageRep *bitmap)
{
    NSColorSpace *sRGB = [NSColorSpace sRGBColorSpace];
    [bitmap colorSpaceName];
    [[bitmap colorSpace] isEqual:sRGB];
    [bitmap bitmapImageRepByRetaggingWithColorSpace:sRGB];
    NSBitmapImageRep *converted = [bitmap bitmapImageRepByConvertingToColorSpace:sRGB
                                                                 renderingIntent:NSColorRenderingIntentDefault];
    if (!converted)
        return;
    [NSGraphicsContext saveGraphicsState];
    [NSGraphicsContext setCurrentContext:[NSGraphicsContext graphicsContextWithBitmapImageRep:converted]];
    [bitmap drawInRect:NSMakeRect(0, 0, 2, 2)];
    [NSGraphicsContext restoreGraphicsState];
}

void meetTheImages()
{
    NSBitmapImageRep *bitmap = [[NSBitmapImageRep alloc] initWithBitmapDataPlanes:nullptr
                                                                       pixelsWide:2
                                                                       pixelsHigh:2
                                                                    bitsPerSample:8
                                                                  samplesPerPixel:4
                                                                         hasAlpha:YES
                                                                         isPlanar:NO
                                                                   colorSpaceName:NSDeviceRGBColorSpace
                                                                     bitmapFormat:NSBitmapFormat(0)
                                                                      bytesPerRow:8
                                                                     bitsPerPixel:32];
    std::memset([bitmap bitmapData], 0x80, std::size_t([bitmap bytesPerRow]) * 2);
    [bitmap samplesPerPixel];
    [bitmap isPlanar];
    [bitmap bitsPerPixel];
    [bitmap bitmapFormat];
    [bitmap setSize:NSMakeSize(1, 1)];
    meetTheColourSpacesOf(bitmap);
    NSImage *image = [[NSImage alloc] initWithSize:[bitmap size]];
    [image addRepresentation:bitmap];
    [bitmap release];
    [image representations];
    [image size];
    NSData *tiff = [image TIFFRepresentation];
    [tiff bytes];
    [tiff length];
    [image release];
    for (NSImageRep *read in [NSBitmapImageRep imageRepsWithData:tiff]) {
        [read pixelsWide];
        [read pixelsHigh];
        [read bitsPerSample];
        [read hasAlpha];
    }
}

// The application's appearance read, matched and set to what it was, and
// observed; the accent colour in sRGB; the display's contrast.
void meetTheAppearances()
{
    NSApplication *application = [NSApplication sharedApplication];
    NSWorkspace *workspace = [NSWorkspace sharedWorkspace];
    [workspace accessibilityDisplayShouldIncreaseContrast];
    [workspace notificationCenter];
    NSObject *observer = [[NSObject alloc] init];
    [application addObserver:observer forKeyPath:@"effectiveAppearance" options:0 context:nullptr];
    [application removeObserver:observer forKeyPath:@"effectiveAppearance"];
    [observer release];
    NSColorSpace *sRGB = [NSColorSpace sRGBColorSpace];
    if (@available(macOS 10.14, *)) {
        [NSAppearance appearanceNamed:NSAppearanceNameDarkAqua];
        [[application effectiveAppearance]
            bestMatchFromAppearancesWithNames:@[ NSAppearanceNameAqua, NSAppearanceNameDarkAqua ]];
        [application setAppearance:[application appearance]];
        CGFloat components[4];
        [[[NSColor controlAccentColor] colorUsingColorSpace:sRGB] getRed:&components[0]
                                                                   green:&components[1]
                                                                    blue:&components[2]
                                                                   alpha:&components[3]];
    }
}

// A default registered and read, as the automatic menu items' are; the main
// bundle and the login item's status, which is only read.
void meetTheDefaultsAndTheLoginItem()
{
    NSUserDefaults *defaults = [NSUserDefaults standardUserDefaults];
    id value = [NSNumber numberWithBool:NO];
    id key = @"VoskarCocoaWarmUp";
    [defaults registerDefaults:[NSDictionary dictionaryWithObjects:&value forKeys:&key count:1]];
    [defaults boolForKey:@"VoskarCocoaWarmUp"];
    [[NSBundle mainBundle] bundlePath];
    NSError *error = [NSError errorWithDomain:NSCocoaErrorDomain code:0 userInfo:nil];
    [error code];
    if (@available(macOS 13.0, *))
        [[SMAppService mainAppService] status];
}

void meetTheActivities()
{
    NSProcessInfo *processInfo = [NSProcessInfo processInfo];
    id activity = [processInfo beginActivityWithOptions:NSActivityUserInitiated reason:@"Warm-up"];
    if (activity)
        [processInfo endActivity:activity];
}

// Whether the process may reach the notification centre, as the framework
// asks before it does.
void meetTheBundle()
{
    NSBundle *bundle = [NSBundle mainBundle];
    [bundle bundleIdentifier];
    [bundle bundlePath];
}

// A notification's user information, as the framework makes and reads it.
void meetThePropertyLists()
{
    id<NSCopying> keys[] = {@"flag", @"count", @"large", @"ratio", @"when"};
    id values[] = {[NSNumber numberWithBool:YES], [NSNumber numberWithLongLong:-1],
                   [NSNumber numberWithUnsignedLongLong:ULLONG_MAX], [NSNumber numberWithDouble:0.5],
                   [NSDate dateWithTimeIntervalSinceReferenceDate:0]};
    NSDictionary *dictionary = [NSDictionary dictionaryWithObjects:values forKeys:keys count:5];
    for (id key in [dictionary allKeys]) {
        NSNumber *number = [dictionary objectForKey:key];
        if (![number isKindOfClass:[NSNumber class]])
            continue;
        [number objCType];
        [number boolValue];
        [number longLongValue];
        [number unsignedLongLongValue];
        [number doubleValue];
    }
    [static_cast<NSDate *>(values[4]) timeIntervalSinceReferenceDate];
    [NSSet setWithArray:[dictionary allKeys]];
    NSError *error = [NSError errorWithDomain:NSCocoaErrorDomain code:4 userInfo:nil];
    [error code];
}

void meetThePlatform()
{
    NSAutoreleasePool *pool = [[NSAutoreleasePool alloc] init];
    [NSApplication sharedApplication];
    [NSWorkspace sharedWorkspace];
    [NSUserDefaults standardUserDefaults];
    [[NSUserDefaults standardUserDefaults] objectForKey:@"AppleLanguages"];
    [NSNotificationCenter defaultCenter];
    [NSFileManager defaultManager];
    [NSCharacterSet punctuationCharacterSet];
    [NSTimeZone defaultTimeZone];
    [NSLocale systemLocale];
    meetTheText();
    meetTheBookmarks();
    meetTheWorkspace();
    meetTheWindows();
    meetTheNotifications();
    meetTheMenus();
    meetTheDockTile();
    meetTheImages();
    meetTheActivities();
    meetTheAppearances();
    meetTheDefaultsAndTheLoginItem();
    meetTheBundle();
    meetThePropertyLists();
    meetTheOpenPanel();
    NSDateFormatter *formatter = [[NSDateFormatter alloc] init];
    [formatter setDateFormat:@"yyyy-MM-dd HH:mm:ss"];
    [formatter dateFromString:[formatter stringFromDate:[NSDate date]]];
    [formatter release];
    [pool release];
    if (QCoreApplication::instance())
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void startOnce()
{
    if (s_before)
        return;
    s_before = new std::unordered_set<std::uintptr_t>;
    s_faults = new std::vector<std::string>;
    s_hostPools = new std::set<void *>;
    s_classes = new Classes;
    s_censusOff = getenv("CONFORMANCE_NO_CENSUS") != nullptr;
    if (!s_censusOff && (!getenv("OBJC_DISABLE_TAGGED_POINTERS") || !getenv("NSZombieEnabled")))
        std::fprintf(stderr, "native accounting: run with OBJC_DISABLE_TAGGED_POINTERS=YES and NSZombieEnabled=YES\n");
    NSSetUncaughtExceptionHandler(uncaught);
    meetThePlatform();
    watchHostPools();
    s_basePool = objc_autoreleasePoolPush();
}

// The base pool's contents go, as the event loop's would after an event,
// unless a scope of the host is open above it.
void drainBasePool()
{
    if (!s_basePool || !s_hostPools->empty())
        return;
    objc_autoreleasePoolPop(s_basePool);
    s_basePool = objc_autoreleasePoolPush();
}

std::string describe(std::uintptr_t address)
{
    id object = reinterpret_cast<id>(address);
    std::string text = class_getName(object_getClass(object));
    if (inherits(object, [NSString class]))
        text += std::string(" \"") + [static_cast<NSString *>(object) UTF8String] + "\"";
    else if (inherits(object, [NSData class]))
        text += " of " + std::to_string([static_cast<NSData *>(object) length]) + " bytes";
    else if (inherits(object, [NSURL class]))
        text += std::string(" ") + [[static_cast<NSURL *>(object) absoluteString] UTF8String];
    return text;
}

} // namespace

std::vector<std::string> nativeLiveObjects()
{
    startOnce();
    drainBasePool();
    std::vector<std::uintptr_t> made;
    for (std::uintptr_t address : census()) {
        if (s_before->count(address) == 0)
            made.push_back(address);
    }
    std::vector<std::string> live;
    void *pool = objc_autoreleasePoolPush(); // describing makes objects too
    const std::set<std::uintptr_t> own = platformsOwn(made);
    for (std::uintptr_t address : made) {
        if (own.count(address) == 0)
            live.push_back(describe(address));
    }
    objc_autoreleasePoolPop(pool);
    return live;
}

int nativeLiveObjectCount() { return int(nativeLiveObjects().size()); }

std::vector<std::string> nativeFaults()
{
    startOnce();
    return *s_faults;
}

void nativeEndBasePool()
{
    startOnce();
    drainBasePool();
    objc_autoreleasePoolPop(s_basePool);
    s_basePool = nullptr; // for good
}

void nativeResetAccounting()
{
    startOnce();
    drainBasePool();
    const std::vector<std::uintptr_t> alive = census();
    s_before->clear();
    s_before->insert(alive.begin(), alive.end());
    s_faults->clear();
}
