// CocoaActivity: a process activity begun with the scope and ended with it.
#include "CocoaActivity.h"

#include "CocoaActivities.h"
#include "CocoaAutoReleasePool.h"
#include "CocoaRuntime.h"
#include "CocoaString.h"

#include <cstdint>

namespace {

// Apple's NSActivityOptions values.
constexpr std::uint64_t kIdleSystemSleepDisabled = 1ULL << 20;
// Bit 20 already lies within 0x00FFFFFF; the OR spells out that idle system sleep is disabled.
constexpr std::uint64_t kUserInitiated = 0x00FFFFFFULL | kIdleSystemSleepDisabled;
// Clearing bit 20 turns 0x00FFFFFF into 0x00EFFFFF: still user-initiated, but the idle system may
// sleep.
constexpr std::uint64_t kUserInitiatedAllowingIdleSystemSleep = kUserInitiated & ~kIdleSystemSleepDisabled;
constexpr std::uint64_t kBackground = 0x000000FFULL;
constexpr std::uint64_t kLatencyCritical = 0xFF00000000ULL;
constexpr std::uint64_t kIdleDisplaySleepDisabled = 1ULL << 40;

struct OptionValue
{
    CocoaActivity::Option option;
    std::uint64_t value;
};

const OptionValue kOptionValues[] = {
    {CocoaActivity::UserInitiated, kUserInitiated},
    {CocoaActivity::UserInitiatedAllowingIdleSystemSleep, kUserInitiatedAllowingIdleSystemSleep},
    {CocoaActivity::Background, kBackground},
    {CocoaActivity::LatencyCritical, kLatencyCritical},
    {CocoaActivity::IdleDisplaySleepDisabled, kIdleDisplaySleepDisabled},
};

// Joins the values of the options set; one absent from the table adds nothing. Overlapping values
// merge, so UserInitiated with UserInitiatedAllowingIdleSystemSleep gives 0x00FFFFFF and idle
// system sleep stays disabled.
std::uint64_t platformOptions(CocoaActivity::Options options)
{
    std::uint64_t value = 0;
    for (const OptionValue &entry : kOptionValues) {
        if (options.testFlag(entry.option))
            value |= entry.value;
    }
    return value;
}

// The platform requires a reason.
QString reasonOrDefault(const QString &reason)
{
    return reason.isEmpty() ? QStringLiteral("Work in progress") : reason;
}

// The activity's token, retained, or null.
NSObject *beginActivity(std::uint64_t options, const QString &reason)
{
    CFStringRef nativeReason = CocoaString::toCFStringRef(reasonOrDefault(reason));
    if (!nativeReason)
        return nullptr;
    NSObject *token
        = objc::beginActivityWithOptions_reason(objc::NSProcessInfo_processInfo(), options, objc::bridge(nativeReason));
    CFRelease(nativeReason);
    // The token comes back autoreleased; this reference keeps it past the caller's pool, until the
    // destructor releases it.
    return token ? objc::retain(token) : nullptr;
}

} // namespace

CocoaActivity::CocoaActivity(Options options, const QString &reason) : m_activity(nullptr)
{
    // Without options the value is 0 and no activity begins. No pool is opened here, so
    // autoreleased objects go to the caller's.
    const std::uint64_t value = platformOptions(options);
    if (value != 0)
        m_activity = beginActivity(value, reason);
}

// Destruction needs no pool of the caller's, though the platform may
// autorelease as the activity ends.
CocoaActivity::~CocoaActivity()
{
    NSObject *token = static_cast<NSObject *>(m_activity);
    if (!token)
        return;
    const CocoaAutoReleasePool pool;
    // The activity ends before the release, while the token is sure to be alive.
    objc::endActivity(objc::NSProcessInfo_processInfo(), token);
    objc::release(token);
}

// False as well when no option was set or the platform gave no token.
bool CocoaActivity::isActive() const { return m_activity != nullptr; }
