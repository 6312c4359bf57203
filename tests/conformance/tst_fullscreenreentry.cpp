// Full-screen delegates that a host destroys from inside a delegate's call,
// while the platform is still delivering the same notification, or while
// something else holds their observers: the one destroyed is never called
// after its destruction.
#include "CocoaFullScreenDelegate.h"
#include "CocoaRuntime.h"

#include "NativeObjectsTest.h"
#include "PlatformProbe.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// On hearing a change, destroys its peer if the peer is still there, as a
// host closing a second window from the first one's full-screen handler does.
class PeerEndingDelegate : public CocoaFullScreenDelegate
{
public:
    PeerEndingDelegate(Log &log, std::string name) : m_log(log), m_name(std::move(name)) { }

    void setPeer(std::unique_ptr<PeerEndingDelegate> *peer) { m_peer = peer; }

    void fullScreenChanged(bool isFullScreen) override
    {
        m_log.push_back(m_name + (isFullScreen ? " entered" : " left"));
        if (m_peer)
            m_peer->reset();
    }

private:
    Log &m_log;
    const std::string m_name;
    std::unique_ptr<PeerEndingDelegate> *m_peer = nullptr;
};

} // namespace

class FullScreenReentryTest : public NativeObjectsTest
{
};

// Whichever the platform calls first ends the other: exactly one hears, and
// the other's observer, gone, is not called.
TEST_F(FullScreenReentryTest, DelegateDestroyedByAnotherDuringTheNotificationIsNotCalled)
{
    for (bool entered : {true, false}) {
        Log log;
        auto first = std::make_unique<PeerEndingDelegate>(log, "first");
        auto second = std::make_unique<PeerEndingDelegate>(log, "second");
        first->setPeer(&second);
        second->setPeer(&first);
        probe::postFullScreenNotification(entered);
        EXPECT_EQ(log.size(), 1u) << (log.empty() ? "" : log.front());
        EXPECT_NE(first == nullptr, second == nullptr) << "one is left";
    }
}

// A delegate that destroys itself ends its subscriptions mid-delivery too;
// the others still hear the change.
TEST_F(FullScreenReentryTest, DelegateDestroyingItselfLeavesTheOthersHearing)
{
    Log log;
    auto self = std::make_unique<PeerEndingDelegate>(log, "self");
    self->setPeer(&self);
    PeerEndingDelegate other(log, "other");
    probe::postFullScreenNotification(true);
    EXPECT_EQ(self, nullptr);
    std::sort(log.begin(), log.end());
    EXPECT_EQ(log, (Log{"other entered", "self entered"}));
}

// Something besides the delegate may hold its observer (the platform, while
// it delivers a notification): the delegate destroyed meanwhile is not
// called through it.
TEST_F(FullScreenReentryTest, DelegateDestroyedWhileItsObserverIsHeldIsNotCalled)
{
    Log log;
    std::unique_ptr<PeerEndingDelegate> delegate;
    NSObject *observer = probe::retainFullScreenObserverMadeBy(
        [&] { delegate = std::make_unique<PeerEndingDelegate>(log, "destroyed"); });
    ASSERT_NE(observer, nullptr);
    delegate.reset();
    for (bool entered : {true, false})
        probe::postFullScreenNotification(entered);
    objc::release(observer);
    EXPECT_EQ(log, Log());
}
