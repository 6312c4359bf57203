// The native window that stands in for a Qt window on GNUstep, and its
// owner, a child of the Qt window, so that the stand-in goes with it.
#include "GNUstepQtWindowStandIn.h"

#include "CocoaRuntime.h"

#include <QtGui/QWindow>

@implementation VoskarCocoaQtWindowStandIn

- (id)initForQtWindow:(QWindow *)qtWindow
{
    const QRect frame = qtWindow->geometry();
    self = [super initWithContentRect:NSMakeRect(frame.x(), frame.y(), frame.width(), frame.height())
                            styleMask:NSTitledWindowMask
                              backing:NSBackingStoreBuffered
                                defer:YES];
    if (self) {
        [self setReleasedWhenClosed:NO];
        m_qtWindow = qtWindow;
    }
    return self;
}

- (QWindow *)qtWindow { return m_qtWindow; }

- (void)forgetQtWindow { m_qtWindow = nullptr; }

- (int)statesBefore { return m_statesBefore; }

- (void)setStatesBefore:(int)states { m_statesBefore = states; }

- (gnustep::WindowValues *)windowValues
{
    if (!m_values)
        m_values = new gnustep::WindowValues;
    return m_values;
}

- (void)dealloc
{
    delete m_values;
    [super dealloc];
}

@end

namespace {

// A child of the Qt window, so that the stand-in goes with it.
class StandInOwner : public QObject
{
public:
    explicit StandInOwner(QWindow *qtWindow)
        : QObject(qtWindow), m_standIn([[VoskarCocoaQtWindowStandIn alloc] initForQtWindow:qtWindow])
    {
    }

    ~StandInOwner() override
    {
        [m_standIn forgetQtWindow];
        [m_standIn release];
    }

    VoskarCocoaQtWindowStandIn *standIn() const { return m_standIn; }

private:
    VoskarCocoaQtWindowStandIn *const m_standIn;
};

} // namespace

namespace gnustep {

VoskarCocoaQtWindowStandIn *standInFor(QWindow *window)
{
    for (QObject *child : window->children()) {
        if (auto *owner = dynamic_cast<StandInOwner *>(child))
            return owner->standIn();
    }
    NSApplicationLoad(); // GNUstep's windows need the shared application
    return (new StandInOwner(window))->standIn();
}

WindowValues *valuesOf(NSWindow *window)
{
    if (![window isKindOfClass:[VoskarCocoaQtWindowStandIn class]])
        return nullptr;
    return [static_cast<VoskarCocoaQtWindowStandIn *>(window) windowValues];
}

} // namespace gnustep
