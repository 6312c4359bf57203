// CocoaDockTile: the badge and the progress bar of the application's dock
// tile. The one native object kept is the progress view, while a bar shows.
// Each operation opens a pool of its own before it reaches the platform,
// whose getters and setters may autorelease (a setter the value it
// replaces): the header promises that none is needed.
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

// The label is read back autoreleased.
QString labelOf(NSDockTile *tile) { return CocoaString::toQString(objc::bridge(objc::badgeLabel(tile))); }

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
    const CocoaAutoReleasePool pool;
    NSDockTile *tile = applicationTile();
    if (labelOf(tile) == text)
        return;
    showLabel(tile, text);
    objc::display(tile);
}

QString CocoaDockTile::badgeText()
{
    const CocoaAutoReleasePool pool;
    // A tile without a badge answers no label: a null, empty text.
    return labelOf(applicationTile());
}

void CocoaDockTile::setProgress(double fraction)
{
    if (!isShownFraction(fraction)) {
        hideProgress();
        return;
    }
    const CocoaAutoReleasePool pool;
    if (s_progressView && objc::fraction(s_progressView) == fraction)
        return;
    NSDockTile *tile = applicationTile();
    CocoaDockTileProgressView *view = progressViewFor(tile);
    if (!view)
        return;
    objc::setFraction(view, fraction);
    objc::display(tile);
}

double CocoaDockTile::progress()
{
    if (!s_progressView)
        return -1;
    const CocoaAutoReleasePool pool;
    return objc::fraction(s_progressView);
}

void CocoaDockTile::hideProgress()
{
    if (!s_progressView)
        return;
    const CocoaAutoReleasePool pool;
    NSDockTile *tile = applicationTile();
    objc::setContentView(tile, nullptr);
    objc::release(s_progressView);
    s_progressView = nullptr;
    objc::display(tile);
}
