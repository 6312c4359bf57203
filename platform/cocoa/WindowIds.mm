// On macOS a toolkit window id is the window's native view.
#include "CocoaWindows.h"

namespace objc {

NSView *viewForWinId(std::uintptr_t winId) { return reinterpret_cast<NSView *>(winId); }

} // namespace objc
