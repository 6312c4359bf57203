// Native services: the application's dock tile, and the framework's own view
// that draws a progress bar over the application's icon as the tile's content.
//
// CocoaDockTile makes one view when a bar first appears and holds its only
// reference besides the tile's; the view keeps the fraction it draws.
#ifndef COCOADOCK_H
#define COCOADOCK_H

#include "CocoaTypes.h"

VOSKARCOCOA_SIMULATION_NEEDS_NATIVE_CLASSES;

#if defined(VOSKARCOCOA_BACKEND_SIMULATION)
// Subclass of NSView; only the platform side makes and destroys objects of it.
class CocoaDockTileProgressView : public NSView
{
protected:
    CocoaDockTileProgressView() = default;

    // The fraction drawn, 0 to 1.
    double m_fraction = 0;
};
#elif defined(__OBJC__)
@interface CocoaDockTileProgressView : NSView {
    // The fraction drawn, 0 to 1.
    double m_fraction;
}
- (id)initWithDockTile:(NSDockTile *)tile;
- (void)setFraction:(double)fraction;
- (double)fraction;
@end
#else
class CocoaDockTileProgressView : public NSView
{
};
#endif

namespace objc {

// The application's tile, the platform's own.
VOSKARCOCOA_PLATFORM_API NSDockTile *dockTile(NSApplication *application);
// Copies the label; null or empty clears the badge.
VOSKARCOCOA_PLATFORM_API void setBadgeLabel(NSDockTile *tile, NSString *label);
// The label shown, autoreleased, or null when there is none.
VOSKARCOCOA_PLATFORM_API NSString *badgeLabel(NSDockTile *tile);
// Retains the view, releasing the one before; null for the plain icon.
VOSKARCOCOA_PLATFORM_API void setContentView(NSDockTile *tile, NSView *view);
// Redraws the tile: its content view, or the plain icon, then the badge.
VOSKARCOCOA_PLATFORM_API void display(NSDockTile *tile);

VOSKARCOCOA_PLATFORM_API CocoaDockTileProgressView *CocoaDockTileProgressView_alloc();
// A view of the tile's size with an empty bar; nil (and the object given
// back) when the superclass cannot initialise it.
VOSKARCOCOA_PLATFORM_API CocoaDockTileProgressView *initWithDockTile(CocoaDockTileProgressView *view,
                                                                     NSDockTile *tile);
// Takes effect at the tile's next display.
VOSKARCOCOA_PLATFORM_API void setFraction(CocoaDockTileProgressView *view, double fraction);
VOSKARCOCOA_PLATFORM_API double fraction(CocoaDockTileProgressView *view);

} // namespace objc

#endif // COCOADOCK_H
