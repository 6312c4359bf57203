// What CocoaFullScreenObserver does, whichever platform makes the object.
//
// Each backend's class keeps the back-reference and calls these from its
// methods, passing the object itself and where its back-reference lives:
//
//   -initWithDelegate:           [super init], then attach()
//   -forgetDelegate              forget()
//   -windowDidEnterFullScreen:   relay(m_delegate, Change::Entered)
//   -windowDidExitFullScreen:    relay(m_delegate, Change::Exited)
//   -dealloc                     detach(), then [super dealloc]
#ifndef FULLSCREENRELAY_H
#define FULLSCREENRELAY_H

#include "CocoaTypes.h"

class CocoaFullScreenDelegate;

namespace FullScreenRelay {

enum class Change { Entered, Exited };

// The selectors the observer subscribes, in the order it subscribes them.
extern const char *const kEnterSelector; // "windowDidEnterFullScreen:"
extern const char *const kExitSelector; // "windowDidExitFullScreen:"

// Sets the back-reference, then subscribes the observer at the default
// center to both notifications of every window: entering first, then leaving.
void attach(NSObject *observer, CocoaFullScreenDelegate **backReference, CocoaFullScreenDelegate *delegate);

// Tells the delegate, if the back-reference names one: true for entering,
// false for leaving. The notification itself is not looked at.
void relay(CocoaFullScreenDelegate *backReference, Change change);

// Empties the back-reference, so that no later notification reaches the
// delegate; the subscriptions stay until detach().
void forget(CocoaFullScreenDelegate **backReference);

// Ends both subscriptions, then empties the back-reference: from here on no
// notification reaches the delegate, even before the object is gone.
void detach(NSObject *observer, CocoaFullScreenDelegate **backReference);

} // namespace FullScreenRelay

#endif // FULLSCREENRELAY_H
