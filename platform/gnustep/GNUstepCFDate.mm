// CoreFoundation's dates, time zones and date formatters, over NSDate,
// NSTimeZone and GNUstep's ICU-backed NSDateFormatter, their toll-free
// counterparts on the platform. Foundation hands out autoreleased objects
// where CoreFoundation's Create functions give new references, so each
// function that meets one keeps a pool of its own: the caller needs none.
#include "CocoaTime.h"
#include "CocoaRuntime.h"

namespace {

NSDateFormatter *asFormatter(CFDateFormatterRef formatter) { return reinterpret_cast<NSDateFormatter *>(formatter); }

NSDate *asDate(CFDateRef date) { return objc::bridge(date); }

NSDateFormatterStyle styleOf(CFDateFormatterStyle style) { return NSDateFormatterStyle(style); }

} // namespace

extern "C" {

const CFStringRef kCFDateFormatterTimeZone = objc::bridge(@"kCFDateFormatterTimeZoneKey");

CFAbsoluteTime CFAbsoluteTimeGetCurrent() { return [NSDate timeIntervalSinceReferenceDate]; }

CFDateRef CFDateCreate(CFAllocatorRef, CFAbsoluteTime at)
{
    return objc::bridge([[NSDate alloc] initWithTimeIntervalSinceReferenceDate:at]);
}

CFTimeZoneRef CFTimeZoneCreateWithTimeIntervalFromGMT(CFAllocatorRef, CFTimeInterval interval)
{
    NSAutoreleasePool *pool = [[NSAutoreleasePool alloc] init];
    NSTimeZone *zone = [[NSTimeZone timeZoneForSecondsFromGMT:NSInteger(interval)] retain];
    [pool release];
    return reinterpret_cast<CFTimeZoneRef>(zone);
}

// The platform's null locale is the system's root locale; the stand-in's is
// GNUstep's system locale. Formatters read and write in the default zone.
CFDateFormatterRef CFDateFormatterCreate(CFAllocatorRef, CFLocaleRef locale, CFDateFormatterStyle dateStyle,
                                         CFDateFormatterStyle timeStyle)
{
    NSAutoreleasePool *pool = [[NSAutoreleasePool alloc] init];
    NSDateFormatter *formatter = [[NSDateFormatter alloc] init];
    [formatter setFormatterBehavior:NSDateFormatterBehavior10_4];
    [formatter
        setLocale:locale ? reinterpret_cast<NSLocale *>(const_cast<__CFLocale *>(locale)) : [NSLocale systemLocale]];
    [formatter setDateStyle:styleOf(dateStyle)];
    [formatter setTimeStyle:styleOf(timeStyle)];
    [pool release];
    return reinterpret_cast<CFDateFormatterRef>(formatter);
}

void CFDateFormatterSetFormat(CFDateFormatterRef formatter, CFStringRef formatString)
{
    [asFormatter(formatter) setDateFormat:objc::bridge(formatString)];
}

// The platform takes many properties; the stand-in knows the time zone only
// and leaves the formatter as it is for any other key.
void CFDateFormatterSetProperty(CFDateFormatterRef formatter, CFStringRef key, CFTypeRef value)
{
    if ([objc::bridge(key) isEqualToString:objc::bridge(kCFDateFormatterTimeZone)])
        [asFormatter(formatter) setTimeZone:static_cast<NSTimeZone *>(const_cast<void *>(value))];
}

CFStringRef CFDateFormatterCreateStringWithDate(CFAllocatorRef, CFDateFormatterRef formatter, CFDateRef date)
{
    NSAutoreleasePool *pool = [[NSAutoreleasePool alloc] init];
    NSString *text = [[asFormatter(formatter) stringFromDate:asDate(date)] retain];
    [pool release];
    return objc::bridge(text);
}

// The platform reads as much of the range as the pattern matches and reports
// that length. GNUstep's -getObjectValue:forString:range:error: always
// answers NO, so the stand-in reads the whole range with -dateFromString: and,
// when that succeeds, reports all of it read.
CFDateRef CFDateFormatterCreateDateFromString(CFAllocatorRef, CFDateFormatterRef formatter, CFStringRef string,
                                              CFRange *rangep)
{
    NSAutoreleasePool *pool = [[NSAutoreleasePool alloc] init];
    NSString *text = objc::bridge(string);
    if (rangep)
        text = [text substringWithRange:NSMakeRange(NSUInteger(rangep->location), NSUInteger(rangep->length))];
    NSDate *date = [[asFormatter(formatter) dateFromString:text] retain];
    [pool release];
    return objc::bridge(date);
}

} // extern "C"
