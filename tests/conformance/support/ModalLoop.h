// GNUstep's modal loop, as a helper that answers a panel from inside it
// needs it. Objective-C++ only.
#ifndef MODALLOOP_H
#define MODALLOOP_H

// The modal loop waits for an event after it has been told to stop: an
// event of the application's own lets it see that it has to.
void wakeModalLoop();

#endif // MODALLOOP_H
