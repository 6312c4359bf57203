// The application's dock tile, and the native class CocoaDockTileProgressView
// that draws the progress bar over the application's icon as its content.
// Where the bar lies is DockTileDrawing's, shared with every backend.
#include "CocoaDock.h"

#include "DockTileDrawing.h"

namespace {

DockTileDrawing::Rect drawingRect(NSRect rect)
{
    return DockTileDrawing::Rect{rect.origin.x, rect.origin.y, rect.size.width, rect.size.height};
}

void fillRect(const DockTileDrawing::Rect &rect, const DockTileDrawing::Colour &colour)
{
    [[NSColor colorWithCalibratedRed:colour.red green:colour.green blue:colour.blue alpha:colour.alpha] set];
    NSRectFill(NSMakeRect(rect.x, rect.y, rect.width, rect.height));
}

} // namespace

@implementation CocoaDockTileProgressView

- (id)initWithDockTile:(NSDockTile *)tile
{
    const NSSize size = [tile size];
    self = [super initWithFrame:NSMakeRect(0, 0, size.width, size.height)];
    if (self)
        m_fraction = 0;
    return self;
}

- (void)setFraction:(double)fraction
{
    m_fraction = fraction;
}

- (double)fraction
{
    return m_fraction;
}

// A content view replaces the whole tile: the icon first, then the bar.
- (void)drawRect:(NSRect)dirtyRect
{
    (void)dirtyRect;
    // The colours are autoreleased; drawing may run outside the host's pools.
    NSAutoreleasePool *pool = [[NSAutoreleasePool alloc] init];
    const NSRect bounds = [self bounds];
    [[NSApp applicationIconImage] drawInRect:bounds];
    const DockTileDrawing::Bar bar = DockTileDrawing::progressBar(drawingRect(bounds), m_fraction);
    fillRect(bar.track, DockTileDrawing::kTrackColour);
    fillRect(bar.fill, DockTileDrawing::kFillColour);
    [pool release];
}

@end

namespace objc {

NSDockTile *dockTile(NSApplication *application) { return [application dockTile]; }

void setBadgeLabel(NSDockTile *tile, NSString *label) { [tile setBadgeLabel:label]; }

NSString *badgeLabel(NSDockTile *tile) { return [tile badgeLabel]; }

void setContentView(NSDockTile *tile, NSView *view) { [tile setContentView:view]; }

void display(NSDockTile *tile) { [tile display]; }

CocoaDockTileProgressView *CocoaDockTileProgressView_alloc() { return [CocoaDockTileProgressView alloc]; }

CocoaDockTileProgressView *initWithDockTile(CocoaDockTileProgressView *view, NSDockTile *tile)
{
    return [view initWithDockTile:tile];
}

void setFraction(CocoaDockTileProgressView *view, double fraction) { [view setFraction:fraction]; }

double fraction(CocoaDockTileProgressView *view) { return view ? [view fraction] : 0; }

} // namespace objc
