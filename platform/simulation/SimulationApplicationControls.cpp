// The test kit's controls of the simulated application: its activation, the
// menus a test builds and reads, the menu bar, and the installed
// applications with their icons.
#include "SimulationApplicationModel.h"
#include "CocoaSimulation.h"

using namespace sim::application;

namespace CocoaSimulation {

// Lets a test set up and read the state that the simulated platform calls work on, adding no
// journal entries of its own. Menus and items pass through menuOf or itemOf, which give null for a
// dead object or one of another class; readers then answer empty, null or false, and presets do
// nothing. A submenu has to exist before the item that opens it is added.
void setAnotherApplicationActive(bool active)
{
    applicationState().anotherActive = active;
    // The reverse does not hold: passing false leaves this application inactive until it is
    // activated.
    if (active)
        applicationState().active = false;
}

bool isApplicationActive() { return applicationState().active; }

NSMenu *createMenu(const std::u16string &title) { return sim::createPlatformOwned<Menu>("NSMenu", title); }

NSMenuItem *addMenuItem(NSMenu *menu, const std::u16string &title, NSMenu *submenu)
{
    Menu *m = menuOf(menu);
    if (!m)
        return nullptr;
    // A submenu that menuOf turns down becomes null, and the item is still added, opening nothing.
    MenuItem *item = sim::createPlatformOwned<MenuItem>("NSMenuItem", title, menuOf(submenu));
    m->items.push_back(item);
    return item;
}

// A dead object or one that is no menu clears the main menu, just as null does.
void setMainMenu(NSMenu *menu) { applicationState().mainMenu = menuOf(menu); }

NSMenu *mainMenu() { return applicationState().mainMenu; }

std::u16string menuTitle(const NSMenu *menu)
{
    const Menu *m = menuOf(menu);
    return m ? m->title : std::u16string();
}

std::vector<NSMenuItem *> menuItems(const NSMenu *menu)
{
    const Menu *m = menuOf(menu);
    // A copy of the list: items added later do not appear in it.
    return m ? std::vector<NSMenuItem *>(m->items.begin(), m->items.end()) : std::vector<NSMenuItem *>();
}

std::u16string menuItemTitle(const NSMenuItem *item)
{
    const MenuItem *i = itemOf(item);
    return i ? i->title : std::u16string();
}

NSMenu *menuItemSubmenu(const NSMenuItem *item)
{
    const MenuItem *i = itemOf(item);
    return i ? i->submenu : nullptr;
}

bool menuAutoenablesItems(const NSMenu *menu)
{
    const Menu *m = menuOf(menu);
    return m && m->autoenables;
}

void presetMenuAutoenablesItems(NSMenu *menu, bool autoenables)
{
    if (Menu *m = menuOf(menu))
        m->autoenables = autoenables;
}

bool menuItemEnabled(const NSMenuItem *item)
{
    const MenuItem *i = itemOf(item);
    return i && i->enabled;
}

void presetMenuItemEnabled(NSMenuItem *item, bool enabled)
{
    if (MenuItem *i = itemOf(item))
        i->enabled = enabled;
}

bool isMenuBarVisible() { return applicationState().menuBarVisible; }

void installApplication(const std::u16string &name, const std::u16string &path, std::optional<Icon> icon)
{
    // Duplicates are kept. Lookups take the first match, so the earlier of two installations with
    // the same name or path wins.
    applicationState().installed.push_back(InstalledApplication{name, path, icon});
}

void setGenericApplicationIcon(std::optional<Icon> icon) { applicationState().genericIcon = icon; }

void setFileIcon(const std::u16string &path, std::optional<Icon> icon) { applicationState().fileIcons[path] = icon; }

void setGenericDocumentIcon(std::optional<Icon> icon) { applicationState().genericDocumentIcon = icon; }

} // namespace CocoaSimulation
