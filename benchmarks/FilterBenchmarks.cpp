// Filter translation (allowdFileTypes, native array included) against the
// toolkit's own filter cleaning of the same strings: the filters split at
// ";;", each cleaned by QPlatformFileDialogHelper::cleanFilterList. Typical
// filter strings first, then strings of 10 to 100,000 filters, whose time per
// filter shows whether the translation grows linearly.
#include "Measurements.h"

#include "CocoaFileDialog.h"
#include "CocoaSimulation.h"

#include <benchmark/benchmark.h>

#include <QtCore/QStringList>
#include <qpa/qplatformdialoghelper.h>

#include <cstdio>

namespace {

// One timed iteration goes through all six strings, so a typical case's time is for the whole set,
// not for one string. The last string parts its filters with a line feed and has no ";;", which
// takes the other branch of toolkitFilters.
const char *const kTypical[] = {
    "Images (*.png *.jpg *.jpeg *.gif *.bmp *.tif *.tiff);;Text (*.txt)",
    "Documents (*.doc *.docx *.odt *.rtf);;PDF files (*.pdf)",
    "C++ sources (*.cpp *.cxx *.cc *.h *.hpp);;Qt projects (*.pro *.pri *.qrc)",
    "Archives (*.tar.gz *.tgz *.zip *.7z)",
    "Spreadsheets (*.xls *.xlsx *.ods *.csv);;All files (*)",
    "Audio (*.mp3 *.m4a *.flac *.ogg *.wav)\nVideo (*.mp4 *.mov *.mkv)",
};

// reportFilterGrowth looks up the first size and the literal 100000; without a case of either size
// its target is left out.
const int kFilterCounts[] = {10, 100, 1000, 10000, 100000};

QStringList typicalFilterStrings()
{
    QStringList strings;
    for (const char *text : kTypical)
        strings << QString::fromUtf8(text);
    return strings;
}

// Two filters give "Type 0 (*.t0 *.u0);;Type 1 (*.t1 *.u1)": arg() fills every %1, so no two
// filters share a pattern. Later filters are longer, 30 characters at index 99,999 against 18 at
// index 0, which by itself adds a little to the time per filter.
QString filterStringOf(int filters)
{
    QStringList parts;
    for (int i = 0; i < filters; ++i)
        parts << QStringLiteral("Type %1 (*.t%1 *.u%1)").arg(i);
    return parts.join(QStringLiteral(";;"));
}

// The toolkit's filters of a filter string: split at ";;", or at line feeds.
QStringList toolkitFilters(const QString &filterString)
{
    // Where a string holds both separators, ";;" wins and the line feeds stay inside the filters.
    // A string with neither comes back whole, as one filter.
    const QString separator = filterString.contains(QLatin1String(";;")) ? QStringLiteral(";;") : QStringLiteral("\n");
    return filterString.split(separator);
}

void translate(benchmark::State &state, const QStringList &filterStrings)
{
    CocoaSimulation::reset();
    CocoaFileDialog dialog(QString(), nullptr);
    // The string of 100 filters has 2,268 characters, so its pool is drained every 64th iteration;
    // from 1,000 filters on the string passes 4,096 and the pool is drained each time, which
    // bounds what waits in it. These drains are part of the measured time.
    int drained = 0;
    for (auto _ : state) {
        for (const QString &filterString : filterStrings)
            benchmark::DoNotOptimize(dialog.allowdFileTypes(filterString));
        // The event loop's pool, as the host's would after each event.
        if (++drained % 64 == 0 || filterStrings.front().size() > 4096)
            CocoaSimulation::drainEventLoopPool();
    }
    // Empties the pool of what the iterations since the last drain left, outside the timing.
    CocoaSimulation::drainEventLoopPool();
}

// The framework's own part of the translation: filters and patterns, with
// no platform call.
void parse(benchmark::State &state, const QStringList &filterStrings)
{
    CocoaFileDialog dialog(QString(), nullptr);
    for (auto _ : state) {
        for (const QString &filterString : filterStrings) {
            for (const QString &filter : dialog.createFilterList(filterString))
                benchmark::DoNotOptimize(dialog.createFileTypesList(filter).size());
        }
    }
}

void cleanWithToolkit(benchmark::State &state, const QStringList &filterStrings)
{
    for (auto _ : state) {
        for (const QString &filterString : filterStrings) {
            // The split is timed too, because the translation it is compared with also starts from
            // the whole string.
            for (const QString &filter : toolkitFilters(filterString)) {
                const QStringList patterns = QPlatformFileDialogHelper::cleanFilterList(filter);
                benchmark::DoNotOptimize(patterns.size());
            }
        }
    }
}

// The name is the key under which the time is recorded, so registration, comparison and growth
// report all build it here; a name that differs finds no time.
std::string translationName(int filters) { return "allowdFileTypes/" + std::to_string(filters) + " filters"; }

std::string cleaningName(int filters) { return "cleanFilterList/" + std::to_string(filters) + " filters"; }

} // namespace

void registerFilterBenchmarks()
{
    const QStringList typical = typicalFilterStrings();
    Measurements::repeatedShort(benchmark::RegisterBenchmark("allowdFileTypes/typical", translate, typical));
    Measurements::repeatedShort(benchmark::RegisterBenchmark("cleanFilterList/typical", cleanWithToolkit, typical));
    Measurements::repeatedShort(benchmark::RegisterBenchmark("createFileTypesList/typical", parse, typical));
    Measurements::compare("allowdFileTypes/typical", "cleanFilterList/typical", 0.15);
    Measurements::compare("createFileTypesList/typical", "cleanFilterList/typical");

    for (int filters : kFilterCounts) {
        // One string per case, so an iteration's time divided by the number of filters is the time
        // per filter.
        const QStringList one{filterStringOf(filters)};
        // The linearity target reads the translation's times: each is repeated.
        auto *translation = benchmark::RegisterBenchmark(translationName(filters).c_str(), translate, one);
        auto *cleaning = benchmark::RegisterBenchmark(cleaningName(filters).c_str(), cleanWithToolkit, one);
        translation->Unit(benchmark::kMicrosecond);
        cleaning->Unit(benchmark::kMicrosecond);
        if (filters <= 100)
            Measurements::repeatedShort(translation);
        else
            Measurements::repeatedLong(translation);
        // At 100,000 filters the cleaning keeps the library's default repetitions, since it serves
        // only as an anchor; timeOf then falls back on the plain recorded times if no median was
        // reported.
        if (filters <= 100)
            Measurements::repeatedShort(cleaning);
        else if (filters <= 10000)
            Measurements::repeatedLong(cleaning);
        // If the cleaning takes 100 us, the translation may take up to 15 us.
        Measurements::compare(translationName(filters), cleaningName(filters), 0.15);
    }
}

// Linear: the time per filter at 100,000 filters within 1.5 times that at 10.
void reportFilterGrowth()
{
    std::printf("\nFilter translation, time per filter:\n");
    for (int filters : kFilterCounts) {
        if (const std::optional<double> time = Measurements::timeOf(translationName(filters)))
            std::printf("  %7d filters  %s\n", filters, Measurements::timeText(*time / filters).c_str());
    }
    const std::optional<double> fewest = Measurements::timeOf(translationName(kFilterCounts[0]));
    const std::optional<double> most = Measurements::timeOf(translationName(100000));
    if (fewest && most) {
        // With 4,000 ns at 10 filters and 50 ms at 100,000, the times per filter are 400 ns and
        // 500 ns: a growth of 1.25, which passes.
        const double growth = (*most / 100000) / (*fewest / kFilterCounts[0]);
        char figure[64];
        std::snprintf(figure, sizeof figure, "%.2fx per filter", growth);
        Measurements::addTarget("filter translation linear, 10 to 100,000 filters (per filter <= 1.5x)", figure,
                                growth <= 1.5);
    }
}
