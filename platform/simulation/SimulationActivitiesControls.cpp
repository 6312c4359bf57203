// The test kit's controls of the simulated activities: those open, and a
// platform that refuses new ones.
#include "SimulationActivitiesModel.h"

using namespace sim::activities;

namespace CocoaSimulation {

std::vector<ProcessActivity> openActivities()
{
    std::vector<ProcessActivity> activities;
    for (const OpenActivity &activity : activitiesState().open)
        activities.push_back(activity.begun);
    return activities;
}

void setActivitiesRefused(bool refused) { activitiesState().refused = refused; }

} // namespace CocoaSimulation
