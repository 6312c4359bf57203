/*
 * Turns off automatic window tabbing, then names the two AppKit menu items to keep.
 */
#include "AppKitMenus.h"

#include <CocoaWindowTabbing.h>

void prepareAppKitMenus()
{
    CocoaWindowTabbing::setAutomaticTabbingAllowed(false);
    CocoaWindowTabbing::setAutomaticMenuItems(CocoaWindowTabbing::DictationItem
                                              | CocoaWindowTabbing::CharacterPaletteItem);
}
