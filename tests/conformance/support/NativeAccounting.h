// What a conformance test may know of the native objects behind the seam,
// whichever backend stands there: which objects are alive and which faults
// (what the platform would crash or raise on) were recorded.
//
// The process is not restarted between tests, on any backend: the accounting
// starts afresh instead. Objects alive at nativeResetAccounting() (the
// platform's singletons, the shared document controller, objects an earlier
// test leaked) are not counted afterwards, and neither are faults recorded
// before it.
#ifndef NATIVEACCOUNTING_H
#define NATIVEACCOUNTING_H

#include <string>
#include <vector>

// Native objects made since the last reset and still alive, once what was
// autoreleased outside every pool scope of the host has been released, as the
// event loop does after each event. Objects in an open CocoaAutoReleasePool
// stay alive until that scope ends.
int nativeLiveObjectCount();
// Descriptions of those objects (class and whatever helps a failure message).
std::vector<std::string> nativeLiveObjects();

// Faults recorded since the last reset, oldest first.
std::vector<std::string> nativeFaults();

// Starts the accounting afresh; see above.
void nativeResetAccounting();

// For a program that checks what needs no pool at all: the pool that stands
// for the event loop's ends, and nothing stands in for it from then on. An
// autorelease outside the host's scopes then has no pool in place, as in
// main() before the event loop runs, and the platform reports it.
void nativeEndBasePool();

#endif // NATIVEACCOUNTING_H
