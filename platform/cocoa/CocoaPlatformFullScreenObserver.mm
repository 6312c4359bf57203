// The native class CocoaFullScreenObserver and the messages the framework
// sends it. What it does is FullScreenRelay's, shared with every backend.
#include "CocoaFullScreenObserver.h"

#include "FullScreenRelay.h"

@implementation CocoaFullScreenObserver

- (id)initWithDelegate:(CocoaFullScreenDelegate *)delegate
{
    self = [super init];
    if (self)
        FullScreenRelay::attach(self, &m_delegate, delegate);
    return self;
}

- (void)forgetDelegate
{
    FullScreenRelay::forget(&m_delegate);
}

- (void)windowDidEnterFullScreen:(NSNotification *)notification
{
    (void)notification;
    FullScreenRelay::relay(m_delegate, FullScreenRelay::Change::Entered);
}

- (void)windowDidExitFullScreen:(NSNotification *)notification
{
    (void)notification;
    FullScreenRelay::relay(m_delegate, FullScreenRelay::Change::Exited);
}

- (void)dealloc
{
    FullScreenRelay::detach(self, &m_delegate);
    [super dealloc];
}

@end

namespace objc {

CocoaFullScreenObserver *CocoaFullScreenObserver_alloc() { return [CocoaFullScreenObserver alloc]; }

CocoaFullScreenObserver *initWithDelegate(CocoaFullScreenObserver *observer, CocoaFullScreenDelegate *delegate)
{
    return [observer initWithDelegate:delegate];
}

void forgetDelegate(CocoaFullScreenObserver *observer) { [observer forgetDelegate]; }

void windowDidEnterFullScreen(CocoaFullScreenObserver *observer, NSNotification *notification)
{
    [observer windowDidEnterFullScreen:notification];
}

void windowDidExitFullScreen(CocoaFullScreenObserver *observer, NSNotification *notification)
{
    [observer windowDidExitFullScreen:notification];
}

} // namespace objc
