// The test kit's controls of the simulated value objects: how new strings
// and data keep their content, and arrays read back.
#include "SimulationValuesModel.h"

#include "CocoaSimulation.h"

namespace CocoaSimulation {

void setStorage(Storage storage) { sim::setCurrentStorage(storage); }

bool isArray(const NSObject *object) { return sim::arrayOf(object) != nullptr; }

std::vector<std::u16string> stringsOf(NSArray *array)
{
    std::vector<std::u16string> strings;
    if (const sim::Array *a = sim::arrayOf(array)) {
        for (NSObject *element : a->elements) {
            const sim::String *string = sim::stringOf(element);
            strings.push_back(string ? string->units.str() : u"<not a string>");
        }
    }
    return strings;
}

} // namespace CocoaSimulation
