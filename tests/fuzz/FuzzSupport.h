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

// Aborts with `message` unless `condition` holds. The message is built only
// on failure: the targets check after every step, and building the text each
// time would cost more than the step.
#define FUZZ_CHECK(condition, message) \
    do { \
        if (!(condition)) \
            ::Fuzz::fail(message); \
    } while (false)

namespace Fuzz {

[[noreturn]] inline void fail(const std::string &what)
{
    std::fprintf(stderr, "\n==== check failed: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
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
    if (CocoaSimulation::liveObjectCount() != 0)
        fail("native objects left alive:" + joined(CocoaSimulation::liveObjects()));
    const std::vector<std::string> faults = CocoaSimulation::faults();
    if (!faults.empty())
        fail("platform faults recorded:" + joined(faults));
    // What the input left to the simulation is freed now rather than at the
    // next input's start: libFuzzer takes an input that allocates more than
    // it frees for a leak, and runs it again to find out.
    CocoaSimulation::reset();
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
