// A native autorelease pool for the span of a block of code.
//
// Made at the top of a block that calls the platform outside the host's event
// loop, it opens a pool; its destruction ends the pool, and the native objects
// autoreleased inside the block on this thread are released there. Scopes
// nest and end in the reverse order of their making, on the thread that made
// them.
#ifndef COCOAAUTORELEASEPOOL_H
#define COCOAAUTORELEASEPOOL_H

#include "CocoaTypes.h"
#include "VoskarCocoaGlobal.h"

class VOSKARCOCOA_EXPORT CocoaAutoReleasePool
{
public:
    // Prepares the platform's application environment, at every construction,
    // then opens the pool.
    CocoaAutoReleasePool();
    // Ends the pool.
    ~CocoaAutoReleasePool();

    CocoaAutoReleasePool(const CocoaAutoReleasePool &) = delete;
    CocoaAutoReleasePool &operator=(const CocoaAutoReleasePool &) = delete;

private:
    // The NSAutoreleasePool, owned by the scope alone, which releases it once,
    // at its destruction. Held untyped: a file compiled with automatic
    // reference counting may include this header but may not name that class.
    void *m_pool;
};

#endif // COCOAAUTORELEASEPOOL_H
