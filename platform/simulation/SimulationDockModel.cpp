// The simulated dock tile and the framework's progress view over it: the
// badge label, the content view the tile retains, and each display, which
// has the view draw and journals what the drawing was given. The tile
// autoreleases where a classic implementation does (its getter hands it out
// retained and autoreleased; a setter autoreleases the value it replaces),
// so that a call made with no pool in place shows.
#include "SimulationDockModel.h"

#include "CocoaApplication.h"
#include "DockTileDrawing.h"
#include "SimulationValuesModel.h"

#include <cstdio>

using sim::Arguments;
using sim::journal;

namespace sim::dock {

namespace {

// Carries no state of its own: label, content view, size and display count are in DockState, and
// the type is there to create the tile and for the check in tileOf().
class Tile final : public NSDockTile
{
};

// %g keeps six significant digits and drops trailing zeros, so 128 gives "128", 0.5 gives "0.5"
// and 1.0 / 3 gives "0.333333" in the journal.
std::string numberText(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// Origin first, then size: x 0, y 0, width 128 and height 128 give "{{0, 0}, {128, 128}}".
std::string rectText(const DockTileDrawing::Rect &rect)
{
    return "{{" + numberText(rect.x) + ", " + numberText(rect.y) + "}, {" + numberText(rect.width) + ", "
        + numberText(rect.height) + "}}";
}

class ProgressView final : public CocoaDockTileProgressView
{
public:
    ProgressView *initWithDockTile();
    void setFraction(double fraction) { m_fraction = fraction; }
    double fraction() const { return m_fraction; }
    void drawRect();

    // Stays at -1 until the first drawRect(), which tells "not drawn yet" from a drawn fraction of
    // 0.
    double drawn = -1;

private:
    DockTileDrawing::Rect m_bounds;
};

// Copies the tile's size as it is now, so a later change of DockState's size leaves this view's
// bounds alone. The journal entry comes before the success check, so a failing init is recorded
// too.
ProgressView *ProgressView::initWithDockTile()
{
    m_bounds.width = dockState().width;
    m_bounds.height = dockState().height;
    journal("-[NSView initWithFrame:]", [this] { return Arguments{sim::describe(this), rectText(m_bounds)}; });
    return sim::initSucceeds(this) ? this : nullptr;
}

// What the native view paints comes from the shared drawing logic; here it
// is its inputs that are kept.
void ProgressView::drawRect()
{
    journal("-[CocoaDockTileProgressView drawRect:]", [this] {
        return Arguments{sim::describe(this), rectText(m_bounds), numberText(m_fraction)};
    });
    // Kept apart from m_fraction so that a new fraction shows only after a redraw: set 0.25,
    // display, set 0.5, and drawn is still 0.25 until the next display.
    drawn = m_fraction;
}

ProgressView *viewOf(const char *message, NSObject *object)
{
    return sim::receiverAs<ProgressView>(std::string("-[CocoaDockTileProgressView ") + message + "]", object);
}

Tile *tileOf(const char *message, NSDockTile *tile)
{
    return sim::receiverAs<Tile>(std::string("-[NSDockTile ") + message + "]", tile);
}

} // namespace

// The value lives in the view, not in the tile: installing a view that has not drawn brings the
// answer back to -1.
double drawnFraction()
{
    const ProgressView *view = sim::objectAs<ProgressView>(dockState().contentView);
    return view ? view->drawn : -1;
}

} // namespace sim::dock

using namespace sim::dock;

namespace objc {

NSDockTile *dockTile(NSApplication *application)
{
    // A null receiver returns before the journal call, as a message to nil does nothing, and so
    // leaves no entry. The functions below that take a receiver do the same.
    if (!application)
        return nullptr;
    journal("-[NSApplication dockTile]", [=] { return Arguments{sim::describe(application)}; });
    if (!sim::receiverAs<NSApplication>("-[NSApplication dockTile]", application))
        return nullptr;
    // Made at the first request and then kept, so later calls hand out the same tile.
    if (!dockState().tile)
        dockState().tile = sim::createPlatformOwned<Tile>("NSDockTile");
    // Balances the autorelease below: without it, the pool's release would use up the platform's
    // own reference.
    sim::addReference(dockState().tile);
    return sim::autoreleased(dockState().tile);
}

void setBadgeLabel(NSDockTile *tile, NSString *label)
{
    if (!tile)
        return;
    journal("-[NSDockTile setBadgeLabel:]", [=] { return Arguments{sim::describe(tile), sim::describe(label)}; });
    if (!tileOf("setBadgeLabel:", tile))
        return;
    // Checked before the state is touched: a label that fails leaves the old badge in place, while
    // a null one goes on to clear it.
    const sim::String *text = label ? sim::receiverAs<const sim::String>("-[NSDockTile setBadgeLabel:]", label)
                                    : nullptr;
    if (label && !text)
        return;
    // The state keeps text rather than the string object, so a new autoreleased string stands in
    // for the old value. This must run before the label is overwritten below.
    if (dockState().label)
        sim::autoreleasedString(*dockState().label); // the label replaced
    // An empty label clears the badge just as null does, so badgeLabel() then answers null, not an
    // empty string.
    if (text && !text->units.empty())
        dockState().label = text->units.str();
    else
        dockState().label.reset();
}

NSString *badgeLabel(NSDockTile *tile)
{
    if (!tile)
        return nullptr;
    journal("-[NSDockTile badgeLabel]", [=] { return Arguments{sim::describe(tile)}; });
    if (!tileOf("badgeLabel", tile) || !dockState().label)
        return nullptr;
    return sim::autoreleasedString(*dockState().label);
}

void setContentView(NSDockTile *tile, NSView *view)
{
    if (!tile)
        return;
    journal("-[NSDockTile setContentView:]", [=] { return Arguments{sim::describe(tile), sim::describe(view)}; });
    if (!tileOf("setContentView:", tile))
        return;
    if (view && !sim::receiverAs<NSView>("-[NSDockTile setContentView:]", view))
        return;
    // The old view is remembered, the new one retained, and the old one given up last. Setting the
    // view already held therefore never drops its count in between.
    NSView *before = dockState().contentView;
    if (view)
        sim::addReference(view);
    dockState().contentView = view;
    if (before)
        sim::autoreleased(before); // the tile's reference, given up later
}

void display(NSDockTile *tile)
{
    if (!tile)
        return;
    journal("-[NSDockTile display]", [=] { return Arguments{sim::describe(tile)}; });
    if (!tileOf("display", tile))
        return;
    // Counted even when there is no content view, or one of another kind, which draws nothing
    // here.
    ++dockState().displayCount;
    if (ProgressView *view = sim::objectAs<ProgressView>(dockState().contentView))
        view->drawRect();
}

CocoaDockTileProgressView *CocoaDockTileProgressView_alloc()
{
    journal("+[CocoaDockTileProgressView alloc]");
    return sim::create<ProgressView>("CocoaDockTileProgressView");
}

CocoaDockTileProgressView *initWithDockTile(CocoaDockTileProgressView *view, NSDockTile *tile)
{
    if (!view)
        return nullptr;
    journal("-[CocoaDockTileProgressView initWithDockTile:]", [=] {
        return Arguments{sim::describe(view), sim::describe(tile)};
    });
    // The tile is journaled but not used further; the bounds come from DockState.
    ProgressView *self = viewOf("initWithDockTile:", view);
    return self ? self->initWithDockTile() : nullptr;
}

void setFraction(CocoaDockTileProgressView *view, double fraction)
{
    if (!view)
        return;
    journal("-[CocoaDockTileProgressView setFraction:]", [=] {
        return Arguments{sim::describe(view), numberText(fraction)};
    });
    // Stores the value without drawing; a display() of the tile must follow before drawnFraction()
    // reports it.
    if (ProgressView *self = viewOf("setFraction:", view))
        self->setFraction(fraction);
}

double fraction(CocoaDockTileProgressView *view)
{
    if (!view)
        return 0;
    journal("-[CocoaDockTileProgressView fraction]", [=] { return Arguments{sim::describe(view)}; });
    const ProgressView *self = viewOf("fraction", view);
    // The fraction last set, which can be ahead of the one last drawn.
    return self ? self->fraction() : 0;
}

} // namespace objc
