// CoreFoundation's strings. The platform's CFString is NSString toll-free and
// holds any UTF-16 units, unpaired surrogates included; for a string it made
// from units, CFStringGetCharactersPtr answers them. GNUstep's own NSString
// refuses unpaired surrogates in every constructor and keeps its units to
// itself, so the stand-in makes strings of a class of its own that holds the
// units (GNUstep's class cluster lets a subclass supply its characters) and
// answers their units directly. Strings GNUstep makes itself still answer
// null, and readers copy, as the platform allows.
#include "CocoaRuntime.h"
#include "CocoaText.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace {

NSString *asString(CFStringRef string) { return objc::bridge(string); }

// What CFSTR makes: one constant string per text, of the class the compiler
// uses for @"...", which ignores retain and release.
std::map<std::string, NXConstantString *> *s_constants = nullptr;

NXConstantString *newConstant(const char *text)
{
    auto *constant = static_cast<NXConstantString *>(NSAllocateObject([NXConstantString class], 0, nullptr));
    *const_cast<const char **>(&constant->nxcsptr) = strdup(text);
    *const_cast<unsigned int *>(&constant->nxcslen) = static_cast<unsigned int>(std::strlen(text));
    return constant;
}

} // namespace

// An immutable string of any UTF-16 units.
@interface VoskarCocoaUnitString : NSString {
    unichar *_units;
    NSUInteger _length;
}
- (instancetype)initWithUnits:(const unichar *)units length:(NSUInteger)length;
- (const unichar *)units;
@end

@implementation VoskarCocoaUnitString
- (instancetype)initWithUnits:(const unichar *)units length:(NSUInteger)length
{
    // NSString's own initialisers are for its concrete subclasses.
    _units = static_cast<unichar *>(std::malloc((length + 1) * sizeof(unichar)));
    if (!_units) {
        [self release];
        return nil;
    }
    if (length)
        std::memcpy(_units, units, length * sizeof(unichar));
    _units[length] = 0;
    _length = length;
    return self;
}

- (void)dealloc
{
    std::free(_units);
    [super dealloc];
}

- (NSUInteger)length
{
    return _length;
}

- (unichar)characterAtIndex:(NSUInteger)index
{
    if (index >= _length)
        [NSException raise:NSRangeException format:@"index %lu beyond length %lu", index, _length];
    return _units[index];
}

- (void)getCharacters:(unichar *)buffer range:(NSRange)range
{
    if (range.location > _length || range.length > _length - range.location)
        [NSException raise:NSRangeException format:@"range beyond length %lu", _length];
    if (range.length)
        std::memcpy(buffer, _units + range.location, range.length * sizeof(unichar));
}

- (void)getCharacters:(unichar *)buffer
{
    [self getCharacters:buffer range:NSMakeRange(0, _length)];
}

- (id)copyWithZone:(NSZone *)zone
{
    (void)zone;
    return [self retain];
}

- (const unichar *)units
{
    return _units;
}
@end

extern "C" {

CFStringRef CFStringCreateWithCharacters(CFAllocatorRef, const UniChar *characters, CFIndex length)
{
    if (length < 0 || (length > 0 && !characters))
        return nullptr;
    return objc::bridge([[VoskarCocoaUnitString alloc] initWithUnits:characters length:NSUInteger(length)]);
}

CFIndex CFStringGetLength(CFStringRef string) { return CFIndex([asString(string) length]); }

const UniChar *CFStringGetCharactersPtr(CFStringRef string)
{
    NSString *native = asString(string);
    return [native isKindOfClass:[VoskarCocoaUnitString class]] ? [static_cast<VoskarCocoaUnitString *>(native) units]
                                                                : nullptr;
}

void CFStringGetCharacters(CFStringRef string, CFRange range, UniChar *buffer)
{
    [asString(string) getCharacters:buffer range:NSMakeRange(NSUInteger(range.location), NSUInteger(range.length))];
}

// The platform's compiler lays the string out in the binary; the stand-in
// makes it on first use and keeps it for the life of the process. ASCII only,
// as CFSTR requires.
CFStringRef __CFStringMakeConstantString(const char *text)
{
    if (!s_constants)
        s_constants = new std::map<std::string, NXConstantString *>;
    NXConstantString *&constant = (*s_constants)[text];
    if (!constant)
        constant = newConstant(text);
    return objc::bridge(constant);
}

} // extern "C"
