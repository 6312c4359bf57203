// The object runtime: reference counts, autorelease pools and arrays.
#include "CocoaRuntime.h"

namespace objc {

NSObject *retain(NSObject *object) { return [object retain]; }

void release(NSObject *object) { [object release]; }

NSObject *autorelease(NSObject *object) { return [object autorelease]; }

NSAutoreleasePool *NSAutoreleasePool_alloc() { return [NSAutoreleasePool alloc]; }

NSAutoreleasePool *init(NSAutoreleasePool *pool) { return [pool init]; }

// pthread's answer, with no message: the thread may have no pool yet.
BOOL NSThread_isMainThread() { return pthread_main_np() != 0 ? YES : NO; }

NSUInteger count(NSArray *array) { return [array count]; }

NSObject *objectAtIndex(NSArray *array, NSUInteger index) { return [array objectAtIndex:index]; }

NSArray *NSArray_arrayWithObjects_count(NSObject *const *objects, NSUInteger count)
{
    return [NSArray arrayWithObjects:reinterpret_cast<const id *>(objects) count:count];
}

} // namespace objc
