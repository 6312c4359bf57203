// The accounting over GNUstep. GNUstep's allocation debugging reports every
// object it allocates and deallocates; the accounting keeps the set of
// objects made since the last reset that are still alive, and counts those of
// the kinds a host is handed or that the framework makes (strings, data,
// dates, formatters, arrays, URLs, errors, notifications, images, windows,
// menus, the framework's two native classes and the suite's own probes).
// Objects of the platform's making that it keeps for itself (the shared
// document controller, CFSTR's constants, what the platform's singletons make
// on first use, which the first reset makes happen) are not counted.
//
// There is no event loop: a base pool of the accounting's own stands for its
// pool, below every scope of the host, and is drained before counting while no
// scope of the host is open above it.
//
// Faults: GNUstep logs what the platform would crash on only in part; what it
// logs about autorelease without a pool, and any exception that reaches the
// top, is recorded (the latter just before the process ends).
#include "NativeAccounting.h"

#include "CocoaTypes.h"

#import <Foundation/NSDebug.h>

#include <cstdio>
#include <set>
#include <string>

namespace {

std::set<id> *s_made = nullptr; // made since the last reset, still alive
std::vector<std::string> *s_faults = nullptr;
NSAutoreleasePool *s_basePool = nil;
bool s_recording = false;

void added(Class, id object)
{
    if (s_recording)
        s_made->insert(object);
}

void removed(Class, id object) { s_made->erase(object); }

void recordFault(std::string what)
{
    std::fprintf(stderr, "native fault: %s\n", what.c_str());
    s_faults->push_back(std::move(what));
}

NSLog_printf_handler *s_platformLog = nullptr;

void logged(NSString *message)
{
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
                            NSClassFromString(@"OSXDocumentController")};
    if ([object isKindOfClass:[NSConstantString class]])
        return false;
    if ([NSStringFromClass([object class]) hasPrefix:@"Conformance"])
        return true;
    for (Class kind : kinds) {
        if (kind && [object isKindOfClass:kind])
            return true;
    }
    return false;
}

// The platform keeps the first document controller made as its shared one;
// asked only once one exists, so that asking makes none.
bool isPlatformsOwn(id object)
{
    return [object isKindOfClass:[NSDocumentController class]]
        && object == [NSDocumentController sharedDocumentController];
}

// What the platform's singletons make on first use stays with them.
void meetThePlatform()
{
    NSAutoreleasePool *pool = [[NSAutoreleasePool alloc] init];
    [NSApplication sharedApplication];
    [NSWorkspace sharedWorkspace];
    [NSUserDefaults standardUserDefaults];
    [NSNotificationCenter defaultCenter];
    [NSNotificationQueue defaultQueue];
    [NSFileManager defaultManager];
    [NSCharacterSet punctuationCharacterSet];
    [NSTimeZone defaultTimeZone];
    [NSLocale systemLocale];
    [pool release];
}

void startOnce()
{
    if (s_made)
        return;
    s_made = new std::set<id>;
    s_faults = new std::vector<std::string>;
    s_platformLog = _NSLog_printf_handler;
    _NSLog_printf_handler = logged;
    NSSetUncaughtExceptionHandler(uncaught);
    GSDebugAllocationActive(YES);
    GSSetDebugAllocationFunctions(added, removed);
    meetThePlatform();
}

// The base pool's contents go, as the event loop's would after an event,
// unless a scope of the host is open above it.
void drainBasePool()
{
    if (s_basePool && [NSAutoreleasePool currentPool] != s_basePool)
        return;
    [s_basePool release];
    s_basePool = [[NSAutoreleasePool alloc] init];
}

std::string describe(id object)
{
    std::string text = [NSStringFromClass([object class]) UTF8String];
    if ([object isKindOfClass:[NSString class]])
        text += std::string(" \"") + [static_cast<NSString *>(object) UTF8String] + "\"";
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
    for (id object : *s_made) {
        if (isCountedKind(object) && !isPlatformsOwn(object))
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
    s_made->clear();
    s_faults->clear();
    s_recording = true;
}
