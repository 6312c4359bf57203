// The framework's native observer of the two full-screen notifications.
//
// A CocoaFullScreenDelegate makes one at construction and holds its only
// reference; the observer relays every enter and exit of any window of the
// process to that delegate, through a back-reference that it does not own.
#ifndef COCOAFULLSCREENOBSERVER_H
#define COCOAFULLSCREENOBSERVER_H

#include "CocoaTypes.h"

VOSKARCOCOA_SIMULATION_NEEDS_NATIVE_CLASSES;

class CocoaFullScreenDelegate;

#if defined(VOSKARCOCOA_BACKEND_SIMULATION)
// Subclass of NSObject; only the platform side makes and destroys objects of it.
class VOSKARCOCOA_EXPORT CocoaFullScreenObserver : public NSObject
{
protected:
    CocoaFullScreenObserver() = default;

    // The delegate to call; not owned, emptied by forgetDelegate and at dealloc.
    CocoaFullScreenDelegate *m_delegate = nullptr;
};
#elif defined(__OBJC__)
VOSKARCOCOA_EXPORT
@interface CocoaFullScreenObserver : NSObject {
    // The delegate to call; not owned, emptied by -forgetDelegate and at dealloc.
    CocoaFullScreenDelegate *m_delegate;
}
- (id)initWithDelegate:(CocoaFullScreenDelegate *)delegate;
- (void)forgetDelegate;
- (void)windowDidEnterFullScreen:(NSNotification *)notification;
- (void)windowDidExitFullScreen:(NSNotification *)notification;
@end
#else
class CocoaFullScreenObserver : public NSObject
{
};
#endif

namespace objc {

VOSKARCOCOA_PLATFORM_API CocoaFullScreenObserver *CocoaFullScreenObserver_alloc();
// Subscribes to both notifications of every window; nil (and the object
// given back) when the superclass cannot initialise it. A null delegate makes
// an observer that ignores what it hears.
VOSKARCOCOA_PLATFORM_API CocoaFullScreenObserver *initWithDelegate(CocoaFullScreenObserver *observer,
                                                                   CocoaFullScreenDelegate *delegate);
// Empties the back-reference: from then on the observer calls no delegate,
// however long another holder keeps it alive.
VOSKARCOCOA_PLATFORM_API void forgetDelegate(CocoaFullScreenObserver *observer);
// Called by the notification center; the notification is not looked at.
VOSKARCOCOA_PLATFORM_API void windowDidEnterFullScreen(CocoaFullScreenObserver *observer, NSNotification *notification);
VOSKARCOCOA_PLATFORM_API void windowDidExitFullScreen(CocoaFullScreenObserver *observer, NSNotification *notification);

} // namespace objc

#endif // COCOAFULLSCREENOBSERVER_H
