// CoreFoundation as far as the framework calls it, where the simulation or
// GNUstep stands in for it: one set of declarations for both, which each
// defines in its own folder.
#ifndef VOSKARCOCOA_STANDINCOREFOUNDATION_H
#define VOSKARCOCOA_STANDINCOREFOUNDATION_H

#include "StandInCFTypes.h"
#include "StandInCFText.h"
#include "StandInCFDates.h"

#endif // VOSKARCOCOA_STANDINCOREFOUNDATION_H
