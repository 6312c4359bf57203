// What the simulated date services share with the kit's controls: the date
// objects, and the host's own zone kept while a test has set another.
#ifndef SIMULATION_DATES_MODEL_H
#define SIMULATION_DATES_MODEL_H

#include "CocoaTime.h"
#include "SimulationRuntimeModel.h"

#include <unicode/timezone.h>

#include <memory>
#include <string>

namespace sim::dates {

class Date final : public __CFDate
{
public:
    explicit Date(CFAbsoluteTime at) : at(at) { }

    const CFAbsoluteTime at;
};

// The zone the process started with, kept while a test has set another.
struct HostZone
{
    bool saved = false;
    bool hadTZ = false;
    std::string tz;
    std::unique_ptr<icu::TimeZone> icuZone;
};

// Reached first when a test sets a zone, which the next reset takes back.
HostZone &hostZone();

void saveHostZone();

// Puts back the zone saved, if a test has set another.
void restoreHostZone();

Date *newDate(CFAbsoluteTime at);

const Date *dateOf(const void *object);

} // namespace sim::dates

#endif // SIMULATION_DATES_MODEL_H
