// What every fuzz target shares: a fresh simulated process per input, and
// after it the checks a test makes (no native object left alive, nothing done
// that the platform would have crashed on). A failed check aborts, so that
// libFuzzer keeps the input as a finding; leaks and over-releases count as
// much as crashes.
#ifndef FUZZSUPPORT_H
#define FUZZSUPPORT_H

#include "CocoaSimulation.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace Fuzz {

[[noreturn]] inline void fail(const std::string &what)
{
    std::fprintf(stderr, "\n==== check failed: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

inline void check(bool condition, const std::string &what)
{
    if (!condition)
        fail(what);
}

inline std::string joined(const std::vector<std::string> &lines)
{
    std::string text;
    for (const std::string &line : lines)
        text += "\n    " + line;
    return text;
}

inline void beginInput() { CocoaSimulation::reset(); }

inline void endInput()
{
    CocoaSimulation::drainEventLoopPool();
    const std::vector<std::string> live = CocoaSimulation::liveObjects();
    check(live.empty(), "native objects left alive:" + joined(live));
    const std::vector<std::string> faults = CocoaSimulation::faults();
    check(faults.empty(), "platform faults recorded:" + joined(faults));
}

// Text for a failure message: printable ASCII as is, every other unit escaped.
inline std::string printable(const QString &text)
{
    std::string out = "\"";
    for (QChar c : text) {
        const ushort unit = c.unicode();
        if (unit >= 0x20 && unit < 0x7f && unit != '"' && unit != '\\') {
            out += char(unit);
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", unsigned(unit));
            out += escape;
        }
    }
    return out + "\"";
}

inline std::u16string unitsOf(const QString &text)
{
    return std::u16string(reinterpret_cast<const char16_t *>(text.utf16()), std::size_t(text.length()));
}

inline QString fromUnits(const std::u16string &units)
{
    return QString(reinterpret_cast<const QChar *>(units.data()), int(units.size()));
}

// Raw bytes read two at a time as UTF-16 units (little-endian), lone
// surrogates and NUL units included; an odd last byte is dropped.
inline std::u16string unitsFromBytes(const std::string &bytes)
{
    std::u16string units;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        units += char16_t(std::uint8_t(bytes[i]) | std::uint8_t(bytes[i + 1]) << 8);
    return units;
}

} // namespace Fuzz

#endif // FUZZSUPPORT_H
