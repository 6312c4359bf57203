// Native services: dates and date formatters, which are CoreFoundation's own
// functions (declarations/standin/StandInCFDates.h where the platform's are
// not there).
//
// A native date is an absolute time: seconds, fraction included, since
// 2001-01-01 00:00:00 UTC. Formatters speak the Unicode date format pattern
// language and read and write local time in the default time zone unless
// they are given a zone of their own.
#ifndef COCOADATES_H
#define COCOADATES_H

#include "CocoaTypes.h"

VOSKARCOCOA_SIMULATION_NEEDS_NATIVE_CLASSES;

// The simulation's declarations of this group; elsewhere the platform's
// own, through CocoaTypes.h.
#if defined(VOSKARCOCOA_BACKEND_SIMULATION)
#    include "standin/StandInCFDates.h"
#endif

#endif // COCOADATES_H
