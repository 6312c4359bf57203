// On the platform a toolkit window id is the window's native view. On GNUstep
// it names an X11 window (or an offscreen one), which GNUstep knows nothing
// of. The stand-in answers, for the id of a live top-level Qt window, the
// content view of a native window that stands in for it (GNUstepQtWindowStandIn.h);
// the Qt window owns the stand-in, which goes with it, as the platform's view
// goes with its window. Any other id names no view.
#include "CocoaWindows.h"
#include "GNUstepQtWindowStandIn.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QWindow>

namespace {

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

} // namespace

namespace objc {

NSView *viewForWinId(std::uintptr_t winId)
{
    QWindow *window = liveTopLevelWindow(winId);
    return window ? [gnustep::standInFor(window) contentView] : nil;
}

} // namespace objc
