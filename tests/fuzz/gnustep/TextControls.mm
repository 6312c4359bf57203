// CocoaSimulation.h of this folder over GNUstep.
#undef NDEBUG // GNUstep declares its allocation debugging only then
#import <Foundation/NSDebug.h>

#include "CocoaSimulation.h"

#include "CocoaRuntime.h"
#include "CocoaText.h"

#include <cstring>
#include <set>

namespace {

long long s_copiedUnits = 0;
long long s_copiedBytes = 0;

} // namespace

// Units that hand out no pointer, counting what readers copy; it may report
// more units than it holds, as a value longer than the toolkit holds would.
@interface FuzzCopiedString : NSString {
    std::u16string *_units;
    NSUInteger _reported;
}
- (instancetype)initWithUnits:(const std::u16string &)units reporting:(NSUInteger)reported;
@end

@implementation FuzzCopiedString
- (instancetype)initWithUnits:(const std::u16string &)units reporting:(NSUInteger)reported
{
    _units = new std::u16string(units);
    _reported = reported;
    return self;
}
- (void)dealloc
{
    delete _units;
    [super dealloc];
}
- (NSUInteger)length
{
    return _reported;
}
- (unichar)characterAtIndex:(NSUInteger)index
{
    return index < _units->size() ? (*_units)[index] : 0;
}
- (void)getCharacters:(unichar *)buffer range:(NSRange)range
{
    for (NSUInteger i = 0; i < range.length; ++i)
        buffer[i] = [self characterAtIndex:range.location + i];
    s_copiedUnits += (long long)range.length;
}
- (id)copyWithZone:(NSZone *)zone
{
    (void)zone;
    return [self retain];
}
@end

@interface FuzzCopiedData : NSData {
    std::string *_bytes;
    NSUInteger _reported;
}
- (instancetype)initWithBytes:(const std::string &)bytes reporting:(NSUInteger)reported;
@end

@implementation FuzzCopiedData
- (instancetype)initWithBytes:(const std::string &)bytes reporting:(NSUInteger)reported
{
    _bytes = new std::string(bytes);
    _reported = reported;
    return self;
}
- (void)dealloc
{
    delete _bytes;
    [super dealloc];
}
- (NSUInteger)length
{
    return _reported;
}
- (const void *)bytes
{
    return NULL;
}
- (void)getBytes:(void *)buffer range:(NSRange)range
{
    auto *out = static_cast<char *>(buffer);
    for (NSUInteger i = 0; i < range.length; ++i)
        out[i] = range.location + i < _bytes->size() ? (*_bytes)[range.location + i] : 0;
    s_copiedBytes += (long long)range.length;
}
- (id)copyWithZone:(NSZone *)zone
{
    (void)zone;
    return [self retain];
}
@end

namespace {

std::set<id> *s_made = nullptr; // made since the last reset, still alive
std::vector<std::string> *s_faults = nullptr;
NSAutoreleasePool *s_basePool = nil;
bool s_recording = false;
NSLog_printf_handler *s_platformLog = nullptr;

void added(Class, id object)
{
    if (s_recording)
        s_made->insert(object);
}

void removed(Class, id object) { s_made->erase(object); }

void logged(NSString *message)
{
    if ([message rangeOfString:@"without pool"].location != NSNotFound)
        s_faults->push_back([message UTF8String]);
    if (s_platformLog)
        s_platformLog(message);
}

void startOnce()
{
    if (s_made)
        return;
    s_made = new std::set<id>;
    s_faults = new std::vector<std::string>;
    s_platformLog = _NSLog_printf_handler;
    _NSLog_printf_handler = logged;
    GSDebugAllocationActive(YES);
    GSSetDebugAllocationFunctions(added, removed);
    s_basePool = [[NSAutoreleasePool alloc] init];
}

} // namespace

namespace CocoaSimulation {

void reset()
{
    startOnce();
    drainEventLoopPool();
    s_made->clear();
    s_faults->clear();
    s_copiedUnits = 0;
    s_copiedBytes = 0;
    s_recording = true;
}

void drainEventLoopPool()
{
    startOnce();
    [s_basePool release];
    s_basePool = [[NSAutoreleasePool alloc] init];
}

std::vector<std::string> liveObjects()
{
    startOnce();
    s_recording = false;
    std::vector<std::string> live;
    for (id object : *s_made) {
        if (([object isKindOfClass:[NSString class]] && ![object isKindOfClass:[NXConstantString class]]) ||
            [object isKindOfClass:[NSData class]])
            live.push_back([NSStringFromClass([object class]) UTF8String]);
    }
    s_recording = true;
    return live;
}

std::vector<std::string> faults()
{
    startOnce();
    return *s_faults;
}

void setStorage(Storage) { }

CFStringRef createString(const std::u16string &units, Storage storage)
{
    if (storage == Storage::Direct)
        return CFStringCreateWithCharacters(nullptr, reinterpret_cast<const UniChar *>(units.data()),
                                            CFIndex(units.size()));
    return objc::bridge([[FuzzCopiedString alloc] initWithUnits:units reporting:units.size()]);
}

CFDataRef createData(const std::string &bytes, Storage storage)
{
    if (storage == Storage::Direct)
        return CFDataCreate(nullptr, reinterpret_cast<const UInt8 *>(bytes.data()), CFIndex(bytes.size()));
    return objc::bridge([[FuzzCopiedData alloc] initWithBytes:bytes reporting:bytes.size()]);
}

CFStringRef createStringReportingLength(const std::u16string &units, CFIndex reportedLength)
{
    return objc::bridge([[FuzzCopiedString alloc] initWithUnits:units reporting:NSUInteger(reportedLength)]);
}

CFDataRef createDataReportingLength(const std::string &bytes, CFIndex reportedLength)
{
    return objc::bridge([[FuzzCopiedData alloc] initWithBytes:bytes reporting:NSUInteger(reportedLength)]);
}

std::u16string unitsOf(CFStringRef string)
{
    NSString *native = objc::bridge(string);
    std::u16string units([native length], u'\0');
    [native getCharacters:reinterpret_cast<unichar *>(&units[0]) range:NSMakeRange(0, units.size())];
    return units;
}

std::string bytesOf(CFDataRef data)
{
    NSData *native = objc::bridge(data);
    std::string bytes([native length], '\0');
    [native getBytes:&bytes[0] range:NSMakeRange(0, bytes.size())];
    return bytes;
}

long long copiedUnits() { return s_copiedUnits; }

long long copiedBytes() { return s_copiedBytes; }

} // namespace CocoaSimulation
