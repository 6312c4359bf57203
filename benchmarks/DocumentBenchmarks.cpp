// Noting a recent document with 10 to 10,000 entries already listed: the
// time of one note should not grow with the list.
#include "Measurements.h"

#include "CocoaDocumentController.h"
#include "CocoaSimulation.h"

#include <benchmark/benchmark.h>

#include <QtCore/QStringList>

#include <cstdio>

namespace {

const int kListSizes[] = {10, 100, 1000, 10000};

std::string noteName(int entries) { return "noteNewRecentDocument/" + std::to_string(entries) + " entries"; }

QStringList documentPaths(int count)
{
    QStringList paths;
    for (int i = 0; i < count; ++i)
        paths << QStringLiteral("/Users/me/Documents/Project/file-%1.txt").arg(i, 5, 10, QLatin1Char('0'));
    return paths;
}

// The list is kept full: cycling through one path more than it holds, each
// note lists a path anew and drops the oldest.
void noteRecentDocuments(benchmark::State &state, int entries)
{
    CocoaSimulation::reset();
    CocoaDocumentController controller;
    controller.setMaximumRecentDocumentCount(entries);
    const QStringList paths = documentPaths(entries + 1);
    for (int i = 0; i < entries; ++i)
        controller.noteNewRecentDocument(paths.at(i));
    int next = entries;
    int drained = 0;
    for (auto _ : state) {
        controller.noteNewRecentDocument(paths.at(next));
        next = (next + 1) % paths.size();
        if (++drained % 64 == 0)
            CocoaSimulation::drainEventLoopPool();
    }
    CocoaSimulation::drainEventLoopPool();
    if (int(CocoaSimulation::recentDocumentList().size()) != entries)
        state.SkipWithError("the list did not stay full");
}

} // namespace

void registerDocumentBenchmarks()
{
    for (int entries : kListSizes)
        Measurements::repeatedShort(
            benchmark::RegisterBenchmark(noteName(entries).c_str(), noteRecentDocuments, entries));
}

// Flat: the time of a note with 10,000 entries within 1.5 times that with 10.
void reportRecentDocumentGrowth()
{
    std::printf("\nNoting a recent document, time per note:\n");
    for (int entries : kListSizes) {
        if (const std::optional<double> time = Measurements::timeOf(noteName(entries)))
            std::printf("  %6d entries  %s\n", entries, Measurements::timeText(*time).c_str());
    }
    const std::optional<double> fewest = Measurements::timeOf(noteName(10));
    const std::optional<double> most = Measurements::timeOf(noteName(10000));
    if (fewest && most) {
        char figure[48];
        std::snprintf(figure, sizeof figure, "%.2fx", *most / *fewest);
        Measurements::addTarget("noting a recent document flat, 10 to 10,000 entries (<= 1.5x)", figure,
                                *most / *fewest <= 1.5);
    }
}
