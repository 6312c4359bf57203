// What the benchmark cases leave for the summary: the CPU time per iteration
// of every case of the run, by name (the median of its repetitions, so that a
// burst of load from elsewhere moves no verdict), and figures measured
// outside the timing loop (memory). Also the process's resident memory, for
// those figures.
#ifndef MEASUREMENTS_H
#define MEASUREMENTS_H

#include <QtCore/QString>

#include <benchmark/benchmark.h>

#include <optional>
#include <string>

namespace Measurements {

// One repetition's time per iteration.
void recordTime(const std::string &caseName, double nanoseconds);
// The median of a repeated case, as the benchmark library computes it.
void recordMedian(const std::string &caseName, double nanoseconds);
// The median of the case's repetitions.
std::optional<double> timeOf(const std::string &caseName);

// Repetitions enough for a steady median: many short ones for a case of
// nanoseconds or microseconds, a few for one of milliseconds, one for a case
// of seconds.
benchmark::internal::Benchmark *repeatedShort(benchmark::internal::Benchmark *b);
benchmark::internal::Benchmark *repeatedLong(benchmark::internal::Benchmark *b);

// A case to be shown with its ratio to an anchor of the same run; with a
// target, the ratio is also checked against it (at most `target` times).
void compare(const std::string &caseName, const std::string &anchorName, double target = 0);
void printComparisons();
// One target: what is measured, the figure, and whether it is met; all are
// printed together, PASS or MISS, by printTargets().
void addTarget(const std::string &what, const std::string &figure, bool met);
void printTargets();
std::string timeText(double nanoseconds);

// Resident memory now, and the peak since the last resetPeak(), in bytes.
long long residentBytes();
long long peakResidentBytes();
void resetPeak();

} // namespace Measurements

// The cases of each group, registered with Google Benchmark.
void registerTextBenchmarks();
void registerFilterBenchmarks();
void registerSimulationBenchmarks();
void registerDocumentBenchmarks();
void registerDockBenchmarks();
void registerImageBenchmarks();

// The targets each group shows beyond its ratios; memory is measured in
// processes of their own, this program run again with runMeasurement's arguments.
void reportFilterGrowth();
void reportSimulationTargets(const QString &program);
void reportRecentDocumentGrowth();
void reportDockTargets();
// Runs one such measurement in this process; false for an unknown one.
bool runMeasurement(int argc, char **argv);

#endif // MEASUREMENTS_H
