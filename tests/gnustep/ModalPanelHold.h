// Holds GNUstep's next modal open panel open from a timer inside its run,
// until the test has seen what it waits for, then cancels it.
#ifndef MODALPANELHOLD_H
#define MODALPANELHOLD_H

#include <functional>

namespace modalhold {

struct Held
{
    bool ran = false; // a modal open panel was found and held
    bool seen = false; // what was waited for held while the panel ran
};

// The next open panel that runs modally: `once` runs at the first tick of its
// run, and the panel is cancelled at the first tick at which `seen` holds, or
// after about ten seconds.
void holdNextOpenPanel(std::function<void()> once, std::function<bool()> seen);

// What became of the last held panel; stops holding.
Held lastHeld();

// Whether an open panel runs modally now.
bool openPanelRuns();

} // namespace modalhold

#endif // MODALPANELHOLD_H
