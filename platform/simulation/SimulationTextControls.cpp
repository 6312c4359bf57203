// The test kit's controls of the simulated text services: strings and data
// made as the platform would make them, read back, and the copies counted.
#include "SimulationTextModel.h"
#include "SimulationValuesModel.h"

#include "CocoaSimulation.h"

using namespace sim::text;

namespace CocoaSimulation {

CFStringRef createString(const std::u16string &units, Storage storage)
{
    return sim::create<sim::String>("NSString", units, storage);
}

CFDataRef createData(const std::string &bytes, Storage storage)
{
    return sim::create<sim::Data>("NSData", bytes, storage);
}

CFStringRef createStringReportingLength(const std::u16string &units, CFIndex reportedLength)
{
    return sim::create<sim::String>("NSString", units, Storage::Indirect, reportedLength);
}

CFDataRef createDataReportingLength(const std::string &bytes, CFIndex reportedLength)
{
    return sim::create<sim::Data>("NSData", bytes, Storage::Indirect, reportedLength);
}

std::u16string unitsOf(CFStringRef string)
{
    const sim::String *s = sim::stringOf(string);
    return s ? s->units.str() : std::u16string();
}

std::string bytesOf(CFDataRef data)
{
    const sim::Data *d = sim::dataOf(data);
    return d ? d->bytes.str() : std::string();
}

long long copiedUnits() { return textState().copiedUnits; }

long long copiedBytes() { return textState().copiedBytes; }

} // namespace CocoaSimulation
