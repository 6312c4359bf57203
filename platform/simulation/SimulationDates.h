/// \file
/// Simulation controls: dates, and the time zone formatters work in.
///
/// \ingroup testkit
#ifndef SIMULATIONDATES_H
#define SIMULATIONDATES_H

#include "SimulationKit.h"
#include "CocoaTypes.h"

#include <string>

namespace CocoaSimulation {

/// A new native date (retain count 1) for tests to hand to the framework;
/// release it with CFRelease.
VOSKARCOCOA_EXPORT CFDateRef createDate(CFAbsoluteTime absoluteTime);
/// The absolute time of a native date (seconds since 2001-01-01 00:00:00 UTC),
/// or NaN when the object is not a live date.
VOSKARCOCOA_EXPORT CFAbsoluteTime absoluteTimeOf(CFDateRef date);

/// Makes an IANA zone ("Europe/Berlin", "UTC") the default time zone.
///
/// It is the zone of the platform's formatters made from now on and, through
/// TZ, of the toolkit's local time. False, with nothing changed, for a zone
/// that is not known.
VOSKARCOCOA_EXPORT bool setTimeZone(const std::string &zone);
/// The host's own zone again, as the process started with it.
///
/// reset() does this too.
VOSKARCOCOA_EXPORT void restoreHostTimeZone();

} // namespace CocoaSimulation

#endif // SIMULATIONDATES_H
