// On the platform a toolkit window id is the window's native view. On GNUstep
// it names an X11 window (or an offscreen one), which GNUstep knows nothing
// of. The stand-in answers, for the id of a live top-level Qt window, the
// content view of a native window that stands in for it (QtWindowStandIn.h);
// the Qt window owns the stand-in, which goes with it, as the platform's view
// goes with its window. Any other id names no view.
#include "CocoaRuntime.h"
#include "CocoaWindows.h"
#include "QtWindowStandIn.h"

#include <QtGui/QGuiApplication>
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

QWindow *liveTopLevelWindow(std::uintptr_t winId)
{
    if (winId == 0 || !qGuiApp)
        return nullptr;
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        // Asking a window without a platform window for its id would make one.
        if (window->handle() && window->winId() == WId(winId))
            return window;
    }
    return nullptr;
}

VoskarCocoaQtWindowStandIn *standInFor(QWindow *window)
{
    for (QObject *child : window->children()) {
        if (auto *owner = dynamic_cast<StandInOwner *>(child))
            return owner->standIn();
    }
    NSApplicationLoad(); // GNUstep's windows need the shared application
    return (new StandInOwner(window))->standIn();
}

} // namespace

namespace objc {

NSView *viewForWinId(std::uintptr_t winId)
{
    QWindow *window = liveTopLevelWindow(winId);
    return window ? [standInFor(window) contentView] : nil;
}

} // namespace objc
