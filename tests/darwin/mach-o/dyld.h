// The SDK's <mach-o/dyld.h>, as far as the framework calls it: the path of
// the running program, which the test kit re-runs for a fresh process.
// Written from Apple's documented declaration.
#ifndef VOSKARCOCOA_DARWIN_MACH_O_DYLD_H
#define VOSKARCOCOA_DARWIN_MACH_O_DYLD_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// 0 with the path in buf; -1 when bufsize is too small, which it then holds.
extern int _NSGetExecutablePath(char *buf, uint32_t *bufsize);

#ifdef __cplusplus
}
#endif

#endif
