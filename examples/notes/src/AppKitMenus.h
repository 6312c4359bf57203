// What AppKit adds to Voskar Notes' menus by itself: window tabbing, with its
// Show Tab Bar and Show All Tabs, is forbidden (the notes share one window),
// and AppKit's own Enter Full Screen is left out, as the View menu has one of
// the application's. Dictation and Emoji & Symbols stay, for the editor.
#ifndef APPKITMENUS_H
#define APPKITMENUS_H

// In main(), before the QApplication is made: AppKit reads these as it
// builds the menus.
void prepareAppKitMenus();

#endif // APPKITMENUS_H
