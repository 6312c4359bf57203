// CFRetain and CFRelease. The platform counts references of CoreFoundation
// objects and their toll-free Foundation counterparts alike; the stand-in
// sends the Foundation object retain and release.
#include "CocoaRuntime.h"

extern "C" {

CFTypeRef CFRetain(CFTypeRef object) { return [static_cast<id>(const_cast<void *>(object)) retain]; }

void CFRelease(CFTypeRef object) { [static_cast<id>(const_cast<void *>(object)) release]; }

} // extern "C"
