// Hears every time any window of the process enters or leaves full screen.
#ifndef COCOAFULLSCREENDELEGATE_H
#define COCOAFULLSCREENDELEGATE_H

#include "VoskarCocoaGlobal.h"

#if defined(__OBJC__) && !VOSKARCOCOA_BACKEND_SIMULATION
@class CocoaFullScreenObserver;
#else
class CocoaFullScreenObserver;
#endif

// The host derives from it and implements fullScreenChanged(). Every live
// delegate hears every window, whether or not it went through
// CocoaFullScreen::setupWindow(), on the GUI thread.
//
// Ownership: the host owns its delegates. Each delegate makes one native
// CocoaFullScreenObserver at construction and holds its only reference; the
// observer's pointer back to the delegate owns nothing. Destroying the
// delegate releases the observer, which ends its subscriptions there and
// then, so a destroyed delegate is never called. Delegates are not copied:
// each observer has exactly one delegate.
class VOSKARCOCOA_EXPORT CocoaFullScreenDelegate
{
public:
    CocoaFullScreenDelegate();
    virtual ~CocoaFullScreenDelegate();

    CocoaFullScreenDelegate(const CocoaFullScreenDelegate &) = delete;
    CocoaFullScreenDelegate &operator=(const CocoaFullScreenDelegate &) = delete;

    // True after a window has entered full screen, false after one has left it.
    virtual void fullScreenChanged(bool isFullScreen) = 0;

private:
    // Null when the platform could not make it; the delegate then hears nothing.
    CocoaFullScreenObserver *m_observer;
};

#endif // COCOAFULLSCREENDELEGATE_H
