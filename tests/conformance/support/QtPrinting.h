// Toolkit values in failure messages as text, not as bytes.
#ifndef QTPRINTING_H
#define QTPRINTING_H

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <ostream>

inline void PrintTo(const QString &string, std::ostream *os) { *os << '"' << string.toStdString() << '"'; }

inline void PrintTo(const QStringList &strings, std::ostream *os)
{
    *os << '[' << strings.join(QStringLiteral(", ")).toStdString() << ']';
}

#endif // QTPRINTING_H
