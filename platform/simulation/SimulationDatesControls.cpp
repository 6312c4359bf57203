// The test kit's controls of the simulated date services: dates made and
// read as the platform would, and the process's time zone set and restored.
#include "SimulationDatesModel.h"

#include "CocoaSimulation.h"

#include <unicode/timezone.h>

#include <cstdlib>
#include <ctime>
#include <limits>

using namespace sim::dates;

namespace CocoaSimulation {

CFDateRef createDate(CFAbsoluteTime absoluteTime) { return newDate(absoluteTime); }

CFAbsoluteTime absoluteTimeOf(CFDateRef date)
{
    const Date *d = dateOf(date);
    return d ? d->at : std::numeric_limits<CFAbsoluteTime>::quiet_NaN();
}

bool setTimeZone(const std::string &zone)
{
    std::unique_ptr<icu::TimeZone> icuZone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(zone)));
    icu::UnicodeString id;
    if (icuZone->getID(id) == icu::UnicodeString(UCAL_UNKNOWN_ZONE_ID))
        return false;
    saveHostZone();
    setenv("TZ", zone.c_str(), 1);
    tzset();
    icu::TimeZone::adoptDefault(icuZone.release());
    return true;
}

void restoreHostTimeZone() { restoreHostZone(); }

} // namespace CocoaSimulation
