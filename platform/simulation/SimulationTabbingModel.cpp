// Simulated window tabbing: whether the application allows it, and each
// window's tabbing mode and identifier.
#include "CocoaTabbing.h"

#include "SimulationValuesModel.h"
#include "SimulationWindowsModel.h"

using sim::Arguments;
using sim::journal;

namespace {

// What every window tabs with until one is set.
const std::u16string kDefaultIdentifier = u"NSWindow";

// Narrows the public NSWindow to the model's Window, which holds the tabbing fields. A dead object
// or one of another class gives null and a fault naming the full message built from the bare
// selector.
sim::windows::Window *windowOf(const char *message, NSWindow *window)
{
    return sim::receiverAs<sim::windows::Window>(std::string("-[NSWindow ") + message + "]", window);
}

} // namespace

using sim::windows::windowsState;

namespace objc {

BOOL NSWindow_allowsAutomaticWindowTabbing()
{
    journal("+[NSWindow allowsAutomaticWindowTabbing]");
    return windowsState().allowsAutomaticTabbing ? YES : NO;
}

void NSWindow_setAllowsAutomaticWindowTabbing(BOOL allows)
{
    journal("+[NSWindow setAllowsAutomaticWindowTabbing:]", [=] { return Arguments{sim::boolText(allows)}; });
    // Any nonzero BOOL counts as allowed, not just YES.
    windowsState().allowsAutomaticTabbing = allows != NO;
}

NSInteger tabbingMode(NSWindow *window)
{
    if (!window)
        return 0;
    journal("-[NSWindow tabbingMode]", [=] { return Arguments{sim::describe(window)}; });
    const sim::windows::Window *w = windowOf("tabbingMode", window);
    return w ? w->tabbingMode : 0;
}

void setTabbingMode(NSWindow *window, NSInteger mode)
{
    if (!window)
        return;
    journal("-[NSWindow setTabbingMode:]", [=] { return Arguments{sim::describe(window), std::to_string(mode)}; });
    // The mode is stored as given, without a range check, and tabbingMode() and the kit's
    // windowTabbingMode() read it back unchanged.
    if (sim::windows::Window *w = windowOf("setTabbingMode:", window))
        w->tabbingMode = mode;
}

NSString *tabbingIdentifier(NSWindow *window)
{
    if (!window)
        return nullptr;
    journal("-[NSWindow tabbingIdentifier]", [=] { return Arguments{sim::describe(window)}; });
    const sim::windows::Window *w = windowOf("tabbingIdentifier", window);
    if (!w)
        return nullptr;
    // The default is filled in only for this answer and never stored, so the kit's
    // windowTabbingIdentifier() can still tell an unset window, for which it gives an empty
    // string. An identifier set to empty text counts as set and comes back empty.
    return sim::autoreleasedString(w->tabbingIdentifier.value_or(kDefaultIdentifier));
}

void setTabbingIdentifier(NSWindow *window, NSString *identifier)
{
    if (!window)
        return;
    journal("-[NSWindow setTabbingIdentifier:]", [=] {
        return Arguments{sim::describe(window), sim::describe(identifier)};
    });
    sim::windows::Window *w = windowOf("setTabbingIdentifier:", window);
    if (!w)
        return;
    const sim::String *text = sim::stringOf(identifier);
    // The window keeps the identifier it had before; only the fault is recorded.
    if (!text) {
        // The identifier is declared non-null: the platform raises.
        sim::fault("-[NSWindow setTabbingIdentifier:] without an identifier");
        return;
    }
    // The window holds the text itself, not the NSString, so it takes no reference to the caller's
    // object.
    w->tabbingIdentifier = text->units.str();
}

} // namespace objc
