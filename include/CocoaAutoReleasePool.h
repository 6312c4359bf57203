#ifndef COCOAAUTORELEASEPOOL_H
#define COCOAAUTORELEASEPOOL_H

#include "CocoaTypes.h"
#include "VoskarCocoaGlobal.h"

/// A native autorelease pool for the span of a block of code.
///
/// Made at the top of a block that calls the platform outside the host's event
/// loop, it opens a pool; its destruction ends the pool, and the native objects
/// autoreleased inside the block on this thread are released there. Scopes
/// nest and end in the reverse order of their making, on the thread that made
/// them. A scope may be made on any thread; on one other than the main thread
/// it opens its pool without preparing the application environment, which
/// the platform allows on the main thread only.
///
/// The calls that get autoreleased objects from the platform say so; the
/// others rely on the caller's pool for what the platform autoreleases inside
/// them, unless they say they need none. Inside the toolkit's event loop on
/// macOS one is open for every event; outside it (in main() before
/// QApplication::exec(), in tests, under an event loop that opens no native
/// pool) make a scope around the calls:
///
/// \code
/// QApplication application(argc, argv);
/// {
///     CocoaAutoReleasePool pool;
///     if (CocoaUtils::isYosemiteOrLater())
///         CocoaUtils::applyOSXDefaultStylesheets();
/// }
/// return application.exec();
/// \endcode
///
/// Without one, the objects those calls autorelease leak on macOS, GNUstep's
/// warning about the missing pool can deadlock the process, and the simulation
/// keeps them until CocoaSimulation::drainEventLoopPool().
///
/// \ingroup memory
class VOSKARCOCOA_EXPORT CocoaAutoReleasePool
{
public:
    /// Prepares the platform's application environment, at every
    /// construction on the main thread, then opens the pool.
    CocoaAutoReleasePool();
    /// Ends the pool, releasing what was autoreleased into it.
    ~CocoaAutoReleasePool();

    /// Not copyable: the scope is its pool's only owner.
    CocoaAutoReleasePool(const CocoaAutoReleasePool &) = delete;
    /// Not assignable: the scope is its pool's only owner.
    CocoaAutoReleasePool &operator=(const CocoaAutoReleasePool &) = delete;

private:
    // The NSAutoreleasePool, owned by the scope alone, which releases it once,
    // at its destruction. Held untyped: a file compiled with automatic
    // reference counting may include this header but may not name that class.
    void *m_pool;
};

#endif // COCOAAUTORELEASEPOOL_H
