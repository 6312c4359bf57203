#include "DockTileDrawing.h"

#include <algorithm>
#include <cmath>

namespace DockTileDrawing {

const Colour kTrackColour = {0.25, 0.25, 0.25, 1.0};
const Colour kFillColour = {0.15, 0.45, 1.0, 1.0};
const Colour kBadgeColour = {0.9, 0.1, 0.1, 1.0};
const Colour kBadgeTextColour = {1.0, 1.0, 1.0, 1.0};

namespace {

// As parts of the bounds: the bar's side margins, its height and its height
// above the bottom edge; the badge's height.
const double kBarMargin = 0.1;
const double kBarHeight = 0.12;
const double kBarLift = 0.1;
const double kBadgeHeight = 0.32;
// Room beside the text, as a part of the badge's height.
const double kBadgePadding = 0.6;

double clampedFraction(double fraction)
{
    if (std::isnan(fraction))
        return 0;
    return std::clamp(fraction, 0.0, 1.0);
}

} // namespace

Bar progressBar(const Rect &bounds, double fraction)
{
    Bar bar;
    bar.track.x = bounds.x + bounds.width * kBarMargin;
    bar.track.y = bounds.y + bounds.height * kBarLift;
    bar.track.width = bounds.width * (1 - 2 * kBarMargin);
    bar.track.height = bounds.height * kBarHeight;
    bar.fill = bar.track;
    bar.fill.width = bar.track.width * clampedFraction(fraction);
    return bar;
}

Rect badge(const Rect &bounds, double textWidth)
{
    Rect rect;
    rect.height = bounds.height * kBadgeHeight;
    rect.width = std::min(bounds.width, std::max(rect.height, textWidth + rect.height * kBadgePadding));
    rect.x = bounds.x + bounds.width - rect.width;
    rect.y = bounds.y + bounds.height - rect.height;
    return rect;
}

double badgeCornerRadius(const Rect &badge) { return badge.height / 2; }

} // namespace DockTileDrawing
