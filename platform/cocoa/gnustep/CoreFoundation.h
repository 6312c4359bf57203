// CoreFoundation as far as the framework calls it, for GNUstep, which has
// none (no gnustep-corebase on Debian). The types are the platform's: the
// references are distinct pointer types, so a Foundation object becomes one
// only through an explicit bridge. The functions are C functions, as on the
// platform, and work over the toll-free counterparts: NSString, NSData,
// NSDate, NSTimeZone and NSDateFormatter.
#ifndef VOSKARCOCOA_GNUSTEP_COREFOUNDATION_H
#define VOSKARCOCOA_GNUSTEP_COREFOUNDATION_H

#include "VoskarCocoaGlobal.h"

#include <cstdint>

typedef long CFIndex;
typedef double CFAbsoluteTime;
typedef double CFTimeInterval;
typedef std::uint16_t UniChar;
typedef std::uint8_t UInt8;
typedef std::uint32_t OSType;

struct CFRange
{
    CFIndex location;
    CFIndex length;
};
inline CFRange CFRangeMake(CFIndex location, CFIndex length) { return CFRange{location, length}; }

typedef const void *CFTypeRef;
typedef const struct __CFAllocator *CFAllocatorRef;
typedef const struct __CFString *CFStringRef;
typedef const struct __CFData *CFDataRef;
typedef const struct __CFDate *CFDateRef;
typedef const struct __CFTimeZone *CFTimeZoneRef;
typedef const struct __CFLocale *CFLocaleRef;
typedef struct __CFDateFormatter *CFDateFormatterRef;

enum CFDateFormatterStyle : CFIndex {
    kCFDateFormatterNoStyle = 0,
    kCFDateFormatterShortStyle = 1,
    kCFDateFormatterMediumStyle = 2,
    kCFDateFormatterLongStyle = 3,
    kCFDateFormatterFullStyle = 4
};

extern "C" {

VOSKARCOCOA_PLATFORM_API CFTypeRef CFRetain(CFTypeRef object);
VOSKARCOCOA_PLATFORM_API void CFRelease(CFTypeRef object);

VOSKARCOCOA_PLATFORM_API CFStringRef CFStringCreateWithCharacters(CFAllocatorRef allocator, const UniChar *characters,
                                                                  CFIndex length);
VOSKARCOCOA_PLATFORM_API CFIndex CFStringGetLength(CFStringRef string);
VOSKARCOCOA_PLATFORM_API const UniChar *CFStringGetCharactersPtr(CFStringRef string);
VOSKARCOCOA_PLATFORM_API void CFStringGetCharacters(CFStringRef string, CFRange range, UniChar *buffer);
VOSKARCOCOA_PLATFORM_API CFStringRef __CFStringMakeConstantString(const char *text);

VOSKARCOCOA_PLATFORM_API CFDataRef CFDataCreate(CFAllocatorRef allocator, const UInt8 *bytes, CFIndex length);
VOSKARCOCOA_PLATFORM_API CFIndex CFDataGetLength(CFDataRef data);
VOSKARCOCOA_PLATFORM_API const UInt8 *CFDataGetBytePtr(CFDataRef data);
VOSKARCOCOA_PLATFORM_API void CFDataGetBytes(CFDataRef data, CFRange range, UInt8 *buffer);

VOSKARCOCOA_PLATFORM_API CFAbsoluteTime CFAbsoluteTimeGetCurrent();
VOSKARCOCOA_PLATFORM_API CFDateRef CFDateCreate(CFAllocatorRef allocator, CFAbsoluteTime at);
VOSKARCOCOA_PLATFORM_API CFTimeZoneRef CFTimeZoneCreateWithTimeIntervalFromGMT(CFAllocatorRef allocator,
                                                                               CFTimeInterval interval);

VOSKARCOCOA_PLATFORM_API CFDateFormatterRef CFDateFormatterCreate(CFAllocatorRef allocator, CFLocaleRef locale,
                                                                  CFDateFormatterStyle dateStyle,
                                                                  CFDateFormatterStyle timeStyle);
VOSKARCOCOA_PLATFORM_API void CFDateFormatterSetFormat(CFDateFormatterRef formatter, CFStringRef formatString);
VOSKARCOCOA_PLATFORM_API void CFDateFormatterSetProperty(CFDateFormatterRef formatter, CFStringRef key,
                                                         CFTypeRef value);
VOSKARCOCOA_PLATFORM_API CFStringRef CFDateFormatterCreateStringWithDate(CFAllocatorRef allocator,
                                                                         CFDateFormatterRef formatter, CFDateRef date);
VOSKARCOCOA_PLATFORM_API CFDateRef CFDateFormatterCreateDateFromString(CFAllocatorRef allocator,
                                                                       CFDateFormatterRef formatter, CFStringRef string,
                                                                       CFRange *rangep);
VOSKARCOCOA_PLATFORM_API extern const CFStringRef kCFDateFormatterTimeZone;

} // extern "C"

// The platform's compiler makes the constant string at compile time; here it
// is made on first use and kept for the life of the process.
#define CFSTR(text) __CFStringMakeConstantString("" text "")

#endif // VOSKARCOCOA_GNUSTEP_COREFOUNDATION_H
