// CoreFoundation's dates, time zones and date formatters, where the
// simulation or GNUstep stands in for it.
//
// A native date is an absolute time: seconds, fraction included, since
// 2001-01-01 00:00:00 UTC. Formatters speak the Unicode date format pattern
// language and read and write local time in the default time zone unless
// they are given a zone of their own.
#ifndef VOSKARCOCOA_STANDINCFDATES_H
#define VOSKARCOCOA_STANDINCFDATES_H

#include "StandInCFTypes.h"

VOSKARCOCOA_STANDIN_BEGIN

VOSKARCOCOA_PLATFORM_API CFAbsoluteTime CFAbsoluteTimeGetCurrent();
VOSKARCOCOA_PLATFORM_API CFDateRef CFDateCreate(CFAllocatorRef allocator, CFAbsoluteTime at);
// A zone a fixed number of seconds east of GMT.
VOSKARCOCOA_PLATFORM_API CFTimeZoneRef CFTimeZoneCreateWithTimeIntervalFromGMT(CFAllocatorRef allocator,
                                                                               CFTimeInterval interval);

// A null locale is the system's root locale. With no date and no time style
// the pattern is empty until CFDateFormatterSetFormat gives one.
VOSKARCOCOA_PLATFORM_API CFDateFormatterRef CFDateFormatterCreate(CFAllocatorRef allocator, CFLocaleRef locale,
                                                                  CFDateFormatterStyle dateStyle,
                                                                  CFDateFormatterStyle timeStyle);
VOSKARCOCOA_PLATFORM_API void CFDateFormatterSetFormat(CFDateFormatterRef formatter, CFStringRef formatString);
// kCFDateFormatterTimeZone takes a CFTimeZoneRef: the zone the formatter
// reads and writes in from then on.
VOSKARCOCOA_PLATFORM_API void CFDateFormatterSetProperty(CFDateFormatterRef formatter, CFStringRef key,
                                                         CFTypeRef value);
VOSKARCOCOA_PLATFORM_API CFStringRef CFDateFormatterCreateStringWithDate(CFAllocatorRef allocator,
                                                                         CFDateFormatterRef formatter, CFDateRef date);
// Reads the text in `rangep` (all of it when null) and, when one is given,
// sets its length to what was read. Null when the text cannot be read.
VOSKARCOCOA_PLATFORM_API CFDateRef CFDateFormatterCreateDateFromString(CFAllocatorRef allocator,
                                                                       CFDateFormatterRef formatter, CFStringRef string,
                                                                       CFRange *rangep);

VOSKARCOCOA_STANDIN_END

VOSKARCOCOA_STANDIN_DATA_BEGIN
VOSKARCOCOA_PLATFORM_API extern const CFStringRef kCFDateFormatterTimeZone;
VOSKARCOCOA_STANDIN_DATA_END
#if defined(VOSKARCOCOA_BACKEND_SIMULATION)
using SimulatedPlatform::kCFDateFormatterTimeZone;
#endif

#endif // VOSKARCOCOA_STANDINCFDATES_H
