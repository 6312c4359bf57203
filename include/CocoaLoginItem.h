/// \file
/// CocoaLoginItem: the application opened at login, as the platform's own
/// Login Items list holds it.
#ifndef COCOALOGINITEM_H
#define COCOALOGINITEM_H

#include "VoskarCocoaGlobal.h"

/// The application itself as a login item, so that it opens when the user
/// logs in: the platform's own registration (+[SMAppService mainAppService],
/// macOS 13), which the user sees and may switch off in System Settings >
/// General > Login Items.
///
/// Only an application bundle (an .app) can be one, and only from macOS 13
/// on: elsewhere status() is Unavailable and nothing is asked of the
/// platform. The framework links ServiceManagement weakly, so that it still
/// loads on earlier systems, and checks that the service is there before
/// each call. No launch agent is written.
///
/// \code
/// void Settings::onOpenAtLoginToggled(bool on)
/// {
///     int error = 0;
///     if (!CocoaLoginItem::setEnabled(on, &error) && error == CocoaLoginItem::LaunchDeniedByUserError)
///         CocoaLoginItem::openSystemSettings(); // only the user can switch it on again
///     m_openAtLogin->setChecked(CocoaLoginItem::status() == CocoaLoginItem::Enabled);
/// }
/// \endcode
///
/// Over GNUstep, which has no such service, a stand-in keeps the state and
/// opens nothing; the simulation's test kit lets a host's tests approve or
/// switch off the item as the user would in System Settings.
///
/// Every member is static; GUI thread only. Needs no autorelease pool.
///
/// \ingroup system
class VOSKARCOCOA_EXPORT CocoaLoginItem
{
public:
    /// Where the application stands, as SMAppServiceStatus says, or why the
    /// platform was not asked.
    enum Status {
        /// Not a login item (SMAppServiceStatusNotRegistered).
        NotRegistered,
        /// Opened at login (SMAppServiceStatusEnabled).
        Enabled,
        /// Registered, and switched off by the user, or waiting for the
        /// user's approval (SMAppServiceStatusRequiresApproval): only System
        /// Settings switches it on.
        RequiresApproval,
        /// The platform finds no such service (SMAppServiceStatusNotFound).
        NotFound,
        /// Before macOS 13, or outside an application bundle: nothing was
        /// asked.
        Unavailable
    };

    /// Error codes the platform answers a refused change with (Apple's
    /// kSMError... values of ServiceManagement's SMErrors.h), and the one the
    /// framework answers when it did not ask.
    enum Error {
        /// The platform was not asked: the service is unavailable.
        UnavailableError = -1,
        /// The change was made.
        NoError = 0,
        /// The application's signature does not qualify (kSMErrorInvalidSignature).
        InvalidSignatureError = 3,
        /// The user switched the item off; only System Settings switches it on
        /// (kSMErrorLaunchDeniedByUser).
        LaunchDeniedByUserError = 11,
        /// The application is registered already (kSMErrorAlreadyRegistered).
        AlreadyRegisteredError = 12
    };

    /// The application's status as a login item.
    static Status status();

    /// Registers the application as a login item (-registerAndReturnError:),
    /// or unregisters it (-unregisterAndReturnError:).
    ///
    /// True once the platform made the change. False when it refused, with
    /// its error's code in `*error` (an Error value among others), or when
    /// the service is unavailable, with UnavailableError; NoError on success.
    /// Asking for what already is is asked all the same, and the platform's
    /// answer given: enabling a registered application answers
    /// AlreadyRegisteredError.
    static bool setEnabled(bool enabled, int *error = nullptr);

    /// Opens System Settings at its Login Items
    /// (+[SMAppService openSystemSettingsLoginItems]), where the user
    /// approves or switches off the item; false, and nothing opened, where the
    /// service is unavailable.
    static bool openSystemSettings();
};

#endif // COCOALOGINITEM_H
