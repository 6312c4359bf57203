// Text and data conversions against what the toolkit and the C library pay
// for the same units and bytes: toQString and toQByteArray on the platform's
// direct and copy paths, toCFStringRef and toCFDataRef (each with the
// CFRelease that ends the native value), at 1 MiB and at 16 units. At 16
// units the two platform calls around the copy weigh as much as the copy, so
// the targets there are looser than at 1 MiB.
#include "Measurements.h"

#include "CocoaData.h"
#include "CocoaRuntime.h"
#include "CocoaSimulation.h"
#include "CocoaString.h"

#include <benchmark/benchmark.h>

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <cstring>
#include <vector>

using CocoaSimulation::Storage;

namespace {

const int kMiB = 1024 * 1024;

std::u16string sampleUnits(int count)
{
    const std::u16string pattern = u"VoskarCocoa \u00e9\u4e2d\U0001F600 ";
    std::u16string units;
    units.reserve(std::size_t(count));
    while (int(units.size()) < count)
        units += pattern[units.size() % pattern.size()];
    return units;
}

std::string sampleBytes(int count)
{
    std::string bytes(std::size_t(count), '\0');
    for (int i = 0; i < count; ++i)
        bytes[std::size_t(i)] = char(i * 131 + 7);
    return bytes;
}

// Where in its page a value lies can cost a short copy as much as the copy
// itself (loads that seem to wait on unrelated stores). Each run of a case
// puts its source at the next of 16 offsets 256 bytes apart, so that no one
// placement decides the median of the repetitions.
unsigned nextPlacement()
{
    static unsigned runs = 0;
    return runs++ % 16;
}

// A native value made after as many values of its size as the placement
// asks for, which are released again: it takes the slot after theirs.
template<typename Make>
auto placedNative(Make make)
{
    std::vector<decltype(make())> before;
    for (unsigned i = nextPlacement(); i > 0; --i)
        before.push_back(make());
    auto value = make();
    for (auto spacer : before)
        CFRelease(spacer);
    return value;
}

// The units or bytes at a placement inside a buffer of their own.
template<typename Text>
class PlacedSource
{
public:
    explicit PlacedSource(const Text &content)
        : m_offset(nextPlacement() * 256 / sizeof(content[0])),
          m_buffer(Text(m_offset, typename Text::value_type()) + content)
    {
    }
    const typename Text::value_type *data() const { return m_buffer.data() + m_offset; }

private:
    std::size_t m_offset;
    Text m_buffer;
};

QString sampleString(int units)
{
    const std::u16string u = sampleUnits(units);
    return QString(reinterpret_cast<const QChar *>(u.data()), units);
}

void toQString(benchmark::State &state, int units, Storage storage)
{
    CocoaSimulation::reset();
    const std::u16string sample = sampleUnits(units);
    CFStringRef native = placedNative([&] { return CocoaSimulation::createString(sample, storage); });
    for (auto _ : state) {
        QString text = CocoaString::toQString(native);
        benchmark::DoNotOptimize(text.constData());
    }
    CFRelease(native);
    state.SetBytesProcessed(state.iterations() * units * 2);
}

void toCFStringRef(benchmark::State &state, int units)
{
    CocoaSimulation::reset();
    const QString text = sampleString(units);
    for (auto _ : state) {
        CFStringRef native = CocoaString::toCFStringRef(text);
        benchmark::DoNotOptimize(native);
        CFRelease(native);
    }
    state.SetBytesProcessed(state.iterations() * units * 2);
}

void qstringFromUnits(benchmark::State &state, int units)
{
    const PlacedSource<std::u16string> u(sampleUnits(units));
    for (auto _ : state) {
        QString text(reinterpret_cast<const QChar *>(u.data()), units);
        benchmark::DoNotOptimize(text.constData());
    }
    state.SetBytesProcessed(state.iterations() * units * 2);
}

void toQByteArray(benchmark::State &state, int bytes, Storage storage)
{
    CocoaSimulation::reset();
    const std::string sample = sampleBytes(bytes);
    CFDataRef native = placedNative([&] { return CocoaSimulation::createData(sample, storage); });
    for (auto _ : state) {
        QByteArray data = CocoaData::toQByteArray(native);
        benchmark::DoNotOptimize(data.constData());
    }
    CFRelease(native);
    state.SetBytesProcessed(state.iterations() * bytes);
}

void toCFDataRef(benchmark::State &state, int bytes)
{
    CocoaSimulation::reset();
    const std::string sample = sampleBytes(bytes);
    const QByteArray data(sample.data(), bytes);
    for (auto _ : state) {
        CFDataRef native = CocoaData::toCFDataRef(data);
        benchmark::DoNotOptimize(native);
        CFRelease(native);
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}

void qbytearrayFromBytes(benchmark::State &state, int bytes)
{
    const PlacedSource<std::string> sample(sampleBytes(bytes));
    for (auto _ : state) {
        QByteArray data(sample.data(), bytes);
        benchmark::DoNotOptimize(data.constData());
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}

void memcpyBytes(benchmark::State &state, int bytes)
{
    const std::string from = sampleBytes(bytes);
    std::string to(std::size_t(bytes), '\0');
    for (auto _ : state) {
        std::memcpy(&to[0], from.data(), std::size_t(bytes));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}

std::string named(const char *what, const std::string &size) { return std::string(what) + "/" + size; }

void registerText(const std::string &size, int units)
{
    const std::string qstring = named("QString(const QChar *, int)", size);
    const std::string copy = named("memcpy", std::to_string(units * 2) + "B");
    const std::string direct = named("toQString/direct", size);
    const std::string indirect = named("toQString/copy", size);
    const std::string toNative = named("toCFStringRef+CFRelease", size);
    Measurements::repeatedShort(benchmark::RegisterBenchmark(qstring.c_str(), qstringFromUnits, units));
    Measurements::repeatedShort(benchmark::RegisterBenchmark(direct.c_str(), toQString, units, Storage::Direct));
    Measurements::repeatedShort(benchmark::RegisterBenchmark(indirect.c_str(), toQString, units, Storage::Indirect));
    Measurements::repeatedShort(benchmark::RegisterBenchmark(toNative.c_str(), toCFStringRef, units));
    Measurements::compare(direct, qstring, units > 16 ? 1.1 : 1.5);
    Measurements::compare(indirect, qstring, units > 16 ? 2.2 : 2.5);
    Measurements::compare(toNative, qstring);
    for (const std::string &conversion : {direct, indirect, toNative})
        Measurements::compare(conversion, copy);
}

void registerData(const std::string &size, int bytes)
{
    const std::string qbytearray = named("QByteArray(const char *, int)", size);
    const std::string copy = named("memcpy", std::to_string(bytes) + "B");
    const std::string direct = named("toQByteArray/direct", size);
    const std::string indirect = named("toQByteArray/copy", size);
    const std::string toNative = named("toCFDataRef+CFRelease", size);
    Measurements::repeatedShort(benchmark::RegisterBenchmark(qbytearray.c_str(), qbytearrayFromBytes, bytes));
    Measurements::repeatedShort(benchmark::RegisterBenchmark(direct.c_str(), toQByteArray, bytes, Storage::Direct));
    Measurements::repeatedShort(benchmark::RegisterBenchmark(indirect.c_str(), toQByteArray, bytes, Storage::Indirect));
    Measurements::repeatedShort(benchmark::RegisterBenchmark(toNative.c_str(), toCFDataRef, bytes));
    Measurements::compare(direct, qbytearray, bytes > 16 ? 1.1 : 1.5);
    Measurements::compare(indirect, qbytearray, bytes > 16 ? 2.2 : 2.5);
    Measurements::compare(toNative, qbytearray);
    for (const std::string &conversion : {direct, indirect, toNative})
        Measurements::compare(conversion, copy);
}

} // namespace

void registerTextBenchmarks()
{
    for (int bytes : {kMiB, 32, 16})
        Measurements::repeatedShort(
            benchmark::RegisterBenchmark(named("memcpy", std::to_string(bytes) + "B").c_str(), memcpyBytes, bytes));
    registerText("1MiB", kMiB / 2);
    registerText("16", 16);
    registerData("1MiB", kMiB);
    registerData("16", 16);
}
