// CocoaDockTile: the badge and the progress bar of the application's dock
// tile. The one native object kept is the progress view, while a bar shows.
#include "CocoaDockTile.h"

#include "CocoaApplication.h"
#include "CocoaAutoReleasePool.h"
#include "CocoaDock.h"
#include "CocoaRuntime.h"
#include "CocoaString.h"

namespace {

// The tile's content view while a bar is shown: alloc's reference, the
// tile holding one of its own.
CocoaDockTileProgressView *s_progressView = nullptr;

NSDockTile *applicationTile() { return objc::dockTile(objc::NSApplication_sharedApplication()); }

// NaN fails both comparisons: no bar.
bool isShownFraction(double fraction) { return fraction >= 0 && fraction <= 1; }

// The platform may autorelease while it draws, as AppKit does.
void redraw(NSDockTile *tile)
{
    // A pool of the call's own keeps the call free of the host's.
    const CocoaAutoReleasePool pool;
    objc::display(tile);
}

QString labelOf(NSDockTile *tile)
{
    // The label is read back autoreleased.
    const CocoaAutoReleasePool pool;
    return CocoaString::toQString(objc::bridge(objc::badgeLabel(tile)));
}

void showLabel(NSDockTile *tile, const QString &text)
{
    CFStringRef label = text.isEmpty() ? nullptr : CocoaString::toCFStringRef(text);
    objc::setBadgeLabel(tile, objc::bridge(label));
    if (label)
        CFRelease(label);
}

// The view made for the first bar, set as the tile's content; null when the
// platform cannot make it.
CocoaDockTileProgressView *progressViewFor(NSDockTile *tile)
{
    if (!s_progressView) {
        s_progressView = objc::initWithDockTile(objc::CocoaDockTileProgressView_alloc(), tile);
        if (s_progressView)
            objc::setContentView(tile, s_progressView);
    }
    return s_progressView;
}

} // namespace

void CocoaDockTile::setBadgeText(const QString &text)
{
    NSDockTile *tile = applicationTile();
    if (labelOf(tile) == text)
        return;
    showLabel(tile, text);
    redraw(tile);
}

QString CocoaDockTile::badgeText()
{
    // A tile without a badge answers no label: a null, empty text.
    return labelOf(applicationTile());
}

void CocoaDockTile::setProgress(double fraction)
{
    if (!isShownFraction(fraction)) {
        hideProgress();
        return;
    }
    if (s_progressView && objc::fraction(s_progressView) == fraction)
        return;
    NSDockTile *tile = applicationTile();
    CocoaDockTileProgressView *view = progressViewFor(tile);
    if (!view)
        return;
    objc::setFraction(view, fraction);
    redraw(tile);
}

double CocoaDockTile::progress() { return s_progressView ? objc::fraction(s_progressView) : -1; }

void CocoaDockTile::hideProgress()
{
    if (!s_progressView)
        return;
    NSDockTile *tile = applicationTile();
    objc::setContentView(tile, nullptr);
    objc::release(s_progressView);
    s_progressView = nullptr;
    redraw(tile);
}
