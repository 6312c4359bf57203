/// \file
/// Simulation controls: native views and windows, full screen, notifications.
///
/// A toolkit window reaches the platform through its winId(). Here no id has a
/// native view until a test attaches one to it; an id without one stands for
/// a widget that has no native view.
///
/// \ingroup testkit
#ifndef SIMULATIONWINDOWS_H
#define SIMULATIONWINDOWS_H

#include "SimulationKit.h"
#include "CocoaTypes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace CocoaSimulation {

/// Gives the toolkit window whose winId() is `winId` a native view, in a native
/// window of its own unless `withWindow` is false.
///
/// Replaces any earlier one.
VOSKARCOCOA_EXPORT void attachView(std::uintptr_t winId, bool withWindow = true);

/// Gives every top-level widget a native view the first time the framework
/// reaches for it, while enabled (off after reset).
///
/// A top-level widget that has its platform window (shown, or asked for its
/// winId()) gets a view in a native window of its own, as if attachView() had
/// been called for it, so that a host's windows work natively without a call
/// per window. Native child widgets and unknown ids still have none.
VOSKARCOCOA_EXPORT void setViewsForTopLevelWindows(bool enabled);

/// The collection-behaviour mask of the window behind `winId` (0 after
/// attachView()); 0 when there is no such window.
VOSKARCOCOA_EXPORT NSUInteger collectionBehavior(std::uintptr_t winId);
/// Sets the collection-behaviour mask of the window behind `winId` as the
/// host's earlier code might have, without a journal entry.
VOSKARCOCOA_EXPORT void presetCollectionBehavior(std::uintptr_t winId, NSUInteger mask);
/// Whether the window behind `winId` is in full screen (false after
/// attachView()).
VOSKARCOCOA_EXPORT bool isFullScreen(std::uintptr_t winId);

/// A window of the platform's own, behind no toolkit window, enters (entered)
/// or leaves full screen and posts NSWindowDidEnterFullScreenNotification or
/// NSWindowDidExitFullScreenNotification.
///
/// As on the platform, full-screen notifications, these and those of
/// toggleFullScreen:, are posted from the event loop after the call that
/// caused them has returned: a queued call on the toolkit application's
/// thread, so that processing the toolkit's events
/// (QCoreApplication::processEvents()) delivers them. Without a toolkit
/// application they wait for deliverPendingNotifications(); reset() drops
/// them.
VOSKARCOCOA_EXPORT void postFullScreenNotification(bool entered);
/// Delivers the full-screen notifications still waiting, oldest first.
VOSKARCOCOA_EXPORT void deliverPendingNotifications();

/// One subscription at the default notification center.
///
/// A null name or object stands for "any".
struct Subscription
{
    const NSObject *observer; ///< Who is called.
    std::string selector; ///< The method called, by its selector ("windowDidEnterFullScreen:").
    std::u16string name; ///< The notification's name; empty when anyName.
    bool anyName; ///< Subscribed with a null name: every notification.
    const NSObject *object; ///< The only sender heard, or null for any.
    /// The center subscribed at: the default one, or another such as the
    /// workspace's (-[NSWorkspace notificationCenter]).
    const NSObject *center;
};

/// The subscriptions in force at every center, oldest first.
VOSKARCOCOA_EXPORT std::vector<Subscription> subscriptions();

// failNextCreations() also makes the superclass's init of the framework's
// native objects (-[NSObject init]) answer nil.

} // namespace CocoaSimulation

#endif // SIMULATIONWINDOWS_H
