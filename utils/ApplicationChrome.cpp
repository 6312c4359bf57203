// CocoaUtils: activation, the menu bar and application menu, the unified
// window look and the icons of installed applications.
#include "CocoaUtils.h"

#include "CocoaApplication.h"
#include "CocoaRuntime.h"
#include "CocoaString.h"

#include <QtWidgets/QMainWindow>

#include <climits>

namespace {

const OSType kApplicationTypeCode = 0x4150504C; // 'APPL'

BOOL toBOOL(bool flag) { return flag ? YES : NO; }

// The submenu of the main menu's first item, or null. A main menu without
// items is not asked for its first one: the platform would raise.
NSMenu *applicationMenu()
{
    NSMenu *mainMenu = objc::mainMenu(objc::NSApplication_sharedApplication());
    if (objc::numberOfItems(mainMenu) <= 0)
        return nullptr;
    return objc::submenu(objc::itemAtIndex(mainMenu, 0));
}

// The icon of the application found by name, or null.
NSImage *ownIcon(NSWorkspace *workspace, const QString &name)
{
    CFStringRef nativeName = CocoaString::toCFStringRef(name);
    if (!nativeName)
        return nullptr;
    NSString *path = objc::fullPathForApplication(workspace, objc::bridge(nativeName));
    CFRelease(nativeName);
    return path ? objc::iconForFile(workspace, path) : nullptr;
}

NSImage *genericApplicationIcon(NSWorkspace *workspace)
{
    return objc::iconForFileType(workspace, NSFileTypeForHFSTypeCode(kApplicationTypeCode));
}

void loadTiff(QPixmap &pixmap, NSImage *icon)
{
    NSData *tiff = objc::TIFFRepresentation(icon);
    const void *bytes = objc::bytes(tiff);
    const NSUInteger length = objc::length(tiff);
    // The toolkit reads at most INT_MAX bytes; more would be misread as fewer.
    if (length > NSUInteger(INT_MAX))
        return;
    pixmap.loadFromData(static_cast<const uchar *>(bytes), uint(length), nullptr, Qt::AutoColor);
}

} // namespace

void CocoaUtils::activateAppIgnoringOtherApps(bool flag)
{
    objc::activateIgnoringOtherApps(objc::NSApplication_sharedApplication(), toBOOL(flag));
}

void CocoaUtils::setMenuBarVisible(bool visible) { objc::NSMenu_setMenuBarVisible(toBOOL(visible)); }

void CocoaUtils::setAppMenuEnabled(bool enabled)
{
    NSMenu *menu = applicationMenu();
    objc::setAutoenablesItems(menu, toBOOL(enabled));
    NSArray *items = objc::itemArray(menu);
    for (NSUInteger i = 0, n = objc::count(items); i < n; ++i)
        objc::setEnabled(static_cast<NSMenuItem *>(objc::objectAtIndex(items, i)), toBOOL(enabled));
}

void CocoaUtils::setUnifiedTitleAndToolBar(QMainWindow *window, bool)
{
    if (window)
        window->setUnifiedTitleAndToolBarOnMac(true);
}

QPixmap CocoaUtils::iconForAppNamed(const QString &name)
{
    QPixmap pixmap;
    NSWorkspace *workspace = objc::NSWorkspace_sharedWorkspace();
    NSImage *icon = ownIcon(workspace, name);
    if (!icon)
        icon = genericApplicationIcon(workspace);
    if (icon)
        loadTiff(pixmap, icon);
    return pixmap;
}
