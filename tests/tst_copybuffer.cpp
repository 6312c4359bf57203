/*
 * Checks when Bridge::CopyBuffer stays inline and when it takes a heap block, through an allocator
 * that records the last size and the blocks still out. That state is static and shared by the
 * tests, so each has to leave no live block and no refusal behind.
 */
#include "CopyBuffer.h"

#include "CocoaTypes.h"

#include <gtest/gtest.h>

#include <new>

namespace {

// Records what the buffer asks of its allocator, and can refuse.
struct RecordingAllocator
{
    static inline std::size_t lastSize = 0;
    static inline int live = 0;
    static inline bool refuse = false;

    static void *allocate(std::size_t size)
    {
        lastSize = size;
        if (refuse)
            return nullptr;
        // Counted after the refusal check, so a refused request does not look like a leaked block.
        ++live;
        return ::operator new(size);
    }
    static void release(void *block)
    {
        --live;
        ::operator delete(block);
    }
};

using Buffer = Bridge::CopyBuffer<UniChar, 256, RecordingAllocator>;

} // namespace

TEST(CopyBuffer, UpTo256UnitsUseInlineStorage)
{
    RecordingAllocator::lastSize = 0;
    Buffer buffer(256);
    EXPECT_FALSE(buffer.usesHeap());
    EXPECT_EQ(RecordingAllocator::lastSize, 0u);
}

TEST(CopyBuffer, MoreTakeAHeapBlockOfExactlyThatSizeAndGiveItBack)
{
    {
        Buffer buffer(257);
        EXPECT_TRUE(buffer.usesHeap());
        // In bytes: 257 units of 2 bytes make 514.
        EXPECT_EQ(RecordingAllocator::lastSize, 257u * sizeof(UniChar));
        EXPECT_EQ(RecordingAllocator::live, 1);
    }
    EXPECT_EQ(RecordingAllocator::live, 0);
}

TEST(CopyBuffer, RefusedHeapBlockRaisesTheToolkitsOutOfMemoryException)
{
    RecordingAllocator::refuse = true;
    EXPECT_THROW(Buffer(1000), std::bad_alloc);
    // Reset at once, or later tests using this allocator would be refused too.
    RecordingAllocator::refuse = false;
    EXPECT_EQ(RecordingAllocator::live, 0);
}

TEST(CopyBuffer, BlockIsGivenBackWhenBuildingTheResultThrows)
{
    try {
        Buffer buffer(300);
        // Unwinding destroys the buffer before the handler runs.
        throw std::bad_alloc();
    } catch (const std::bad_alloc &) {
    }
    EXPECT_EQ(RecordingAllocator::live, 0);
}

TEST(CopyBuffer, ToolkitAllocatorServesTheDefaultBuffer)
{
    Bridge::CopyBuffer<UInt8, 256> buffer(4096);
    EXPECT_TRUE(buffer.usesHeap());
    buffer.data()[4095] = 0xff; // the whole block is usable
}
