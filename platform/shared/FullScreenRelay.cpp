/*
 * Passes the full-screen notifications of the process's windows to one delegate through a
 * back-reference that the observer holds, and which is empty once the delegate is no longer to be
 * told.
 */
#include "FullScreenRelay.h"

#include "CocoaFullScreenDelegate.h"
#include "CocoaWindows.h"

namespace FullScreenRelay {

const char *const kEnterSelector = "windowDidEnterFullScreen:";
const char *const kExitSelector = "windowDidExitFullScreen:";

void attach(NSObject *observer, CocoaFullScreenDelegate **backReference, CocoaFullScreenDelegate *delegate)
{
    *backReference = delegate;
    NSNotificationCenter *center = objc::NSNotificationCenter_defaultCenter();
    // No object filter: every window of the process is heard.
    objc::addObserver_selector_name_object(center, observer, sel_registerName(kEnterSelector),
                                           NSWindowDidEnterFullScreenNotification, nullptr);
    objc::addObserver_selector_name_object(center, observer, sel_registerName(kExitSelector),
                                           NSWindowDidExitFullScreenNotification, nullptr);
}

// Tests the reference at each notification, because after forget() the observer is still
// subscribed and its methods still arrive here.
void relay(CocoaFullScreenDelegate *backReference, Change change)
{
    if (backReference)
        backReference->fullScreenChanged(change == Change::Entered);
}

void forget(CocoaFullScreenDelegate **backReference) { *backReference = nullptr; }

void detach(NSObject *observer, CocoaFullScreenDelegate **backReference)
{
    // Drops everything the observer has at this center in one call, so both selectors from
    // attach() are covered.
    objc::removeObserver(objc::NSNotificationCenter_defaultCenter(), observer);
    forget(backReference);
}

} // namespace FullScreenRelay
