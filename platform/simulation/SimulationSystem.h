/// \file
/// Simulation controls: system facts (kernel release, preferred languages)
/// and the user's boolean defaults.
///
/// The framework keeps the language it finds for the rest of the process
/// (CocoaUtils::systemLanguage()); reset() does not undo that, so a test of
/// another language runs in a process of its own.
///
/// \ingroup testkit
#ifndef SIMULATIONSYSTEM_H
#define SIMULATIONSYSTEM_H

#include "SimulationKit.h"
#include "VoskarCocoaGlobal.h"

#include <optional>
#include <string>
#include <vector>

namespace CocoaSimulation {

/// Sets the text of "kern.osrelease" ("14.5.0" after reset).
VOSKARCOCOA_EXPORT void setKernelRelease(const std::string &text);
/// Every query of "kern.osrelease" answers -1, as for an unknown name.
VOSKARCOCOA_EXPORT void setKernelReleaseQueryFails(bool fails);
/// The size query answers `size` instead of the text's length plus its
/// terminator.
///
/// The read then writes at most that many bytes. -1 restores.
VOSKARCOCOA_EXPORT void setKernelReleaseReportedSize(long size);
/// The read succeeds but writes nothing.
VOSKARCOCOA_EXPORT void setKernelReleaseReadWritesNothing(bool writesNothing);

/// Sets the user default "AppleLanguages": a list, most preferred first
/// (["en-US"] after reset).
VOSKARCOCOA_EXPORT void setAppleLanguages(const std::vector<std::u16string> &languages);
/// The user default "AppleLanguages" has no value at all.
VOSKARCOCOA_EXPORT void removeAppleLanguages();
/// How often "AppleLanguages" was read since reset.
VOSKARCOCOA_EXPORT int appleLanguagesReads();

/// The boolean the defaults' registration domain holds for the key
/// (-[NSUserDefaults registerDefaults:]), or none (as for every key after
/// reset). It lasts for the process only, below the user's own value.
VOSKARCOCOA_EXPORT std::optional<bool> registeredDefault(const std::u16string &key);
/// Sets a boolean default in the user's own domain, above any registered
/// value, as the user (or `defaults write`) would; none takes it away. None
/// is set after reset.
VOSKARCOCOA_EXPORT void setUserDefault(const std::u16string &key, std::optional<bool> value);

} // namespace CocoaSimulation

#endif // SIMULATIONSYSTEM_H
