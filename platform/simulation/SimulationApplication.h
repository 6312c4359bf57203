// Simulation controls: the shared application (activation, main menu, menu
// bar) and the workspace's installed applications and their icons.
#ifndef SIMULATIONAPPLICATION_H
#define SIMULATIONAPPLICATION_H

#include "SimulationKit.h"
#include "CocoaTypes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace CocoaSimulation {

// Activation. After reset the application is inactive and no other is.
// Another application is frontmost: activation that does not ignore other
// applications then leaves this one inactive, as the platform does.
VOSKARCOCOA_EXPORT void setAnotherApplicationActive(bool active);
VOSKARCOCOA_EXPORT bool isApplicationActive();

// Menus, built by tests; the platform holds its own reference to each menu
// and item, and they live until reset. A new menu automatically enables its
// items, and a new item is enabled.
VOSKARCOCOA_EXPORT NSMenu *createMenu(const std::u16string &title);
VOSKARCOCOA_EXPORT NSMenuItem *addMenuItem(NSMenu *menu, const std::u16string &title, NSMenu *submenu = nullptr);
// The application's main menu; null (as after reset) for none.
VOSKARCOCOA_EXPORT void setMainMenu(NSMenu *menu);
VOSKARCOCOA_EXPORT NSMenu *mainMenu();
VOSKARCOCOA_EXPORT std::u16string menuTitle(const NSMenu *menu);
VOSKARCOCOA_EXPORT std::vector<NSMenuItem *> menuItems(const NSMenu *menu);
VOSKARCOCOA_EXPORT std::u16string menuItemTitle(const NSMenuItem *item);
VOSKARCOCOA_EXPORT NSMenu *menuItemSubmenu(const NSMenuItem *item);
// Read and preset without a journal entry.
VOSKARCOCOA_EXPORT bool menuAutoenablesItems(const NSMenu *menu);
VOSKARCOCOA_EXPORT void presetMenuAutoenablesItems(NSMenu *menu, bool autoenables);
VOSKARCOCOA_EXPORT bool menuItemEnabled(const NSMenuItem *item);
VOSKARCOCOA_EXPORT void presetMenuItemEnabled(NSMenuItem *item, bool enabled);

// The menu bar (visible after reset).
VOSKARCOCOA_EXPORT bool isMenuBarVisible();

// An icon as the workspace hands it out: a width x height image of one colour
// (0xAARRGGBB), whose TIFFRepresentation is real TIFF data.
struct Icon
{
    int width = 32;
    int height = 32;
    std::uint32_t argb = 0xff808080;
    // The TIFF data is cut after its header, so that no reader can take it.
    bool unreadable = false;
    // The TIFF data reports this many bytes more than it holds, standing in
    // for data longer than the toolkit can read.
    long long excessLength = 0;
};

// An installed application: fullPathForApplication: finds it by its exact
// name and iconForFile: of its path gives its icon, or nothing without one.
VOSKARCOCOA_EXPORT void installApplication(const std::u16string &name, const std::u16string &path,
                                           std::optional<Icon> icon);
// The icon of the file type "'APPL'" (an Icon of 32 x 32 grey pixels after
// reset), or none; no other file type has an icon here.
VOSKARCOCOA_EXPORT void setGenericApplicationIcon(std::optional<Icon> icon);

} // namespace CocoaSimulation

#endif // SIMULATIONAPPLICATION_H
