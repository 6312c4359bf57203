// The pools of EventLoopPools on GNUstep. Qt's event loop here is its own
// (xcb or offscreen), which opens no native pool; without one, GNUstep warns
// "autorelease called without pool" through NSLog, which autoreleases again
// and can deadlock on its own lock.
//
// GNUstep recycles the pools it hands out, so a pool of ours is marked by its
// class while it is open: its -dealloc, which also runs when a pool below it
// ends, reports it and gives the object back unmarked.
#include "CocoaRuntime.h"
#include "EventLoopPools.h"

#include <objc/runtime.h>

@interface VoskarCocoaEventLoopPool : NSAutoreleasePool
@end

@implementation VoskarCocoaEventLoopPool
- (void)dealloc
{
    object_setClass(self, [NSAutoreleasePool class]);
    EventLoopPools::ended(self);
    [super dealloc];
}
@end

namespace EventLoopPools {

Pool open()
{
    NSAutoreleasePool *pool = [[NSAutoreleasePool alloc] init];
    object_setClass(pool, [VoskarCocoaEventLoopPool class]);
    return pool;
}

void close(Pool pool) { [static_cast<NSAutoreleasePool *>(pool) release]; }

bool isInnermost(Pool pool) { return [NSAutoreleasePool currentPool] == pool; }

} // namespace EventLoopPools
