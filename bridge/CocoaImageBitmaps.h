// The pixel work of CocoaImage on the native side: a bitmap representation
// made from an image's pixels, and one read back into a QImage, directly
// where the toolkit has its layout and through the platform's drawing where
// it has not, in the toolkit's colour space (sRGB) where the platform has it.
#ifndef COCOAIMAGEBITMAPS_H
#define COCOAIMAGEBITMAPS_H

#include "CocoaTypes.h"

#include <QtGui/QImage>

namespace ImageBitmaps {

// The device pixel ratio the image's size in points is taken at: its own
// where finite and positive, else 1.
qreal usableRatioOf(const QImage &image);

// A new representation holding the image's pixels, of the image's size in
// points; null, with nothing left alive, for a null image or one the
// platform cannot hold.
NSBitmapImageRep *newBitmapOf(const QImage &image);

// The representation's pixels as a QImage that owns them, at the ratio of
// its pixels to its points; null when the platform can give none. May
// autorelease: the caller has a pool open.
QImage imageOf(NSBitmapImageRep *representation);

} // namespace ImageBitmaps

#endif // COCOAIMAGEBITMAPS_H
