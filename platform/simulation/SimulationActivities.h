/// \file
/// Simulation controls: the process activities open with the platform
/// (CocoaActivity), and a platform that refuses to begin them.
///
/// \ingroup testkit
#ifndef SIMULATIONACTIVITIES_H
#define SIMULATIONACTIVITIES_H

#include "SimulationKit.h"
#include "CocoaTypes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace CocoaSimulation {

/// An activity as the platform was asked to begin it.
struct ProcessActivity
{
    /// The platform's NSActivityOptions, as Apple defines their values
    /// (NSActivityUserInitiated is 0x00FFFFFF).
    std::uint64_t options = 0;
    std::u16string reason; ///< The reason given with it.

    /// Same options and same reason.
    bool operator==(const ProcessActivity &other) const
    {
        return options == other.options && reason == other.reason;
    }
};

/// The activities begun and not yet ended, oldest first.
///
/// A host's test reads it while its work runs ("the export holds an activity")
/// and after ("none is left open"). Empty after reset.
///
/// \code
/// bool held = false;
/// exporter.onEachNote = [&] { held = !CocoaSimulation::openActivities().empty(); };
/// exporter.exportAll(folder);
/// EXPECT_TRUE(held);
/// EXPECT_TRUE(CocoaSimulation::openActivities().empty());
/// \endcode
VOSKARCOCOA_EXPORT std::vector<ProcessActivity> openActivities();

/// While set, the platform begins no activity and answers nil, so that
/// CocoaActivity::isActive() is false; off after reset.
VOSKARCOCOA_EXPORT void setActivitiesRefused(bool refused);

} // namespace CocoaSimulation

#endif // SIMULATIONACTIVITIES_H
