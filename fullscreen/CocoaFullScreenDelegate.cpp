#include "CocoaFullScreenDelegate.h"

#include "CocoaFullScreenObserver.h"
#include "CocoaRuntime.h"

// The observer subscribes inside initWithDelegate:, so the delegate hears
// events from its own construction on.
CocoaFullScreenDelegate::CocoaFullScreenDelegate()
    : m_observer(objc::initWithDelegate(objc::CocoaFullScreenObserver_alloc(), this))
{
}

// The observer may outlive our reference (the platform may hold one while it
// delivers a notification): it forgets this delegate first. Its last release
// ends its subscriptions.
CocoaFullScreenDelegate::~CocoaFullScreenDelegate()
{
    objc::forgetDelegate(m_observer);
    objc::release(m_observer);
}
