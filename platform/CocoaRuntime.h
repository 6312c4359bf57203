// Native services: the object runtime.
//
// Each platform operation is one function. CoreFoundation functions keep their
// names; an Objective-C message becomes a function in namespace objc that takes
// the receiver first and is named after the selector, its parts joined by '_'.
// A class message carries its class as a prefix (NSAutoreleasePool_alloc).
// As on the platform, a message to a null receiver does nothing and answers 0.
#ifndef COCOARUNTIME_H
#define COCOARUNTIME_H

#include "CocoaTypes.h"

#if VOSKARCOCOA_BACKEND_SIMULATION
// Retains and releases a CoreFoundation object. Neither accepts null.
VOSKARCOCOA_PLATFORM_API CFTypeRef CFRetain(CFTypeRef object);
VOSKARCOCOA_PLATFORM_API void CFRelease(CFTypeRef object);

// Prepares the application environment for Cocoa calls from a non-Cocoa host.
VOSKARCOCOA_PLATFORM_API BOOL NSApplicationLoad();
#endif // elsewhere the platform's own, through CocoaTypes.h

namespace objc {

VOSKARCOCOA_PLATFORM_API NSObject *retain(NSObject *object);
VOSKARCOCOA_PLATFORM_API void release(NSObject *object);
VOSKARCOCOA_PLATFORM_API NSObject *autorelease(NSObject *object);

template<typename T>
T *retain(T *object)
{
    return static_cast<T *>(retain(static_cast<NSObject *>(object)));
}
template<typename T>
T *autorelease(T *object)
{
    return static_cast<T *>(autorelease(static_cast<NSObject *>(object)));
}

VOSKARCOCOA_PLATFORM_API NSAutoreleasePool *NSAutoreleasePool_alloc();
VOSKARCOCOA_PLATFORM_API NSAutoreleasePool *init(NSAutoreleasePool *pool);

VOSKARCOCOA_PLATFORM_API NSUInteger count(NSArray *array);
VOSKARCOCOA_PLATFORM_API NSObject *objectAtIndex(NSArray *array, NSUInteger index);

// Toll-free bridging: the same object seen from the other side.
#if VOSKARCOCOA_BACKEND_SIMULATION
inline NSString *bridge(CFStringRef string) { return const_cast<NSString *>(string); }
inline NSData *bridge(CFDataRef data) { return const_cast<NSData *>(data); }
inline NSDate *bridge(CFDateRef date) { return const_cast<NSDate *>(date); }
#else
inline NSString *bridge(CFStringRef string) { return reinterpret_cast<NSString *>(const_cast<__CFString *>(string)); }
inline NSData *bridge(CFDataRef data) { return reinterpret_cast<NSData *>(const_cast<__CFData *>(data)); }
inline NSDate *bridge(CFDateRef date) { return reinterpret_cast<NSDate *>(const_cast<__CFDate *>(date)); }
#endif
inline CFStringRef bridge(NSString *string) { return reinterpret_cast<CFStringRef>(string); }
inline CFDataRef bridge(NSData *data) { return reinterpret_cast<CFDataRef>(data); }
inline CFDateRef bridge(NSDate *date) { return reinterpret_cast<CFDateRef>(date); }

} // namespace objc

#endif // COCOARUNTIME_H
