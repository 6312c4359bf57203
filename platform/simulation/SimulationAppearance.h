/// \file
/// Simulation controls: the system's appearance, what the application and
/// its windows are set to, the accent colour and the display's contrast.
///
/// The system's appearance is the application's effective one while none
/// is set on it, and a window's while neither it nor the application has
/// one. A change is heard as on the platform: the application's
/// effectiveAppearance through key-value observing, the accent colour through
/// NSSystemColorsDidChangeNotification at the default center, the contrast
/// through NSWorkspaceAccessibilityDisplayOptionsDidChangeNotification at the
/// workspace's. Each control tells at once, as the platform does, even when
/// nothing changed (the platform tells alike when another colour or another
/// display option changes): CocoaAppearanceDelegate reads the values once
/// the toolkit's event loop runs and hears only what did change.
///
/// \code
/// TEST_F(EditorTest, FollowsTheSystemIntoDark)
/// {
///     Editor editor; // a CocoaAppearanceDelegate
///     CocoaSimulation::setSystemAppearance(u"NSAppearanceNameDarkAqua");
///     QCoreApplication::processEvents(); // the delegate hears it from the event loop
///     EXPECT_TRUE(editor.isDark());
/// }
/// \endcode
///
/// \ingroup testkit
#ifndef SIMULATIONAPPEARANCE_H
#define SIMULATIONAPPEARANCE_H

#include "SimulationKit.h"
#include "CocoaTypes.h"

#include <cstdint>
#include <string>

namespace CocoaSimulation {

/// The appearance the system draws with, by its name: "NSAppearanceNameAqua"
/// after reset, "NSAppearanceNameDarkAqua" for dark mode, or any other the
/// platform has ("NSAppearanceNameAccessibilityHighContrastDarkAqua",
/// "NSAppearanceNameVibrantLight", ...), which
/// -bestMatchFromAppearancesWithNames: matches to its family: dark when the
/// name holds "Dark", light when it holds "Aqua" or "Light", none otherwise.
VOSKARCOCOA_EXPORT void setSystemAppearance(const std::u16string &name);

/// The name of the appearance set on the application; empty when none is
/// (it follows the system), as after reset.
VOSKARCOCOA_EXPORT std::u16string applicationAppearanceName();
/// The name of the appearance set on the window behind `winId`; empty when
/// none is (it follows the application) or there is no such window.
VOSKARCOCOA_EXPORT std::u16string windowAppearanceName(std::uintptr_t winId);

/// While false, the platform is one before macOS 10.14: the application and
/// its windows have no appearance (effectiveAppearance answers nil and
/// setAppearance: sets nothing) and there is no accent colour. True after
/// reset.
VOSKARCOCOA_EXPORT void setAppearancesAvailable(bool available);

/// The user's accent colour as sRGB components, 0 to 1; after reset the
/// platform's default, blue (0, 0.478, 1, 1). Posts
/// NSSystemColorsDidChangeNotification.
VOSKARCOCOA_EXPORT void setAccentColor(double red, double green, double blue, double alpha = 1);

/// Whether the user asked for increased contrast (false after reset). Posts
/// NSWorkspaceAccessibilityDisplayOptionsDidChangeNotification at the
/// workspace's center.
VOSKARCOCOA_EXPORT void setIncreasedContrast(bool increased);

} // namespace CocoaSimulation

#endif // SIMULATIONAPPEARANCE_H
