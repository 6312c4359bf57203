/// \file
/// Control interface of the simulated platform (non-Apple hosts only).
///
/// The simulation is a deterministic, in-process model of the native services
/// the framework uses. Tests, ours and host applications', set the platform's
/// state through these functions and read back what the framework did with it.
/// Each service group adds its own controls in a header of its own, included
/// here; the core below is shared by all of them. Tests reach these headers by
/// linking the test kit, VoskarCocoa::Simulation, which also brings the same
/// controls for Qt's text types (CocoaSimulationQt.h) and GoogleTest support
/// (CocoaSimulationTest.h); code that does not link it stops compiling here.
///
/// \code
/// TEST(Notes, ReopensTheLastFolder)
/// {
///     CocoaSimulation::reset();
///     CocoaSimulation::confirmOpenPanel({u"/Users/me/Notes"});
///     EXPECT_EQ(chooseNotesFolder(), QStringLiteral("/Users/me/Notes"));
///     CocoaSimulation::drainEventLoopPool();
///     EXPECT_EQ(CocoaSimulation::liveObjectCount(), 0);
///     EXPECT_TRUE(CocoaSimulation::faults().empty());
/// }
/// \endcode
///
/// \ingroup testkit
#ifndef COCOASIMULATION_H
#define COCOASIMULATION_H

#include "CocoaTypes.h"
#include "simulation/SimulationKit.h"

VOSKARCOCOA_SIMULATION_NEEDS_NATIVE_CLASSES;

#if !defined(VOSKARCOCOA_BACKEND_SIMULATION)
#    error "CocoaSimulation.h controls the simulated platform, and this build's backend is the real one."
#endif

#include <string>
#include <vector>

/// The simulated platform's controls: its state, its journal of calls, its
/// live objects and its faults.
///
/// \ingroup testkit
namespace CocoaSimulation {

/// One platform call as the framework made it.
///
/// The name is the platform's name for the operation ("CFRelease",
/// "-[NSArray count]", "+[NSOpenPanel openPanel]"), and the arguments are
/// written as text: values as written, objects as Class#serial, a string
/// followed by the start of its text in quotes and a URL by itself
/// ("NSURL#7 file:///a/"). Nothing is written while the journal is off.
struct VOSKARCOCOA_EXPORT Call
{
    std::string name; ///< The operation, as the platform names it.
    std::vector<std::string> arguments; ///< Each argument as text; a message's receiver first.

    /// The call on one line: its name, then its arguments, separated by spaces.
    std::string toString() const;
    /// Same name and same arguments.
    bool operator==(const Call &other) const { return name == other.name && arguments == other.arguments; }
};

/// Starts a fresh simulated process.
///
/// A registered CocoaDocumentController is unregistered and destroyed first
/// (it stops its accesses and releases its URLs while they still live), as a
/// host may leave one registered between cases, and the dock tile's progress
/// bar is hidden (its view released); the platform's own thread ends, and
/// the callbacks it has not run, and what it posted to the GUI thread, are
/// dropped; then every service goes back
/// to its default state, every object still alive is destroyed (constant
/// strings excepted), the journal and the fault list are emptied, and the next
/// serial number is 1.
///
/// The framework's own process state, such as the language it reads once,
/// stays: a case that needs it fresh runs in a child process
/// (VOSKARCOCOA_RUN_IN_FRESH_PROCESS() of CocoaSimulationTest.h). Other
/// framework objects a host keeps across a reset (a CocoaFullScreenDelegate, a
/// CocoaAppearanceDelegate, a CocoaAutoReleasePool, a CocoaUserNotifications)
/// hold objects of the old process: destroy them before.
VOSKARCOCOA_EXPORT void reset();

/// What the platform keeps from this launch of the application for the
/// next, as text for restoreKeptPlatformState().
///
/// The platform keeps, and the text holds: the user's defaults
/// ("AppleLanguages", the recent-documents list and the default maximum of
/// setDefaultMaximumRecentDocumentCount(), the booleans of setUserDefault()),
/// the machine's kernel release and installed applications with their icons
/// and the generic one, what became of bookmarked items: those moved,
/// removed, made stale and refused access, and how many bookmarks were made,
/// so that the next launch's are told apart from this one's; the user's
/// display settings (the system's appearance, the accent colour, the
/// contrast) and the login item's status, approved or switched off; and the
/// notification centre's authorisation (SimulationNotificationCenter.h) and
/// the notifications still in its list, which queueLaunchingClick() can click
/// to launch the next one. Nothing of the process's own is in it: no object,
/// no journal or fault, no failure asked for, no answer of a panel still
/// queued, neither the shared document controller nor the dock tile,
/// activities, windows, menus or the application's icon, no appearance set
/// on the application or a window, no tabbing and no registered default, no
/// notification category, request still pending or prompt answer queued, and
/// no count of calls or copies.
VOSKARCOCOA_EXPORT std::string keptPlatformState();
/// Puts back what an earlier launch's platform kept: the text of
/// keptPlatformState(), from this process or another. False, with nothing
/// changed, for any other text.
///
/// After a reset(), it makes the next launch within this process, as far as
/// the platform goes; the framework's own process state (the language it
/// read once) and the host's stay, which a launch in a process of its own
/// leaves behind: runNextLaunch() of CocoaSimulationFreshProcess.h, and
/// VOSKARCOCOA_START_NEXT_LAUNCH() of CocoaSimulationTest.h.
VOSKARCOCOA_EXPORT bool restoreKeptPlatformState(const std::string &kept);

/// Switches the journal of calls on or off.
///
/// Off after reset(), so that a host test that never reads the journal pays
/// nothing for it.
VOSKARCOCOA_EXPORT void setJournalEnabled(bool enabled);
/// Whether calls are journaled.
VOSKARCOCOA_EXPORT bool isJournalEnabled();

/// The calls made since the last reset or clearJournal(), oldest first, while
/// the journal was enabled.
VOSKARCOCOA_EXPORT std::vector<Call> journal();
/// Only the names of those calls, for tests that look at order alone.
VOSKARCOCOA_EXPORT std::vector<std::string> journalNames();
/// Empties the journal; whether it is on stays as it was.
VOSKARCOCOA_EXPORT void clearJournal();

/// How many native objects are alive that someone besides the platform
/// holds.
///
/// Constants, and objects whose only reference is the
/// platform's own (its singletons, the user defaults' values, menus built
/// here, its shared document controller), are not counted. The event loop's
/// pool is not drained for this.
VOSKARCOCOA_EXPORT int liveObjectCount();
/// Descriptions of those objects, for a failure message.
VOSKARCOCOA_EXPORT std::vector<std::string> liveObjects();

/// What the real platform would have crashed or raised on, oldest first.
///
/// A message to a deallocated object or to an object of another class, a
/// release of a dead object or one below the platform's own reference,
/// CFRelease of null, an index past an array's end.
VOSKARCOCOA_EXPORT std::vector<std::string> faults();

/// The next `count` Create calls fail.
///
/// These are the Create calls, and no other call counts:
/// - CFStringCreateWithCharacters() and CFDataCreate();
/// - CFDateCreate(), CFTimeZoneCreateWithTimeIntervalFromGMT(),
///   CFDateFormatterCreate(), CFDateFormatterCreateStringWithDate() and
///   CFDateFormatterCreateDateFromString();
/// - +[NSOpenPanel openPanel];
/// - -[NSBitmapImageRep initWithBitmapDataPlanes:pixelsWide:pixelsHigh:bitsPerSample:samplesPerPixel:hasAlpha:isPlanar:colorSpaceName:bitmapFormat:bytesPerRow:bitsPerPixel:]
///   and -[NSImage initWithSize:];
/// - -[NSView initWithFrame:] of the dock tile's progress view;
/// - -[UNMutableNotificationContent init] of a notification's content;
/// - -[NSObject init], the superclass's init of the framework's full-screen
///   observer and of its notifications' relay.
///
/// A failing function or class message answers null; a failing init gives
/// its object back and answers nil, as the platform's do. The document
/// controller's init fails through setDocumentControllerInitFails() instead.
/// A count given before is replaced; reset() clears it.
VOSKARCOCOA_EXPORT void failNextCreations(int count);
/// Only the Create call at this position from now fails: 1 is the next one,
/// 2 the one after it; the others succeed.
///
/// The Create calls are those of failNextCreations(), and each of them
/// counts for both controls. A position below 1 asks for none; a position
/// given before is replaced; reset() clears it.
VOSKARCOCOA_EXPORT void failNthCreation(int position);

/// Releases what was autoreleased with no pool of the host's open.
///
/// The platform's event loop does so at the end of each event; a test that
/// runs the host's code outside an event loop drains it before counting live
/// objects. Inside a Qt application's event loop this happens by itself: as
/// on the platform, each event the loop handles has a pool of the platform's
/// own around it (not counted as live), ended when the loop next waits; a
/// host's scopes nest inside it.
VOSKARCOCOA_EXPORT void drainEventLoopPool();

/// Takes the event loop's pool away (false), or gives it back (true, as
/// after reset()).
///
/// Before the platform's event loop runs there is no pool: in main() before
/// QApplication::exec() (a main window's constructor, say), what is
/// autoreleased outside every CocoaAutoReleasePool leaks on the platform,
/// and its runtime says so. The pool drainEventLoopPool() drains stands in
/// for the event loop's on every thread and takes such objects. Taken away,
/// an autorelease with no pool in place is a fault, and the object is left
/// alive, as on the platform: a host proves so that its start-up code, and
/// whatever it calls, keeps its autoreleases inside pools. The pools around
/// the events of a running Qt event loop stay, as on the platform.
///
/// \code
/// TEST_F(StartUpTest, MainWindowNeedsNoPoolOfItsOwn)
/// {
///     CocoaSimulation::setEventLoopPoolPresent(false);
///     MainWindow window; // as main() makes it, before exec()
/// } // PlatformTest fails the case on any fault
/// \endcode
VOSKARCOCOA_EXPORT void setEventLoopPoolPresent(bool present);

/// The object's references, the platform's own included; 0 for an object
/// that is not alive.
VOSKARCOCOA_EXPORT int retainCount(const NSObject *object);

} // namespace CocoaSimulation

#include "simulation/SimulationText.h"
#include "simulation/SimulationSystem.h"
#include "simulation/SimulationWindows.h"
#include "simulation/SimulationApplication.h"
#include "simulation/SimulationDocuments.h"
#include "simulation/SimulationDates.h"
#include "simulation/SimulationDialogs.h"
#include "simulation/SimulationDock.h"
#include "simulation/SimulationActivities.h"
#include "simulation/SimulationFileViewer.h"
#include "simulation/SimulationImages.h"
#include "simulation/SimulationFileManager.h"
#include "simulation/SimulationAppearance.h"
#include "simulation/SimulationTabbing.h"
#include "simulation/SimulationLoginItems.h"
#include "simulation/SimulationPropertyLists.h"
#include "simulation/SimulationNotificationCenter.h"

#endif // COCOASIMULATION_H
