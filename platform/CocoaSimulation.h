// Control interface of the simulated platform (non-Apple hosts only).
//
// The simulation is a deterministic, in-process model of the native services
// the framework uses. Tests, ours and host applications', set the platform's
// state through these functions and read back what the framework did with it.
// Each service group adds its own controls in a header of its own, included
// here; the core below is shared by all of them. Tests reach these headers by
// linking the test kit, VoskarCocoa::Simulation, which also brings the same
// controls for Qt's text types (CocoaSimulationQt.h) and GoogleTest support
// (CocoaSimulationTest.h).
#ifndef COCOASIMULATION_H
#define COCOASIMULATION_H

#include "CocoaTypes.h"
#include "simulation/SimulationKit.h"

#if !VOSKARCOCOA_BACKEND_SIMULATION
#    error "CocoaSimulation.h controls the simulated platform, and this build's backend is the real one."
#endif

#include <string>
#include <vector>

namespace CocoaSimulation {

// One platform call as the framework made it: the platform's name for the
// operation ("CFRelease", "-[NSArray count]", "+[NSOpenPanel openPanel]") and
// its arguments written as text: values as written, objects as Class#serial,
// a string followed by the start of its text in quotes and a URL by itself
// ("NSURL#7 file:///a/"). Nothing is written while the journal is off.
struct VOSKARCOCOA_EXPORT Call
{
    std::string name;
    std::vector<std::string> arguments;

    std::string toString() const;
    bool operator==(const Call &other) const { return name == other.name && arguments == other.arguments; }
};

// Starts a fresh simulated process: a registered CocoaDocumentController
// unregistered and destroyed (it stops its accesses and releases its URLs
// first, as a host may leave one registered between cases), every service
// back to its default state, every object still alive destroyed (constant
// strings excepted), the journal and the fault list emptied, the next serial
// number 1. The framework's own process state, such as the language it read
// once, stays: a case that needs it fresh runs in a child process (the test
// kit's CocoaSimulationTest.h). Other framework objects a host keeps across
// a reset (a CocoaFullScreenDelegate, a CocoaAutoReleasePool) hold objects of
// the old process: destroy them before.
VOSKARCOCOA_EXPORT void reset();

// Whether calls are journaled. Off after reset(), so that a host test that
// never reads the journal pays nothing for it.
VOSKARCOCOA_EXPORT void setJournalEnabled(bool enabled);
VOSKARCOCOA_EXPORT bool isJournalEnabled();

// The calls made since the last reset or clearJournal(), oldest first, while
// the journal was enabled.
VOSKARCOCOA_EXPORT std::vector<Call> journal();
// Only the names of those calls, for tests that look at order alone.
VOSKARCOCOA_EXPORT std::vector<std::string> journalNames();
VOSKARCOCOA_EXPORT void clearJournal();

// Native objects made and not yet deallocated that someone besides the
// platform holds: constants, and objects whose only reference is the
// platform's own (its singletons, the user defaults' values, menus built
// here, its shared document controller), are not counted. The event loop's
// pool is not drained for this.
VOSKARCOCOA_EXPORT int liveObjectCount();
// Descriptions of those objects, for a failure message.
VOSKARCOCOA_EXPORT std::vector<std::string> liveObjects();

// What the real platform would have crashed or raised on, oldest first: a
// message to a deallocated object or to an object of another class, a
// release of a dead object or one below the platform's own reference,
// CFRelease of null, an index past an array's end.
VOSKARCOCOA_EXPORT std::vector<std::string> faults();

// The next `count` Create calls fail and return null.
VOSKARCOCOA_EXPORT void failNextCreations(int count);

// Releases what was autoreleased with no pool of the host's open, as the
// platform's event loop does at the end of each event.
VOSKARCOCOA_EXPORT void drainEventLoopPool();

VOSKARCOCOA_EXPORT int retainCount(const NSObject *object);

} // namespace CocoaSimulation

#include "simulation/SimulationText.h"
#include "simulation/SimulationSystem.h"
#include "simulation/SimulationWindows.h"
#include "simulation/SimulationApplication.h"
#include "simulation/SimulationDocuments.h"
#include "simulation/SimulationDates.h"
#include "simulation/SimulationDialogs.h"

#endif // COCOASIMULATION_H
