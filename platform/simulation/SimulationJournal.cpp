// The simulated platform's record of what happened: the journal of calls,
// the faults the real platform would have crashed or raised on, and the
// creation failures a test asked for. Kept apart from the objects, which
// only report into it.
#include "SimulationLockModel.h"
#include "SimulationRuntimeModel.h"

#include "CocoaSimulation.h"

#include <cstdio>

namespace sim {

// Keeps the journal and the fault list in one process-wide state, both appended to and copied out
// under g_lock. This flag is derived, on only while the journal is enabled and no teardown runs,
// so whatever changes either input must call updateJournaling. Faults do not depend on it: they
// are kept with the journal off and dropped only between beginTeardown and endTeardown, which
// leaves both lists empty and the journal off.
std::atomic<bool> g_journaling{false};

namespace {

struct JournalState
{
    std::vector<CocoaSimulation::Call> journal;
    std::vector<std::string> faults;
    std::atomic<int> pendingCreationFailures{0};
    std::atomic<int> creationsBeforeFailure{-1}; // to pass before the one asked to fail; -1: none asked
    std::atomic<bool> tearingDown{false};
    std::atomic<bool> journalEnabled{false};
};

JournalState &journalState()
{
    static JournalState *state = new JournalState; // outlives every static that may release
    return *state;
}

void updateJournaling(const JournalState &state)
{
    g_journaling.store(state.journalEnabled.load() && !state.tearingDown.load(), std::memory_order_relaxed);
}

} // namespace

void record(std::string name, std::vector<std::string> arguments)
{
    Locked lock(g_lock);
    journalState().journal.push_back(CocoaSimulation::Call{std::move(name), std::move(arguments)});
}

std::string messageName(const void *receiver, const char *selector)
{
    return std::string("-[") + classNameOf(receiver) + " " + selector + "]";
}

void fault(const char *what) { fault(std::string(what)); }

void fault(std::string what)
{
    Locked lock(g_lock);
    if (!journalState().tearingDown)
        journalState().faults.push_back(std::move(what));
}

namespace {

// One of the next creations asked to fail: one fewer is left.
bool takeFailure(std::atomic<int> &failuresLeft)
{
    for (int left = failuresLeft.load(); left > 0;) {
        if (failuresLeft.compare_exchange_weak(left, left - 1))
            return true;
    }
    return false;
}

// The one creation asked to fail, once those before it have passed.
bool reachesFailure(std::atomic<int> &passesLeft)
{
    for (int left = passesLeft.load(); left >= 0;) {
        if (passesLeft.compare_exchange_weak(left, left - 1))
            return left == 0;
    }
    return false;
}

} // namespace

bool creationRefused()
{
    JournalState &state = journalState();
    // Each creation counts for both requests, whichever of them fails it.
    const bool ofTheNext = takeFailure(state.pendingCreationFailures);
    const bool theOneAsked = reachesFailure(state.creationsBeforeFailure);
    return ofTheNext || theOneAsked;
}

std::string quoted(const std::u16string &text)
{
    std::string out = "\"";
    for (char16_t unit : text) {
        if (unit >= 0x20 && unit < 0x7f && unit != '"' && unit != '\\') {
            out += char(unit);
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", unsigned(unit));
            out += escape;
        }
    }
    return out + "\"";
}

std::string boolText(BOOL value) { return value ? "YES" : "NO"; }

void beginTeardown()
{
    JournalState &state = journalState();
    state.tearingDown = true;
    updateJournaling(state);
}

void endTeardown()
{
    JournalState &state = journalState();
    state.tearingDown = false;
    state.journal.clear();
    state.faults.clear();
    state.pendingCreationFailures = 0;
    state.creationsBeforeFailure = -1;
    state.journalEnabled = false;
    updateJournaling(state);
}

void setJournalEnabled(bool enabled)
{
    journalState().journalEnabled = enabled;
    updateJournaling(journalState());
}

// The setting as last made, which stays true during teardown although g_journaling is then off.
bool isJournalEnabled() { return journalState().journalEnabled; }

std::vector<CocoaSimulation::Call> journalEntries()
{
    Locked lock(g_lock);
    return journalState().journal;
}

void clearJournal()
{
    Locked lock(g_lock);
    journalState().journal.clear();
}

std::vector<std::string> faultList()
{
    Locked lock(g_lock);
    return journalState().faults;
}

void failNextCreations(int count) { journalState().pendingCreationFailures = count; }

void failNthCreation(int position) { journalState().creationsBeforeFailure = position > 0 ? position - 1 : -1; }

} // namespace sim
