// Simulated system facts: the kernel's "kern.osrelease", the user default
// "AppleLanguages" and boolean defaults, the user's own and those the
// application registers.
#include "SimulationSystemModel.h"
#include "CocoaSystem.h"
#include "SimulationPropertyListsModel.h"
#include "SimulationValuesModel.h"

#include <algorithm>
#include <cstring>
#include <optional>

using sim::Arguments;
using sim::journal;

namespace sim::system {

// Empty but final, so receiverAs() knows it by the type tag in its record alone. The answers come
// from systemState(), not from the object.
class UserDefaults final : public NSUserDefaults
{
};



// Built on the first read and then shared. setAppleLanguages() and removeAppleLanguages() only
// null the cached pointer, so the next read builds a new array while one already handed out lives
// on until reset. Null means the default has no value; an empty list still gives an array.
NSArray *languagesArray()
{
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

// The order of the two domains is their precedence, and a stored false counts as found: a user's
// false hides a registered true. No value means that neither domain has the key.
std::optional<bool> booleanDefault(const std::u16string &key)
{
    for (const std::map<std::u16string, bool> *domain :
         {&systemState().userBooleans, &systemState().registeredBooleans}) {
        const auto found = domain->find(key);
        if (found != domain->end())
            return found->second;
    }
    return std::nullopt;
}

// Takes the bare selector, such as "boolForKey:", and wraps it into the full message name that a
// fault reports.
UserDefaults *defaultsOf(const char *message, NSUserDefaults *defaults)
{
    return sim::receiverAs<UserDefaults>(std::string("-[NSUserDefaults ") + message + "]", defaults);
}

} // namespace sim::system

using namespace sim::system;

// Serves both halves of the usual pair of calls: a null `oldValue` asks for the size, 7 for
// "14.5.0" with its terminator, and a buffer asks for the text. `newValue` is journaled but
// changes nothing.
int sysctlbyname(const char *name, void *oldValue, std::size_t *oldLength, void *newValue, std::size_t newLength)
{
    journal("sysctlbyname", [=] {
        return Arguments{name ? sim::quoted(sim::toU16(name)) : "NULL", oldValue ? "buffer" : "NULL",
                         oldLength ? std::to_string(*oldLength) : "NULL", newValue ? "value" : "NULL",
                         std::to_string(newLength)};
    });
    // Refused before anything is written, so a failed query leaves `*oldLength` as the caller set
    // it. The later steps dereference `oldLength`, so null has to stop here.
    if (!name || std::strcmp(name, "kern.osrelease") != 0 || systemState().kernelQueryFails || !oldLength)
        return -1;
    const std::string &text = systemState().kernelRelease;
    const std::size_t size
        = systemState().kernelReportedSize >= 0 ? std::size_t(systemState().kernelReportedSize) : text.size() + 1;
    if (!oldValue) {
        *oldLength = size;
        return 0;
    }
    // Reports success with both the buffer and `*oldLength` untouched.
    if (systemState().kernelReadWritesNothing)
        return 0;
    // Writes the value and its terminator as far as the caller's size allows.
    const std::size_t written = std::min<std::size_t>({*oldLength, size, text.size() + 1});
    // With "14.5.0" and room for 4 bytes this copies "14.5" with no terminator and still succeeds.
    // The bound of text.size() + 1 keeps the copy inside the string when a larger size is
    // reported.
    std::memcpy(oldValue, text.c_str(), written);
    *oldLength = written;
    return 0;
}

namespace objc {

NSUserDefaults *NSUserDefaults_standardUserDefaults()
{
    journal("+[NSUserDefaults standardUserDefaults]");
    // A reset puts this pointer back to null along with the rest of the state, so the next call
    // makes a new object.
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
    if (!defaultsOf("objectForKey:", defaults))
        return nullptr;
    const sim::String *k = sim::stringOf(key);
    if (!k)
        return nullptr;
    // Booleans stored under "AppleLanguages" are not seen here, though boolForKey() would find
    // them.
    if (k->units != u"AppleLanguages") {
        const std::optional<bool> value = booleanDefault(k->units.str());
        return value ? sim::plists::autoreleasedBoolean(*value) : nullptr;
    }
    // Counted even when the default has no value and the answer is null.
    ++systemState().appleLanguagesReads;
    return languagesArray();
}

BOOL boolForKey(NSUserDefaults *defaults, NSString *key)
{
    if (!defaults)
        return NO;
    journal("-[NSUserDefaults boolForKey:]", [defaults, key] {
        return Arguments{sim::describe(defaults), sim::describe(key)};
    });
    const sim::String *k = sim::stringOf(key);
    if (!defaultsOf("boolForKey:", defaults) || !k)
        return NO;
    return booleanDefault(k->units.str()).value_or(false) ? YES : NO;
}

// Only booleans are modelled; a dictionary of anything else registers nothing.
void registerDefaults(NSUserDefaults *defaults, NSDictionary *registration)
{
    if (!defaults)
        return;
    journal("-[NSUserDefaults registerDefaults:]", [defaults, registration] {
        return Arguments{sim::describe(defaults), sim::describe(registration)};
    });
    if (!defaultsOf("registerDefaults:", defaults))
        return;
    const auto *dictionary
        = sim::receiverAs<const sim::plists::Dictionary>("-[NSUserDefaults registerDefaults:]", registration);
    if (!dictionary)
        return;
    // Entries are judged one by one: one without a string key or a boolean value is skipped and
    // the rest still register. Registering a key again replaces its value, and keys not named here
    // keep theirs.
    for (const auto &[key, value] : dictionary->entries) {
        const sim::String *name = sim::stringOf(key);
        if (const std::optional<bool> boolean = sim::plists::booleanOf(value); name && boolean)
            systemState().registeredBooleans[name->units.str()] = *boolean;
    }
}

} // namespace objc
