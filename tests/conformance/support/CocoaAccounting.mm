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
// happen by using each service once.
//
// Tagged pointers (short strings, small dates) are no heap objects: the suite
// runs with OBJC_DISABLE_TAGGED_POINTERS=YES, so that every object is one.
//
// Faults: with NSZombieEnabled=YES, which the suite runs with, a message to a
// deallocated object (an over-release) stops the process with the runtime's
// own report; an exception that reaches the top is recorded just before the
// process ends. Leaks outside the counted kinds are for Apple's leaks tool,
// which scripts/test.sh runs the suite under.
//
// There is no event loop: a base pool of the accounting's own stands for its
// pool, below every scope of the host, and is drained before counting while
// no NSAutoreleasePool of the host is open above it.
#import <AppKit/AppKit.h>
#import <Foundation/Foundation.h>

#include "NativeAccounting.h"

#include <malloc/malloc.h>
#include <mach/mach.h>
#include <objc/runtime.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// The runtime's own pool operations, which @autoreleasepool compiles to.
extern "C" void *objc_autoreleasePoolPush(void);
extern "C" void objc_autoreleasePoolPop(void *pool);

namespace {

// The bits of an isa that hold the class pointer.
#if defined(__arm64__) || defined(__aarch64__)
constexpr std::uintptr_t kIsaMask = 0x0000000ffffffff8ULL;
#else
constexpr std::uintptr_t kIsaMask = 0x00007ffffffffff8ULL;
#endif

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

// The classes whose objects are counted, with their instance sizes.
std::unordered_map<std::uintptr_t, std::size_t> countedClasses()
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
                                        "OSXDocumentController"};
    std::unordered_set<Class> kindClasses;
    for (const char *kind : kinds) {
        if (Class c = objc_getClass(kind))
            kindClasses.insert(c);
    }
    std::unordered_map<std::uintptr_t, std::size_t> counted;
    unsigned int count = 0;
    Class *classes = objc_copyClassList(&count);
    for (unsigned int i = 0; i < count; ++i) {
        bool isCounted = std::string(class_getName(classes[i])).rfind("Conformance", 0) == 0;
        for (Class c = classes[i]; c && !isCounted; c = class_getSuperclass(c))
            isCounted = kindClasses.count(c) != 0;
        if (isCounted)
            counted[reinterpret_cast<std::uintptr_t>(classes[i])] = class_getInstanceSize(classes[i]);
    }
    free(classes);
    return counted;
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
        const std::uintptr_t isa = *reinterpret_cast<const std::uintptr_t *>(ranges[i].address) & kIsaMask;
        const auto counted = census->classes->find(isa);
        if (counted != census->classes->end() && ranges[i].size >= counted->second && census->count < census->capacity)
            census->found[census->count++] = ranges[i].address;
    }
}

// The objects of the counted kinds now alive on the heap.
std::vector<std::uintptr_t> census()
{
    const std::unordered_map<std::uintptr_t, std::size_t> classes = countedClasses();
    std::vector<std::uintptr_t> found(1 << 20);
    Census state{&classes, found.data(), found.size(), 0};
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
    if (!object || depth < 0 || !inherits(object, [NSObject class])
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
    NSURL *url = [NSURL fileURLWithPath:NSTemporaryDirectory() isDirectory:YES];
    [[url path] pathComponents];
    NSData *bookmark = [url bookmarkDataWithOptions:0
                     includingResourceValuesForKeys:nil
                                      relativeToURL:nil
                                              error:nullptr];
    [NSURL URLByResolvingBookmarkData:bookmark options:0 relativeToURL:nil bookmarkDataIsStale:nullptr error:nullptr];
    [[NSWorkspace sharedWorkspace] fullPathForApplication:@"TextEdit"];
    [[NSWorkspace sharedWorkspace] iconForFileType:NSFileTypeForHFSTypeCode('APPL')];
    NSDateFormatter *formatter = [[NSDateFormatter alloc] init];
    [formatter setDateFormat:@"yyyy-MM-dd HH:mm:ss"];
    [formatter dateFromString:[formatter stringFromDate:[NSDate date]]];
    [formatter release];
    [pool release];
}

void startOnce()
{
    if (s_before)
        return;
    s_before = new std::unordered_set<std::uintptr_t>;
    s_faults = new std::vector<std::string>;
    s_hostPools = new std::set<void *>;
    if (!getenv("OBJC_DISABLE_TAGGED_POINTERS") || !getenv("NSZombieEnabled"))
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
    if (!s_hostPools->empty())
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

void nativeResetAccounting()
{
    startOnce();
    drainBasePool();
    const std::vector<std::uintptr_t> alive = census();
    s_before->clear();
    s_before->insert(alive.begin(), alive.end());
    s_faults->clear();
}
