// Recent documents across launches. The platform keeps the list itself and
// writes it as it changes. GNUstep keeps it in the user's defaults
// (NSRecentDocuments) and leaves them to be written later, by its run loop or
// when its application terminates, neither of which happens in a Qt
// application; the framework has no exit step of its own. So the stand-in
// writes the defaults whenever the list changes.
#include "CocoaDocuments.h"

namespace gnustep {

void writeRecentDocuments() { [[NSUserDefaults standardUserDefaults] synchronize]; }

} // namespace gnustep
