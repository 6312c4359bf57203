// The copy buffer of the conversions from the platform: QVarLengthArray's
// behaviour with a preallocation of Prealloc elements, its heap block taken
// from the toolkit's allocator.
#ifndef COPYBUFFER_H
#define COPYBUFFER_H

#include "ToolkitCompat.h"

#include <QtCore/qglobal.h>

namespace Bridge {

struct ToolkitAllocator
{
    static void *allocate(std::size_t size) { return Toolkit::malloc(size); }
    static void release(void *block) { Toolkit::free(block); }
};

template<typename T, int Prealloc, typename Allocator = ToolkitAllocator>
class CopyBuffer
{
public:
    // Up to Prealloc elements use the inline storage; more take a heap block of
    // exactly `size` elements, and a failed allocation raises the toolkit's
    // out-of-memory exception.
    explicit CopyBuffer(int size) : m_size(size), m_data(m_inline)
    {
        if (size > Prealloc) {
            m_data = static_cast<T *>(Allocator::allocate(std::size_t(size) * sizeof(T)));
            if (!m_data)
                qBadAlloc();
        }
    }
    ~CopyBuffer()
    {
        if (usesHeap())
            Allocator::release(m_data);
    }
    CopyBuffer(const CopyBuffer &) = delete;
    CopyBuffer &operator=(const CopyBuffer &) = delete;

    T *data() { return m_data; }
    int size() const { return m_size; }
    bool usesHeap() const { return m_data != m_inline; }

private:
    int m_size;
    T *m_data;
    T m_inline[Prealloc];
};

} // namespace Bridge

#endif // COPYBUFFER_H
