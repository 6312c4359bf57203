#ifndef COCOASTRING_H
#define COCOASTRING_H

#include "CocoaTypes.h"
#include "VoskarCocoaGlobal.h"

#include <QtCore/QString>

/// Text between the toolkit's QString and the platform's CFStringRef.
///
/// Text crosses as UTF-16 units, unit for unit: no normalisation, no
/// terminator, a surrogate pair is two units and a NUL unit is ordinary text.
/// Nothing here autoreleases, so no call needs an autorelease pool.
///
/// A wrapper holds one side and converts to the other once, on demand,
/// keeping the result. Ownership: a wrapper holds one reference to its native
/// string. One handed to the constructor is retained (the caller keeps its own
/// reference); one the wrapper makes is its own. Either is released when the
/// wrapper is destroyed. A copy shares the native string and retains it once
/// more.
///
/// \ingroup bridging
class VOSKARCOCOA_EXPORT CocoaString
{
public:
    /// The string as a new native string.
    ///
    /// A null or empty QString gives an empty native string, never null; the
    /// result is null only when the platform cannot make the string.
    /// Ownership: the caller owns the returned reference and releases it with
    /// CFRelease.
    static CFStringRef toCFStringRef(const QString &string) VOSKARCOCOA_RETURNS_RETAINED(cf);

    /// The native string's units as a QString.
    ///
    /// A null reference gives a null QString, an empty native string an empty
    /// one that is not null. The units are copied: the result outlives the
    /// native string, which is neither retained nor released.
    ///
    /// A native string longer than a QString can hold is refused before
    /// anything is allocated: the result is a null QString and nothing is
    /// copied. The limit is 1,073,741,810 units (just under 2^30) under Qt 5
    /// and 2^31 - 1 units, the most an int counts, under Qt 6.
    /// Throws std::bad_alloc when the copy buffer cannot be had.
    static QString toQString(CFStringRef string);

    /// A wrapper of a null QString.
    CocoaString() : m_cfString(nullptr) { }
    /// A wrapper of the toolkit side; the native string is made on first use.
    explicit CocoaString(const QString &string) : m_cfString(nullptr), m_string(string) { }
    /// A wrapper of the native side, which it retains; null is allowed.
    explicit CocoaString(CFStringRef string);
    /// Shares the other's native string, retaining it once more.
    CocoaString(const CocoaString &other);
    /// Takes over the other's reference, leaving the other empty.
    CocoaString(CocoaString &&other) noexcept;
    /// Takes the other's value; the reference held before is released.
    CocoaString &operator=(CocoaString other) noexcept;
    /// Releases the native string the wrapper holds, if any.
    ~CocoaString();

    /// The wrapper's native string, made from the QString side on the first
    /// call.
    ///
    /// The wrapper keeps ownership: do not release it, and use it only while
    /// the wrapper lives. Null when the platform could not make it; the next
    /// call then tries again.
    operator CFStringRef() const;

    /// The QString side, converted from the native string while it is empty.
    operator QString() const;

private:
    mutable CFStringRef m_cfString;
    mutable QString m_string;
};

#endif // COCOASTRING_H
