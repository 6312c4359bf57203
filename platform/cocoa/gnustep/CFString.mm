// CoreFoundation's strings. The platform's CFString is NSString toll-free;
// the stand-in works on GNUstep's NSString, which keeps its units to itself,
// so CFStringGetCharactersPtr answers null and readers copy, as the platform
// allows.
#include "CocoaRuntime.h"
#include "CocoaText.h"

namespace {

NSString *asString(CFStringRef string) { return objc::bridge(string); }

// What CFSTR makes: one immortal string per text.
NSMutableDictionary *s_constants = nil;

} // namespace

extern "C" {

CFStringRef CFStringCreateWithCharacters(CFAllocatorRef, const UniChar *characters, CFIndex length)
{
    return objc::bridge([[NSString alloc] initWithCharacters:characters length:NSUInteger(length)]);
}

CFIndex CFStringGetLength(CFStringRef string) { return CFIndex([asString(string) length]); }

const UniChar *CFStringGetCharactersPtr(CFStringRef) { return nullptr; }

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
        s_constants = [[NSMutableDictionary alloc] init];
    NSString *key = [[NSString alloc] initWithCString:text encoding:NSASCIIStringEncoding];
    NSString *constant = [s_constants objectForKey:key];
    if (!constant) {
        [s_constants setObject:key forKey:key];
        constant = key;
    }
    [key release];
    return objc::bridge(constant);
}

} // extern "C"
