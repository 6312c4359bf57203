// Fixture for tests that touch native objects: a fresh simulated process
// before each test, and afterwards the check that no native object is left
// alive and that nothing was done that the platform would have crashed on.
#ifndef SIMULATEDPLATFORMTEST_H
#define SIMULATEDPLATFORMTEST_H

#include "CocoaSimulation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

class SimulatedPlatformTest : public ::testing::Test
{
protected:
    void SetUp() override { resetPlatform(); }

    // A fresh simulated process whose calls are journaled.
    static void resetPlatform()
    {
        CocoaSimulation::reset();
        CocoaSimulation::setJournalEnabled(true);
    }

    void TearDown() override
    {
        // Answers on their way hold what they answer about until they arrive.
        CocoaSimulation::awaitNotificationCallbacks();
        CocoaSimulation::drainEventLoopPool();
        EXPECT_EQ(CocoaSimulation::liveObjects(), std::vector<std::string>()) << "native objects left alive";
        EXPECT_EQ(CocoaSimulation::faults(), std::vector<std::string>());
    }

    static int callsNamed(const std::string &name)
    {
        const std::vector<std::string> names = CocoaSimulation::journalNames();
        return int(std::count(names.begin(), names.end(), name));
    }

    // The arguments of each journaled call of that name, in order.
    static std::vector<std::vector<std::string>> argumentsOf(const std::string &name)
    {
        std::vector<std::vector<std::string>> arguments;
        for (const CocoaSimulation::Call &call : CocoaSimulation::journal()) {
            if (call.name == name)
                arguments.push_back(call.arguments);
        }
        return arguments;
    }

    // The journaled calls whose name is one of `names`, in order.
    static std::vector<std::string> callsAmong(const std::vector<std::string> &names)
    {
        std::vector<std::string> picked;
        for (const CocoaSimulation::Call &call : CocoaSimulation::journal()) {
            if (std::find(names.begin(), names.end(), call.name) != names.end())
                picked.push_back(call.toString());
        }
        return picked;
    }
};

#endif // SIMULATEDPLATFORMTEST_H
