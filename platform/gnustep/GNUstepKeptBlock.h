// A block kept beyond the call that was given it, for a stand-in that calls
// it later from a thread of its own, as the platform calls its completion
// handlers. GNUstep's _Block_copy hands a stack block back as it is, which
// then dies with its caller's frame (measured with gnustep-base 1.28): the
// copy is made here instead, as the blocks ABI lays a block out, its copy
// helper run (C++ values the block holds are copied there) and its dispose
// helper run when the copy goes. Objective-C++ with -fblocks only.
#ifndef GNUSTEPKEPTBLOCK_H
#define GNUSTEPKEPTBLOCK_H

#include <cstdlib>
#include <cstring>
#include <memory>

namespace gnustep {

namespace blockabi {

struct Descriptor
{
    unsigned long reserved;
    unsigned long size;
    void (*copy)(void *destination, const void *source);
    void (*dispose)(const void *block);
};

struct Layout
{
    void *isa;
    int flags;
    int reserved;
    void *invoke;
    Descriptor *descriptor;
};

constexpr int kHasCopyDispose = 1 << 25;

inline void *copyOf(const void *block)
{
    const auto *source = static_cast<const Layout *>(block);
    void *copy = std::malloc(source->descriptor->size);
    if (!copy)
        return nullptr;
    std::memcpy(copy, block, source->descriptor->size);
    if (source->flags & kHasCopyDispose)
        source->descriptor->copy(copy, block);
    return copy;
}

inline void dispose(void *copy)
{
    const auto *layout = static_cast<const Layout *>(copy);
    if (layout->flags & kHasCopyDispose)
        layout->descriptor->dispose(copy);
    std::free(copy);
}

} // namespace blockabi

// A copy of the block shared by every copy of this value, disposed with the
// last; empty for a null block.
template<typename Block>
class KeptBlock
{
public:
    KeptBlock() = default;
    explicit KeptBlock(Block block)
        : m_copy(block ? blockabi::copyOf((const void *)block) : nullptr, [](void *copy) {
              if (copy)
                  blockabi::dispose(copy);
          })
    {
    }

    explicit operator bool() const { return m_copy != nullptr; }
    Block get() const { return (Block)m_copy.get(); }

private:
    std::shared_ptr<void> m_copy;
};

} // namespace gnustep

#endif // GNUSTEPKEPTBLOCK_H
