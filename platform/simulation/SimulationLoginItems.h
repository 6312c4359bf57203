/// \file
/// Simulation controls: the application as a login item (SMAppService), as
/// the user sees and changes it in System Settings. The main bundle it must
/// live in is setMainBundle()'s (SimulationNotificationCenter.h).
///
/// Statuses are SMAppServiceStatus values: 0 not registered, 1 enabled, 2
/// requires approval, 3 not found. Registering (-registerAndReturnError:) a
/// service not registered enables it, or leaves it requiring approval while
/// setLoginItemApprovalRequired() is on; it fails with kSMErrorAlreadyRegistered
/// (12) for a registered one, kSMErrorLaunchDeniedByUser (11) for one the user
/// switched off, and with the code setLoginItemRegistrationRefused() gives.
/// Unregistering one that is registered makes it not registered; one that is
/// not fails with kSMErrorJobNotFound (6).
///
/// \code
/// TEST_F(SettingsTest, OpenAtLoginWaitsForTheUser)
/// {
///     CocoaSimulation::setLoginItemApprovalRequired(true);
///     settings.openAtLogin->trigger();
///     EXPECT_EQ(CocoaSimulation::loginItemStatus(), 2);
///     CocoaSimulation::approveLoginItem(); // as the user in System Settings
///     EXPECT_EQ(CocoaLoginItem::status(), CocoaLoginItem::Enabled);
/// }
/// \endcode
///
/// \ingroup testkit
#ifndef SIMULATIONLOGINITEMS_H
#define SIMULATIONLOGINITEMS_H

#include "SimulationKit.h"
#include "CocoaTypes.h"

#include <string>

namespace CocoaSimulation {

/// The login item's status (0 after reset: not registered).
VOSKARCOCOA_EXPORT NSInteger loginItemStatus();
/// Sets the status as an earlier launch (or the user) left it, without a
/// journal entry; 2 stands for an item the user switched off.
VOSKARCOCOA_EXPORT void presetLoginItemStatus(NSInteger status);

/// The user switches the item on in System Settings: one that requires
/// approval is enabled. Anything else is left as it is.
VOSKARCOCOA_EXPORT void approveLoginItem();
/// The user switches the item off in System Settings: an enabled one then
/// requires approval, and only approveLoginItem() enables it again;
/// registering it fails with kSMErrorLaunchDeniedByUser. Anything else is
/// left as it is.
VOSKARCOCOA_EXPORT void revokeLoginItem();

/// Every registration fails with this error code while it is not 0, as it is
/// after reset: 3 (kSMErrorInvalidSignature) for an application whose
/// signature does not qualify, say.
VOSKARCOCOA_EXPORT void setLoginItemRegistrationRefused(NSInteger code);
/// While on, a registration waits for the user's approval: it succeeds and
/// leaves the item requiring approval. Off after reset.
VOSKARCOCOA_EXPORT void setLoginItemApprovalRequired(bool required);

/// How often the Login Items settings were opened since reset.
VOSKARCOCOA_EXPORT int loginItemSettingsOpenings();

/// While false, the platform is one before macOS 13: there is no
/// SMAppService. True after reset.
VOSKARCOCOA_EXPORT void setLoginItemServiceAvailable(bool available);

} // namespace CocoaSimulation

#endif // SIMULATIONLOGINITEMS_H
