// The simulated application: activation, the main menu and the menu bar,
// and the workspace with its installed applications and their icons.
#include "SimulationApplicationModel.h"
#include "CocoaApplication.h"
#include "CocoaRuntime.h"
#include "SimulationValuesModel.h"
#include "SimulationTiffImageModel.h"
#include "SimulationImagesModel.h"
#include "SimulationNotificationsModel.h"

using sim::Arguments;
using sim::journal;

namespace sim::application {

// Answers the platform calls on the application, its menus, the workspace, images and data from
// the state that the test kit's controls set. A call on an object returns at once for null, then
// writes its journal entry, then checks the receiver's class, so a wrong receiver is journaled as
// well as faulted. The application and the workspace are made on first request and kept by the
// platform, whereas strings, arrays, images and data are handed out autoreleased. An icon travels
// from an installed application through an image to TIFF data, whose bytes and length are read
// last.
class Application final : public NSApplication
{
};



// An image from the workspace, distinct from sim::images::Image. It holds its own copy of the
// icon, so a later setGenericApplicationIcon does not alter an image already handed out.
class Image final : public NSImage
{
public:
    explicit Image(const CocoaSimulation::Icon &icon) : icon(icon) { }

    const CocoaSimulation::Icon icon;
};


const char kApplicationFileType[] = "'APPL'";



NSString *didBecomeActiveName()
{
    return objc::bridge(CFSTR("NSApplicationDidBecomeActiveNotification"));
}

Menu *menuOf(const NSObject *object)
{
    // Liveness comes first because dynamic_cast reads the object itself, which must not happen
    // once it is destroyed. Unlike receiverAs this records no fault, which suits the test kit's
    // controls.
    return sim::isLive(object) ? dynamic_cast<Menu *>(const_cast<NSObject *>(object)) : nullptr;
}

MenuItem *itemOf(const NSObject *object)
{
    return sim::isLive(object) ? dynamic_cast<MenuItem *>(const_cast<NSObject *>(object)) : nullptr;
}

NSImage *autoreleasedImage(const CocoaSimulation::Icon &icon)
{
    return sim::createAutoreleased<Image>("NSImage", icon);
}

// The member pointer selects what is compared: the name for fullPathForApplication, the path for
// iconForFile. The match is exact, and the first one in order of installation is taken. The result
// points into the installed list, so it must not be kept across an installApplication.
const InstalledApplication *installedWith(std::u16string InstalledApplication::*field, const sim::String *value)
{
    if (!value)
        return nullptr;
    for (const InstalledApplication &application : applicationState().installed) {
        if (application.*field == value->units)
            return &application;
    }
    return nullptr;
}

// Any other file's icon: the one a test set for its path, or the workspace's
// generic document icon.
std::optional<CocoaSimulation::Icon> documentIconOf(const sim::String *path)
{
    if (!path)
        return std::nullopt;
    const auto set = applicationState().fileIcons.find(path->units);
    return set != applicationState().fileIcons.end() ? set->second : applicationState().genericDocumentIcon;
}

std::string tiffDataOf(const CocoaSimulation::Icon &icon)
{
    const std::string tiff = sim::tiffImage(icon.width, icon.height, icon.argb);
    // The eight bytes of the header promise an image that is not there.
    return icon.unreadable ? tiff.substr(0, 8) : tiff;
}

} // namespace sim::application

using namespace sim::application;

NSString *NSFileTypeForHFSTypeCode(OSType code)
{
    journal("NSFileTypeForHFSTypeCode", [code] { return Arguments{std::to_string(code)}; });
    std::u16string text = u"'";
    // Takes the bytes from the highest down, one character each: 0x4150504C gives 'A', 'P', 'P',
    // 'L' and, with the quotes, the text that iconForFileType compares with.
    for (int shift = 24; shift >= 0; shift -= 8)
        text += char16_t((code >> shift) & 0xff);
    return sim::autoreleasedString(text + u"'");
}

namespace objc {

NSApplication *NSApplication_sharedApplication()
{
    journal("+[NSApplication sharedApplication]");
    if (!applicationState().application)
        applicationState().application = sim::createPlatformOwned<Application>("NSApplication");
    return applicationState().application;
}

void activateIgnoringOtherApps(NSApplication *application, BOOL ignoreOtherApps)
{
    if (!application)
        return;
    journal("-[NSApplication activateIgnoringOtherApps:]", [=] {
        return Arguments{sim::describe(application), sim::boolText(ignoreOtherApps)};
    });
    if (!sim::receiverAs<Application>("-[NSApplication activateIgnoringOtherApps:]", application))
        return;
    if (!ignoreOtherApps && applicationState().anotherActive)
        return;
    const bool wasActive = applicationState().active;
    applicationState().active = true;
    applicationState().anotherActive = false;
    if (!wasActive)
        sim::postNotification(sim::application::didBecomeActiveName(), application);
}

NSImage *applicationIconImage(NSApplication *application)
{
    if (!application)
        return nullptr;
    journal("-[NSApplication applicationIconImage]", [=] { return Arguments{sim::describe(application)}; });
    if (!sim::receiverAs<Application>("-[NSApplication applicationIconImage]", application))
        return nullptr;
    // Handed out retained and autoreleased, as a classic getter does.
    NSImage *icon = sim::images::imagesState().applicationIcon;
    if (icon)
        sim::addReference(icon);
    return icon ? sim::autoreleased(icon) : nullptr;
}

NSMenu *mainMenu(NSApplication *application)
{
    if (!application)
        return nullptr;
    journal("-[NSApplication mainMenu]", [=] { return Arguments{sim::describe(application)}; });
    if (!sim::receiverAs<Application>("-[NSApplication mainMenu]", application))
        return nullptr;
    return applicationState().mainMenu;
}

void NSMenu_setMenuBarVisible(BOOL visible)
{
    journal("+[NSMenu setMenuBarVisible:]", [=] { return Arguments{sim::boolText(visible)}; });
    applicationState().menuBarVisible = visible;
}

NSInteger numberOfItems(NSMenu *menu)
{
    if (!menu)
        return 0;
    journal("-[NSMenu numberOfItems]", [=] { return Arguments{sim::describe(menu)}; });
    const Menu *m = sim::receiverAs<Menu>("-[NSMenu numberOfItems]", menu);
    return m ? NSInteger(m->items.size()) : 0;
}

NSMenuItem *itemAtIndex(NSMenu *menu, NSInteger index)
{
    if (!menu)
        return nullptr;
    journal("-[NSMenu itemAtIndex:]", [=] { return Arguments{sim::describe(menu), std::to_string(index)}; });
    const Menu *m = sim::receiverAs<Menu>("-[NSMenu itemAtIndex:]", menu);
    if (!m)
        return nullptr;
    // With three items, 0 to 2 pass, while -1 and 3 are faults; an empty menu has no valid index.
    if (index < 0 || std::size_t(index) >= m->items.size()) {
        sim::fault("-[NSMenu itemAtIndex:]: index (" + std::to_string(index) + ") beyond bounds (NSRangeException)");
        return nullptr;
    }
    return m->items[std::size_t(index)];
}

NSArray *itemArray(NSMenu *menu)
{
    if (!menu)
        return nullptr;
    journal("-[NSMenu itemArray]", [=] { return Arguments{sim::describe(menu)}; });
    const Menu *m = sim::receiverAs<Menu>("-[NSMenu itemArray]", menu);
    if (!m)
        return nullptr;
    // Without these references the array would give up the platform's own when it ends, and such a
    // release is a fault.
    for (MenuItem *item : m->items)
        sim::addReference(item); // the array's own
    // The array is a snapshot: items added to the menu later are not in it.
    return sim::autoreleasedArray(std::vector<NSObject *>(m->items.begin(), m->items.end()));
}

void setAutoenablesItems(NSMenu *menu, BOOL autoenables)
{
    if (!menu)
        return;
    journal("-[NSMenu setAutoenablesItems:]", [=] {
        return Arguments{sim::describe(menu), sim::boolText(autoenables)};
    });
    if (Menu *m = sim::receiverAs<Menu>("-[NSMenu setAutoenablesItems:]", menu))
        m->autoenables = autoenables;
}

NSMenu *submenu(NSMenuItem *item)
{
    if (!item)
        return nullptr;
    journal("-[NSMenuItem submenu]", [=] { return Arguments{sim::describe(item)}; });
    const MenuItem *i = sim::receiverAs<MenuItem>("-[NSMenuItem submenu]", item);
    // Null also stands for an item that opens no submenu; only a bad receiver adds a fault.
    return i ? i->submenu : nullptr;
}

void setEnabled(NSMenuItem *item, BOOL enabled)
{
    if (!item)
        return;
    journal("-[NSMenuItem setEnabled:]", [=] { return Arguments{sim::describe(item), sim::boolText(enabled)}; });
    // Sets the item's own flag whatever the autoenables flag of its menu says.
    if (MenuItem *i = sim::receiverAs<MenuItem>("-[NSMenuItem setEnabled:]", item))
        i->enabled = enabled;
}

NSWorkspace *NSWorkspace_sharedWorkspace()
{
    journal("+[NSWorkspace sharedWorkspace]");
    if (!applicationState().workspace)
        applicationState().workspace = sim::createPlatformOwned<Workspace>("NSWorkspace");
    return applicationState().workspace;
}

NSString *fullPathForApplication(NSWorkspace *workspace, NSString *name)
{
    if (!workspace)
        return nullptr;
    journal("-[NSWorkspace fullPathForApplication:]", [=] {
        return Arguments{sim::describe(workspace), sim::describe(name)};
    });
    if (!sim::receiverAs<Workspace>("-[NSWorkspace fullPathForApplication:]", workspace))
        return nullptr;
    const InstalledApplication *found = installedWith(&InstalledApplication::name, sim::stringOf(name));
    // An unknown name gives nil without a fault.
    return found ? sim::autoreleasedString(found->path) : nullptr;
}

NSImage *iconForFile(NSWorkspace *workspace, NSString *path)
{
    if (!workspace)
        return nullptr;
    journal("-[NSWorkspace iconForFile:]", [=] { return Arguments{sim::describe(workspace), sim::describe(path)}; });
    if (!sim::receiverAs<Workspace>("-[NSWorkspace iconForFile:]", workspace))
        return nullptr;
    const InstalledApplication *found = installedWith(&InstalledApplication::path, sim::stringOf(path));
    if (found)
        return found->icon ? autoreleasedImage(*found->icon) : nullptr;
    const std::optional<CocoaSimulation::Icon> icon = documentIconOf(sim::stringOf(path));
    return icon ? autoreleasedImage(*icon) : nullptr;
}

NSImage *iconForFileType(NSWorkspace *workspace, NSString *fileType)
{
    if (!workspace)
        return nullptr;
    journal("-[NSWorkspace iconForFileType:]", [=] {
        return Arguments{sim::describe(workspace), sim::describe(fileType)};
    });
    if (!sim::receiverAs<Workspace>("-[NSWorkspace iconForFileType:]", workspace))
        return nullptr;
    const sim::String *type = sim::stringOf(fileType);
    // The quotes are part of the type: "'APPL'" matches, a bare "APPL" does not.
    const bool application = type && type->units == sim::toU16(kApplicationFileType);
    return application && applicationState().genericIcon ? autoreleasedImage(*applicationState().genericIcon) : nullptr;
}

NSData *TIFFRepresentation(NSImage *image)
{
    if (!image)
        return nullptr;
    journal("-[NSImage TIFFRepresentation]", [=] { return Arguments{sim::describe(image)}; });
    if (const sim::images::Image *own = sim::objectAs<const sim::images::Image>(image))
        return sim::images::tiffDataOf(own);
    const Image *i = sim::receiverAs<Image>("-[NSImage TIFFRepresentation]", image);
    if (!i)
        return nullptr;
    const std::string tiff = tiffDataOf(i->icon);
    const CFIndex reported = i->icon.excessLength ? CFIndex(tiff.size() + i->icon.excessLength) : -1;
    return sim::createAutoreleased<sim::Data>("NSData", tiff, CocoaSimulation::Storage::Direct, reported);
}

const void *bytes(NSData *data)
{
    if (!data)
        return nullptr;
    journal("-[NSData bytes]", [=] { return Arguments{sim::describe(data)}; });
    const auto *d = sim::receiverAs<const sim::Data>("-[NSData bytes]", data);
    // Points into the data object without copying, so it is valid only while that object lives.
    return d ? d->bytes.data() : nullptr;
}

NSUInteger length(NSData *data)
{
    if (!data)
        return 0;
    journal("-[NSData length]", [=] { return Arguments{sim::describe(data)}; });
    const auto *d = sim::receiverAs<const sim::Data>("-[NSData length]", data);
    // Asks the object for its length instead of counting its bytes, so an icon's excessLength
    // shows here and the answer can exceed what bytes() points to.
    return d ? NSUInteger(d->length()) : 0;
}

} // namespace objc
