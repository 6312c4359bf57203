// What CocoaString and CocoaData share: copying a native value into a toolkit
// value, and holding one reference to a native object.
#ifndef NATIVECOPY_H
#define NATIVECOPY_H

#include "CocoaRuntime.h"
#include "CopyBuffer.h"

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

template<typename Ref, typename Unit, typename Result>
Result copyToToolkit(Ref ref, const NativeValue<Ref, Unit, Result> &value)
{
    if (!ref)
        return Result();
    const CFIndex n = value.length(ref);
    if (n < 0 || n > INT_MAX)
        return Result(); // more than the toolkit can hold
    if (const Unit *direct = value.directPointer(ref))
        return value.build(direct, int(n));
    CopyBuffer<Unit, 256> buffer{int(n)};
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
