/// \file
/// CocoaActivity: a process activity held for the span of a block of code.
#ifndef COCOAACTIVITY_H
#define COCOAACTIVITY_H

#include "VoskarCocoaGlobal.h"

#include <QtCore/QFlags>
#include <QtCore/QString>

/// A process activity for the span of a block of code, so that the system
/// neither throttles the application (App Nap) nor, if asked, sleeps while
/// work the user waits for runs.
///
/// Made at the top of the block, it begins an activity with the platform
/// (-[NSProcessInfo beginActivityWithOptions:reason:]); its destruction ends
/// it (-endActivity:). Scopes nest: each holds its own activity, and the
/// system honours the strongest of those open.
///
/// \code
/// bool exportNotes(const QString &folder)
/// {
///     CocoaAutoReleasePool pool;
///     CocoaActivity activity(CocoaActivity::UserInitiated, QStringLiteral("Exporting notes"));
///     return writeEveryNote(folder); // not throttled while it runs
/// }
/// \endcode
///
/// The options are combined into the platform's NSActivityOptions by OR of
/// Apple's values:
///
/// | option                                | NSActivityOptions value               |
/// |---------------------------------------|---------------------------------------|
/// | UserInitiated                         | 0x00FFFFFF \| 1 << 20 (0x00FFFFFF)    |
/// | UserInitiatedAllowingIdleSystemSleep  | 0x00FFFFFF & ~(1 << 20) (0x00EFFFFF)  |
/// | Background                            | 0x000000FF                            |
/// | LatencyCritical                       | 0xFF00000000                          |
/// | IdleDisplaySleepDisabled              | 1 << 40                               |
///
/// Without any option nothing is asked of the platform and the scope holds
/// no activity: isActive() is false. An empty reason is replaced by
/// "Work in progress", since the platform requires one.
///
/// Construction needs an autorelease pool (the platform hands out the
/// activity autoreleased; the scope retains it); destruction does not, as it
/// opens one of its own. GUI thread only; a scope ends on the thread that
/// made it.
///
/// Over GNUstep nothing is throttled: its platform answers no activity, and a
/// stand-in keeps the activity's token instead, so that isActive() answers
/// as on macOS.
///
/// \ingroup system
class VOSKARCOCOA_EXPORT CocoaActivity
{
public:
    /// What the activity asks of the system. Combine them as flags.
    enum Option {
        /// Work the user started: no App Nap, and idle system sleep disabled
        /// (NSActivityUserInitiated).
        UserInitiated = 0x1,
        /// Work the user started, while the system may still sleep when idle
        /// (NSActivityUserInitiatedAllowingIdleSystemSleep).
        UserInitiatedAllowingIdleSystemSleep = 0x2,
        /// Work the user did not ask for, which may be throttled less than
        /// idle work (NSActivityBackground).
        Background = 0x4,
        /// Work whose timing matters, such as audio (NSActivityLatencyCritical).
        LatencyCritical = 0x8,
        /// The display does not sleep when idle
        /// (NSActivityIdleDisplaySleepDisabled).
        IdleDisplaySleepDisabled = 0x10
    };
    Q_DECLARE_FLAGS(Options, Option)

    /// Begins an activity with the given options and reason.
    ///
    /// An empty reason is replaced by "Work in progress". With no option,
    /// nothing is begun. When the platform answers no activity, the scope
    /// holds none: isActive() tells. Needs an autorelease pool.
    explicit CocoaActivity(Options options, const QString &reason = QString());
    /// Ends the activity, if one was begun, and releases its token.
    ~CocoaActivity();

    /// Not copyable: the scope is its activity's only owner.
    CocoaActivity(const CocoaActivity &) = delete;
    /// Not assignable: the scope is its activity's only owner.
    CocoaActivity &operator=(const CocoaActivity &) = delete;

    /// Whether the platform gave an activity, which the scope holds until its
    /// destruction.
    bool isActive() const;

private:
    // The platform's token, retained by the scope, or null when it holds
    // none. Held untyped: a file compiled with automatic reference counting
    // may include this header but may not name a native object here.
    void *m_activity;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(CocoaActivity::Options)

#endif // COCOAACTIVITY_H
