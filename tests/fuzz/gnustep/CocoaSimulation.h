// The part of the simulation's control interface that the text fuzz target
// uses, answered over GNUstep, so that the same target runs against the real
// backend: its strings and data are the stand-in's own, and the accounting of
// live objects and faults comes from GNUstep's allocation debugging. Found
// before the simulation's header when the target is built for GNUstep.
#ifndef FUZZ_GNUSTEP_COCOASIMULATION_H
#define FUZZ_GNUSTEP_COCOASIMULATION_H

#include "CocoaTypes.h"

#include <string>
#include <vector>

namespace CocoaSimulation {

// Starts counting afresh: objects alive now and faults recorded so far are
// left out from here on.
void reset();
// Releases what was autoreleased outside every pool, as an event loop would.
void drainEventLoopPool();
// Strings and data made since reset() and still alive (constants excepted).
std::vector<std::string> liveObjects();
inline int liveObjectCount() { return int(liveObjects().size()); }
// What GNUstep logged about autorelease without a pool, and exceptions.
std::vector<std::string> faults();

enum class Storage { Direct, Indirect };

// The stand-in stores what CFStringCreateWithCharacters and CFDataCreate make
// as it does; only the values made here follow `storage`.
void setStorage(Storage storage);
CFStringRef createString(const std::u16string &units, Storage storage = Storage::Direct);
CFDataRef createData(const std::string &bytes, Storage storage = Storage::Direct);
CFStringRef createStringReportingLength(const std::u16string &units, CFIndex reportedLength);
CFDataRef createDataReportingLength(const std::string &bytes, CFIndex reportedLength);

std::u16string unitsOf(CFStringRef string);
std::string bytesOf(CFDataRef data);

// Units and bytes copied out of the values made here since reset(); those
// GNUstep and the stand-in make themselves are not counted.
long long copiedUnits();
long long copiedBytes();

} // namespace CocoaSimulation

#endif // FUZZ_GNUSTEP_COCOASIMULATION_H
