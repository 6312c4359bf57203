// CocoaAppearance: the application's and its windows' appearances, matched
// to Aqua or DarkAqua as AppKit matches them, the accent colour in sRGB and
// the display's contrast. Each call opens a pool of its own: what the
// platform hands back is autoreleased.
#include "CocoaAppearance.h"

#include "CocoaAppearanceServices.h"
#include "CocoaApplication.h"
#include "CocoaAutoReleasePool.h"
#include "CocoaImages.h"
#include "CocoaRuntime.h"
#include "CocoaString.h"
#include "NativeWindows.h"

#include <algorithm>

namespace {

// NSAppearanceNameAqua and NSAppearanceNameDarkAqua by their values, which
// are constants only from 10.14 on.
CFStringRef nameOf(CocoaAppearance::Appearance appearance)
{
    return appearance == CocoaAppearance::Dark ? CFSTR("NSAppearanceNameDarkAqua") : CFSTR("NSAppearanceNameAqua");
}

// Light or dark, as the platform matches the appearance to the two.
CocoaAppearance::Appearance matched(NSAppearance *appearance)
{
    if (!appearance)
        return CocoaAppearance::Unknown;
    const CocoaAppearance::Appearance candidates[] = {CocoaAppearance::Light, CocoaAppearance::Dark};
    NSObject *const names[] = {objc::bridge(nameOf(candidates[0])), objc::bridge(nameOf(candidates[1]))};
    NSString *best
        = objc::bestMatchFromAppearancesWithNames(appearance, objc::NSArray_arrayWithObjects_count(names, 2));
    const QString match = CocoaString::toQString(objc::bridge(best));
    for (CocoaAppearance::Appearance candidate : candidates) {
        if (!match.isNull() && match == CocoaString::toQString(nameOf(candidate)))
            return candidate;
    }
    return CocoaAppearance::Unknown;
}

// Autoreleased; null, which follows, for Unknown.
NSAppearance *appearanceFor(CocoaAppearance::Appearance appearance)
{
    if (appearance != CocoaAppearance::Light && appearance != CocoaAppearance::Dark)
        return nullptr;
    return objc::NSAppearance_appearanceNamed(objc::bridge(nameOf(appearance)));
}

// A colour converted from a wider space may reach past sRGB's range, which
// the toolkit refuses.
qreal component(double value) { return std::clamp(value, 0.0, 1.0); }

} // namespace

CocoaAppearance::Appearance CocoaAppearance::applicationAppearance()
{
    const CocoaAutoReleasePool pool;
    return matched(objc::effectiveAppearance(objc::NSApplication_sharedApplication()));
}

CocoaAppearance::Appearance CocoaAppearance::windowAppearance(QWidget *window)
{
    const CocoaAutoReleasePool pool;
    return matched(objc::effectiveAppearance(NativeWindows::windowOf(window)));
}

void CocoaAppearance::setApplicationAppearance(Appearance appearance)
{
    const CocoaAutoReleasePool pool;
    objc::setAppearance(objc::NSApplication_sharedApplication(), appearanceFor(appearance));
}

// A window with no effective appearance is one of a system before 10.14.
bool CocoaAppearance::setWindowAppearance(QWidget *window, Appearance appearance)
{
    const CocoaAutoReleasePool pool;
    NSWindow *nativeWindow = NativeWindows::windowOf(window);
    if (!objc::effectiveAppearance(nativeWindow))
        return false;
    objc::setAppearance(nativeWindow, appearanceFor(appearance));
    return true;
}

// Where the platform manages no colour (GNUstep: no sRGB space) the colour is
// taken as it is, as images are.
QColor CocoaAppearance::accentColor()
{
    const CocoaAutoReleasePool pool;
    NSColor *accent = objc::NSColor_controlAccentColor();
    NSColorSpace *sRGB = objc::NSColorSpace_sRGBColorSpace();
    if (sRGB)
        accent = objc::colorUsingColorSpace(accent, sRGB);
    if (!accent)
        return QColor();
    double red = 0, green = 0, blue = 0, alpha = 0;
    objc::getRed_green_blue_alpha(accent, &red, &green, &blue, &alpha);
    return QColor::fromRgbF(component(red), component(green), component(blue), component(alpha));
}

bool CocoaAppearance::isContrastIncreased()
{
    const CocoaAutoReleasePool pool;
    return objc::accessibilityDisplayShouldIncreaseContrast(objc::NSWorkspace_sharedWorkspace()) != NO;
}
