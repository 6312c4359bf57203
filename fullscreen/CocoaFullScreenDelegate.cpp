#include "CocoaFullScreenDelegate.h"

#include "CocoaFullScreenObserver.h"
#include "CocoaRuntime.h"

// The observer subscribes inside initWithDelegate:, so the delegate hears
// events from its own construction on.
CocoaFullScreenDelegate::CocoaFullScreenDelegate()
    : m_observer(objc::initWithDelegate(objc::CocoaFullScreenObserver_alloc(), this))
{
}

// The last reference: the observer unsubscribes and forgets this delegate
// before the delegate's memory is given back.
CocoaFullScreenDelegate::~CocoaFullScreenDelegate() { objc::release(m_observer); }
