#ifndef COCOAFULLSCREEN_H
#define COCOAFULLSCREEN_H

#include "VoskarCocoaGlobal.h"

#include <QtCore/qglobal.h>

QT_BEGIN_NAMESPACE
class QMainWindow;
QT_END_NAMESPACE

/// Native full screen for a main window.
///
/// Both calls do nothing for a null window and for one without a native view.
/// No native reference crosses this interface: the native window is reached
/// through QWidget::winId() and belongs to the toolkit's window.
///
/// \ingroup fullscreen
class VOSKARCOCOA_EXPORT CocoaFullScreen
{
public:
    /// Makes the window's native window able to take a full-screen space of
    /// its own.
    ///
    /// Its collection behaviour becomes exactly "full-screen primary",
    /// replacing whatever it held.
    static void setupWindow(QMainWindow *window);

    /// Switches the window's native window into full screen, or back out.
    ///
    /// The switch is the platform's to make, after the call has returned:
    /// every CocoaFullScreenDelegate hears the change once the platform posts
    /// it from the event loop.
    static void toggleFullScreen(QMainWindow *window);
};

#endif // COCOAFULLSCREEN_H
