// The native window that stands in for a Qt window on GNUstep, where a
// toolkit window id names an X11 (or offscreen) window that GNUstep knows
// nothing of. Found by GNUstepWindowIds.mm, switched into full screen by
// GNUstepFullScreen.mm; it keeps what GNUstep's windows lack of appearance
// and tabbing for GNUstepAppearance.mm and GNUstepWindowTabbing.mm.
#ifndef VOSKARCOCOA_GNUSTEP_QTWINDOWSTANDIN_H
#define VOSKARCOCOA_GNUSTEP_QTWINDOWSTANDIN_H

#include "CocoaTypes.h"

#include <QtCore/qglobal.h>

#include <string>

QT_BEGIN_NAMESPACE
class QWindow;
QT_END_NAMESPACE

namespace gnustep {

// Plain values, no native object, so that nothing kept is an object a host
// could be thought to have left behind.
struct WindowValues
{
    std::string appearanceName; // UTF-8; empty: it follows the application
    NSInteger tabbingMode = 0; // NSWindowTabbingModeAutomatic
    std::string tabbingIdentifier; // UTF-8; empty: the platform's own
};

} // namespace gnustep

// Never shown: the Qt window is the one on screen. Its frame is the Qt
// window's as it was when the stand-in was made.
@interface VoskarCocoaQtWindowStandIn : NSWindow {
    QWindow *m_qtWindow; // not retained; forgotten before the Qt window goes
    int m_statesBefore; // the Qt window's states before it entered full screen
    gnustep::WindowValues *m_values; // made on first use, owned
}
- (id)initForQtWindow:(QWindow *)qtWindow;
- (QWindow *)qtWindow;
- (void)forgetQtWindow;
- (int)statesBefore;
- (void)setStatesBefore:(int)states;
- (gnustep::WindowValues *)windowValues;
@end

namespace gnustep {

// The Qt window's stand-in, made on first use; it goes with the Qt window.
VoskarCocoaQtWindowStandIn *standInFor(QWindow *window);

// The values kept for the window, or null for a window that stands in for
// no Qt window: the framework reaches no other, and GNUstep's own windows
// keep none.
WindowValues *valuesOf(NSWindow *window);

} // namespace gnustep

#endif // VOSKARCOCOA_GNUSTEP_QTWINDOWSTANDIN_H
