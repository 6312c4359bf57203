// The simulated platform's own cost, with its journal on and off: a 16-unit
// text round trip (toCFStringRef, toQString, CFRelease) against two QString
// copies of the same units, a retain and release, one call that checks its
// receiver, and open panels answering 1,000 to 10,000 paths. Memory is measured in processes of their own, so
// that one case's freed memory does not hide the next one's peak.
#include "Measurements.h"

#include "CocoaFileDialog.h"
#include "CocoaRuntime.h"
#include "CocoaSimulation.h"
#include "CocoaString.h"
#include "CocoaText.h"

#include <benchmark/benchmark.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QProcess>
#include <QtCore/QStringList>

#include <cstdio>
#include <cstring>

namespace {

// reportSimulationTargets relies on there being three sizes with 10,000 last, and looks up the
// benchmark times of 1,000 and 10,000 by name.
const int kPanelSizes[] = {1000, 5000, 10000};
// The summary spells this count out as 2,000,000 in its texts, which have to change with it.
const long kRoundTrips = 2000000;

const QString kSixteenUnits = QStringLiteral("Voskar/Cocoa \u00e9\u4e2d!");
// sizeof counts the terminating zero, hence the - 1: 13 units up to the space, then three more.
// The check reads its own copy of the literal, so both copies must be edited together.
static_assert(sizeof(u"Voskar/Cocoa \u00e9\u4e2d!") / sizeof(char16_t) - 1 == 16, "16 units");

// One unit of work shared by the timed cases and the memory measurement. The caller owns what
// toCFStringRef returns, and the CFRelease balances it; left out, every trip would leak a string
// and the memory target would measure that.
void roundTrip(const QString &text)
{
    CFStringRef native = CocoaString::toCFStringRef(text);
    const QString back = CocoaString::toQString(native);
    benchmark::DoNotOptimize(back.constData());
    CFRelease(native);
}

void roundTrips(benchmark::State &state, bool journal)
{
    CocoaSimulation::reset();
    CocoaSimulation::setJournalEnabled(journal);
    long done = 0;
    for (auto _ : state) {
        roundTrip(kSixteenUnits);
        // Clearing every 1,024 trips keeps the journal from growing with the iteration count,
        // which the library chooses. The clearing is timed, but spread over those trips. With the
        // journal off, the short circuit leaves the counter untouched.
        if (journal && ++done % 1024 == 0)
            CocoaSimulation::clearJournal();
    }
    CocoaSimulation::reset();
}

void twoQStringCopies(benchmark::State &state)
{
    const QString text = kSixteenUnits;
    for (auto _ : state) {
        // Building from a pointer and a length copies the units; copying the QString itself would
        // only share them and make the anchor nearly free.
        QString first(text.constData(), text.size());
        QString second(first.constData(), first.size());
        benchmark::DoNotOptimize(first.constData());
        benchmark::DoNotOptimize(second.constData());
    }
}

void retainRelease(benchmark::State &state, bool journal)
{
    CocoaSimulation::reset();
    CocoaSimulation::setJournalEnabled(journal);
    // Created once outside the timing. Each iteration adds one reference and drops it again, so
    // the string stays alive until the release after the loop.
    CFStringRef native = CocoaSimulation::createString(u"retained");
    long done = 0;
    for (auto _ : state) {
        CFRetain(native);
        CFRelease(native);
        if (journal && ++done % 1024 == 0)
            CocoaSimulation::clearJournal();
    }
    CFRelease(native);
    CocoaSimulation::reset();
}

// One platform call that checks its receiver and answers at once.
void checkedCall(benchmark::State &state)
{
    CocoaSimulation::reset();
    // The receiver is made once, so the loop times the call and not the creation of a string.
    CFStringRef native = CocoaSimulation::createString(u"checked");
    for (auto _ : state)
        benchmark::DoNotOptimize(CFStringGetLength(native));
    CFRelease(native);
    CocoaSimulation::reset();
}

std::vector<std::u16string> panelPaths(int count)
{
    std::vector<std::u16string> paths;
    for (int i = 0; i < count; ++i) {
        char path[64];
        std::snprintf(path, sizeof path, "/Users/me/Documents/Project/file-%05d.txt", i);
        // The path is plain ASCII, so widening it char by char gives correct UTF-16. Index 7 ends
        // in "file-00007.txt".
        paths.push_back(std::u16string(path, path + std::strlen(path)));
    }
    return paths;
}

// Used by both the timed cases and the measurement in a separate process. The paths of panelPaths
// end in .txt, which the first filter names.
QStringList openPanel()
{
    return CocoaFileDialog::getOpenFileNames(nullptr, QStringLiteral("Open"), QStringLiteral("/Users/me/Documents"),
                                             QStringLiteral("Text (*.txt);;Markdown (*.md)"));
}

void openPanels(benchmark::State &state, int paths, bool journal)
{
    CocoaSimulation::reset();
    CocoaSimulation::setJournalEnabled(journal);
    // The answer is prepared once, before the timing, and has to serve every panel the loop opens;
    // the size check below would catch one that did not get it.
    CocoaSimulation::confirmOpenPanel(panelPaths(paths));
    for (auto _ : state) {
        const QStringList chosen = openPanel();
        if (chosen.size() != paths)
            state.SkipWithError("the panel did not answer every path");
        // Draining the pool and clearing the journal in every iteration keep one panel's leftovers
        // from adding to the next. Both count towards the time per panel.
        CocoaSimulation::drainEventLoopPool();
        CocoaSimulation::clearJournal();
    }
    CocoaSimulation::reset();
}

// Key of the recorded time as well as the displayed name, such as "openPanel/1000 paths/journal
// off"; registration, comparison and report must all go through it.
std::string panelName(int paths, bool journal)
{
    return "openPanel/" + std::to_string(paths) + " paths/journal " + (journal ? "on" : "off");
}

struct Measured
{
    // Stays false unless the child process ended well and its output could be read; the two
    // figures mean something only when it is true.
    bool ok = false;
    double seconds = 0;
    double peakGrowthMiB = 0;
};

Measured measureInOwnProcess(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, QStringList{QStringLiteral("--measure")} + arguments);
    Measured measured;
    // Waits without a time limit. A program that can't be started and one that reports an unknown
    // measurement (main then returns 2) both end here, with ok still false.
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        return measured;
    const QStringList fields = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char(' '));
    // Expects exactly what runMeasurement prints, two numbers with one space between them, such as
    // "0.012345 3.456". Any further output on stdout that holds a space would change the count and
    // void the measurement.
    if (fields.size() == 2) {
        measured.seconds = fields.at(0).toDouble(&measured.ok);
        measured.peakGrowthMiB = fields.at(1).toDouble();
    }
    return measured;
}

std::string figureOf(double value, const char *unit)
{
    char text[48];
    std::snprintf(text, sizeof text, "%.3f %s", value, unit);
    return text;
}

} // namespace

void registerSimulationBenchmarks()
{
    Measurements::repeatedShort(benchmark::RegisterBenchmark("roundTrip/16/journal off", roundTrips, false));
    Measurements::repeatedShort(benchmark::RegisterBenchmark("roundTrip/16/journal on", roundTrips, true));
    Measurements::repeatedShort(benchmark::RegisterBenchmark("two QString copies/16", twoQStringCopies));
    Measurements::repeatedShort(benchmark::RegisterBenchmark("retain+release/journal off", retainRelease, false));
    Measurements::repeatedShort(benchmark::RegisterBenchmark("retain+release/journal on", retainRelease, true));
    Measurements::repeatedShort(benchmark::RegisterBenchmark("checked call/CFStringGetLength", checkedCall));
    // The three calls of a round trip may together take up to three times as long as the two
    // copies.
    Measurements::compare("roundTrip/16/journal off", "two QString copies/16", 3);
    Measurements::compare("roundTrip/16/journal on", "roundTrip/16/journal off");
    // A retained native value must cost far less than making the toolkit's own.
    Measurements::compare("retain+release/journal off", "QString(const QChar *, int)/16", 0.5);
    // No limit here or in the next line: the ratios are shown, not judged.
    Measurements::compare("retain+release/journal on", "retain+release/journal off");
    Measurements::compare("checked call/CFStringGetLength", "QString(const QChar *, int)/16");

    for (int paths : kPanelSizes) {
        // The iteration count is fixed, so repeatedShort and repeatedLong, which set a minimum
        // time, do not fit these cases. The median of the 7 repetitions is what the targets read.
        benchmark::RegisterBenchmark(panelName(paths, false).c_str(), openPanels, paths, false)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(10) // the first panel after a reset takes fresh memory; the others weigh more
            ->Repetitions(7)
            ->DisplayAggregatesOnly(true);
    }
    // With the journal on there is a single short run, enough for a ratio that has no limit.
    benchmark::RegisterBenchmark(panelName(1000, true).c_str(), openPanels, 1000, true)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    Measurements::compare(panelName(1000, true), panelName(1000, false));
}

// "--measure round-trips" or "--measure open-panel N": prints the seconds
// taken and the growth of the peak resident memory, in MiB.
bool runMeasurement(int argc, char **argv)
{
    if (argc < 3 || std::strcmp(argv[1], "--measure") != 0)
        return false;
    CocoaSimulation::reset();
    QElapsedTimer timer;
    long long baseline = 0;
    if (std::strcmp(argv[2], "round-trips") == 0) {
        // Past the simulation's quarantine of freed objects (65,536 of them),
        // so that what is measured is the steady state.
        for (int i = 0; i < 150000; ++i)
            roundTrip(kSixteenUnits);
        // The order matters: the baseline is taken after the warm-up, then the peak is set back so
        // that the warm-up's own peak does not count, and the clock starts last.
        baseline = Measurements::residentBytes();
        Measurements::resetPeak();
        timer.start();
        for (long i = 0; i < kRoundTrips; ++i)
            roundTrip(kSixteenUnits);
    } else if (std::strcmp(argv[2], "open-panel") == 0 && argc > 3) {
        const int paths = std::atoi(argv[3]);
        // The prepared paths are in memory before the baseline is read, so the growth covers the
        // panel's work and not the list it answers with.
        CocoaSimulation::confirmOpenPanel(panelPaths(paths));
        baseline = Measurements::residentBytes();
        Measurements::resetPeak();
        timer.start();
        if (openPanel().size() != paths)
            return false;
        // Still within the measured time, like the drain in the timed cases.
        CocoaSimulation::drainEventLoopPool();
    } else {
        // main turns this into exit code 2, which the waiting process reads as not measured.
        return false;
    }
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    // A baseline of 100 MiB and a peak of 112.5 MiB give 12.5.
    const double growth = double(Measurements::peakResidentBytes() - baseline) / (1024.0 * 1024.0);
    std::printf("%.6f %.3f", seconds, growth);
    return true;
}

// Call after the benchmarks have run, since two of the targets read their times. It starts the
// program four times, one child after another, and waits for each.
void reportSimulationTargets(const QString &program)
{
    const Measured trips = measureInOwnProcess(program, {QStringLiteral("round-trips")});
    std::printf("\n2,000,000 round trips of 16 units, journal off: %s, peak resident memory grew %s\n",
                figureOf(trips.seconds, "s").c_str(), figureOf(trips.peakGrowthMiB, "MiB").c_str());
    // A failed measurement shows as "not measured" and counts as a MISS, because ok is part of the
    // condition.
    Measurements::addTarget("memory flat over 2,000,000 round trips, journal off (peak growth <= 1 MiB)",
                            trips.ok ? figureOf(trips.peakGrowthMiB, "MiB") : "not measured",
                            trips.ok && trips.peakGrowthMiB <= 1.0);

    std::printf("\nOpen panel answering N paths, journal off, each in a process of its own:\n");
    Measured panels[3];
    for (int i = 0; i < 3; ++i) {
        panels[i] = measureInOwnProcess(program, {QStringLiteral("open-panel"), QString::number(kPanelSizes[i])});
        std::printf("  %6d paths  %s  peak resident memory grew %s\n", kPanelSizes[i],
                    figureOf(panels[i].seconds, "s").c_str(), figureOf(panels[i].peakGrowthMiB, "MiB").c_str());
    }
    const Measured &largest = panels[2];
    // Times are recorded in nanoseconds: 20,000,000 becomes 0.020 s. If the case did not run, this
    // target is left out instead of missed.
    if (const std::optional<double> time = Measurements::timeOf(panelName(10000, false))) {
        Measurements::addTarget("open panel answering 10,000 paths, time in the benchmark (< 0.5 s)",
                                figureOf(*time / 1e9, "s"), *time / 1e9 < 0.5);
    }
    Measurements::addTarget("open panel answering 10,000 paths, time as a fresh process's first (< 0.5 s)",
                            largest.ok ? figureOf(largest.seconds, "s") : "not measured",
                            largest.ok && largest.seconds < 0.5);
    // The measurement is in MiB and the limit in MB, hence the factor: 95 MiB is 99.6 MB and
    // passes, 96 MiB is 100.7 MB and does not.
    Measurements::addTarget("open panel answering 10,000 paths, peak memory growth (< 100 MB)",
                            largest.ok ? figureOf(largest.peakGrowthMiB * 1.048576, "MB") : "not measured",
                            largest.ok && largest.peakGrowthMiB * 1.048576 < 100.0);
    // Linear: the time per path at 10,000 within 1.5 times that at 1,000.
    const std::optional<double> fewest = Measurements::timeOf(panelName(1000, false));
    const std::optional<double> most = Measurements::timeOf(panelName(10000, false));
    if (fewest && most) {
        // With 1 ms for 1,000 paths and 12 ms for 10,000, a path costs 1,000 ns and 1,200 ns: a
        // growth of 1.20, which passes.
        const double growth = (*most / 10000) / (*fewest / 1000);
        char figure[48];
        std::snprintf(figure, sizeof figure, "%.2fx per path", growth);
        Measurements::addTarget("open panel linear, 1,000 to 10,000 paths (per path <= 1.5x)", figure, growth <= 1.5);
    }
}
