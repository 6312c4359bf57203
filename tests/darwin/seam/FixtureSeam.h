// A seam in miniature, for reading the seam check's steps on Mach-O objects:
// operations in namespace objc, a datum, and an inline helper each object may
// carry as a weak definition, as the platform's headers have.
#ifndef FIXTURESEAM_H
#define FIXTURESEAM_H

#ifndef VOSKARCOCOA_PLATFORM_API
#    define VOSKARCOCOA_PLATFORM_API
#endif

class NSObject;
class NSString;

namespace objc {

VOSKARCOCOA_PLATFORM_API NSObject *retain(NSObject *object);
VOSKARCOCOA_PLATFORM_API void release(NSObject *object);
VOSKARCOCOA_PLATFORM_API unsigned long length(NSString *string);

inline const void *bridge(const NSObject *object) { return object; }

} // namespace objc

VOSKARCOCOA_PLATFORM_API extern NSString *const FixtureDidChangeNotification;

#endif // FIXTURESEAM_H
