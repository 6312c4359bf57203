// Darwin's pthread.h: the system's threads, and Darwin's extension the
// framework calls, which glibc lacks.
#ifndef VOSKARCOCOA_DARWIN_PTHREAD_H
#define VOSKARCOCOA_DARWIN_PTHREAD_H

#include_next <pthread.h>

#ifdef __cplusplus
extern "C" {
#endif
int pthread_main_np(void);
#ifdef __cplusplus
}
#endif

#endif
