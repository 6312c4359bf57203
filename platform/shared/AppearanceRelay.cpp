/*
 * Turns the platform's notices of appearance, accent colour and contrast into delegate calls, one
 * for each value that really changed. A notice carries no value here: it marks the link as pending
 * and queues one reading, which compares fresh values with the last known ones. attach() must come
 * first and detach() last, on the same link pointer. The pending flag is the part shared between
 * threads.
 */
#include "AppearanceRelay.h"

#include "CocoaAppearanceDelegate.h"
#include "CocoaAppearanceServices.h"
#include "CocoaApplication.h"
#include "CocoaAutoReleasePool.h"
#include "CocoaRuntime.h"
#include "CocoaWindows.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>
#include <QtCore/QObject>
#include <QtCore/QPointer>

#include <atomic>

namespace AppearanceRelay {

const char *const kSystemColorsSelector = "systemColorsDidChange:";
const char *const kDisplayOptionsSelector = "accessibilityDisplayOptionsDidChange:";

namespace {

// Only its address is used, as a context pointer that no other observer in the process can share.
char s_contextTag;

struct Values
{
    CocoaAppearance::Appearance appearance;
    QColor accent;
    bool contrast;
};

Values currentValues()
{
    return Values{CocoaAppearance::applicationAppearance(), CocoaAppearance::accentColor(),
                  CocoaAppearance::isContrastIncreased()};
}

// The application's key observed.
NSString *keyPath() { return objc::bridge(CFSTR("effectiveAppearance")); }

NSNotificationCenter *workspaceCenter() { return objc::notificationCenter(objc::NSWorkspace_sharedWorkspace()); }

} // namespace

void *const kContext = &s_contextTag;

class Link
{
public:
    explicit Link(CocoaAppearanceDelegate *delegate) : m_delegate(delegate), m_known(currentValues()) { }

    void noticed();

    bool observesAppearance = false;

private:
    void tell();

    CocoaAppearanceDelegate *const m_delegate;
    Values m_known;
    std::atomic<bool> m_pending{false};
    // Queued readings are posted to it, and go with it.
    QObject m_context;
};

// The exchange lets one notice through until tell() clears the flag, so three notices before the
// loop runs give one reading. Without an application there is no loop to wait for, and the reading
// runs on the calling thread.
void Link::noticed()
{
    if (m_pending.exchange(true))
        return;
    if (QCoreApplication::instance())
        QMetaObject::invokeMethod(
            &m_context, [this] { tell(); }, Qt::QueuedConnection);
    else
        tell();
}

// A delegate may destroy itself, and with it this link, while it is told.
void Link::tell()
{
    // Cleared before the values are read: a notice that arrives during the reading then queues
    // another one instead of being lost.
    m_pending = false;
    const Values now = currentValues();
    const Values before = m_known;
    // Stored before the delegate is told, so that a reading nested inside a delegate call compares
    // with the new values and doesn't report them twice.
    m_known = now;
    if (!m_delegate)
        return;
    // Becomes null when the link is destroyed, since m_context is a member. After each call it is
    // tested before m_delegate is touched; now and before are locals and outlive the link.
    const QPointer<QObject> alive(&m_context);
    if (now.appearance != before.appearance)
        m_delegate->applicationAppearanceChanged(now.appearance);
    if (alive && now.accent != before.accent)
        m_delegate->accentColorChanged(now.accent);
    if (alive && now.contrast != before.contrast)
        m_delegate->contrastChanged(now.contrast);
}

void attach(NSObject *observer, Link **link, CocoaAppearanceDelegate *delegate)
{
    const CocoaAutoReleasePool pool;
    *link = new Link(delegate);
    NSApplication *application = objc::NSApplication_sharedApplication();
    // Before 10.14 the application has no such key to observe.
    if (objc::effectiveAppearance(application)) {
        objc::addObserver_forKeyPath_options_context(application, observer, keyPath(), 0, kContext);
        (*link)->observesAppearance = true;
    }
    // No object filter: the colours change for the whole system.
    objc::addObserver_selector_name_object(objc::NSNotificationCenter_defaultCenter(), observer,
                                           sel_registerName(kSystemColorsSelector), NSSystemColorsDidChangeNotification,
                                           nullptr);
    objc::addObserver_selector_name_object(workspaceCenter(), observer, sel_registerName(kDisplayOptionsSelector),
                                           NSWorkspaceAccessibilityDisplayOptionsDidChangeNotification, nullptr);
}

void noticed(Link *link)
{
    if (link)
        link->noticed();
}

void detach(NSObject *observer, Link **link)
{
    if (!*link)
        return;
    // Removing a key-value observer that was never added raises an exception, hence the flag set
    // in attach().
    if ((*link)->observesAppearance)
        objc::removeObserver_forKeyPath(objc::NSApplication_sharedApplication(), observer, keyPath());
    objc::removeObserver(objc::NSNotificationCenter_defaultCenter(), observer);
    objc::removeObserver(workspaceCenter(), observer);
    delete *link;
    *link = nullptr;
}

} // namespace AppearanceRelay
