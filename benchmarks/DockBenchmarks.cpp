// The dock tile: setting what it already shows against setting something
// new, for the badge and the progress bar. What is measured is the redraws:
// an unchanged value must cost none, whatever the calls cost; the times are
// shown beside their changing anchors of the same run.
#include "Measurements.h"

#include "CocoaDockTile.h"
#include "CocoaSimulation.h"

#include <benchmark/benchmark.h>

#include <map>
#include <string>

namespace {

struct Redraws
{
    long runs = 0;
    long calls = 0;
    long displays = 0;
};

// The redraws each case's runs made, over all its repetitions.
std::map<std::string, Redraws> &redraws()
{
    static std::map<std::string, Redraws> counts;
    return counts;
}

template<typename Set>
void settings(benchmark::State &state, const char *name, Set set)
{
    CocoaSimulation::reset();
    CocoaSimulation::setJournalEnabled(false);
    long calls = 0;
    for (auto _ : state)
        set(calls++);
    Redraws &counted = redraws()[name];
    ++counted.runs;
    counted.calls += calls;
    counted.displays += CocoaSimulation::dockTileDisplayCount();
    CocoaDockTile::hideProgress();
    CocoaSimulation::reset();
}

const QString kBadges[] = {QStringLiteral("12 new"), QStringLiteral("13 new")};
const double kFractions[] = {0.25, 0.5};

void badgeUnchanged(benchmark::State &state)
{
    settings(state, "dock/badge unchanged", [](long) { CocoaDockTile::setBadgeText(kBadges[0]); });
}

void badgeChanged(benchmark::State &state)
{
    settings(state, "dock/badge changed", [](long i) { CocoaDockTile::setBadgeText(kBadges[i & 1]); });
}

void progressUnchanged(benchmark::State &state)
{
    settings(state, "dock/progress unchanged", [](long) { CocoaDockTile::setProgress(kFractions[0]); });
}

void progressChanged(benchmark::State &state)
{
    settings(state, "dock/progress changed", [](long i) { CocoaDockTile::setProgress(kFractions[i & 1]); });
}

// An unchanged value redraws once a run, for the run's first call; a
// changing one at every call.
void addRedrawTarget(const std::string &what, const std::string &name, bool changing)
{
    const Redraws &counted = redraws()[name];
    const std::string figure
        = std::to_string(counted.displays) + " redraws over " + std::to_string(counted.calls) + " calls";
    const long expected = changing ? counted.calls : counted.runs;
    Measurements::addTarget(what, figure, counted.calls > 0 && counted.displays == expected);
}

} // namespace

void registerDockBenchmarks()
{
    Measurements::repeatedShort(benchmark::RegisterBenchmark("dock/badge unchanged", badgeUnchanged));
    Measurements::repeatedShort(benchmark::RegisterBenchmark("dock/badge changed", badgeChanged));
    Measurements::repeatedShort(benchmark::RegisterBenchmark("dock/progress unchanged", progressUnchanged));
    Measurements::repeatedShort(benchmark::RegisterBenchmark("dock/progress changed", progressChanged));
    Measurements::compare("dock/badge unchanged", "dock/badge changed", 1);
    Measurements::compare("dock/progress unchanged", "dock/progress changed", 1);
}

void reportDockTargets()
{
    addRedrawTarget("an unchanged badge costs no redraw (one a run)", "dock/badge unchanged", false);
    addRedrawTarget("a changed badge redraws once a call", "dock/badge changed", true);
    addRedrawTarget("an unchanged progress costs no redraw (one a run)", "dock/progress unchanged", false);
    addRedrawTarget("a changed progress redraws once a call", "dock/progress changed", true);
}
