// The one place where the toolkit version shows.
//
// The framework is written against the Qt 4.8 API; a few of its calls are
// deprecated in Qt 5. They are kept, and their deprecation warning is
// silenced here rather than wherever they are used.
#ifndef TOOLKITCOMPAT_H
#define TOOLKITCOMPAT_H

#include <QtCore/qglobal.h>
#include <QtCore/QString>

#include <cstddef>

namespace Toolkit {

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

inline void *malloc(std::size_t size) { return qMalloc(size); }
inline void free(void *block) { qFree(block); }

constexpr QString::SplitBehavior KeepEmptyParts = QString::KeepEmptyParts;
constexpr QString::SplitBehavior SkipEmptyParts = QString::SkipEmptyParts;

QT_WARNING_POP

} // namespace Toolkit

#endif // TOOLKITCOMPAT_H
