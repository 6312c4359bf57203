/// \file
/// Simulation controls: text and data.
///
/// \ingroup testkit
#ifndef SIMULATIONTEXT_H
#define SIMULATIONTEXT_H

#include "SimulationKit.h"
#include "CocoaTypes.h"

#include <string>
#include <vector>

namespace CocoaSimulation {

/// How the platform stores a string or data object it is asked to make.
enum class Storage {
    Direct, ///< Contiguous: CFStringGetCharactersPtr() / CFDataGetBytePtr() answer it.
    Indirect ///< Not directly accessible: those answer null and callers must copy.
};

/// Sets the storage of the objects the platform makes from now on (Direct
/// after reset).
VOSKARCOCOA_EXPORT void setStorage(Storage storage);

/// A new string (retain count 1) for tests to hand to the framework; release
/// it with CFRelease.
VOSKARCOCOA_EXPORT CFStringRef createString(const std::u16string &units, Storage storage = Storage::Direct);
/// A new data object (retain count 1) for tests to hand to the framework;
/// release it with CFRelease.
VOSKARCOCOA_EXPORT CFDataRef createData(const std::string &bytes, Storage storage = Storage::Direct);
/// A string that reports `reportedLength` units while holding only `units`.
///
/// The stand-in for a native value longer than the toolkit can hold.
VOSKARCOCOA_EXPORT CFStringRef createStringReportingLength(const std::u16string &units, CFIndex reportedLength);
/// A data object that reports `reportedLength` bytes while holding only
/// `bytes`.
///
/// The stand-in for a native value longer than the toolkit can hold.
VOSKARCOCOA_EXPORT CFDataRef createDataReportingLength(const std::string &bytes, CFIndex reportedLength);

/// The content of a native string.
VOSKARCOCOA_EXPORT std::u16string unitsOf(CFStringRef string);
/// The content of a native data object.
VOSKARCOCOA_EXPORT std::string bytesOf(CFDataRef data);
/// The content of a native array of strings, in order.
VOSKARCOCOA_EXPORT std::vector<std::u16string> stringsOf(NSArray *array);
/// Whether an array was made by the platform (as opposed to being null).
VOSKARCOCOA_EXPORT bool isArray(const NSObject *object);

/// Units copied out by CFStringGetCharacters() since reset.
VOSKARCOCOA_EXPORT long long copiedUnits();
/// Bytes copied out by CFDataGetBytes() since reset.
VOSKARCOCOA_EXPORT long long copiedBytes();

} // namespace CocoaSimulation

#endif // SIMULATIONTEXT_H
