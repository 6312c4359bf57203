// On macOS a toolkit window id is the window's native view only where Qt's
// own Cocoa platform plugin made the window. Under any other plugin
// (offscreen, minimal, vnc) the id is that plugin's own number: no view
// answers to it, and no message may be sent to it.
#include "CocoaWindows.h"

#include <QtGui/QGuiApplication>

namespace objc {

NSView *viewForWinId(std::uintptr_t winId)
{
    if (winId == 0 || !qGuiApp || QGuiApplication::platformName() != QLatin1String("cocoa"))
        return nil;
    return reinterpret_cast<NSView *>(winId);
}

} // namespace objc
