// The test kit's controls of the simulated login item: its status, the
// user's approval and switching off, and refusals.
#include "SimulationLoginItemsModel.h"

#include "CocoaSimulation.h"

using namespace sim::loginitems;

namespace CocoaSimulation {

NSInteger loginItemStatus() { return loginItemsState().status; }

void presetLoginItemStatus(NSInteger status)
{
    loginItemsState().status = status;
    // The flag decides how a later registration fails: with it a preset of 2 is denied by the
    // user, without it the item would count as already registered.
    loginItemsState().switchedOffByUser = status == kRequiresApproval;
}

void approveLoginItem()
{
    // Applies both to an item awaiting its first approval and to one switched off. Any other
    // status returns early and changes nothing.
    if (loginItemsState().status != kRequiresApproval)
        return;
    loginItemsState().status = kEnabled;
    loginItemsState().switchedOffByUser = false;
}

void revokeLoginItem()
{
    if (loginItemsState().status != kEnabled)
        return;
    loginItemsState().status = kRequiresApproval;
    loginItemsState().switchedOffByUser = true;
}

// A code of 0 ends the refusals, because registrationRefusal() acts only on a non-zero one.
void setLoginItemRegistrationRefused(NSInteger code) { loginItemsState().refusal = code; }

void setLoginItemApprovalRequired(bool required) { loginItemsState().approvalRequired = required; }

int loginItemSettingsOpenings() { return loginItemsState().settingsOpenings; }

void setLoginItemServiceAvailable(bool available) { loginItemsState().available = available; }


} // namespace CocoaSimulation
