// Darwin's sysctl, as far as the framework calls it.
#ifndef VOSKARCOCOA_DARWIN_SYS_SYSCTL_H
#define VOSKARCOCOA_DARWIN_SYS_SYSCTL_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif
int sysctlbyname(const char *name, void *oldp, size_t *oldlenp, void *newp, size_t newlen);
#ifdef __cplusplus
}
#endif

#endif
