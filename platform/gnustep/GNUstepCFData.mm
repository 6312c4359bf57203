// CoreFoundation's data. The platform's CFData is NSData toll-free; the
// stand-in works on GNUstep's NSData, whose bytes it hands out directly.
#include "CocoaRuntime.h"
#include "CocoaText.h"

namespace {

NSData *asData(CFDataRef data) { return objc::bridge(data); }

} // namespace

extern "C" {

CFDataRef CFDataCreate(CFAllocatorRef, const UInt8 *bytes, CFIndex length)
{
    return objc::bridge([[NSData alloc] initWithBytes:bytes length:NSUInteger(length)]);
}

CFIndex CFDataGetLength(CFDataRef data) { return CFIndex([asData(data) length]); }

const UInt8 *CFDataGetBytePtr(CFDataRef data) { return static_cast<const UInt8 *>([asData(data) bytes]); }

void CFDataGetBytes(CFDataRef data, CFRange range, UInt8 *buffer)
{
    [asData(data) getBytes:buffer range:NSMakeRange(NSUInteger(range.location), NSUInteger(range.length))];
}

} // extern "C"
