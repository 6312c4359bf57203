// CoreFoundation's types as far as the framework uses them, for the two
// backends that stand in for it: the simulation, and GNUstep, which has no
// CoreFoundation (no gnustep-corebase on Debian). The references are distinct
// pointer types, as on the platform, so a native object becomes one only
// through an explicit bridge.
#ifndef VOSKARCOCOA_STANDINCFTYPES_H
#define VOSKARCOCOA_STANDINCFTYPES_H

#include "VoskarCocoaGlobal.h"

#include <cstdint>

// The simulation's stand-ins have C++ linkage and its data a namespace, so
// that a program that also links the platform's CoreFoundation (the
// simulation builds on macOS) keeps both; GNUstep's are C, as the platform's.
#if defined(VOSKARCOCOA_BACKEND_SIMULATION)
#    define VOSKARCOCOA_STANDIN_BEGIN
#    define VOSKARCOCOA_STANDIN_END
#    define VOSKARCOCOA_STANDIN_DATA_BEGIN namespace SimulatedPlatform {
#    define VOSKARCOCOA_STANDIN_DATA_END }
#else
#    define VOSKARCOCOA_STANDIN_BEGIN extern "C" {
#    define VOSKARCOCOA_STANDIN_END }
#    define VOSKARCOCOA_STANDIN_DATA_BEGIN extern "C" {
#    define VOSKARCOCOA_STANDIN_DATA_END }
#endif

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

#endif // VOSKARCOCOA_STANDINCFTYPES_H
