// The test kit's controls of the simulated notification center: the
// subscriptions it holds, as a test reads them.
#include "SimulationNotificationsModel.h"

#include "CocoaSimulation.h"
#include "SimulationValuesModel.h"

using namespace sim::notifications;

namespace CocoaSimulation {

std::vector<Subscription> subscriptions()
{
    std::vector<Subscription> list;
    for (const Entry &entry : notificationState().entries) {
        const sim::String *name = sim::stringOf(entry.name);
        list.push_back(Subscription{entry.observer, sel_getName(entry.selector), name ? name->units.str() : u"",
                                    entry.name == nullptr, entry.object, entry.center});
    }
    return list;
}

} // namespace CocoaSimulation
