// Bytes between the toolkit's QByteArray and the platform's CFDataRef.
#ifndef COCOADATA_H
#define COCOADATA_H

#include "CocoaTypes.h"
#include "VoskarCocoaGlobal.h"

#include <QtCore/QByteArray>

class VOSKARCOCOA_EXPORT CocoaData
{
public:
    // A null or empty QByteArray gives an empty native data object, never
    // null; the result is null only when the platform cannot make it.
    // Ownership: the caller owns the returned reference and releases it with
    // CFRelease.
    static CFDataRef toCFDataRef(const QByteArray &data);

    // A null reference gives a null QByteArray, empty native data an empty one
    // that is not null. The bytes are copied; the native object is neither
    // retained nor released. Native data longer than a QByteArray can hold
    // is refused before anything is allocated, with a null QByteArray: at
    // most 2,147,483,622 bytes under Qt 5, 2^31 - 1 under Qt 6. Throws
    // std::bad_alloc when the copy buffer cannot be had.
    static QByteArray toQByteArray(CFDataRef data);

    // Ownership as for CocoaString: the wrapper holds one reference to its
    // native data (retained when handed in, its own when made), released at
    // destruction; a copy shares and retains it.
    CocoaData() : m_cfData(nullptr) { }
    explicit CocoaData(const QByteArray &data) : m_cfData(nullptr), m_data(data) { }
    explicit CocoaData(CFDataRef data);
    CocoaData(const CocoaData &other);
    CocoaData(CocoaData &&other) noexcept;
    CocoaData &operator=(CocoaData other) noexcept;
    ~CocoaData();

    // Owned by the wrapper: do not release; valid while the wrapper lives.
    operator CFDataRef() const;
    operator QByteArray() const;

private:
    mutable CFDataRef m_cfData;
    mutable QByteArray m_data;
};

#endif // COCOADATA_H
