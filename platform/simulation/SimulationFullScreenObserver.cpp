// The native class CocoaFullScreenObserver over the simulated runtime: its
// methods, called by the notification center by selector, and its dealloc.
#include "CocoaFullScreenObserver.h"

#include "CocoaWindows.h"
#include "FullScreenRelay.h"
#include "SimulationNotificationsModel.h"
#include "SimulationRuntimeModel.h"

using sim::journal;

namespace {

// Backs the CocoaFullScreenObserver class with a C++ object and passes the two full-screen
// notifications on to FullScreenRelay. A selector arrives at receive(), which calls the matching
// objc function, so a delivered notification and a direct call take the same path: null check,
// journal entry, receiver check, then the Observer method. Both kinds of change go to m_delegate,
// which is attached on initialisation and detached on destruction.
SEL enterSelector() { return sel_registerName(FullScreenRelay::kEnterSelector); }

SEL exitSelector() { return sel_registerName(FullScreenRelay::kExitSelector); }

class Observer final : public CocoaFullScreenObserver, public sim::MessageReceiver
{
public:
    Observer *initWithDelegate(CocoaFullScreenDelegate *delegate);
    void forgetDelegate() { FullScreenRelay::forget(&m_delegate); }
    void windowDidEnterFullScreen();
    void windowDidExitFullScreen();
    bool receive(SEL selector, NSObject *argument) override;

protected:
    // The object's dealloc: the runtime destroys it at its last release.
    ~Observer() override;

private:
    bool superInit();
};

// Gives the receiver check the full message name, so "forgetDelegate" becomes
// "-[CocoaFullScreenObserver forgetDelegate]". Callers do nothing further when it answers null.
Observer *observerOf(const char *method, NSObject *object)
{
    return sim::receiverAs<Observer>(std::string("-[CocoaFullScreenObserver ") + method + "]", object);
}

bool Observer::superInit()
{
    // Journalled before the outcome is asked for, so a failed init leaves an entry too.
    journal("-[NSObject init]", [this] { return sim::Arguments{sim::describe(this)}; });
    return sim::initSucceeds(this);
}

Observer *Observer::initWithDelegate(CocoaFullScreenDelegate *delegate)
{
    // A failed init returns before attach(), so no delegate is ever relayed to; the destructor
    // still calls detach() on such an object.
    if (!superInit())
        return nullptr;
    FullScreenRelay::attach(this, &m_delegate, delegate);
    return this;
}

void Observer::windowDidEnterFullScreen() { FullScreenRelay::relay(m_delegate, FullScreenRelay::Change::Entered); }

void Observer::windowDidExitFullScreen() { FullScreenRelay::relay(m_delegate, FullScreenRelay::Change::Exited); }

bool Observer::receive(SEL selector, NSObject *argument)
{
    auto *notification = static_cast<NSNotification *>(argument);
    // Calls the objc function rather than the member, because the journal entry and the receiver
    // check are made there.
    if (selector == enterSelector())
        objc::windowDidEnterFullScreen(this, notification);
    else if (selector == exitSelector())
        objc::windowDidExitFullScreen(this, notification);
    else
        return false;
    // True means the selector was one of the two handled here; for any other, receive() answers
    // false and does nothing.
    return true;
}

Observer::~Observer() { FullScreenRelay::detach(this, &m_delegate); }

} // namespace

namespace objc {

CocoaFullScreenObserver *CocoaFullScreenObserver_alloc()
{
    journal("+[CocoaFullScreenObserver alloc]");
    return sim::create<Observer>("CocoaFullScreenObserver");
}

CocoaFullScreenObserver *initWithDelegate(CocoaFullScreenObserver *observer, CocoaFullScreenDelegate *delegate)
{
    // As with a message to nil, a null observer answers null and leaves no journal entry.
    if (!observer)
        return nullptr;
    journal("-[CocoaFullScreenObserver initWithDelegate:]", [=] {
        return sim::Arguments{sim::describe(observer), delegate ? "delegate" : "NULL"};
    });
    Observer *self = observerOf("initWithDelegate:", observer);
    // Callers must go on with the returned pointer, which is null when init fails.
    return self ? self->initWithDelegate(delegate) : nullptr;
}

void forgetDelegate(CocoaFullScreenObserver *observer)
{
    if (!observer)
        return;
    journal("-[CocoaFullScreenObserver forgetDelegate]", [=] { return sim::Arguments{sim::describe(observer)}; });
    if (Observer *self = observerOf("forgetDelegate", observer))
        self->forgetDelegate();
}

void windowDidEnterFullScreen(CocoaFullScreenObserver *observer, NSNotification *notification)
{
    if (!observer)
        return;
    // The notification is used only for this entry; the relay learns just which change took place.
    journal("-[CocoaFullScreenObserver windowDidEnterFullScreen:]", [=] {
        return sim::Arguments{sim::describe(observer), sim::describe(notification)};
    });
    if (Observer *self = observerOf("windowDidEnterFullScreen:", observer))
        self->windowDidEnterFullScreen();
}

void windowDidExitFullScreen(CocoaFullScreenObserver *observer, NSNotification *notification)
{
    if (!observer)
        return;
    journal("-[CocoaFullScreenObserver windowDidExitFullScreen:]", [=] {
        return sim::Arguments{sim::describe(observer), sim::describe(notification)};
    });
    if (Observer *self = observerOf("windowDidExitFullScreen:", observer))
        self->windowDidExitFullScreen();
}

} // namespace objc
