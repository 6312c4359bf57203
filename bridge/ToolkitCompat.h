// The one place where the toolkit version shows.
//
// The framework is written against the Qt 4.8 API; a few of its calls are
// deprecated in Qt 5. They are kept, and their deprecation warning is
// silenced here rather than wherever they are used.
#ifndef TOOLKITCOMPAT_H
#define TOOLKITCOMPAT_H

#include <QtCore/qglobal.h>
#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <climits>
#include <cstddef>

namespace Toolkit {

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

inline void *malloc(std::size_t size) { return qMalloc(size); }
inline void free(void *block) { qFree(block); }

constexpr QString::SplitBehavior KeepEmptyParts = QString::KeepEmptyParts;
constexpr QString::SplitBehavior SkipEmptyParts = QString::SkipEmptyParts;

QT_WARNING_POP

// The most units a QString, and bytes a QByteArray, can hold. Qt 5 keeps the
// value with its header and a terminator in one block of at most INT_MAX
// bytes. Qt 6 holds more than an int counts, so there the framework's int
// lengths are the limit.
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
constexpr qint64 maxStringLength = (qint64(INT_MAX) - qint64(sizeof(QArrayData))) / qint64(sizeof(QChar)) - 1;
constexpr qint64 maxByteArrayLength = qint64(INT_MAX) - qint64(sizeof(QArrayData)) - 1;
#else
constexpr qint64 maxStringLength = INT_MAX;
constexpr qint64 maxByteArrayLength = INT_MAX;
#endif

template<typename Value>
constexpr qint64 maxLength();
template<>
constexpr qint64 maxLength<QString>()
{
    return maxStringLength;
}
template<>
constexpr qint64 maxLength<QByteArray>()
{
    return maxByteArrayLength;
}

} // namespace Toolkit

#endif // TOOLKITCOMPAT_H
