// GNUstep's modal loop, as helpers that act on a panel from inside it need
// it. Objective-C++ only.
#ifndef MODALLOOP_H
#define MODALLOOP_H

#include "CocoaWindows.h"

// A retained timer that sends `selector` to `target` every 50 ms while a
// modal panel runs. A class as the target leaves no object of the caller's
// alive beyond the run while the run loop keeps the timer.
NSTimer *startModalPanelTimer(Class target, SEL selector);
// Invalidates and releases the timer, if any, and forgets it.
void stopModalPanelTimer(NSTimer *&timer);

// The open panel that runs modally now, or nil.
NSOpenPanel *runningOpenPanel();

// The modal loop waits for an event after it has been told to stop: an
// event of the application's own lets it see that it has to.
void wakeModalLoop();

// Ends the modal run without an answer.
void abortModalRun();

#endif // MODALLOOP_H
