#include "ObjectMemory.h"

#include <sys/mman.h>

#include <cstring>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#    define SIM_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#    if __has_feature(address_sanitizer)
#        define SIM_ADDRESS_SANITIZER 1
#    endif
#endif

#if SIM_ADDRESS_SANITIZER
#    include <sanitizer/asan_interface.h>
#    include <sanitizer/lsan_interface.h>
#endif

namespace sim {

ObjectArena g_objectArena;

namespace {

constexpr unsigned kSmallestSlotShift = 6;
constexpr std::size_t kArenaBytes = kArenaChunks * kChunkBytes;

struct SlotClass
{
    std::uintptr_t next = 0; // the next never-used slot of its current chunk
    std::uintptr_t end = 0;
    std::vector<ObjectHeader *> reusable;
};

struct Slots
{
    SlotClass classes[kChunkShift + 1];
    // Dead slots, oldest first from `oldest`, as a ring once it is full.
    std::vector<ObjectHeader *> quarantine;
    std::size_t oldest = 0;
};

Slots &slots()
{
    static Slots *s = new Slots; // outlives every static that may free an object
    return *s;
}

unsigned slotShiftFor(std::size_t bytes)
{
    unsigned shift = kSmallestSlotShift;
    while ((std::size_t(1) << shift) < bytes + kObjectHeaderBytes)
        ++shift;
    return shift;
}

// The object part of a slot: what a stale access must not read once the
// object is gone. The record before it stays readable for the checks.
void hideObject(ObjectHeader *header)
{
    const std::size_t bytes = (std::size_t(1) << header->slotShift) - kObjectHeaderBytes;
#if SIM_ADDRESS_SANITIZER
    // No stale pointer in it keeps a leaked block looking reachable.
    std::memset(objectOf(header), 0, bytes);
    ASAN_POISON_MEMORY_REGION(objectOf(header), bytes);
#else
    (void)bytes;
#endif
}

void showObject(ObjectHeader *header)
{
#if SIM_ADDRESS_SANITIZER
    ASAN_UNPOISON_MEMORY_REGION(objectOf(header), (std::size_t(1) << header->slotShift) - kObjectHeaderBytes);
#else
    (void)header;
#endif
}

bool reserveArena()
{
    ObjectArena &arena = g_objectArena;
    if (arena.base)
        return true;
    void *range = mmap(nullptr, kArenaBytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (range == MAP_FAILED)
        return false;
    arena.base = std::uintptr_t(range);
#if SIM_ADDRESS_SANITIZER
    // Objects here hold the only pointers to some heap blocks; only the
    // committed, readable part is scanned.
    __lsan_register_root_region(range, kArenaBytes);
#endif
    return true;
}

// A fresh chunk for slots of 2^shift bytes, or false when the range is full.
bool commitChunk(SlotClass &slotClass, unsigned shift)
{
    ObjectArena &arena = g_objectArena;
    if (!reserveArena())
        return false;
    const std::uintptr_t committed = arena.committedBytes.load(std::memory_order_relaxed);
    if (committed + kChunkBytes > kArenaBytes)
        return false;
    void *chunk = reinterpret_cast<void *>(arena.base + committed);
    if (mprotect(chunk, kChunkBytes, PROT_READ | PROT_WRITE) != 0)
        return false;
    arena.chunkSlotShift[committed >> kChunkShift] = std::uint8_t(shift);
    arena.committedBytes.store(committed + kChunkBytes, std::memory_order_release);
    slotClass.next = std::uintptr_t(chunk);
    slotClass.end = slotClass.next + kChunkBytes;
    return true;
}

ObjectHeader *takeSlot(unsigned shift)
{
    SlotClass &slotClass = slots().classes[shift];
    if (!slotClass.reusable.empty()) {
        ObjectHeader *header = slotClass.reusable.back();
        slotClass.reusable.pop_back();
        return header;
    }
    if (slotClass.next == slotClass.end && !commitChunk(slotClass, shift)) {
        // The range is full: reuse the oldest quarantined slots early rather than fail.
        releaseQuarantine();
        if (slotClass.reusable.empty())
            return nullptr;
        return takeSlot(shift);
    }
    auto *header = reinterpret_cast<ObjectHeader *>(slotClass.next);
    slotClass.next += std::uintptr_t(1) << shift;
    return header;
}

} // namespace

ObjectHeader *allocateObjectSlot(std::size_t bytes)
{
    if (bytes > kLargestObject)
        throw std::bad_alloc();
    const unsigned shift = slotShiftFor(bytes);
    ObjectHeader *header = takeSlot(shift);
    if (!header)
        throw std::bad_alloc();
    new (static_cast<void *>(header)) ObjectHeader();
    header->slotShift = std::uint8_t(shift);
    showObject(header);
    return header;
}

void freeObjectSlot(ObjectHeader *header)
{
    header->type.store(nullptr, std::memory_order_release);
    hideObject(header);
    Slots &s = slots();
    if (s.quarantine.size() < kQuarantinedSlots) {
        s.quarantine.push_back(header);
        return;
    }
    ObjectHeader *&oldest = s.quarantine[s.oldest];
    s.classes[oldest->slotShift].reusable.push_back(oldest);
    oldest = header;
    s.oldest = (s.oldest + 1) % kQuarantinedSlots;
}

void releaseQuarantine()
{
    Slots &s = slots();
    for (ObjectHeader *header : s.quarantine)
        s.classes[header->slotShift].reusable.push_back(header);
    s.quarantine.clear();
    s.oldest = 0;
}

} // namespace sim
