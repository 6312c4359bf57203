#ifndef COCOADATE_H
#define COCOADATE_H

#include "CocoaTypes.h"
#include "VoskarCocoaGlobal.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>

/// Dates between the toolkit's QDateTime and the platform's CFDateRef, and
/// either kind of date as text.
///
/// The two kinds meet as text in the pattern "yyyy-MM-dd HH:mm:ss", in UTC,
/// read and written by a platform formatter set to UTC: dates cross as the
/// same moment in whole seconds, the milliseconds of a QDateTime are dropped,
/// and a native date comes back as a QDateTime in local time. Nothing here
/// autoreleases, so no call needs an autorelease pool.
///
/// A wrapper holds one side and converts to the other once, on demand,
/// keeping the result. Ownership: a wrapper holds one reference to its native
/// date. One handed to the constructor is retained (the caller keeps its own
/// reference); one the wrapper makes is its own. Either is released when the
/// wrapper is destroyed. A copy shares the native date and retains it once
/// more.
///
/// \ingroup bridging
class VOSKARCOCOA_EXPORT CocoaDate
{
public:
    /// The date-time as native text in `format`, the toolkit's format language
    /// (QDateTime::toString()).
    ///
    /// Digits are the C locale's ASCII digits whatever the system locale;
    /// names are the toolkit's. An invalid date-time gives an empty native
    /// string, whatever the format. Null only when the platform cannot make
    /// the string.
    /// Ownership: the caller owns the returned reference and releases it with
    /// CFRelease.
    static CFStringRef toCFString(const QDateTime &dateTime, const QString &format) VOSKARCOCOA_RETURNS_RETAINED(cf);

    /// The date-time's moment as a new native date.
    ///
    /// The moment is taken to the whole second at or before it, whatever its
    /// Qt::TimeSpec, also in a repeated hour or before 1970. An invalid
    /// date-time gives the current moment, fraction included. Null when the
    /// platform cannot read the date back (a year before 1, say), or cannot
    /// make the formatter or its zone.
    /// Ownership: the caller owns the returned reference and releases it with
    /// CFRelease.
    static CFDateRef toCFDateRef(const QDateTime &dateTime) VOSKARCOCOA_RETURNS_RETAINED(cf);

    /// The native date as text in `format`, the platform formatter's language
    /// (Unicode date format patterns).
    ///
    /// The text is in the default time zone, with no locale. A null date, or
    /// a null format, gives a null QString. Neither argument is retained or
    /// released.
    static QString toQString(CFDateRef date, CFStringRef format);

    /// The native date's moment as a QDateTime.
    ///
    /// The moment is taken in whole seconds (the second at or before it), as a
    /// local date-time; in UTC instead where the toolkit's local time cannot
    /// hold that moment (its rules before 1970 can differ from the zone's). A
    /// null date gives the current date-time. The native date is neither
    /// retained nor released.
    static QDateTime toQDateTime(CFDateRef date);

    /// A wrapper of an invalid QDateTime.
    CocoaDate() : m_cfDate(nullptr) { }
    /// A wrapper of the toolkit side; the native date is made on first use.
    explicit CocoaDate(const QDateTime &dateTime) : m_cfDate(nullptr), m_dateTime(dateTime) { }
    /// A wrapper of the native side, which it retains; null is allowed.
    explicit CocoaDate(CFDateRef date);
    /// Shares the other's native date, retaining it once more.
    CocoaDate(const CocoaDate &other);
    /// Takes over the other's reference, leaving the other empty.
    CocoaDate(CocoaDate &&other) noexcept;
    /// Takes the other's value; the reference held before is released.
    CocoaDate &operator=(CocoaDate other) noexcept;
    /// Releases the native date the wrapper holds, if any.
    ~CocoaDate();

    /// The wrapper's native date, made from the QDateTime side on the first
    /// call.
    ///
    /// An invalid date-time thus gets the moment of that call, kept from then
    /// on. The wrapper keeps ownership: do not release it, and use it only
    /// while the wrapper lives. Null when the platform could not make it; the
    /// next call then tries again.
    operator CFDateRef() const;

    /// The QDateTime side, converted from the native date while it is invalid.
    operator QDateTime() const;

private:
    mutable CFDateRef m_cfDate;
    mutable QDateTime m_dateTime;
};

#endif // COCOADATE_H
