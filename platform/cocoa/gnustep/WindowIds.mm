// On GNUstep a toolkit window id names an X11 window, not a native view: no
// view answers to it, and it is never taken for one.
#include "CocoaWindows.h"

namespace objc {

NSView *viewForWinId(std::uintptr_t) { return nil; }

} // namespace objc
