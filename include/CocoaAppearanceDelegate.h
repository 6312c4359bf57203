/// \file
/// CocoaAppearanceDelegate: hears the application's appearance, the accent
/// colour and the display's contrast change.
#ifndef COCOAAPPEARANCEDELEGATE_H
#define COCOAAPPEARANCEDELEGATE_H

#include "CocoaAppearance.h"

#if defined(__OBJC__) && !defined(VOSKARCOCOA_BACKEND_SIMULATION)
@class CocoaAppearanceObserver;
#else
class CocoaAppearanceObserver;
#endif

/// Hears each real change of the application's appearance, the user's accent
/// colour and the display's contrast.
///
/// The host derives from it and implements the calls it needs; the others do
/// nothing. The platform tells of a change in three ways: key-value observing
/// of the application's effectiveAppearance,
/// NSSystemColorsDidChangeNotification, and the workspace's
/// NSWorkspaceAccessibilityDisplayOptionsDidChangeNotification. Each may come
/// on any thread, before the new value can be read, and for changes of other
/// values (another system colour, another display option). So a delegate is
/// told nothing then: once the event loop runs again, on the GUI thread, it
/// reads the three values (CocoaAppearance) and is told of each that differs
/// from what it last knew, once, however many notices came meanwhile. A
/// change and its undoing before the event loop runs are no change. What it
/// knows first is read at its construction.
///
/// A window's own appearance (CocoaAppearance::setWindowAppearance()) is not
/// the application's: the delegate hears of a window only through the
/// application's appearance it follows.
///
/// Ownership: the host owns its delegates. Each delegate makes one native
/// CocoaAppearanceObserver at construction and holds its only reference;
/// destroying the delegate releases it, which ends its observing there and
/// then, and drops whatever it had yet to tell: a destroyed delegate is never
/// called. Delegates are not copied.
///
/// \code
/// class ThemeFollower : public CocoaAppearanceDelegate
/// {
///     void applicationAppearanceChanged(CocoaAppearance::Appearance appearance) override
///     {
///         m_editor->setDark(appearance == CocoaAppearance::Dark);
///     }
/// };
/// \endcode
///
/// GUI thread only. Construction and destruction need no autorelease pool.
///
/// \ingroup system
class VOSKARCOCOA_EXPORT CocoaAppearanceDelegate
{
public:
    /// Starts hearing, from the values the application has now.
    ///
    /// When the platform cannot make the observer, the delegate hears nothing.
    CocoaAppearanceDelegate();
    /// Stops hearing, before the delegate's memory is given back.
    virtual ~CocoaAppearanceDelegate();

    /// Not copyable: each observer has exactly one delegate.
    CocoaAppearanceDelegate(const CocoaAppearanceDelegate &) = delete;
    /// Not assignable: each observer has exactly one delegate.
    CocoaAppearanceDelegate &operator=(const CocoaAppearanceDelegate &) = delete;

    /// The application's effective appearance is now `appearance`
    /// (CocoaAppearance::applicationAppearance()).
    virtual void applicationAppearanceChanged(CocoaAppearance::Appearance appearance);
    /// The accent colour is now `color` (CocoaAppearance::accentColor()).
    virtual void accentColorChanged(const QColor &color);
    /// The display's contrast is now increased, or no longer
    /// (CocoaAppearance::isContrastIncreased()).
    virtual void contrastChanged(bool increased);

private:
    // Null when the platform could not make it; the delegate then hears nothing.
    CocoaAppearanceObserver *m_observer;
};

#endif // COCOAAPPEARANCEDELEGATE_H
