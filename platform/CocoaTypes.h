// The native types that cross the framework's interface.
//
// On Apple hosts these are the platform's own. Elsewhere this header stands in
// for the platform's headers: each native class is a handle type whose objects
// only the platform backend makes, and the CoreFoundation references are
// pointers to the same objects, as the platform bridges them toll-free.
#ifndef COCOATYPES_H
#define COCOATYPES_H

#include "VoskarCocoaGlobal.h"

#include <cstddef>
#include <cstdint>

typedef long CFIndex;
typedef double CFAbsoluteTime;
typedef std::uint16_t UniChar;
typedef std::uint8_t UInt8;
typedef std::uint32_t OSType;
typedef unsigned long NSUInteger;
typedef long NSInteger;
typedef signed char BOOL;
constexpr BOOL YES = 1;
constexpr BOOL NO = 0;

struct CFRange
{
    CFIndex location;
    CFIndex length;
};
inline CFRange CFRangeMake(CFIndex location, CFIndex length) { return CFRange{location, length}; }

// The root of the native object world. Backends derive every native class
// from it; the framework holds objects only through these handle types.
class VOSKARCOCOA_EXPORT NSObject
{
public:
    NSObject(const NSObject &) = delete;
    NSObject &operator=(const NSObject &) = delete;

protected:
    NSObject() = default;
    virtual ~NSObject();
    friend class NSObjectDeleter;
};

#define VOSKARCOCOA_NATIVE_CLASS(Name, Super) \
    class Name : public Super \
    { \
    protected: \
        Name() = default; \
    }

VOSKARCOCOA_NATIVE_CLASS(NSString, NSObject);
VOSKARCOCOA_NATIVE_CLASS(NSData, NSObject);
VOSKARCOCOA_NATIVE_CLASS(NSDate, NSObject);
VOSKARCOCOA_NATIVE_CLASS(NSArray, NSObject);
VOSKARCOCOA_NATIVE_CLASS(NSURL, NSObject);
VOSKARCOCOA_NATIVE_CLASS(NSError, NSObject);
VOSKARCOCOA_NATIVE_CLASS(NSCharacterSet, NSObject);
VOSKARCOCOA_NATIVE_CLASS(NSUserDefaults, NSObject);
VOSKARCOCOA_NATIVE_CLASS(NSAutoreleasePool, NSObject);
VOSKARCOCOA_NATIVE_CLASS(NSApplication, NSObject);
VOSKARCOCOA_NATIVE_CLASS(NSMenu, NSObject);
VOSKARCOCOA_NATIVE_CLASS(NSMenuItem, NSObject);
VOSKARCOCOA_NATIVE_CLASS(NSWorkspace, NSObject);
VOSKARCOCOA_NATIVE_CLASS(NSImage, NSObject);
VOSKARCOCOA_NATIVE_CLASS(NSView, NSObject);
VOSKARCOCOA_NATIVE_CLASS(NSWindow, NSObject);
VOSKARCOCOA_NATIVE_CLASS(NSNotification, NSObject);
VOSKARCOCOA_NATIVE_CLASS(NSNotificationCenter, NSObject);
VOSKARCOCOA_NATIVE_CLASS(NSDocumentController, NSObject);
VOSKARCOCOA_NATIVE_CLASS(NSSavePanel, NSObject);
VOSKARCOCOA_NATIVE_CLASS(NSOpenPanel, NSSavePanel);
VOSKARCOCOA_NATIVE_CLASS(NSDateFormatter, NSObject);
VOSKARCOCOA_NATIVE_CLASS(NSTimeZone, NSObject);

#undef VOSKARCOCOA_NATIVE_CLASS

typedef NSObject *id;
typedef const void *CFTypeRef;
typedef const struct __CFAllocator *CFAllocatorRef;
typedef const NSString *CFStringRef;
typedef const NSData *CFDataRef;
typedef const NSDate *CFDateRef;
typedef NSDateFormatter *CFDateFormatterRef;
typedef const NSTimeZone *CFTimeZoneRef;
typedef NSUInteger NSStringEncoding;

#endif // COCOATYPES_H
