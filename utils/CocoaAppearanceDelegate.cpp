#include "CocoaAppearanceDelegate.h"

#include "CocoaAppearanceObserver.h"
#include "CocoaAutoReleasePool.h"
#include "CocoaRuntime.h"

// The observer reads the values it starts from and begins observing inside
// initWithDelegate:; what it reads is autoreleased.
CocoaAppearanceDelegate::CocoaAppearanceDelegate() : m_observer(nullptr)
{
    const CocoaAutoReleasePool pool;
    m_observer = objc::initWithDelegate(objc::CocoaAppearanceObserver_alloc(), this);
}

// The last reference: the observer stops observing and drops what it had yet
// to tell before the delegate's memory is given back. Key-value observing
// may autorelease as it lets go.
CocoaAppearanceDelegate::~CocoaAppearanceDelegate()
{
    const CocoaAutoReleasePool pool;
    objc::release(m_observer);
}

void CocoaAppearanceDelegate::applicationAppearanceChanged(CocoaAppearance::Appearance) { }

void CocoaAppearanceDelegate::accentColorChanged(const QColor &) { }

void CocoaAppearanceDelegate::contrastChanged(bool) { }
