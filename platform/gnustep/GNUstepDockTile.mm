// The application's dock tile. GNUstep has the NSDockTile class but no
// -[NSApplication dockTile] and no dock: the stand-in makes one tile for the
// process and draws it into the application's icon window as the platform
// draws its tile, so that the icon window shows what a Mac user sees: the
// tile's content view (or the plain icon beneath), then the badge, a red
// rounded label at the top right.
//
// The drawing is an overlay on the icon window's own view, which keeps
// drawing the plain icon beneath; where badge and bar lie is
// DockTileDrawing's, as on the platform.
#include "CocoaDock.h"

#include "DockTileDrawing.h"
#include "GNUstepApplicationIcon.h"

@interface VoskarCocoaGNUstepDockTile : NSDockTile
@end

// Draws the tile's content view over the icon window's own view, and holds
// the badge's view above it; the tile is not retained.
@interface VoskarCocoaGNUstepDockTileOverlay : NSView {
    NSDockTile *m_tile;
}
- (id)initWithTile:(NSDockTile *)tile frame:(NSRect)frame;
@end

// Draws the tile's badge. Flipped, as GNUstep's text objects draw.
@interface VoskarCocoaGNUstepDockTileBadgeView : VoskarCocoaGNUstepDockTileOverlay
@end

namespace {

// The process's one tile, made on first use and never released, as the
// platform's own.
VoskarCocoaGNUstepDockTile *s_tile = nil;

NSRect nativeRect(const DockTileDrawing::Rect &rect) { return NSMakeRect(rect.x, rect.y, rect.width, rect.height); }

NSColor *nativeColour(const DockTileDrawing::Colour &colour)
{
    return [NSColor colorWithCalibratedRed:colour.red green:colour.green blue:colour.blue alpha:colour.alpha];
}

NSDictionary *badgeTextAttributes(CGFloat height)
{
    return [NSDictionary dictionaryWithObjectsAndKeys:[NSFont boldSystemFontOfSize:height * 0.6], NSFontAttributeName,
                                                      nativeColour(DockTileDrawing::kBadgeTextColour),
                                                      NSForegroundColorAttributeName, nil];
}

// The label laid out on one line by text objects of its own: GNUstep's
// string drawing would keep the label in a cache of its own for later draws.
// Goes with the storage, which the drawing's pool releases.
NSLayoutManager *layoutOf(NSString *label, NSDictionary *attributes)
{
    NSTextStorage *storage = [[[NSTextStorage alloc] initWithString:label attributes:attributes] autorelease];
    NSLayoutManager *layout = [[NSLayoutManager alloc] init];
    NSTextContainer *container = [[NSTextContainer alloc] initWithContainerSize:NSMakeSize(1e7, 1e7)];
    [container setLineFragmentPadding:0];
    [layout addTextContainer:container];
    [container release];
    [storage addLayoutManager:layout];
    [layout release];
    return layout;
}

// The badge in a flipped view of the tile's bounds, as text objects draw
// there: lines go down from the point given.
void drawBadge(NSString *label, NSRect bounds)
{
    const DockTileDrawing::Rect tile = {bounds.origin.x, bounds.origin.y, bounds.size.width, bounds.size.height};
    NSLayoutManager *layout = layoutOf(label, badgeTextAttributes(DockTileDrawing::badge(tile, 0).height));
    NSTextContainer *container = [[layout textContainers] objectAtIndex:0];
    const NSSize textSize = [layout usedRectForTextContainer:container].size;
    DockTileDrawing::Rect badge = DockTileDrawing::badge(tile, textSize.width);
    badge.y = bounds.size.height - badge.y - badge.height;
    const CGFloat radius = DockTileDrawing::badgeCornerRadius(badge);
    [nativeColour(DockTileDrawing::kBadgeColour) set];
    [[NSBezierPath bezierPathWithRoundedRect:nativeRect(badge) xRadius:radius yRadius:radius] fill];
    // Centred; a text wider than the badge is cut at its ends.
    const NSPoint textOrigin
        = NSMakePoint(badge.x + (badge.width - textSize.width) / 2, badge.y + (badge.height - textSize.height) / 2);
    [NSGraphicsContext saveGraphicsState];
    NSRectClip(nativeRect(badge));
    [layout drawGlyphsForGlyphRange:[layout glyphRangeForTextContainer:container] atPoint:textOrigin];
    [NSGraphicsContext restoreGraphicsState];
}

// The overlay on the icon window's view, put there at the first display.
VoskarCocoaGNUstepDockTileOverlay *overlayIn(NSView *iconView, NSDockTile *tile)
{
    for (NSView *subview in [iconView subviews]) {
        if ([subview isMemberOfClass:[VoskarCocoaGNUstepDockTileOverlay class]])
            return (VoskarCocoaGNUstepDockTileOverlay *)subview;
    }
    VoskarCocoaGNUstepDockTileOverlay *overlay =
        [[VoskarCocoaGNUstepDockTileOverlay alloc] initWithTile:tile frame:[iconView bounds]];
    [overlay setAutoresizingMask:NSViewWidthSizable | NSViewHeightSizable];
    [iconView addSubview:overlay];
    [overlay release];
    return overlay;
}

} // namespace

@implementation VoskarCocoaGNUstepDockTileOverlay

- (id)initWithTile:(NSDockTile *)tile frame:(NSRect)frame
{
    self = [super initWithFrame:frame];
    if (!self)
        return nil;
    m_tile = tile;
    if (![self isKindOfClass:[VoskarCocoaGNUstepDockTileBadgeView class]]) {
        NSRect bounds = [self bounds];
        NSView *badge = [[VoskarCocoaGNUstepDockTileBadgeView alloc] initWithTile:tile frame:bounds];
        [badge setAutoresizingMask:NSViewWidthSizable | NSViewHeightSizable];
        [self addSubview:badge];
        [badge release];
    }
    return self;
}

- (void)drawRect:(NSRect)dirtyRect
{
    (void)dirtyRect;
    NSAutoreleasePool *pool = [[NSAutoreleasePool alloc] init];
    NSView *content = [m_tile contentView];
    if (content)
        [content drawRect:[content bounds]];
    [pool release];
}

@end

@implementation VoskarCocoaGNUstepDockTileBadgeView

- (BOOL)isFlipped
{
    return YES;
}

- (void)drawRect:(NSRect)dirtyRect
{
    (void)dirtyRect;
    NSAutoreleasePool *pool = [[NSAutoreleasePool alloc] init];
    NSString *label = [m_tile badgeLabel];
    if ([label length] > 0)
        drawBadge(label, [self bounds]);
    [pool release];
}

@end

@implementation VoskarCocoaGNUstepDockTile

// The icon window's, which the tile fills.
- (NSSize)size
{
    return [[[NSApp iconWindow] contentView] bounds].size;
}

// Drawn at once, as the platform's tile is; the drawing's own objects go
// with a pool of its own.
- (void)display
{
    gnustep::followWindowIcon(); // the icon beneath is the application's
    NSAutoreleasePool *pool = [[NSAutoreleasePool alloc] init];
    NSWindow *iconWindow = [NSApp iconWindow];
    [overlayIn([iconWindow contentView], self) setNeedsDisplay:YES];
    [iconWindow display];
    [pool release];
}

@end

@implementation NSApplication (VoskarCocoaDockTile)

- (NSDockTile *)dockTile
{
    if (!s_tile)
        s_tile = [[VoskarCocoaGNUstepDockTile alloc] init];
    return s_tile;
}

@end
