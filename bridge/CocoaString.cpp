/*
 * Converts text between CFString and QString, and holds a value in either form, filling in the
 * other when it is first asked for. Both sides count UTF-16 units, so lengths pass over unchanged
 * and a character such as U+1F600 counts as two.
 */
#include "CocoaString.h"

#include "CocoaText.h"
#include "NativeCopy.h"

#include <utility>

namespace {

QString build(const UniChar *units, int length) { return QString(reinterpret_cast<const QChar *>(units), length); }

// CFStringGetCharactersPtr may answer null for a valid string, so the copying call is supplied
// beside it.
const Bridge::NativeValue<CFStringRef, UniChar, QString> kNativeString
    = {CFStringGetLength, CFStringGetCharactersPtr, CFStringGetCharacters, build};

} // namespace

CFStringRef CocoaString::toCFStringRef(const QString &string)
{
    return CFStringCreateWithCharacters(nullptr, reinterpret_cast<const UniChar *>(string.constData()),
                                        string.length());
}

QString CocoaString::toQString(CFStringRef string) { return Bridge::copyToToolkit(string, kNativeString); }

CocoaString::CocoaString(CFStringRef string) : m_cfString(Bridge::retained(string)) { }

CocoaString::CocoaString(const CocoaString &other)
    : m_cfString(Bridge::retained(other.m_cfString)), m_string(other.m_string)
{
}

// Nulling the source's reference leaves a single owner; otherwise both destructors would release
// it.
CocoaString::CocoaString(CocoaString &&other) noexcept
    : m_cfString(std::exchange(other.m_cfString, nullptr)), m_string(std::move(other.m_string))
{
}

CocoaString &CocoaString::operator=(CocoaString other) noexcept
{
    std::swap(m_cfString, other.m_cfString);
    m_string.swap(other.m_string);
    return *this;
}

CocoaString::~CocoaString() { Bridge::releaseIfSet(m_cfString); }

CocoaString::operator CFStringRef() const
{
    // Null means no native string yet. The one made here belongs to the object, and its destructor
    // releases it.
    if (!m_cfString)
        m_cfString = toCFStringRef(m_string);
    return m_cfString;
}

CocoaString::operator QString() const
{
    if (m_string.isEmpty() && m_cfString)
        m_string = toQString(m_cfString);
    return m_string;
}
