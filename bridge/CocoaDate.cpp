#include "CocoaDate.h"

#include "CocoaTime.h"
#include "CocoaRuntime.h"
#include "CocoaString.h"
#include "CocoaText.h"
#include "NativeCopy.h"
#include "ToolkitCompat.h"

#include <utility>

// Both sides read this pattern alike: whole seconds, no zone. The transfer
// text is UTC on both sides, so that it names exactly one moment.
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
    Ref take() { return std::exchange(m_ref, nullptr); }

private:
    Ref m_ref;
};

// Every conversion makes its own formatter: no locale, no styles, and the
// default zone unless it is given another.
CFDateFormatterRef newFormatter(CFStringRef pattern)
{
    CFDateFormatterRef formatter
        = CFDateFormatterCreate(nullptr, nullptr, kCFDateFormatterNoStyle, kCFDateFormatterNoStyle);
    if (formatter)
        CFDateFormatterSetFormat(formatter, pattern);
    return formatter;
}

// The formatter of the transfer text, in UTC; null when it cannot be had.
CFDateFormatterRef newTransferFormatter()
{
    Temporary<CFDateFormatterRef> formatter(newFormatter(CFSTR(TRANSFER_PATTERN)));
    if (!formatter.get())
        return nullptr;
    const Temporary<CFTimeZoneRef> utc(CFTimeZoneCreateWithTimeIntervalFromGMT(nullptr, 0));
    if (!utc.get())
        return nullptr;
    CFDateFormatterSetProperty(formatter.get(), kCFDateFormatterTimeZone, utc.get());
    return formatter.take();
}

// Since Qt 5 the toolkit writes a date-time's digits in the system locale's
// script; the platform reads, and Qt 4.8 wrote, the C locale's ASCII digits.
// Only the locale's own ten digits are rewritten, so that other digits in the
// pattern's literal text stay as the host wrote them.
QString withAsciiDigits(const QString &text)
{
    const uint zero = Toolkit::systemZeroDigit();
    if (zero == '0')
        return text;
    QString ascii;
    ascii.reserve(text.size());
    for (uint code : text.toUcs4()) {
        if (code >= zero && code <= zero + 9)
            ascii += QLatin1Char(char('0' + (code - zero)));
        else
            ascii += QString::fromUcs4(&code, 1);
    }
    return ascii;
}

QString formatted(CFDateRef date, CFDateFormatterRef formatter)
{
    if (!formatter)
        return QString();
    const Temporary<CFStringRef> text(CFDateFormatterCreateStringWithDate(nullptr, formatter, date));
    return CocoaString::toQString(text.get());
}

} // namespace

CFStringRef CocoaDate::toCFString(const QDateTime &dateTime, const QString &format)
{
    QString text;
    if (dateTime.isValid())
        text = withAsciiDigits(dateTime.toString(format));
    return CocoaString::toCFStringRef(text);
}

CFDateRef CocoaDate::toCFDateRef(const QDateTime &dateTime)
{
    if (!dateTime.isValid())
        return CFDateCreate(nullptr, CFAbsoluteTimeGetCurrent());
    const Temporary<CFDateFormatterRef> formatter(newTransferFormatter());
    if (!formatter.get())
        return nullptr;
    const Temporary<CFStringRef> text(toCFString(dateTime.toUTC(), kTransferPattern));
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
    return formatted(date, formatter.get());
}

QDateTime CocoaDate::toQDateTime(CFDateRef date)
{
    if (!date)
        return QDateTime::currentDateTime();
    const Temporary<CFDateFormatterRef> formatter(newTransferFormatter());
    const QString text = formatted(date, formatter.get());
    if (text.isEmpty())
        return QDateTime::currentDateTime();
    QDateTime moment = QDateTime::fromString(text, Qt::ISODate);
    moment.setTimeSpec(Qt::UTC);
    // Local time, unless the toolkit's local time cannot hold this moment
    // (its rules before 1970 may differ from the zone's); then it stays UTC.
    const QDateTime local = moment.toLocalTime();
    return local.toMSecsSinceEpoch() == moment.toMSecsSinceEpoch() ? local : moment;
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
