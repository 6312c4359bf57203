// Runs every benchmark case, then shows each case that has an anchor with its
// ratio to it, and every target the figures show, PASS or MISS. A benchmark
// reports; a MISS fails nothing.
#include "Measurements.h"

#include <benchmark/benchmark.h>

#include <QtWidgets/QApplication>

#include <cstdio>
#include <string>
#include <vector>

#if defined(__GLIBC__)
#    include <malloc.h>
#endif

namespace {

// The console output as usual, and each case's time per iteration kept for
// the summary.
class CollectingReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.error_occurred || run.iterations <= 0)
                continue;
            // CPU time: what other processes take of the core does not count.
            const double nanoseconds = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
            if (run.run_type == Run::RT_Iteration)
                Measurements::recordTime(run.run_name.function_name, nanoseconds);
            else if (run.aggregate_name == "median")
                Measurements::recordMedian(run.run_name.function_name, nanoseconds);
        }
    }
};

// Blocks of every size come from the heap and go back to it, never to the
// kernel, so that a case's block of megabytes is one of reused pages, as its
// anchor's is, whatever ran before. glibc's own thresholds move with the
// blocks freed last, and a block of fresh pages costs a case many times what
// a reused one does: the ratios then measured memory, not the cases' work.
void keepFreedMemory()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 32 << 20); // glibc's most
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
#endif
}

} // namespace

int main(int argc, char **argv)
{
    // The open panels process the toolkit's events first; no screen is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc > 1 && std::string(argv[1]) == "--measure")
        return runMeasurement(argc, argv) ? 0 : 2;
    keepFreedMemory();

    registerTextBenchmarks();
    registerFilterBenchmarks();
    registerSimulationBenchmarks();
    registerDocumentBenchmarks();
    registerDockBenchmarks();
    registerImageBenchmarks();
    // Repetitions of the cases run in random order, so that load from
    // elsewhere falls on a case and its anchor alike.
    std::vector<char *> arguments(argv, argv + argc);
    char interleaving[] = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleaving);
    int count = int(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 1;
    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::fflush(stdout);

    Measurements::printComparisons();
    reportFilterGrowth();
    reportRecentDocumentGrowth();
    reportDockTargets();
    reportSimulationTargets(QCoreApplication::applicationFilePath());
    Measurements::printTargets();
    return 0;
}
