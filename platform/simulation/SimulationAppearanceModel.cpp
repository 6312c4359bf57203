// Simulated appearances: the named ones the platform keeps, the system's,
// the application's and its windows', matched to a family as AppKit matches
// them; the accent colour and its sRGB form; the display's contrast.
#include "SimulationAppearanceModel.h"

#include "CocoaApplication.h"
#include "CocoaRuntime.h"
#include "CocoaText.h"
#include "SimulationApplicationModel.h"
#include "SimulationImagesModel.h"
#include "SimulationNotificationsModel.h"
#include "SimulationValuesModel.h"
#include "SimulationWindowsModel.h"

using sim::Arguments;
using sim::journal;

// setAccentColor() posts this name with no object, whether or not the colour differs from the one
// before.
NSString *const SimulatedPlatform::NSSystemColorsDidChangeNotification
    = objc::bridge(CFSTR("NSSystemColorsDidChangeNotification"));
// setIncreasedContrast() posts this one at the workspace's center, so an observer has to register
// at what notificationCenter() below returns.
NSString *const SimulatedPlatform::NSWorkspaceAccessibilityDisplayOptionsDidChangeNotification
    = objc::bridge(CFSTR("NSWorkspaceAccessibilityDisplayOptionsDidChangeNotification"));

namespace sim::appearance {

namespace {

// A colour's four components with a mark telling whether it has been converted. controlAccentColor
// makes it unmarked, colorUsingColorSpace: makes a marked copy, and getRed:green:blue:alpha: reads
// only a marked one.
class Color final : public NSColor
{
public:
    // The reference to an array of four keeps the length in the type. The values are copied, so a
    // later setAccentColor() leaves colours already handed out as they were.
    Color(const double (&components)[4], bool inSRGB)
        : components{components[0], components[1], components[2], components[3]}, inSRGB(inSRGB)
    {
    }

    const double components[4];
    const bool inSRGB;
};

// The key observed on the application and on a window alike.
const std::u16string kEffectiveAppearance = u"effectiveAppearance";

bool holds(const std::u16string &text, const char16_t *part) { return text.find(part) != std::u16string::npos; }

// The family an appearance belongs to, by its name.
enum class Family { None, Light, Dark };

// "Dark" has to be tested first: "NSAppearanceNameDarkAqua" holds "Aqua" too and would count as
// light in the other order.
Family familyOf(const std::u16string &name)
{
    if (holds(name, u"Dark"))
        return Family::Dark;
    if (holds(name, u"Aqua") || holds(name, u"Light"))
        return Family::Light;
    return Family::None;
}

// The system's appearance while the application has none of its own.
NSAppearance *applicationsEffective()
{
    AppearanceState &state = appearanceState();
    // Never null, since named() makes the system's appearance on first use.
    return state.application ? state.application : named(state.system);
}

// Takes the bare selector, such as "setAppearance:", and builds the full message name for the
// fault. Null for a dead window or an object of another class.
sim::windows::Window *windowOf(const char *message, NSWindow *window)
{
    return sim::receiverAs<sim::windows::Window>(std::string("-[NSWindow ") + message + "]", window);
}

NSApplication *applicationOf(const char *message, NSApplication *application)
{
    return sim::receiverAs<NSApplication>(std::string("-[NSApplication ") + message + "]", application);
}

} // namespace

std::string Appearance::content() const { return sim::quoted(name); }

// One object per name: the first call makes it, later ones return the same pointer. It is the
// platform's own and lives until reset, which is why the setters below can store an appearance
// without retaining it.
Appearance *named(const std::u16string &name)
{
    // A reference to the table's entry, null when the name is new, so that the assignment below
    // fills the table itself.
    Appearance *&appearance = appearanceState().named[name];
    if (!appearance)
        appearance = sim::createPlatformOwned<Appearance>("NSAppearance", name);
    return appearance;
}

// Tells the application's observers without comparing old and new values, and does nothing while
// there is no application object. Windows that follow the application are not told from here.
void applicationAppearanceMayHaveChanged()
{
    if (NSApplication *application = sim::application::applicationState().application)
        sim::didChangeValueForKey(application, kEffectiveAppearance);
}

} // namespace sim::appearance

using namespace sim::appearance;

namespace objc {

NSAppearance *effectiveAppearance(NSApplication *application)
{
    // A message to nil returns before the journal, so it leaves no entry; the other functions that
    // take a receiver do the same.
    if (!application)
        return nullptr;
    // Journaled ahead of the receiver check, so that a call on a dead object shows in the journal
    // as well as in the fault.
    journal("-[NSApplication effectiveAppearance]", [=] { return Arguments{sim::describe(application)}; });
    if (!applicationOf("effectiveAppearance", application) || !appearanceState().available)
        return nullptr;
    return applicationsEffective();
}

NSAppearance *effectiveAppearance(NSWindow *window)
{
    if (!window)
        return nullptr;
    journal("-[NSWindow effectiveAppearance]", [=] { return Arguments{sim::describe(window)}; });
    const sim::windows::Window *w = windowOf("effectiveAppearance", window);
    if (!w || !appearanceState().available)
        return nullptr;
    // The nearest setting wins: with none on the window, dark on the application and light on the
    // system, the answer is dark.
    return w->appearance ? w->appearance : applicationsEffective();
}

void setAppearance(NSApplication *application, NSAppearance *appearance)
{
    if (!application)
        return;
    journal("-[NSApplication setAppearance:]", [=] {
        return Arguments{sim::describe(application), sim::describe(appearance)};
    });
    if (!applicationOf("setAppearance:", application) || !appearanceState().available)
        return;
    // Null passes, as it clears the setting and lets the application follow the system again.
    if (appearance && !sim::receiverAs<Appearance>("-[NSApplication setAppearance:]", appearance))
        return;
    appearanceState().application = appearance;
    // Key-value observing tells of the effective appearance whether or not it differs.
    applicationAppearanceMayHaveChanged();
}

void setAppearance(NSWindow *window, NSAppearance *appearance)
{
    if (!window)
        return;
    journal("-[NSWindow setAppearance:]", [=] { return Arguments{sim::describe(window), sim::describe(appearance)}; });
    sim::windows::Window *w = windowOf("setAppearance:", window);
    if (!w || !appearanceState().available)
        return;
    if (appearance && !sim::receiverAs<Appearance>("-[NSWindow setAppearance:]", appearance))
        return;
    // Null makes the window follow the application again.
    w->appearance = appearance;
    sim::didChangeValueForKey(w, kEffectiveAppearance);
}

// Nil for anything but a live string, and for a name of neither family. Other names are accepted
// even if never seen before, and this does not depend on setAppearancesAvailable().
NSAppearance *NSAppearance_appearanceNamed(NSString *name)
{
    journal("+[NSAppearance appearanceNamed:]", [=] { return Arguments{sim::describe(name)}; });
    const sim::String *text = sim::stringOf(name);
    return text && familyOf(text->units.str()) != Family::None ? named(text->units.str()) : nullptr;
}

// An exact name wins wherever it stands in the list; otherwise the first name of the same family
// does. "NSAppearanceNameVibrantLight" against dark aqua, then aqua, gives aqua. The result is the
// list's own element, with no reference added.
NSString *bestMatchFromAppearancesWithNames(NSAppearance *appearance, NSArray *names)
{
    if (!appearance)
        return nullptr;
    journal("-[NSAppearance bestMatchFromAppearancesWithNames:]", [=] {
        return Arguments{sim::describe(appearance), sim::describe(names)};
    });
    const Appearance *a = sim::receiverAs<Appearance>("-[NSAppearance bestMatchFromAppearancesWithNames:]", appearance);
    const sim::Array *list = sim::arrayOf(names);
    if (!a || !list)
        return nullptr;
    NSString *sameFamily = nullptr;
    for (NSObject *element : list->elements) {
        const sim::String *candidate = sim::stringOf(element);
        if (!candidate)
            continue;
        if (candidate->units == a->name)
            return static_cast<NSString *>(element);
        // Without the test for None, two names of no family would match each other.
        if (!sameFamily && familyOf(a->name) != Family::None && familyOf(candidate->units.str()) == familyOf(a->name))
            sameFamily = static_cast<NSString *>(element);
    }
    return sameFamily;
}

NSColor *NSColor_controlAccentColor()
{
    journal("+[NSColor controlAccentColor]");
    if (!appearanceState().available)
        return nullptr;
    // Marked as not converted, so its components can't be read until it has gone through
    // colorUsingColorSpace:. Each call gives a new autoreleased object.
    return sim::createAutoreleased<Color>("NSColor", appearanceState().accent, false);
}

NSColor *colorUsingColorSpace(NSColor *color, NSColorSpace *space)
{
    if (!color)
        return nullptr;
    journal("-[NSColor colorUsingColorSpace:]", [=] { return Arguments{sim::describe(color), sim::describe(space)}; });
    const Color *c = sim::receiverAs<Color>("-[NSColor colorUsingColorSpace:]", color);
    // A null space gives nil without a fault, as receiverAs() lets null pass quietly.
    const auto *target = sim::receiverAs<sim::images::ColorSpaceObject>("-[NSColor colorUsingColorSpace:]", space);
    // The accent colour is kept as sRGB: only that space is modelled.
    if (!c || !target || target->space != CocoaSimulation::ColorSpace::SRGB)
        return nullptr;
    // The numbers stay the same and only the mark changes; the original colour remains
    // unconverted.
    return sim::createAutoreleased<Color>("NSColor", c->components, true);
}

// The platform raises for a colour of no RGB space: here, one not converted.
void getRed_green_blue_alpha(NSColor *color, double *red, double *green, double *blue, double *alpha)
{
    if (!color)
        return;
    journal("-[NSColor getRed:green:blue:alpha:]", [=] { return Arguments{sim::describe(color)}; });
    const Color *c = sim::receiverAs<Color>("-[NSColor getRed:green:blue:alpha:]", color);
    if (!c)
        return;
    // The fault leaves all four outputs unwritten, so a caller sees whatever it put there before.
    if (!c->inSRGB) {
        sim::fault("-[NSColor getRed:green:blue:alpha:] of a colour of no RGB space");
        return;
    }
    double *const out[] = {red, green, blue, alpha};
    for (int i = 0; i < 4; ++i) {
        // A component the caller does not want may be passed as null.
        if (out[i])
            *out[i] = c->components[i];
    }
}

BOOL accessibilityDisplayShouldIncreaseContrast(NSWorkspace *workspace)
{
    if (!workspace)
        return NO;
    journal("-[NSWorkspace accessibilityDisplayShouldIncreaseContrast]",
            [=] { return Arguments{sim::describe(workspace)}; });
    if (!sim::receiverAs<sim::application::Workspace>("-[NSWorkspace accessibilityDisplayShouldIncreaseContrast]",
                                                      workspace))
        return NO;
    return appearanceState().increasedContrast ? YES : NO;
}

NSNotificationCenter *notificationCenter(NSWorkspace *workspace)
{
    if (!workspace)
        return nullptr;
    journal("-[NSWorkspace notificationCenter]", [=] { return Arguments{sim::describe(workspace)}; });
    if (!sim::receiverAs<sim::application::Workspace>("-[NSWorkspace notificationCenter]", workspace))
        return nullptr;
    // The same center setIncreasedContrast() posts at.
    return sim::workspaceNotificationCenter();
}

} // namespace objc
