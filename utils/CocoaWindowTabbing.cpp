// CocoaWindowTabbing: automatic tabbing for the application, each window's
// tabbing mode and identifier, and the user defaults that keep AppKit's other
// automatic menu items out.
#include "CocoaWindowTabbing.h"

#include "CocoaAutoReleasePool.h"
#include "CocoaPropertyLists.h"
#include "CocoaRuntime.h"
#include "CocoaString.h"
#include "CocoaSystem.h"
#include "CocoaTabbing.h"
#include "NativeWindows.h"

namespace {

// The user default that governs each item.
CFStringRef keyOf(CocoaWindowTabbing::AutomaticMenuItem item)
{
    switch (item) {
    case CocoaWindowTabbing::DictationItem: return CFSTR("NSDisabledDictationMenuItem");
    case CocoaWindowTabbing::CharacterPaletteItem: return CFSTR("NSDisabledCharacterPaletteMenuItem");
    default: return CFSTR("NSFullScreenMenuItemEverywhere");
    }
}

// The value of the item's default that keeps the item out.
bool hidingValueOf(CocoaWindowTabbing::AutomaticMenuItem item) { return item != CocoaWindowTabbing::FullScreenItem; }

const CocoaWindowTabbing::AutomaticMenuItem kItems[]
    = {CocoaWindowTabbing::DictationItem, CocoaWindowTabbing::CharacterPaletteItem, CocoaWindowTabbing::FullScreenItem};

BOOL toBOOL(bool flag) { return flag ? YES : NO; }

// A pool of the call's own that leaves the shared application unmade, as
// these calls come before the QApplication, which on macOS makes its own.
class DefaultsPool
{
public:
    DefaultsPool() : m_pool(objc::init(objc::NSAutoreleasePool_alloc())) { }
    ~DefaultsPool() { objc::release(m_pool); }
    DefaultsPool(const DefaultsPool &) = delete;
    DefaultsPool &operator=(const DefaultsPool &) = delete;

private:
    NSAutoreleasePool *const m_pool;
};

} // namespace

void CocoaWindowTabbing::setAutomaticTabbingAllowed(bool allowed)
{
    objc::NSWindow_setAllowsAutomaticWindowTabbing(toBOOL(allowed));
}

bool CocoaWindowTabbing::isAutomaticTabbingAllowed() { return objc::NSWindow_allowsAutomaticWindowTabbing() != NO; }

// Reaching a window may autorelease, as making a native window does.
bool CocoaWindowTabbing::setTabbingMode(QWidget *window, TabbingMode mode)
{
    const CocoaAutoReleasePool pool;
    NSWindow *nativeWindow = NativeWindows::windowOf(window);
    if (!nativeWindow)
        return false;
    objc::setTabbingMode(nativeWindow, NSInteger(mode));
    return true;
}

CocoaWindowTabbing::TabbingMode CocoaWindowTabbing::tabbingMode(QWidget *window)
{
    const CocoaAutoReleasePool pool;
    switch (objc::tabbingMode(NativeWindows::windowOf(window))) {
    case 1: return PreferredTabbing;
    case 2: return DisallowedTabbing;
    default: return AutomaticTabbing;
    }
}

bool CocoaWindowTabbing::setTabbingIdentifier(QWidget *window, const QString &identifier)
{
    const CocoaAutoReleasePool pool;
    NSWindow *nativeWindow = NativeWindows::windowOf(window);
    if (!nativeWindow || identifier.isEmpty())
        return false;
    CFStringRef nativeIdentifier = CocoaString::toCFStringRef(identifier);
    if (!nativeIdentifier)
        return false;
    objc::setTabbingIdentifier(nativeWindow, objc::bridge(nativeIdentifier));
    CFRelease(nativeIdentifier);
    return true;
}

QString CocoaWindowTabbing::tabbingIdentifier(QWidget *window)
{
    const CocoaAutoReleasePool pool;
    return CocoaString::toQString(objc::bridge(objc::tabbingIdentifier(NativeWindows::windowOf(window))));
}

void CocoaWindowTabbing::setAutomaticMenuItems(AutomaticMenuItems shown)
{
    const DefaultsPool pool;
    NSUserDefaults *defaults = objc::NSUserDefaults_standardUserDefaults();
    for (AutomaticMenuItem item : kItems) {
        const bool hidden = !shown.testFlag(item);
        NSObject *const value = objc::NSNumber_numberWithBool(toBOOL(hidden == hidingValueOf(item)));
        NSObject *const key = objc::bridge(keyOf(item));
        objc::registerDefaults(defaults, objc::NSDictionary_dictionaryWithObjects_forKeys_count(&value, &key, 1));
    }
}

// A default with no value leaves its item in.
CocoaWindowTabbing::AutomaticMenuItems CocoaWindowTabbing::automaticMenuItems()
{
    const DefaultsPool pool;
    NSUserDefaults *defaults = objc::NSUserDefaults_standardUserDefaults();
    AutomaticMenuItems shown;
    for (AutomaticMenuItem item : kItems) {
        NSString *key = objc::bridge(keyOf(item));
        const bool set = objc::objectForKey(defaults, key) != nullptr;
        if (!set || (objc::boolForKey(defaults, key) != NO) != hidingValueOf(item))
            shown |= item;
    }
    return shown;
}
