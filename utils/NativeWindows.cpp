#include "NativeWindows.h"

#include "CocoaWindows.h"

#include <QtWidgets/QWidget>

namespace NativeWindows {

// A child widget's own id would make it a native child: its window's is asked.
NSWindow *windowOf(QWidget *widget)
{
    if (!widget)
        return nullptr;
    NSView *view = objc::viewForWinId(widget->window()->winId());
    return view ? objc::window(view) : nullptr;
}

} // namespace NativeWindows
