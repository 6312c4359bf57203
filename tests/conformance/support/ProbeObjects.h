// What the probes over macOS's and GNUstep's AppKit do alike: text across
// the two string types, and what an open panel was given as its run began.
// Objective-C++ only.
#ifndef PROBEOBJECTS_H
#define PROBEOBJECTS_H

#include "PlatformProbe.h"

#include "CocoaWindows.h"

#include <QtCore/QString>

namespace probe {

NSString *toNative(const QString &text);
QString fromNative(NSString *string);

NSApplication *application();

// What the panel shows now, as one modal run.
OpenPanelSeen seenIn(NSOpenPanel *panel);

} // namespace probe

#endif // PROBEOBJECTS_H
