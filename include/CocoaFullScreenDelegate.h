#ifndef COCOAFULLSCREENDELEGATE_H
#define COCOAFULLSCREENDELEGATE_H

#include "VoskarCocoaGlobal.h"

#if defined(__OBJC__) && !defined(VOSKARCOCOA_BACKEND_SIMULATION)
@class CocoaFullScreenObserver;
#else
class CocoaFullScreenObserver;
#endif

/// Hears every time any window of the process enters or leaves full screen.
///
/// The host derives from it and implements fullScreenChanged(). Every live
/// delegate hears every window, whether or not it went through
/// CocoaFullScreen::setupWindow(), on the GUI thread, from the event loop.
///
/// Ownership: the host owns its delegates. Each delegate makes one native
/// CocoaFullScreenObserver at construction and holds its only reference; the
/// observer's pointer back to the delegate owns nothing. Destroying the
/// delegate empties that pointer, then releases the observer, which ends its
/// subscriptions when it goes: a destroyed delegate is never called, even
/// while something else (the platform delivering a notification) keeps its
/// observer alive. Delegates are not copied: each observer has exactly one
/// delegate.
///
/// \ingroup fullscreen
class VOSKARCOCOA_EXPORT CocoaFullScreenDelegate
{
public:
    /// Starts hearing: the delegate is called from its own construction on.
    ///
    /// When the platform cannot make the observer, the delegate hears nothing.
    CocoaFullScreenDelegate();
    /// Stops hearing, before the delegate's memory is given back.
    virtual ~CocoaFullScreenDelegate();

    /// Not copyable: each observer has exactly one delegate.
    CocoaFullScreenDelegate(const CocoaFullScreenDelegate &) = delete;
    /// Not assignable: each observer has exactly one delegate.
    CocoaFullScreenDelegate &operator=(const CocoaFullScreenDelegate &) = delete;

    /// Called with true after a window has entered full screen, with false
    /// after one has left it.
    virtual void fullScreenChanged(bool isFullScreen) = 0;

private:
    // Null when the platform could not make it; the delegate then hears nothing.
    CocoaFullScreenObserver *m_observer;
};

#endif // COCOAFULLSCREENDELEGATE_H
