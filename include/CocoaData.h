#ifndef COCOADATA_H
#define COCOADATA_H

#include "CocoaTypes.h"
#include "VoskarCocoaGlobal.h"

#include <QtCore/QByteArray>

/// Bytes between the toolkit's QByteArray and the platform's CFDataRef.
///
/// Bytes cross as they are. Nothing here autoreleases, so no call needs an
/// autorelease pool.
///
/// Ownership as for CocoaString: the wrapper holds one reference to its
/// native data (retained when handed in, its own when made), released at
/// destruction; a copy shares and retains it.
///
/// \ingroup bridging
class VOSKARCOCOA_EXPORT CocoaData
{
public:
    /// The bytes as new native data.
    ///
    /// A null or empty QByteArray gives an empty native data object, never
    /// null; the result is null only when the platform cannot make it.
    /// Ownership: the caller owns the returned reference and releases it with
    /// CFRelease.
    static CFDataRef toCFDataRef(const QByteArray &data) VOSKARCOCOA_RETURNS_RETAINED(cf);

    /// The native data's bytes as a QByteArray.
    ///
    /// A null reference gives a null QByteArray, empty native data an empty one
    /// that is not null. The bytes are copied; the native object is neither
    /// retained nor released. Native data longer than a QByteArray can hold
    /// is refused before anything is allocated, with a null QByteArray: at
    /// most 2,147,483,622 bytes under Qt 5, 2^31 - 1 under Qt 6. Throws
    /// std::bad_alloc when the copy buffer cannot be had.
    static QByteArray toQByteArray(CFDataRef data);

    /// A wrapper of a null QByteArray.
    CocoaData() : m_cfData(nullptr) { }
    /// A wrapper of the toolkit side; the native data is made on first use.
    explicit CocoaData(const QByteArray &data) : m_cfData(nullptr), m_data(data) { }
    /// A wrapper of the native side, which it retains; null is allowed.
    explicit CocoaData(CFDataRef data);
    /// Shares the other's native data, retaining it once more.
    CocoaData(const CocoaData &other);
    /// Takes over the other's reference, leaving the other empty.
    CocoaData(CocoaData &&other) noexcept;
    /// Takes the other's value; the reference held before is released.
    CocoaData &operator=(CocoaData other) noexcept;
    /// Releases the native data the wrapper holds, if any.
    ~CocoaData();

    /// The wrapper's native data, made from the QByteArray side on the first
    /// call.
    ///
    /// Owned by the wrapper: do not release it; valid while the wrapper lives.
    /// Null when the platform could not make it; the next call then tries
    /// again.
    operator CFDataRef() const;
    /// The QByteArray side, converted from the native data while it is empty.
    operator QByteArray() const;

private:
    mutable CFDataRef m_cfData;
    mutable QByteArray m_data;
};

#endif // COCOADATA_H
