// Simulated system facts: the kernel's "kern.osrelease" and the user default
// "AppleLanguages".
#include "CocoaSystem.h"
#include "SimulationValuesModel.h"

#include <algorithm>
#include <cstring>
#include <optional>

using sim::Arguments;
using sim::journal;

namespace {

class UserDefaults final : public NSUserDefaults
{
};

struct SystemState
{
    std::string kernelRelease = "14.5.0";
    bool kernelQueryFails = false;
    long kernelReportedSize = -1;
    bool kernelReadWritesNothing = false;
    std::optional<std::vector<std::u16string>> appleLanguages = std::vector<std::u16string>{u"en-US"};
    int appleLanguagesReads = 0;
    NSUserDefaults *defaults = nullptr;
    NSArray *languagesArray = nullptr; // kept by the defaults, made on first read
};

SystemState s_system;

NSArray *languagesArray()
{
    if (!s_system.appleLanguages)
        return nullptr;
    if (!s_system.languagesArray) {
        std::vector<NSObject *> entries;
        // The array's references to its entries are the platform's too.
        for (const std::u16string &language : *s_system.appleLanguages) {
            entries.push_back(
                sim::createPlatformOwned<sim::String>("NSString", language, CocoaSimulation::Storage::Direct));
        }
        s_system.languagesArray = sim::createPlatformOwned<sim::Array>("NSArray", entries);
    }
    return s_system.languagesArray;
}

} // namespace

void sim::resetSystem() { s_system = SystemState(); }

int sysctlbyname(const char *name, void *oldValue, std::size_t *oldLength, void *newValue, std::size_t newLength)
{
    journal("sysctlbyname", [=] {
        return Arguments{name ? sim::quoted(sim::toU16(name)) : "NULL", oldValue ? "buffer" : "NULL",
                         oldLength ? std::to_string(*oldLength) : "NULL", newValue ? "value" : "NULL",
                         std::to_string(newLength)};
    });
    if (!name || std::strcmp(name, "kern.osrelease") != 0 || s_system.kernelQueryFails || !oldLength)
        return -1;
    const std::string &text = s_system.kernelRelease;
    const std::size_t size
        = s_system.kernelReportedSize >= 0 ? std::size_t(s_system.kernelReportedSize) : text.size() + 1;
    if (!oldValue) {
        *oldLength = size;
        return 0;
    }
    if (s_system.kernelReadWritesNothing)
        return 0;
    // Writes the value and its terminator as far as the caller's size allows.
    const std::size_t written = std::min<std::size_t>({*oldLength, size, text.size() + 1});
    std::memcpy(oldValue, text.c_str(), written);
    *oldLength = written;
    return 0;
}

namespace objc {

NSUserDefaults *NSUserDefaults_standardUserDefaults()
{
    journal("+[NSUserDefaults standardUserDefaults]");
    if (!s_system.defaults)
        s_system.defaults = sim::createPlatformOwned<UserDefaults>("NSUserDefaults");
    return s_system.defaults;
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
    ++s_system.appleLanguagesReads;
    return languagesArray();
}

} // namespace objc

namespace CocoaSimulation {

void setKernelRelease(const std::string &text) { s_system.kernelRelease = text; }

void setKernelReleaseQueryFails(bool fails) { s_system.kernelQueryFails = fails; }

void setKernelReleaseReportedSize(long size) { s_system.kernelReportedSize = size; }

void setKernelReleaseReadWritesNothing(bool writesNothing) { s_system.kernelReadWritesNothing = writesNothing; }

void setAppleLanguages(const std::vector<std::u16string> &languages)
{
    s_system.appleLanguages = languages;
    s_system.languagesArray = nullptr; // the old one is kept until reset
}

void removeAppleLanguages()
{
    s_system.appleLanguages.reset();
    s_system.languagesArray = nullptr;
}

int appleLanguagesReads() { return s_system.appleLanguagesReads; }

} // namespace CocoaSimulation
