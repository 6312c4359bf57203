/// \file
/// CoreFoundation's reference counting, where the simulation or GNUstep
/// stands in for it.
///
/// A host gives back what the framework hands it with these, as it would
/// with the platform's own; CocoaRelease.h brings them on every backend.
///
/// \ingroup native
#ifndef VOSKARCOCOA_STANDINCFRELEASE_H
#define VOSKARCOCOA_STANDINCFRELEASE_H

#include "StandInCFTypes.h"

VOSKARCOCOA_STANDIN_BEGIN

/// Adds a reference to a CoreFoundation object; null is not accepted.
VOSKARCOCOA_PLATFORM_API CFTypeRef CFRetain(CFTypeRef object);
/// Gives back a reference to a CoreFoundation object; null is not accepted.
///
/// The object is deallocated with its last reference.
VOSKARCOCOA_PLATFORM_API void CFRelease(CFTypeRef object);

VOSKARCOCOA_STANDIN_END

#endif // VOSKARCOCOA_STANDINCFRELEASE_H
