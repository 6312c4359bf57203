// The framework's native observer of the application's appearance, the
// system's colours and the display's options.
//
// A CocoaAppearanceDelegate makes one at construction and holds its only
// reference; the observer passes every notice to AppearanceRelay
// (platform/shared/), whose link, made by the observer and destroyed with
// it, tells the delegate of each real change from the event loop.
#ifndef COCOAAPPEARANCEOBSERVER_H
#define COCOAAPPEARANCEOBSERVER_H

#include "CocoaTypes.h"

VOSKARCOCOA_SIMULATION_NEEDS_NATIVE_CLASSES;

class CocoaAppearanceDelegate;

namespace AppearanceRelay {
class Link;
}

#if defined(VOSKARCOCOA_BACKEND_SIMULATION)
// Subclass of NSObject; only the platform side makes and destroys objects of it.
class CocoaAppearanceObserver : public NSObject
{
protected:
    CocoaAppearanceObserver() = default;

    // The relay's link to the delegate; owned, destroyed at dealloc.
    AppearanceRelay::Link *m_link = nullptr;
};
#elif defined(__OBJC__)
@interface CocoaAppearanceObserver : NSObject {
    // The relay's link to the delegate; owned, destroyed at dealloc.
    AppearanceRelay::Link *m_link;
}
- (id)initWithDelegate:(CocoaAppearanceDelegate *)delegate;
- (void)observeValueForKeyPath:(NSString *)keyPath
                      ofObject:(id)object
                        change:(NSDictionary *)change
                       context:(void *)context;
- (void)systemColorsDidChange:(NSNotification *)notification;
- (void)accessibilityDisplayOptionsDidChange:(NSNotification *)notification;
@end
#else
class CocoaAppearanceObserver : public NSObject
{
};
#endif

namespace objc {

VOSKARCOCOA_PLATFORM_API CocoaAppearanceObserver *CocoaAppearanceObserver_alloc();
// Starts observing, the delegate knowing the values of now; nil (and the
// object given back) when the superclass cannot initialise it.
VOSKARCOCOA_PLATFORM_API CocoaAppearanceObserver *initWithDelegate(CocoaAppearanceObserver *observer,
                                                                   CocoaAppearanceDelegate *delegate);
// Called by the platform: key-value observing, then the two notification
// centers. What they carry is not looked at.
VOSKARCOCOA_PLATFORM_API void observeValueForKeyPath_ofObject_change_context(CocoaAppearanceObserver *observer,
                                                                             NSString *keyPath, NSObject *object,
                                                                             NSDictionary *change, void *context);
VOSKARCOCOA_PLATFORM_API void systemColorsDidChange(CocoaAppearanceObserver *observer, NSNotification *notification);
VOSKARCOCOA_PLATFORM_API void accessibilityDisplayOptionsDidChange(CocoaAppearanceObserver *observer,
                                                                   NSNotification *notification);

} // namespace objc

#endif // COCOAAPPEARANCEOBSERVER_H
