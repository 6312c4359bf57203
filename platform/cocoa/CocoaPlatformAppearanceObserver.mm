// The native class CocoaAppearanceObserver and the messages the framework
// sends it. What it does is AppearanceRelay's, shared with every backend.
#include "CocoaAppearanceObserver.h"

#include "AppearanceRelay.h"

@implementation CocoaAppearanceObserver

- (id)initWithDelegate:(CocoaAppearanceDelegate *)delegate
{
    self = [super init];
    if (self)
        AppearanceRelay::attach(self, &m_link, delegate);
    return self;
}

// Key-value observing calls on the thread that made the change.
- (void)observeValueForKeyPath:(NSString *)keyPath
                      ofObject:(id)object
                        change:(NSDictionary *)change
                       context:(void *)context
{
    if (context != AppearanceRelay::kContext) {
        [super observeValueForKeyPath:keyPath ofObject:object change:change context:context];
        return;
    }
    AppearanceRelay::noticed(m_link);
}

- (void)systemColorsDidChange:(NSNotification *)notification
{
    (void)notification;
    AppearanceRelay::noticed(m_link);
}

- (void)accessibilityDisplayOptionsDidChange:(NSNotification *)notification
{
    (void)notification;
    AppearanceRelay::noticed(m_link);
}

- (void)dealloc
{
    AppearanceRelay::detach(self, &m_link);
    [super dealloc];
}

@end

namespace objc {

CocoaAppearanceObserver *CocoaAppearanceObserver_alloc() { return [CocoaAppearanceObserver alloc]; }

CocoaAppearanceObserver *initWithDelegate(CocoaAppearanceObserver *observer, CocoaAppearanceDelegate *delegate)
{
    return [observer initWithDelegate:delegate];
}

void observeValueForKeyPath_ofObject_change_context(CocoaAppearanceObserver *observer, NSString *keyPath,
                                                    NSObject *object, NSDictionary *change, void *context)
{
    [observer observeValueForKeyPath:keyPath ofObject:object change:change context:context];
}

void systemColorsDidChange(CocoaAppearanceObserver *observer, NSNotification *notification)
{
    [observer systemColorsDidChange:notification];
}

void accessibilityDisplayOptionsDidChange(CocoaAppearanceObserver *observer, NSNotification *notification)
{
    [observer accessibilityDisplayOptionsDidChange:notification];
}

} // namespace objc
