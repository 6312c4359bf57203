// The autorelease pool the platform's event loop opens around every event it
// handles, for backends whose host loop is the toolkit's own and opens none
// (GNUstep, the simulation). Once a Qt application exists, the pools follow
// its event dispatcher: when a loop is about to wait, the events it has
// handled are done, and the pool that held what they autoreleased ends and the
// next one opens. Before any loop runs, and at loop level 0 (processEvents()
// outside exec()), nothing is opened: the host's own CocoaAutoReleasePool is
// what holds, as on the platform before its event loop runs.
//
// Nesting, as on the platform: a host's scope opened inside an event nests
// inside the loop's pool; a loop run inside an event (a modal dialog) gets a
// pool of its own above the enclosing event's, which outlives it until the
// enclosing loop next waits, so nothing an enclosing event still holds is
// released under it. Waking up (awake) only opens a pool where none of these
// is open; it never ends one, since processEvents() called inside an event
// wakes the loop too.
#ifndef EVENTLOOPPOOLS_H
#define EVENTLOOPPOOLS_H

namespace EventLoopPools {

using Pool = void *;

// The backend's part, on the calling thread's pools.
Pool open(); // a new pool, the innermost from now on
void close(Pool pool); // ends it, and any pool opened above it
bool isInnermost(Pool pool);
// The backend reports every pool open() made when it ends, whoever ended it
// (a host's scope that ends takes the pools above it along).
void ended(Pool pool);

// The shared part: what the dispatcher's signals do, at the given loop level.
void awake(int loopLevel);
void aboutToBlock(int loopLevel);
// The application is going: the pools that are innermost end.
void applicationEnds();

} // namespace EventLoopPools

#endif // EVENTLOOPPOOLS_H
