// A representation drawn into the current graphics context, on macOS. Over
// GNUstep, whose bitmap contexts draw nothing, gnustep/GNUstepImageDrawing.mm
// stands in.
#include "CocoaImages.h"

namespace objc {

BOOL drawInRect(NSImageRep *representation, SeamRect rect)
{
    return [representation drawInRect:NSMakeRect(rect.x, rect.y, rect.width, rect.height)];
}

} // namespace objc
