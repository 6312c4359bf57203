// Native services: dates and date formatters.
//
// A native date is an absolute time: seconds, fraction included, since
// 2001-01-01 00:00:00 UTC. Formatters speak the Unicode date format pattern
// language and read and write local time in the default time zone unless
// they are given a zone of their own.
#ifndef COCOADATES_H
#define COCOADATES_H

#include "CocoaTypes.h"

typedef const struct __CFLocale *CFLocaleRef;
typedef double CFTimeInterval;

enum CFDateFormatterStyle : CFIndex {
    kCFDateFormatterNoStyle = 0,
    kCFDateFormatterShortStyle = 1,
    kCFDateFormatterMediumStyle = 2,
    kCFDateFormatterLongStyle = 3,
    kCFDateFormatterFullStyle = 4
};

VOSKARCOCOA_PLATFORM_API CFAbsoluteTime CFAbsoluteTimeGetCurrent();
VOSKARCOCOA_PLATFORM_API CFDateRef CFDateCreate(CFAllocatorRef allocator, CFAbsoluteTime at);

// A null locale is the system's root locale. With no date and no time style
// the pattern is empty until CFDateFormatterSetFormat gives one.
VOSKARCOCOA_PLATFORM_API CFDateFormatterRef CFDateFormatterCreate(CFAllocatorRef allocator, CFLocaleRef locale,
                                                                  CFDateFormatterStyle dateStyle,
                                                                  CFDateFormatterStyle timeStyle);
VOSKARCOCOA_PLATFORM_API void CFDateFormatterSetFormat(CFDateFormatterRef formatter, CFStringRef formatString);
VOSKARCOCOA_PLATFORM_API CFStringRef CFDateFormatterCreateStringWithDate(CFAllocatorRef allocator,
                                                                         CFDateFormatterRef formatter, CFDateRef date);
// A zone at a fixed offset from GMT, in seconds; 0 is UTC.
VOSKARCOCOA_PLATFORM_API CFTimeZoneRef CFTimeZoneCreateWithTimeIntervalFromGMT(CFAllocatorRef allocator,
                                                                               CFTimeInterval interval);
// Sets one property of a formatter; with kCFDateFormatterTimeZone and a zone,
// the formatter reads and writes local time in that zone instead of the
// default one.
VOSKARCOCOA_PLATFORM_API void CFDateFormatterSetProperty(CFDateFormatterRef formatter, CFStringRef key,
                                                         CFTypeRef value);
VOSKARCOCOA_PLATFORM_API extern const CFStringRef kCFDateFormatterTimeZone;

// Reads the text in `rangep` (all of it when null) and, when one is given,
// sets its length to what was read. Null when the text cannot be read.
VOSKARCOCOA_PLATFORM_API CFDateRef CFDateFormatterCreateDateFromString(CFAllocatorRef allocator,
                                                                       CFDateFormatterRef formatter, CFStringRef string,
                                                                       CFRange *rangep);

#endif // COCOADATES_H
