// The one place where the toolkit version shows.
//
// The framework is written against the Qt 4.8 API. A few of its calls are
// deprecated in Qt 5 and gone from Qt 6; here they keep their Qt 4.8
// behaviour under both, and their deprecation warnings are silenced here
// rather than wherever they are used.
#ifndef TOOLKITCOMPAT_H
#define TOOLKITCOMPAT_H

#include <QtCore/qglobal.h>
#include <QtCore/QByteArray>
#include <QtCore/QLocale>
#include <QtCore/QString>
#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <QtGui/QPixmap>

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
#    include <QtCore5Compat/QRegExp>
#else
#    include <QtCore/QRegExp>
#endif

#include <climits>
#include <cstddef>
#include <cstdlib>

namespace Toolkit {

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
// Qt 4.8's qMalloc and qFree were the C library's malloc and free.
inline void *malloc(std::size_t size) { return std::malloc(size); }
inline void free(void *block) { std::free(block); }

constexpr Qt::SplitBehavior KeepEmptyParts = Qt::KeepEmptyParts;
constexpr Qt::SplitBehavior SkipEmptyParts = Qt::SkipEmptyParts;
#else
inline void *malloc(std::size_t size) { return qMalloc(size); }
inline void free(void *block) { qFree(block); }

constexpr QString::SplitBehavior KeepEmptyParts = QString::KeepEmptyParts;
constexpr QString::SplitBehavior SkipEmptyParts = QString::SkipEmptyParts;
#endif

QT_WARNING_POP

// The system locale's digit zero, as a code point: Qt 5 gives it as one
// QChar, Qt 6 as text that may hold a surrogate pair.
inline uint systemZeroDigit()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    const QList<uint> zero = QLocale::system().zeroDigit().toUcs4();
    return zero.isEmpty() ? uint('0') : zero.first();
#else
    return QLocale::system().zeroDigit().unicode();
#endif
}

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

// Whether the QImage format is one of Qt 6's floating-point ones, which
// Qt 5 does not have: 16-bit floats (opaque, straight or premultiplied alpha)
// for 0, 1, 2, 32-bit ones for 3, 4, 5; -1 for any other format.
inline int floatingPointImageFormat(int format)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 2, 0)
    switch (format) {
    case QImage::Format_RGBX16FPx4: return 0;
    case QImage::Format_RGBA16FPx4: return 1;
    case QImage::Format_RGBA16FPx4_Premultiplied: return 2;
    case QImage::Format_RGBX32FPx4: return 3;
    case QImage::Format_RGBA32FPx4: return 4;
    case QImage::Format_RGBA32FPx4_Premultiplied: return 5;
    default: return -1;
    }
#else
    Q_UNUSED(format);
    return -1;
#endif
}

// The icon's pixmap of that many pixels, at the ratio it was added with
// where the toolkit tells it. Qt 6 hands a pixmap out for a size in points
// and a ratio, so each ratio is tried until one gives those pixels; Qt 5
// hands every one out at the screen's ratio.
inline QPixmap iconPixmapOfPixels(const QIcon &icon, const QSize &pixels)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    for (int ratio = 1; ratio <= 3; ++ratio) {
        if (pixels.width() % ratio || pixels.height() % ratio)
            continue;
        const QPixmap pixmap = icon.pixmap(pixels / ratio, qreal(ratio));
        if (pixmap.size() == pixels)
            return pixmap;
    }
#endif
    return icon.pixmap(pixels);
}

} // namespace Toolkit

#endif // TOOLKITCOMPAT_H
