// What the simulated process info shares with the kit's controls: the
// activities open with it, and whether it refuses new ones.
#ifndef SIMULATION_ACTIVITIES_MODEL_H
#define SIMULATION_ACTIVITIES_MODEL_H

#include "CocoaActivities.h"
#include "CocoaSimulation.h"
#include "SimulationRuntimeModel.h"

#include <vector>

namespace sim::activities {

// An activity's token, and what it was begun with.
class Activity final : public NSObject
{
public:
    explicit Activity(CocoaSimulation::ProcessActivity begun) : begun(std::move(begun)) { }

    const CocoaSimulation::ProcessActivity begun;
};

struct OpenActivity
{
    const NSObject *token; // not retained: the caller holds it
    CocoaSimulation::ProcessActivity begun;
};

struct ActivitiesState
{
    NSProcessInfo *processInfo = nullptr;
    std::vector<OpenActivity> open;
    bool refused = false;
};

inline ActivitiesState &activitiesState() { return sim::serviceState<ActivitiesState>(); }

} // namespace sim::activities

#endif // SIMULATION_ACTIVITIES_MODEL_H
