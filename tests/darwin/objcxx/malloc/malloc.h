// Malloc-zone introspection and block sizes as <malloc/malloc.h> declares
// them on macOS: the zone fields up to the ones the heap census calls, in
// Apple's order.
#pragma once
#include <mach/mach.h>
#include <stddef.h>

// Named ahead of its definition because the introspection callbacks take zone pointers while the
// zone itself points to the introspection table.
typedef struct _malloc_zone_t malloc_zone_t;

typedef struct
{
    vm_address_t address;
    vm_size_t size;
} vm_range_t;

// Left incomplete, which suffices because it is only passed by pointer.
typedef struct malloc_statistics_t malloc_statistics_t;

#define MALLOC_PTR_IN_USE_RANGE_TYPE 1

// A function type, not a pointer; as the enumerator's parameter it adjusts to a function pointer.
typedef kern_return_t memory_reader_t(task_t remote_task, vm_address_t remote_address, vm_size_t size,
                                      void **local_memory);
// Takes ranges in batches: a pointer to the first and, last, their count. The untyped argument is
// the context given to the enumerator.
typedef void vm_range_recorder_t(task_t, void *, unsigned type, vm_range_t *, unsigned);

typedef struct malloc_introspection_t
{
    kern_return_t (*enumerator)(task_t task, void *, unsigned type_mask, vm_address_t zone_address,
                                memory_reader_t reader, vm_range_recorder_t recorder);
    size_t (*good_size)(malloc_zone_t *zone, size_t size);
    boolean_t (*check)(malloc_zone_t *zone);
    void (*print)(malloc_zone_t *zone, boolean_t verbose);
    void (*log)(malloc_zone_t *zone, void *address);
    void (*force_lock)(malloc_zone_t *zone);
    void (*force_unlock)(malloc_zone_t *zone);
    void (*statistics)(malloc_zone_t *zone, malloc_statistics_t *stats);
    boolean_t (*zone_locked)(malloc_zone_t *zone);
} malloc_introspection_t;

// The system's allocator lays zones out, so fields are found by offset and even uncalled ones must
// stay. With 8-byte pointers, twelve fields precede introspect, putting it at byte 96.
struct _malloc_zone_t
{
    void *reserved1;
    void *reserved2;
    size_t (*size)(struct _malloc_zone_t *zone, const void *ptr);
    void *(*malloc)(struct _malloc_zone_t *zone, size_t size);
    void *(*calloc)(struct _malloc_zone_t *zone, size_t num_items, size_t size);
    void *(*valloc)(struct _malloc_zone_t *zone, size_t size);
    void (*free)(struct _malloc_zone_t *zone, void *ptr);
    void *(*realloc)(struct _malloc_zone_t *zone, void *ptr, size_t size);
    void (*destroy)(struct _malloc_zone_t *zone);
    const char *zone_name;
    unsigned (*batch_malloc)(struct _malloc_zone_t *zone, size_t size, void **results, unsigned num_requested);
    void (*batch_free)(struct _malloc_zone_t *zone, void **to_be_freed, unsigned num_to_be_freed);
    struct malloc_introspection_t *introspect;
    unsigned version;
};

// Zones come back as integer addresses, each to be cast to malloc_zone_t * before use.
extern "C" kern_return_t malloc_get_all_zones(task_t task, memory_reader_t reader, vm_address_t **addresses,
                                              unsigned *count);
// May exceed the size requested, since allocators round blocks up.
extern "C" size_t malloc_size(const void *ptr);
