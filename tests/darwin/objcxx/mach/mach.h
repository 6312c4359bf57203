// The Mach types and calls the heap census uses, as <mach/mach.h> declares
// them on macOS.
#pragma once
#include <stdint.h>

typedef int kern_return_t;
typedef unsigned int mach_port_t;
typedef mach_port_t task_t;
typedef uintptr_t vm_address_t;
typedef uintptr_t vm_size_t;
typedef int boolean_t;

#define KERN_SUCCESS 0

extern "C" mach_port_t mach_task_self_;
#define mach_task_self() mach_task_self_
