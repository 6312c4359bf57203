/*
 * Collects the figures of a benchmark run in tables that live as long as the process, and prints
 * them as a summary. Times and medians arrive by case name while the cases run; comparisons hold
 * just names, so they can be registered before anything has been timed. printComparisons looks
 * both names up through timeOf and turns each ratio with a limit into a target, beside those added
 * directly through addTarget. printTargets therefore has to come last. The tables have no lock.
 * The memory figures stand apart and are read from Linux's /proc/self.
 */
#include "Measurements.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

namespace {

std::map<std::string, std::vector<double>> &times()
{
    static std::map<std::string, std::vector<double>> recorded;
    return recorded;
}

std::map<std::string, double> &medians()
{
    static std::map<std::string, double> recorded;
    return recorded;
}

// Takes a copy, so sorting leaves the recorded order alone. Needs at least one value, which timeOf
// checks first. 3, 1, 2 gives 2; 4, 1, 3, 2 gives (2 + 3) / 2 = 2.5.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Comparison
{
    std::string caseName;
    std::string anchorName;
    // Largest ratio allowed; 0 means the ratio is shown but not judged.
    double target;
};

std::vector<Comparison> &comparisons()
{
    static std::vector<Comparison> all;
    return all;
}

struct Target
{
    std::string what;
    std::string figure;
    // Decided by the caller; the figure is text for display and is not read back.
    bool met;
};

std::vector<Target> &targets()
{
    static std::vector<Target> all;
    return all;
}

// A "VmRSS:   1234 kB" line of /proc/self/status, in bytes.
long long statusBytes(const std::string &field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // Matching the colon as well keeps a field from matching a longer name that starts the
        // same way.
        if (line.compare(0, field.size() + 1, field + ":") == 0) {
            std::istringstream value(line.substr(field.size() + 1));
            long long kib = 0;
            value >> kib;
            // The kernel's kB are units of 1,024 bytes: 1234 becomes 1,263,616.
            return kib * 1024;
        }
    }
    // Also the answer when the file can't be opened, as the loop then never runs.
    return -1;
}

} // namespace

namespace Measurements {

void recordTime(const std::string &caseName, double nanoseconds) { times()[caseName].push_back(nanoseconds); }

void recordMedian(const std::string &caseName, double nanoseconds) { medians()[caseName] = nanoseconds; }

std::optional<double> timeOf(const std::string &caseName)
{
    // The library's median goes first; the times recorded one by one serve cases without
    // repetitions. A case that did not run, for instance because it was filtered out, gives
    // nullopt.
    const auto reported = medians().find(caseName);
    if (reported != medians().end())
        return reported->second;
    auto it = times().find(caseName);
    return it == times().end() || it->second.empty() ? std::nullopt : std::optional<double>(median(it->second));
}

benchmark::internal::Benchmark *repeatedShort(benchmark::internal::Benchmark *b)
{
    // At least 15 x 0.04 = 0.6 s of measuring per case. MinTime can't be combined with a fixed
    // iteration count.
    return b->Repetitions(15)->MinTime(0.04)->DisplayAggregatesOnly(true);
}

benchmark::internal::Benchmark *repeatedLong(benchmark::internal::Benchmark *b)
{
    return b->Repetitions(5)->MinTime(0.1)->DisplayAggregatesOnly(true);
}

void compare(const std::string &caseName, const std::string &anchorName, double target)
{
    comparisons().push_back(Comparison{caseName, anchorName, target});
}

std::string timeText(double nanoseconds)
{
    char text[32];
    // The unit is chosen before rounding: 1,500 ns reads "1.50 us", but 999.99 ns reads "1000.0
    // ns".
    if (nanoseconds < 1e3)
        std::snprintf(text, sizeof text, "%.1f ns", nanoseconds);
    else if (nanoseconds < 1e6)
        std::snprintf(text, sizeof text, "%.2f us", nanoseconds / 1e3);
    else if (nanoseconds < 1e9)
        std::snprintf(text, sizeof text, "%.2f ms", nanoseconds / 1e6);
    else
        std::snprintf(text, sizeof text, "%.2f s", nanoseconds / 1e9);
    return text;
}

// Adds targets as it prints, so a second call would list them twice.
void printComparisons()
{
    std::printf("\n%-44s %11s  %-40s %11s %9s\n", "case", "time", "anchor", "anchor", "ratio");
    for (const Comparison &c : comparisons()) {
        const std::optional<double> time = timeOf(c.caseName);
        const std::optional<double> anchor = timeOf(c.anchorName);
        // Without both times there is neither a row nor a target.
        if (!time || !anchor)
            continue;
        const double ratio = *time / *anchor;
        std::printf("%-44s %11s  %-40s %11s %8.2fx", c.caseName.c_str(), timeText(*time).c_str(), c.anchorName.c_str(),
                    timeText(*anchor).c_str(), ratio);
        std::printf("\n");
        if (c.target > 0) {
            char what[160];
            char figure[32];
            std::snprintf(what, sizeof what, "%s vs %s (<= %.2fx)", c.caseName.c_str(), c.anchorName.c_str(), c.target);
            std::snprintf(figure, sizeof figure, "%.2fx", ratio);
            addTarget(what, figure, ratio <= c.target);
        }
    }
}

void addTarget(const std::string &what, const std::string &figure, bool met)
{
    targets().push_back(Target{what, figure, met});
}

void printTargets()
{
    std::printf("\nTargets (a benchmark reports; nothing fails on a MISS):\n");
    for (const Target &t : targets())
        std::printf("  %-92s %-22s %s\n", t.what.c_str(), t.figure.c_str(), t.met ? "PASS" : "MISS");
}

long long residentBytes() { return statusBytes("VmRSS"); }

long long peakResidentBytes() { return statusBytes("VmHWM"); }

// Writing 5 sets the peak (VmHWM) back to the current resident size. The temporary stream is
// flushed and closed at the end of the statement, so the reset is done on return; a failed write
// goes unreported.
void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

} // namespace Measurements
