// The native window behind a widget's window, as the toolkit gives it to the
// framework.
#ifndef NATIVEWINDOWS_H
#define NATIVEWINDOWS_H

#include "CocoaTypes.h"

#include <QtCore/qglobal.h>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

namespace NativeWindows {

// The native window of the widget's window, which QWidget::winId() makes if
// need be; null for a null widget and where the toolkit's window has no
// native view, or its view no window.
NSWindow *windowOf(QWidget *widget);

} // namespace NativeWindows

#endif // NATIVEWINDOWS_H
