// What the probes over macOS's and GNUstep's AppKit do alike: text across
// the two string types, what an open panel was given as its run began,
// bitmaps read and drawn, the display notices, and the main bundle. Of
// PlatformProbe.h's operations, ProbeObjects.mm defines those alike too.
// Objective-C++ only.
#ifndef PROBEOBJECTS_H
#define PROBEOBJECTS_H

#include "PlatformProbe.h"

#include "CocoaWindows.h"

#include <QtCore/QString>
#include <QtGui/QImage>

#include <functional>

namespace probe {

NSString *toNative(const QString &text);
QString fromNative(NSString *string);

NSApplication *application();

// What the panel shows now, as one modal run.
OpenPanelSeen seenIn(NSOpenPanel *panel);

// Each pixel's samples as the bitmap holds them, meshed, 8 bits each; null
// for another layout.
QImage imageOfBitmap(NSBitmapImageRep *bitmap);
// What `draw` draws into a new bitmap of that size in points, a pixel a
// point, top row first. Each backend's probe gives it its own way: a
// bitmap's graphics context on macOS, an image's focus over GNUstep, which
// makes no context for a bitmap.
QImage drawnAlone(NSSize size, const std::function<void()> &draw);

} // namespace probe

#endif // PROBEOBJECTS_H
