// sysctlbyname, for "kern.osrelease" only. The platform reads the value from
// the kernel, reports its size when given no buffer and -1 on failure; the
// stand-in reads the running kernel's release from uname(), Linux having no
// sysctlbyname, and fails for every other name and for a write.
#include "CocoaSystem.h"

#include <sys/utsname.h>

#include <cerrno>
#include <cstring>

extern "C" int sysctlbyname(const char *name, void *oldValue, std::size_t *oldLength, void *newValue,
                            std::size_t newLength)
{
    struct utsname system;
    if (!name || std::strcmp(name, "kern.osrelease") != 0 || newValue || newLength || !oldLength
        || uname(&system) != 0) {
        errno = ENOENT;
        return -1;
    }
    const std::size_t size = std::strlen(system.release) + 1;
    if (!oldValue) {
        *oldLength = size;
        return 0;
    }
    if (*oldLength < size) {
        errno = ENOMEM;
        return -1;
    }
    std::memcpy(oldValue, system.release, size);
    *oldLength = size;
    return 0;
}
