// Fixture for date tests: the simulated platform in a zone with daylight
// saving time, whatever the host's, and the host's zone back afterwards.
#ifndef DAYLIGHTSAVINGZONETEST_H
#define DAYLIGHTSAVINGZONETEST_H

#include "SimulatedPlatformTest.h"

class DaylightSavingZoneTest : public SimulatedPlatformTest
{
protected:
    void SetUp() override
    {
        SimulatedPlatformTest::SetUp();
        ASSERT_TRUE(CocoaSimulation::setTimeZone("Europe/Berlin"));
    }

    void TearDown() override
    {
        SimulatedPlatformTest::TearDown();
        CocoaSimulation::restoreHostTimeZone();
    }
};

#endif // DAYLIGHTSAVINGZONETEST_H
