// What CocoaString and CocoaData share: copying a native value into a toolkit
// value, and holding one reference to a native object.
#ifndef NATIVECOPY_H
#define NATIVECOPY_H

#include "CocoaRuntime.h"
#include "CopyBuffer.h"
#include "ToolkitCompat.h"

#include <climits>

namespace Bridge {

// The native accessors of one kind of value, and how the toolkit value is
// built from n units.
template<typename Ref, typename Unit, typename Result>
struct NativeValue
{
    CFIndex (*length)(Ref);
    const Unit *(*directPointer)(Ref);
    void (*copy)(Ref, CFRange, Unit *);
    Result (*build)(const Unit *, int);
};

// Values of up to this many units or bytes are copied through the buffer's
// inline storage; longer ones take a heap block from Allocator.
constexpr int kInlineCopyLength = 256;

template<typename Allocator = ToolkitAllocator, typename Ref, typename Unit, typename Result>
Result copyToToolkit(Ref ref, const NativeValue<Ref, Unit, Result> &value)
{
    if (!ref)
        return Result();
    const CFIndex n = value.length(ref);
    // Refused before anything is allocated: more than the toolkit can hold.
    if (n < 0 || n > Toolkit::maxLength<Result>())
        return Result();
    if (const Unit *direct = value.directPointer(ref))
        return value.build(direct, int(n));
    CopyBuffer<Unit, kInlineCopyLength, Allocator> buffer{int(n)};
    value.copy(ref, CFRangeMake(0, n), buffer.data());
    return value.build(buffer.data(), int(n));
}

template<typename Ref>
Ref retained(Ref ref)
{
    if (ref)
        CFRetain(ref);
    return ref;
}

template<typename Ref>
void releaseIfSet(Ref ref)
{
    if (ref)
        CFRelease(ref);
}

} // namespace Bridge

#endif // NATIVECOPY_H
