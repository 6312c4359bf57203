// What the dock tile's drawing is, whichever platform paints it: where the
// progress bar's track and fill lie over the icon, where the badge lies, and
// their colours. The native views only paint what these give.
//
// Rectangles are in the view's coordinates, origin at the bottom left, as
// AppKit's are.
#ifndef DOCKTILEDRAWING_H
#define DOCKTILEDRAWING_H

namespace DockTileDrawing {

struct Rect
{
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool operator==(const Rect &other) const
    {
        return x == other.x && y == other.y && width == other.width && height == other.height;
    }
};

struct Colour
{
    double red;
    double green;
    double blue;
    double alpha;
};

// Opaque, so that a reading of the screen tells each part from the icon.
extern const Colour kTrackColour; // dark grey
extern const Colour kFillColour; // blue
extern const Colour kBadgeColour; // red
extern const Colour kBadgeTextColour; // white

struct Bar
{
    Rect track; // the whole bar, drawn first
    Rect fill; // its left part, the fraction's share of the track
};

// The bar across the lower part of the bounds, inset from the sides. The
// fraction is taken as 0 to 1; anything else is drawn as the nearest end,
// NaN as 0.
Bar progressBar(const Rect &bounds, double fraction);

// The badge at the top right of the bounds: as wide as the text needs, never
// narrower than it is high (a round badge for one character), nor wider than
// the bounds.
Rect badge(const Rect &bounds, double textWidth);

// Half the badge's height: its ends are round.
double badgeCornerRadius(const Rect &badge);

} // namespace DockTileDrawing

#endif // DOCKTILEDRAWING_H
