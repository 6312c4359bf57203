/// \file
/// Native services: the object runtime.
///
/// Each platform operation is one function. CoreFoundation functions keep their
/// names; an Objective-C message becomes a function in namespace objc that takes
/// the receiver first and is named after the selector, its parts joined by '_'.
/// A class message carries its class as a prefix (NSAutoreleasePool_alloc).
/// As on the platform, a message to a null receiver does nothing and answers 0.
///
/// A host releases the new references it owns with CFRelease(). Where the
/// simulation or GNUstep stands in for the platform, it may also read what the
/// framework hands it with the messages here (an array of
/// CocoaFileDialog::allowdFileTypes(): count(), objectAtIndex(), then bridge()
/// and CocoaString::toQString()); over macOS those are the framework's private
/// wrappers, and a host sends the messages itself.
///
/// \ingroup native
#ifndef COCOARUNTIME_H
#define COCOARUNTIME_H

#include "CocoaTypes.h"

VOSKARCOCOA_SIMULATION_NEEDS_NATIVE_CLASSES;

// The simulation's declarations of this group; elsewhere the platform's
// own, through CocoaTypes.h.
#if defined(VOSKARCOCOA_BACKEND_SIMULATION)
#    include "standin/StandInCFText.h"
#    include "standin/StandInSystem.h"
#endif

/// The platform's Objective-C messages, each a function that takes the
/// receiver first.
namespace objc {

/// -retain: adds a reference to the object and answers it.
VOSKARCOCOA_PLATFORM_API NSObject *retain(NSObject *object);
/// -release: gives back a reference; the object is deallocated with its last.
VOSKARCOCOA_PLATFORM_API void release(NSObject *object);
/// -autorelease: hands a reference to the innermost autorelease pool, which
/// gives it back when it ends.
VOSKARCOCOA_PLATFORM_API NSObject *autorelease(NSObject *object);

/// retain() that keeps the object's type.
template<typename T>
T *retain(T *object)
{
    return static_cast<T *>(retain(static_cast<NSObject *>(object)));
}
/// autorelease() that keeps the object's type.
template<typename T>
T *autorelease(T *object)
{
    return static_cast<T *>(autorelease(static_cast<NSObject *>(object)));
}

/// +[NSAutoreleasePool alloc]: a pool, owned by the caller, to be initialised.
VOSKARCOCOA_PLATFORM_API NSAutoreleasePool *NSAutoreleasePool_alloc();
/// -[NSAutoreleasePool init]: opens the pool on this thread; release() ends it.
VOSKARCOCOA_PLATFORM_API NSAutoreleasePool *init(NSAutoreleasePool *pool);

/// +[NSThread isMainThread]: whether the calling thread is the process's main
/// thread, the only one on which AppKit may be initialised.
VOSKARCOCOA_PLATFORM_API BOOL NSThread_isMainThread();

/// -[NSArray count]: how many objects the array holds; 0 for null.
VOSKARCOCOA_PLATFORM_API NSUInteger count(NSArray *array);
/// -[NSArray objectAtIndex:]: the object at the index, not retained.
///
/// An index past the array's end raises NSRangeException on the platform.
VOSKARCOCOA_PLATFORM_API NSObject *objectAtIndex(NSArray *array, NSUInteger index);
/// +[NSArray arrayWithObjects:count:]: an autoreleased array that holds a
/// reference to each of the objects, in order.
///
/// A null object among them raises NSInvalidArgumentException on the platform.
VOSKARCOCOA_PLATFORM_API NSArray *NSArray_arrayWithObjects_count(NSObject *const *objects, NSUInteger count);

///@{
/// Toll-free bridging: the same object seen from the other side, with no
/// reference added or given back.
inline NSString *bridge(CFStringRef string) { return reinterpret_cast<NSString *>(const_cast<__CFString *>(string)); }
inline NSData *bridge(CFDataRef data) { return reinterpret_cast<NSData *>(const_cast<__CFData *>(data)); }
inline NSDate *bridge(CFDateRef date) { return reinterpret_cast<NSDate *>(const_cast<__CFDate *>(date)); }
inline CFStringRef bridge(NSString *string) { return reinterpret_cast<CFStringRef>(string); }
inline CFDataRef bridge(NSData *data) { return reinterpret_cast<CFDataRef>(data); }
inline CFDateRef bridge(NSDate *date) { return reinterpret_cast<CFDateRef>(date); }
///@}

} // namespace objc

#endif // COCOARUNTIME_H
