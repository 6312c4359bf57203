// The slots of the simulated objects' memory range, as SimulationObjectMemoryModel.h lays them out.
#include "SimulationObjectMemoryModel.h"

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

// The slots of one size, for mortal objects or for constants. After reset
// the mortal slots are handed out again in address order from the first
// chunk, so that a fresh process's objects lie close together.
struct SlotClass
{
    std::vector<std::uintptr_t> chunks; // in the order they were committed
    std::size_t carving = 0; // the chunk `next` lies in
    std::uintptr_t next = 0; // the next slot not handed out since reset
    std::uintptr_t end = 0;
    std::vector<ObjectHeader *> reusable; // out of quarantine
};

struct Slots
{
    SlotClass classes[2][kChunkShift + 1]; // mortal, then permanent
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

SlotClass &classOf(bool permanent, unsigned shift) { return slots().classes[permanent ? 1 : 0][shift]; }

void carveFrom(SlotClass &slotClass, std::size_t chunk)
{
    slotClass.carving = chunk;
    slotClass.next = slotClass.chunks[chunk];
    slotClass.end = slotClass.next + kChunkBytes;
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
    slotClass.chunks.push_back(std::uintptr_t(chunk));
    carveFrom(slotClass, slotClass.chunks.size() - 1);
    return true;
}

bool nextChunk(SlotClass &slotClass, unsigned shift)
{
    if (slotClass.carving + 1 < slotClass.chunks.size()) {
        carveFrom(slotClass, slotClass.carving + 1);
        return true;
    }
    return commitChunk(slotClass, shift);
}

ObjectHeader *takeSlot(bool permanent, unsigned shift)
{
    SlotClass &slotClass = classOf(permanent, shift);
    if (!slotClass.reusable.empty()) {
        ObjectHeader *header = slotClass.reusable.back();
        slotClass.reusable.pop_back();
        return header;
    }
    if (slotClass.next == slotClass.end && !nextChunk(slotClass, shift)) {
        // The range is full: reuse the oldest quarantined slots early rather than fail.
        releaseQuarantine();
        if (slotClass.reusable.empty())
            return nullptr;
        return takeSlot(permanent, shift);
    }
    auto *header = reinterpret_cast<ObjectHeader *>(slotClass.next);
    slotClass.next += std::uintptr_t(1) << shift;
    return header;
}

} // namespace

ObjectHeader *allocateObjectSlot(std::size_t bytes, bool permanent)
{
    if (bytes > kLargestObject)
        throw std::bad_alloc();
    const unsigned shift = slotShiftFor(bytes);
    ObjectHeader *header = takeSlot(permanent, shift);
    if (!header)
        throw std::bad_alloc();
    new (static_cast<void *>(header)) ObjectHeader();
    header->slotShift = std::uint8_t(shift);
    header->permanentSlot = permanent;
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
    classOf(oldest->permanentSlot, oldest->slotShift).reusable.push_back(oldest);
    oldest = header;
    s.oldest = (s.oldest + 1) % kQuarantinedSlots;
}

void releaseQuarantine()
{
    // Oldest first, so that the slots freed last, still in the caches, are
    // the first reused.
    Slots &s = slots();
    const std::size_t count = s.quarantine.size();
    for (std::size_t i = 0; i < count; ++i) {
        ObjectHeader *header = s.quarantine[(s.oldest + i) % count];
        classOf(header->permanentSlot, header->slotShift).reusable.push_back(header);
    }
    s.quarantine.clear();
    s.oldest = 0;
}

void recycleMortalSlots()
{
    Slots &s = slots();
    std::vector<ObjectHeader *> permanent;
    for (ObjectHeader *header : s.quarantine) {
        if (header->permanentSlot)
            permanent.push_back(header);
    }
    s.quarantine.clear();
    s.oldest = 0;
    for (ObjectHeader *header : permanent)
        classOf(true, header->slotShift).reusable.push_back(header);
    for (SlotClass &slotClass : s.classes[0]) {
        slotClass.reusable.clear();
        if (!slotClass.chunks.empty())
            carveFrom(slotClass, 0);
    }
}

} // namespace sim
