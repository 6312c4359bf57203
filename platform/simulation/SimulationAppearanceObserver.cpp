// The native class CocoaAppearanceObserver over the simulated runtime: its
// methods, called by key-value observing and the notification centers by
// selector, and its dealloc.
#include "CocoaAppearanceObserver.h"

#include "AppearanceRelay.h"
#include "CocoaAppearanceServices.h"
#include "SimulationNotificationsModel.h"
#include "SimulationRuntimeModel.h"

#include <string>

using sim::journal;

namespace {

class Observer final : public CocoaAppearanceObserver, public sim::MessageReceiver, public sim::KeyValueObserver
{
public:
    Observer *initWithDelegate(CocoaAppearanceDelegate *delegate);
    void noticed() { AppearanceRelay::noticed(m_link); }
    bool receive(SEL selector, NSObject *argument) override;
    void observeValue(NSString *keyPath, NSObject *object, void *context) override;

protected:
    // The object's dealloc: the runtime destroys it at its last release.
    ~Observer() override;

private:
    bool superInit();
};

Observer *observerOf(const char *method, NSObject *object)
{
    return sim::receiverAs<Observer>(std::string("-[CocoaAppearanceObserver ") + method + "]", object);
}

bool Observer::superInit()
{
    journal("-[NSObject init]", [this] { return sim::Arguments{sim::describe(this)}; });
    return sim::initSucceeds(this);
}

Observer *Observer::initWithDelegate(CocoaAppearanceDelegate *delegate)
{
    if (!superInit())
        return nullptr;
    AppearanceRelay::attach(this, &m_link, delegate);
    return this;
}

bool Observer::receive(SEL selector, NSObject *argument)
{
    auto *notification = static_cast<NSNotification *>(argument);
    if (selector == sel_registerName(AppearanceRelay::kSystemColorsSelector))
        objc::systemColorsDidChange(this, notification);
    else if (selector == sel_registerName(AppearanceRelay::kDisplayOptionsSelector))
        objc::accessibilityDisplayOptionsDidChange(this, notification);
    else
        return false;
    return true;
}

void Observer::observeValue(NSString *keyPath, NSObject *object, void *context)
{
    objc::observeValueForKeyPath_ofObject_change_context(this, keyPath, object, nullptr, context);
}

Observer::~Observer() { AppearanceRelay::detach(this, &m_link); }

} // namespace

namespace objc {

CocoaAppearanceObserver *CocoaAppearanceObserver_alloc()
{
    journal("+[CocoaAppearanceObserver alloc]");
    return sim::create<Observer>("CocoaAppearanceObserver");
}

CocoaAppearanceObserver *initWithDelegate(CocoaAppearanceObserver *observer, CocoaAppearanceDelegate *delegate)
{
    if (!observer)
        return nullptr;
    journal("-[CocoaAppearanceObserver initWithDelegate:]", [=] {
        return sim::Arguments{sim::describe(observer), delegate ? "delegate" : "NULL"};
    });
    Observer *self = observerOf("initWithDelegate:", observer);
    return self ? self->initWithDelegate(delegate) : nullptr;
}

// A notice of another context would be the superclass's, which has none.
void observeValueForKeyPath_ofObject_change_context(CocoaAppearanceObserver *observer, NSString *keyPath,
                                                    NSObject *object, NSDictionary *change, void *context)
{
    if (!observer)
        return;
    journal("-[CocoaAppearanceObserver observeValueForKeyPath:ofObject:change:context:]", [=] {
        return sim::Arguments{sim::describe(observer), sim::describe(keyPath), sim::describe(object),
                              sim::describe(change), context == AppearanceRelay::kContext ? "context" : "other"};
    });
    Observer *self = observerOf("observeValueForKeyPath:ofObject:change:context:", observer);
    if (!self)
        return;
    if (context != AppearanceRelay::kContext) {
        // NSObject's own implementation raises NSInternalInconsistencyException.
        sim::fault("-[NSObject observeValueForKeyPath:ofObject:change:context:] for a context nobody handles");
        return;
    }
    self->noticed();
}

void systemColorsDidChange(CocoaAppearanceObserver *observer, NSNotification *notification)
{
    if (!observer)
        return;
    journal("-[CocoaAppearanceObserver systemColorsDidChange:]", [=] {
        return sim::Arguments{sim::describe(observer), sim::describe(notification)};
    });
    if (Observer *self = observerOf("systemColorsDidChange:", observer))
        self->noticed();
}

void accessibilityDisplayOptionsDidChange(CocoaAppearanceObserver *observer, NSNotification *notification)
{
    if (!observer)
        return;
    journal("-[CocoaAppearanceObserver accessibilityDisplayOptionsDidChange:]", [=] {
        return sim::Arguments{sim::describe(observer), sim::describe(notification)};
    });
    if (Observer *self = observerOf("accessibilityDisplayOptionsDidChange:", observer))
        self->noticed();
}

} // namespace objc
