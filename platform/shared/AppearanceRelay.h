// What CocoaAppearanceObserver does, whichever platform makes the object.
//
// Each backend's class keeps the link and calls these from its methods,
// passing the object itself and where its link lives:
//
//   -initWithDelegate:                                   [super init], then attach()
//   -observeValueForKeyPath:ofObject:change:context:     noticed(m_link) for kContext, else super's
//   -systemColorsDidChange:                              noticed(m_link)
//   -accessibilityDisplayOptionsDidChange:               noticed(m_link)
//   -dealloc                                             detach(), then [super dealloc]
//
// A notice may come on any thread, and before the new value can be read:
// the link reads the values once the event loop runs again, on the thread
// the link was made on, and tells the delegate of each that changed.
#ifndef APPEARANCERELAY_H
#define APPEARANCERELAY_H

#include "CocoaTypes.h"

class CocoaAppearanceDelegate;

namespace AppearanceRelay {

class Link;

// The observer's two selectors for the notifications.
extern const char *const kSystemColorsSelector; // "systemColorsDidChange:"
extern const char *const kDisplayOptionsSelector; // "accessibilityDisplayOptionsDidChange:"
// The context the observer observes with, to tell its own notices from a
// superclass's.
extern void *const kContext;

// Makes the observer's link, knowing the values of now, then starts
// observing: the application's effective appearance (where it has one), the
// system's colours at the default center and the display's options at the
// workspace's. A null delegate makes a link that tells no one.
void attach(NSObject *observer, Link **link, CocoaAppearanceDelegate *delegate);

// One of the platform's notices, from any thread: the values are read again
// once the event loop runs (at once without a toolkit application), however
// many notices come before.
void noticed(Link *link);

// Stops observing, then destroys the link: a reading still to come is
// dropped, and the delegate hears nothing more.
void detach(NSObject *observer, Link **link);

} // namespace AppearanceRelay

#endif // APPEARANCERELAY_H
