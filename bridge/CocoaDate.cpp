#include "CocoaDate.h"

#include "CocoaDates.h"
#include "CocoaRuntime.h"
#include "CocoaString.h"
#include "CocoaText.h"
#include "NativeCopy.h"

#include <utility>

// Both sides read this pattern alike: whole seconds, no zone.
#define TRANSFER_PATTERN "yyyy-MM-dd HH:mm:ss"

namespace {

const QLatin1String kTransferPattern(TRANSFER_PATTERN);

// Releases a reference made for the span of one conversion, also when the
// conversion is left by an exception.
template<typename Ref>
class Temporary
{
public:
    explicit Temporary(Ref ref) : m_ref(ref) { }
    Temporary(const Temporary &) = delete;
    Temporary &operator=(const Temporary &) = delete;
    ~Temporary() { Bridge::releaseIfSet(m_ref); }

    Ref get() const { return m_ref; }

private:
    Ref m_ref;
};

// Every conversion makes its own formatter: no locale, no styles, no zone of
// its own.
CFDateFormatterRef newFormatter(CFStringRef pattern)
{
    CFDateFormatterRef formatter
        = CFDateFormatterCreate(nullptr, nullptr, kCFDateFormatterNoStyle, kCFDateFormatterNoStyle);
    if (formatter)
        CFDateFormatterSetFormat(formatter, pattern);
    return formatter;
}

} // namespace

CFStringRef CocoaDate::toCFString(const QDateTime &dateTime, const QString &format)
{
    QString text;
    if (dateTime.isValid())
        text = dateTime.toString(format);
    return CocoaString::toCFStringRef(text);
}

CFDateRef CocoaDate::toCFDateRef(const QDateTime &dateTime)
{
    if (!dateTime.isValid())
        return CFDateCreate(nullptr, CFAbsoluteTimeGetCurrent());
    const Temporary<CFDateFormatterRef> formatter(newFormatter(CFSTR(TRANSFER_PATTERN)));
    if (!formatter.get())
        return nullptr;
    // The text carries no zone and the formatter reads it as local time.
    const Temporary<CFStringRef> text(toCFString(dateTime.toLocalTime(), kTransferPattern));
    if (!text.get())
        return nullptr;
    CFRange range = CFRangeMake(0, CFStringGetLength(text.get()));
    return CFDateFormatterCreateDateFromString(nullptr, formatter.get(), text.get(), &range);
}

QString CocoaDate::toQString(CFDateRef date, CFStringRef format)
{
    if (!date || !format)
        return QString();
    const Temporary<CFDateFormatterRef> formatter(newFormatter(format));
    if (!formatter.get())
        return QString();
    const Temporary<CFStringRef> text(CFDateFormatterCreateStringWithDate(nullptr, formatter.get(), date));
    return CocoaString::toQString(text.get());
}

QDateTime CocoaDate::toQDateTime(CFDateRef date)
{
    const QString text = toQString(date, CFSTR(TRANSFER_PATTERN));
    if (text.isEmpty())
        return QDateTime::currentDateTime();
    return QDateTime::fromString(text, Qt::ISODate);
}

CocoaDate::CocoaDate(CFDateRef date) : m_cfDate(Bridge::retained(date)) { }

CocoaDate::CocoaDate(const CocoaDate &other) : m_cfDate(Bridge::retained(other.m_cfDate)), m_dateTime(other.m_dateTime)
{
}

CocoaDate::CocoaDate(CocoaDate &&other) noexcept
    : m_cfDate(std::exchange(other.m_cfDate, nullptr)), m_dateTime(std::move(other.m_dateTime))
{
}

CocoaDate &CocoaDate::operator=(CocoaDate other) noexcept
{
    std::swap(m_cfDate, other.m_cfDate);
    m_dateTime.swap(other.m_dateTime);
    return *this;
}

CocoaDate::~CocoaDate() { Bridge::releaseIfSet(m_cfDate); }

CocoaDate::operator CFDateRef() const
{
    if (!m_cfDate)
        m_cfDate = toCFDateRef(m_dateTime);
    return m_cfDate;
}

CocoaDate::operator QDateTime() const
{
    if (!m_dateTime.isValid() && m_cfDate)
        m_dateTime = toQDateTime(m_cfDate);
    return m_dateTime;
}
