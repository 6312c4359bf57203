/// \file
/// Simulation controls: the shared application (activation, main menu, menu
/// bar) and the workspace's installed applications and the icons of files.
///
/// \ingroup testkit
#ifndef SIMULATIONAPPLICATION_H
#define SIMULATIONAPPLICATION_H

#include "SimulationKit.h"
#include "CocoaTypes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace CocoaSimulation {

/// Another application is frontmost, or none is.
///
/// Activation that does not ignore other applications then leaves this one
/// inactive, as the platform does. After reset the application is inactive
/// and no other is active.
VOSKARCOCOA_EXPORT void setAnotherApplicationActive(bool active);
/// Whether the application is active.
VOSKARCOCOA_EXPORT bool isApplicationActive();

/// A menu built by a test.
///
/// The platform holds its own reference to each menu and item, and they live
/// until reset. A new menu automatically enables its items.
VOSKARCOCOA_EXPORT NSMenu *createMenu(const std::u16string &title);
/// Adds an item to the end of a menu, opening `submenu` when one is given.
///
/// A new item is enabled.
VOSKARCOCOA_EXPORT NSMenuItem *addMenuItem(NSMenu *menu, const std::u16string &title, NSMenu *submenu = nullptr);
/// Sets the application's main menu; null (as after reset) for none.
VOSKARCOCOA_EXPORT void setMainMenu(NSMenu *menu);
/// The application's main menu, or null.
VOSKARCOCOA_EXPORT NSMenu *mainMenu();
/// A menu's title.
VOSKARCOCOA_EXPORT std::u16string menuTitle(const NSMenu *menu);
/// A menu's own items, in order.
VOSKARCOCOA_EXPORT std::vector<NSMenuItem *> menuItems(const NSMenu *menu);
/// An item's title.
VOSKARCOCOA_EXPORT std::u16string menuItemTitle(const NSMenuItem *item);
/// The submenu an item opens, or null.
VOSKARCOCOA_EXPORT NSMenu *menuItemSubmenu(const NSMenuItem *item);
/// Whether a menu enables its items automatically; read without a journal
/// entry.
VOSKARCOCOA_EXPORT bool menuAutoenablesItems(const NSMenu *menu);
/// Sets a menu's automatic enabling, without a journal entry.
VOSKARCOCOA_EXPORT void presetMenuAutoenablesItems(NSMenu *menu, bool autoenables);
/// Whether an item is enabled; read without a journal entry.
VOSKARCOCOA_EXPORT bool menuItemEnabled(const NSMenuItem *item);
/// Enables or disables an item, without a journal entry.
VOSKARCOCOA_EXPORT void presetMenuItemEnabled(NSMenuItem *item, bool enabled);

/// Whether the menu bar is visible (it is after reset).
VOSKARCOCOA_EXPORT bool isMenuBarVisible();

/// An icon as the workspace hands it out: a width x height image of one colour
/// (0xAARRGGBB), whose TIFFRepresentation is real TIFF data.
struct Icon
{
    int width = 32; ///< In pixels.
    int height = 32; ///< In pixels.
    std::uint32_t argb = 0xff808080; ///< The one colour, as 0xAARRGGBB.
    /// The TIFF data is cut after its header, so that no reader can take it.
    bool unreadable = false;
    /// The TIFF data reports this many bytes more than it holds, standing in
    /// for data longer than the toolkit can read.
    long long excessLength = 0;
};

/// Installs an application of that name at that path, with an icon or none.
///
/// fullPathForApplication: finds it by its exact name, and iconForFile: of
/// its path gives its icon, or nothing without one, whatever setFileIcon()
/// set for the path.
VOSKARCOCOA_EXPORT void installApplication(const std::u16string &name, const std::u16string &path,
                                           std::optional<Icon> icon);
/// Sets the icon of the file type "'APPL'", or none.
///
/// After reset it is an Icon of 32 x 32 grey pixels; no other file type has
/// an icon here.
VOSKARCOCOA_EXPORT void setGenericApplicationIcon(std::optional<Icon> icon);

/// iconForFile: of exactly this path answers this icon from now on, or nil
/// with none; a path of an installed application keeps that application's.
VOSKARCOCOA_EXPORT void setFileIcon(const std::u16string &path, std::optional<Icon> icon);
/// Sets the icon iconForFile: answers for every other path (a document, a
/// folder, a path where nothing is), or none.
///
/// After reset it is an Icon of 32 x 32 white pixels, as the platform always
/// has a generic document's icon to give.
VOSKARCOCOA_EXPORT void setGenericDocumentIcon(std::optional<Icon> icon);

} // namespace CocoaSimulation

#endif // SIMULATIONAPPLICATION_H
