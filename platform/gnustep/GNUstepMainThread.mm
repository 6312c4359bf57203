// pthread_main_np, which the platform's threads library has and Linux's
// lacks: 1 on the process's main thread, 0 on any other. GNUstep knows its
// main thread even when another thread reaches it first.
#include "CocoaRuntime.h"

extern "C" int pthread_main_np() { return [NSThread isMainThread] ? 1 : 0; }
