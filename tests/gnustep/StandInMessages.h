// Messages to the backend's stand-ins that the seam does not send, for their
// own tests: what a stand-in holds, and what it raises, which a C++ test
// cannot catch.
#ifndef STANDINMESSAGES_H
#define STANDINMESSAGES_H

#include "CocoaTypes.h"

#include <QtCore/qglobal.h>

#include <cstdint>
#include <string>

QT_BEGIN_NAMESPACE
class QWindow;
QT_END_NAMESPACE

// The Qt window a window standing in for one still names; null for any other
// window, and once the Qt window has gone.
QWindow *qtWindowOf(NSWindow *standIn);

// The name of what -[NSProcessInfo beginActivityWithOptions:reason:] raised
// for a nil reason; empty when it answered, ending any activity it began.
std::string raisedBeginningAnActivityWithoutAReason(std::uint64_t options);

#endif // STANDINMESSAGES_H
