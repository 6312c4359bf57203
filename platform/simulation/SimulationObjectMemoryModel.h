// The memory simulated objects live in: slots in one reserved address range
// that the simulation owns and never hands back, each slot a record of the
// object followed by the object itself. Whether a pointer is a live object
// of some class is then a few instructions, with no table to search; and as
// a slot is reused only after a long quarantine, a stale pointer keeps
// reading "dead" instead of whatever malloc put at its address since.
#ifndef SIMULATION_OBJECT_MEMORY_MODEL_H
#define SIMULATION_OBJECT_MEMORY_MODEL_H

#include "CocoaTypes.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>

namespace sim {

enum class Lifetime : std::uint8_t {
    Counted, // retain count, live until its last release
    Constant, // a compile-time constant string: ignores retain and release, survives reset
    Uncounted // retain count like Counted, but the platform's own: never counted as live
};

// What a journal entry shows of an object after "Class#serial": nothing for
// most objects, the text of a string or the path of a URL. Run only while the
// journal is on.
typedef std::string (*ContentDescriber)(const NSObject *object);

// The record the platform keeps of an object, just before it in its slot.
struct ObjectHeader
{
    std::atomic<const void *> type; // the exact class's tag; null once the object is gone
    const char *className;
    ContentDescriber describer;
    std::uint64_t serial;
    std::atomic<int> retainCount;
    std::atomic<int> platformReferences; // the part of retainCount that is the platform's own
    std::uint32_t liveIndex; // its place in the list of live objects
    Lifetime lifetime;
    std::uint8_t slotShift; // the slot is 2^slotShift bytes
    bool permanentSlot; // among the constants' slots, which reset leaves alone
};

constexpr std::size_t kObjectHeaderBytes = 48;
constexpr std::size_t kObjectAlignment = 16;
static_assert(sizeof(ObjectHeader) <= kObjectHeaderBytes, "the record fits before the object");
static_assert(kObjectHeaderBytes % kObjectAlignment == 0, "objects are aligned");

// Slots of one size share a chunk; chunks follow each other in the range.
constexpr unsigned kChunkShift = 20;
constexpr std::size_t kChunkBytes = std::size_t(1) << kChunkShift;
constexpr std::size_t kArenaChunks = 4096; // 4 GiB of address space, committed a chunk at a time
constexpr std::size_t kLargestObject = kChunkBytes - kObjectHeaderBytes;

// A dead object's slot is reused only after this many later frees, or after
// reset: long enough for any stale use a test makes, while what the
// quarantine holds stays at a few MiB (16 MiB of 256-byte strings).
constexpr std::size_t kQuarantinedSlots = 65536;

struct ObjectArena
{
    std::uintptr_t base = 0;
    std::atomic<std::uintptr_t> committedBytes{0};
    std::uint8_t chunkSlotShift[kArenaChunks] = {}; // 0 for a chunk not yet given a slot size
};

extern ObjectArena g_objectArena;

// The record of the object at `object`, live or dead, or null when `object`
// is not the start of an object slot at all (foreign memory, the middle of
// an object, null).
inline ObjectHeader *headerOf(const void *object)
{
    const ObjectArena &arena = g_objectArena;
    const std::uintptr_t offset = std::uintptr_t(object) - arena.base;
    if (offset >= arena.committedBytes.load(std::memory_order_acquire))
        return nullptr;
    const std::uintptr_t slotMask = (std::uintptr_t(1) << arena.chunkSlotShift[offset >> kChunkShift]) - 1;
    if ((offset & slotMask) != kObjectHeaderBytes)
        return nullptr;
    return reinterpret_cast<ObjectHeader *>(std::uintptr_t(object) - kObjectHeaderBytes);
}

inline void *objectOf(ObjectHeader *header) { return reinterpret_cast<char *>(header) + kObjectHeaderBytes; }

// Memory for an object of `bytes` bytes, its record zeroed but for the slot
// size; a permanent object (a constant) apart from the others. The caller
// holds the simulation's lock. Throws std::bad_alloc when the range is full
// of live and quarantined objects.
ObjectHeader *allocateObjectSlot(std::size_t bytes, bool permanent);
// The slot of a destroyed object, into quarantine. Its record stays readable.
void freeObjectSlot(ObjectHeader *header);
// Every quarantined slot free for reuse.
void releaseQuarantine();
// After reset, once every object but the constants is gone: all other slots
// are handed out again from the start, and no stale pointer from before is
// expected to fault any more.
void recycleMortalSlots();

} // namespace sim

#endif // SIMULATION_OBJECT_MEMORY_MODEL_H
