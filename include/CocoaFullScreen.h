// Native full screen for a main window.
#ifndef COCOAFULLSCREEN_H
#define COCOAFULLSCREEN_H

#include "VoskarCocoaGlobal.h"

#include <QtCore/qglobal.h>

QT_BEGIN_NAMESPACE
class QMainWindow;
QT_END_NAMESPACE

class VOSKARCOCOA_EXPORT CocoaFullScreen
{
public:
    // Makes the window's native window able to take a full-screen space of
    // its own: its collection behaviour becomes exactly "full-screen primary",
    // replacing whatever it held.
    static void setupWindow(QMainWindow *window);

    // Switches the window's native window into full screen, or back out.
    // Every CocoaFullScreenDelegate hears the change once the platform posts it.
    static void toggleFullScreen(QMainWindow *window);

    // Both do nothing for a null window and for one without a native view.
    // No native reference crosses this interface: the native window is
    // reached through QWidget::winId() and belongs to the toolkit's window.
};

#endif // COCOAFULLSCREEN_H
