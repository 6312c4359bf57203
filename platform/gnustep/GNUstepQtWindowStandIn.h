// The native window that stands in for a Qt window on GNUstep, where a
// toolkit window id names an X11 (or offscreen) window that GNUstep knows
// nothing of. Found by GNUstepWindowIds.mm, switched into full screen by
// GNUstepFullScreen.mm.
#ifndef VOSKARCOCOA_GNUSTEP_QTWINDOWSTANDIN_H
#define VOSKARCOCOA_GNUSTEP_QTWINDOWSTANDIN_H

#include "CocoaTypes.h"

#include <QtCore/qglobal.h>

QT_BEGIN_NAMESPACE
class QWindow;
QT_END_NAMESPACE

// Never shown: the Qt window is the one on screen. Its frame is the Qt
// window's as it was when the stand-in was made.
@interface VoskarCocoaQtWindowStandIn : NSWindow {
    QWindow *m_qtWindow; // not retained; forgotten before the Qt window goes
    int m_statesBefore; // the Qt window's states before it entered full screen
}
- (id)initForQtWindow:(QWindow *)qtWindow;
- (QWindow *)qtWindow;
- (void)forgetQtWindow;
- (int)statesBefore;
- (void)setStatesBefore:(int)states;
@end

namespace gnustep {

// The Qt window's stand-in, made on first use; it goes with the Qt window.
VoskarCocoaQtWindowStandIn *standInFor(QWindow *window);

} // namespace gnustep

#endif // VOSKARCOCOA_GNUSTEP_QTWINDOWSTANDIN_H
