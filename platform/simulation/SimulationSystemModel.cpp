// Simulated system facts: the kernel's "kern.osrelease" and the user default
// "AppleLanguages".
#include "SimulationSystemModel.h"
#include "CocoaSystem.h"
#include "SimulationValuesModel.h"

#include <algorithm>
#include <cstring>
#include <optional>

using sim::Arguments;
using sim::journal;

namespace sim::system {

// Answers the kernel release query and the preferred languages lookup from the settable values in
// systemState(). Both entry points journal the call before checking its arguments, so refused
// queries are recorded too. The defaults object and the languages array are built on first request
// as platform-owned objects and cached in that state, so repeated calls return the same pointer
// until the state is reset or, for the array, the languages are changed.
class UserDefaults final : public NSUserDefaults
{
};



NSArray *languagesArray()
{
    // A removed default gives null, while an empty list still gives an array, with no entries.
    if (!systemState().appleLanguages)
        return nullptr;
    if (!systemState().languagesArray) {
        std::vector<NSObject *> entries;
        // The array's references to its entries are the platform's too.
        for (const std::u16string &language : *systemState().appleLanguages) {
            entries.push_back(
                sim::createPlatformOwned<sim::String>("NSString", language, CocoaSimulation::Storage::Direct));
        }
        systemState().languagesArray = sim::createPlatformOwned<sim::Array>("NSArray", entries);
    }
    return systemState().languagesArray;
}

} // namespace sim::system

using namespace sim::system;

int sysctlbyname(const char *name, void *oldValue, std::size_t *oldLength, void *newValue, std::size_t newLength)
{
    journal("sysctlbyname", [=] {
        return Arguments{name ? sim::quoted(sim::toU16(name)) : "NULL", oldValue ? "buffer" : "NULL",
                         oldLength ? std::to_string(*oldLength) : "NULL", newValue ? "value" : "NULL",
                         std::to_string(newLength)};
    });
    if (!name || std::strcmp(name, "kern.osrelease") != 0 || systemState().kernelQueryFails || !oldLength)
        return -1;
    const std::string &text = systemState().kernelRelease;
    // A negative reported size means the real one: "14.5.0" gives 6 + 1 = 7.
    const std::size_t size
        = systemState().kernelReportedSize >= 0 ? std::size_t(systemState().kernelReportedSize) : text.size() + 1;
    if (!oldValue) {
        *oldLength = size;
        return 0;
    }
    // The buffer and *oldLength both stay as the caller left them.
    if (systemState().kernelReadWritesNothing)
        return 0;
    // Writes the value and its terminator as far as the caller's size allows.
    const std::size_t written = std::min<std::size_t>({*oldLength, size, text.size() + 1});
    // The text's own length bounds the copy, so a reported size of 100 still reads only 7 bytes of
    // "14.5.0"; a reported size of 3 copies "14." without a terminator.
    std::memcpy(oldValue, text.c_str(), written);
    *oldLength = written;
    return 0;
}

namespace objc {

NSUserDefaults *NSUserDefaults_standardUserDefaults()
{
    journal("+[NSUserDefaults standardUserDefaults]");
    if (!systemState().defaults)
        systemState().defaults = sim::createPlatformOwned<UserDefaults>("NSUserDefaults");
    return systemState().defaults;
}

NSObject *objectForKey(NSUserDefaults *defaults, NSString *key)
{
    if (!defaults)
        return nullptr;
    journal("-[NSUserDefaults objectForKey:]", [defaults, key] {
        return Arguments{sim::describe(defaults), sim::describe(key)};
    });
    if (!sim::receiverAs<UserDefaults>("-[NSUserDefaults objectForKey:]", defaults))
        return nullptr;
    const sim::String *k = sim::stringOf(key);
    if (!k || k->units != u"AppleLanguages")
        return nullptr;
    // Counts lookups of this key only, including those that find the default removed.
    ++systemState().appleLanguagesReads;
    return languagesArray();
}

} // namespace objc
