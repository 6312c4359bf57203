// The resets of the simulated services, each listed the first time its
// state is reached: the platform starts a fresh process without a list that
// names every service.
#include "SimulationLockModel.h"
#include "SimulationRuntimeModel.h"

namespace sim {

namespace {

struct Reset // of this file's own, so that its list's code stays inside the library
{
    void (*run)();
};

std::vector<Reset> &resets()
{
    static auto *list = new std::vector<Reset>;
    return *list;
}

} // namespace

void registerReset(void (*reset)())
{
    Locked lock(g_lock);
    resets().push_back(Reset{reset});
}

void resetServices()
{
    // By index: a reset may reach a service for the first time.
    for (std::size_t i = 0; i < resets().size(); ++i)
        resets()[i].run();
}

} // namespace sim
