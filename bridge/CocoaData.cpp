/*
 * Converts bytes between CFData and QByteArray, and holds a value in either form, making the other
 * on first request and keeping it. The CFDataRef operator lends the object's own reference, while
 * toCFDataRef hands the caller a new one to release.
 */
#include "CocoaData.h"

#include "CocoaText.h"
#include "NativeCopy.h"

#include <utility>

namespace {

QByteArray build(const UInt8 *bytes, int length) { return QByteArray(reinterpret_cast<const char *>(bytes), length); }

const Bridge::NativeValue<CFDataRef, UInt8, QByteArray> kNativeData
    = {CFDataGetLength, CFDataGetBytePtr, CFDataGetBytes, build};

} // namespace

CFDataRef CocoaData::toCFDataRef(const QByteArray &data)
{
    return CFDataCreate(nullptr, reinterpret_cast<const UInt8 *>(data.constData()), data.length());
}

QByteArray CocoaData::toQByteArray(CFDataRef data) { return Bridge::copyToToolkit(data, kNativeData); }

CocoaData::CocoaData(CFDataRef data) : m_cfData(Bridge::retained(data)) { }

CocoaData::CocoaData(const CocoaData &other) : m_cfData(Bridge::retained(other.m_cfData)), m_data(other.m_data) { }

CocoaData::CocoaData(CocoaData &&other) noexcept
    : m_cfData(std::exchange(other.m_cfData, nullptr)), m_data(std::move(other.m_data))
{
}

// The parameter arrives with its own reference, so a swap serves copy, move and self-assignment
// alike; the old reference goes when the parameter is destroyed.
CocoaData &CocoaData::operator=(CocoaData other) noexcept
{
    std::swap(m_cfData, other.m_cfData);
    m_data.swap(other.m_data);
    return *this;
}

CocoaData::~CocoaData() { Bridge::releaseIfSet(m_cfData); }

CocoaData::operator CFDataRef() const
{
    if (!m_cfData)
        m_cfData = toCFDataRef(m_data);
    return m_cfData;
}

CocoaData::operator QByteArray() const
{
    // Emptiness stands for "not converted yet", so zero-length native data is converted again on
    // every call.
    if (m_data.isEmpty() && m_cfData)
        m_data = toQByteArray(m_cfData);
    return m_data;
}
