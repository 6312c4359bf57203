// Runs every benchmark case, then shows each case that has an anchor with its
// ratio to it, and every target the figures show, PASS or MISS. A benchmark
// reports; a MISS fails nothing.
#include "Measurements.h"

#include <benchmark/benchmark.h>

#include <QtWidgets/QApplication>

#include <cstdio>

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
            if (run.run_type == Run::RT_Iteration && !run.error_occurred && run.iterations > 0)
                Measurements::recordTime(run.run_name.function_name,
                                         run.real_accumulated_time / double(run.iterations) * 1e9);
        }
    }
};

} // namespace

int main(int argc, char **argv)
{
    // The open panels process the toolkit's events first; no screen is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc > 1 && std::string(argv[1]) == "--measure")
        return runMeasurement(argc, argv) ? 0 : 2;

    registerTextBenchmarks();
    registerFilterBenchmarks();
    registerSimulationBenchmarks();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::fflush(stdout);

    Measurements::printComparisons();
    reportFilterGrowth();
    reportSimulationTargets(QCoreApplication::applicationFilePath());
    Measurements::printTargets();
    return 0;
}
