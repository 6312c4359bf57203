// What the two native classes do whichever platform makes them: the relay of
// CocoaFullScreenObserver and the back-reference of OSXDocumentController.
#include "CocoaDocumentController.h"
#include "CocoaFullScreenDelegate.h"
#include "CocoaRuntime.h"
#include "CocoaSimulation.h"
#include "CocoaText.h"
#include "DocumentControllerParents.h"
#include "FullScreenRelay.h"
#include "SimulatedPlatformTest.h"

#include <climits>
#include <vector>

namespace {

// Keeps each reported state in the order it came, so comparing the whole vector checks the number
// of calls as well as their values.
class RecordingDelegate : public CocoaFullScreenDelegate
{
public:
    void fullScreenChanged(bool isFullScreen) override { changes.push_back(isFullScreen); }

    std::vector<bool> changes;
};

class FullScreenRelayTest : public SimulatedPlatformTest
{
protected:
    void SetUp() override
    {
        SimulatedPlatformTest::SetUp();
        // The fixture owns the reference that creation returns. TearDown gives it back before the
        // base class tears the platform down.
        m_observer = CocoaSimulation::createString(u"observer");
    }
    void TearDown() override
    {
        CFRelease(m_observer);
        SimulatedPlatformTest::TearDown();
    }

    // Any live native object will do as the observer.
    NSObject *observer() const { return const_cast<NSObject *>(static_cast<const NSObject *>(m_observer)); }

    // The relay's own: each delegate's observer has two more.
    std::vector<CocoaSimulation::Subscription> subscriptionsOfObserver() const
    {
        // Picks the entries out by observer address and keeps the order in which they were made,
        // which the attach test relies on when it indexes them.
        std::vector<CocoaSimulation::Subscription> own;
        for (const CocoaSimulation::Subscription &subscription : CocoaSimulation::subscriptions()) {
            if (subscription.observer == observer())
                own.push_back(subscription);
        }
        return own;
    }

    CFStringRef m_observer = nullptr;
};

TEST_F(FullScreenRelayTest, RelayMapsEachChangeAndIgnoresAnEmptyBackReference)
{
    struct Case
    {
        FullScreenRelay::Change change;
        std::vector<bool> heard;
    };
    // Entered must be heard as true and Exited as false. The delegate is new in each pass, so a
    // relay that called it twice would give two entries and fail.
    const Case cases[] = {{FullScreenRelay::Change::Entered, {true}}, {FullScreenRelay::Change::Exited, {false}}};
    for (const Case &c : cases) {
        RecordingDelegate delegate;
        FullScreenRelay::relay(&delegate, c.change);
        EXPECT_EQ(delegate.changes, c.heard);
        FullScreenRelay::relay(nullptr, c.change); // nothing to call, nothing happens
    }
}

TEST_F(FullScreenRelayTest, AttachSetsTheBackReferenceThenSubscribesEnteringThenLeavingFromEveryWindow)
{
    RecordingDelegate delegate;
    CocoaFullScreenDelegate *backReference = nullptr;
    // attach is given the address of the back-reference, not its value, so it can fill in the
    // variable that the native object would hold.
    FullScreenRelay::attach(observer(), &backReference, &delegate);

    EXPECT_EQ(backReference, &delegate);
    const std::vector<CocoaSimulation::Subscription> subscriptions = subscriptionsOfObserver();
    ASSERT_EQ(subscriptions.size(), 2u);
    // The entries stand in the order of subscribing: index 0 must be the entering pair of selector
    // and name, index 1 the leaving pair. Swapped selectors would report the opposite state.
    EXPECT_EQ(subscriptions[0].selector, FullScreenRelay::kEnterSelector);
    EXPECT_EQ(subscriptions[0].name, u"NSWindowDidEnterFullScreenNotification");
    EXPECT_EQ(subscriptions[1].selector, FullScreenRelay::kExitSelector);
    EXPECT_EQ(subscriptions[1].name, u"NSWindowDidExitFullScreenNotification");
    for (const CocoaSimulation::Subscription &subscription : subscriptions)
        EXPECT_EQ(subscription.object, nullptr) << "no object filter";

    // The back-reference is a local and the observer is released in TearDown, so the subscriptions
    // are ended while both still exist.
    FullScreenRelay::detach(observer(), &backReference);
}

TEST_F(FullScreenRelayTest, DetachEndsBothSubscriptionsAndEmptiesTheBackReference)
{
    RecordingDelegate delegate;
    CocoaFullScreenDelegate *backReference = nullptr;
    FullScreenRelay::attach(observer(), &backReference, &delegate);
    FullScreenRelay::detach(observer(), &backReference);

    EXPECT_EQ(backReference, nullptr);
    EXPECT_TRUE(subscriptionsOfObserver().empty());
    // A single removal by observer ends both subscriptions, so one call is expected here and not
    // one for each notification.
    EXPECT_EQ(callsNamed("-[NSNotificationCenter removeObserver:]"), 1);
}

class DocumentControllerParentsTest : public SimulatedPlatformTest
{
};

TEST_F(DocumentControllerParentsTest, CountIsTheParentsWidenedWithSignExtension)
{
    struct Case
    {
        int setting;
        NSUInteger reported;
    };
    // The int is widened as a signed value before it becomes unsigned. With a 64-bit NSUInteger,
    // -1 turns into all one bits and INT_MIN into 0xFFFFFFFF80000000, where widening without the
    // sign would give 0x80000000.
    const Case cases[] = {{0, 0},
                          {25, 25},
                          {-1, ~NSUInteger(0)},
                          {INT_MIN, NSUInteger(NSInteger(INT_MIN))},
                          {INT_MAX, NSUInteger(INT_MAX)}};
    CocoaDocumentController parent;
    for (const Case &c : cases) {
        parent.setMaximumRecentDocumentCount(c.setting);
        // Counts the calls of the fallback. With a parent present the answer must come from its
        // setting alone, even when that setting is 0, so 0 cannot stand for "not set".
        int platformAsked = 0;
        const NSUInteger reported = DocumentControllerParents::maximumRecentDocumentCount(&parent, [&platformAsked] {
            ++platformAsked;
            return NSUInteger(7);
        });
        EXPECT_EQ(reported, c.reported) << "setting " << c.setting;
        EXPECT_EQ(platformAsked, 0) << "the platform default is not needed";
    }
}

TEST_F(DocumentControllerParentsTest, EmptyBackReferenceAnswersThePlatformDefault)
{
    // With no parent the callable supplies the answer, so its 7 comes back unchanged.
    EXPECT_EQ(DocumentControllerParents::maximumRecentDocumentCount(nullptr, [] { return NSUInteger(7); }), 7u);
}

TEST_F(DocumentControllerParentsTest, ForgetEmptiesEveryBackReferenceToTheParentAndNoOther)
{
    CocoaDocumentController first;
    CocoaDocumentController second;
    CocoaDocumentController *a = nullptr;
    CocoaDocumentController *b = nullptr;
    CocoaDocumentController *other = nullptr;
    CocoaDocumentController *unlisted = nullptr;
    DocumentControllerParents::attach(&a, &first);
    DocumentControllerParents::attach(&b, &first);
    DocumentControllerParents::attach(&other, &second);
    // This one is attached to the same parent and detached again before forget runs. Detaching
    // takes it off the list but leaves its value alone, so it still points to first at the end.
    DocumentControllerParents::attach(&unlisted, &first);
    DocumentControllerParents::detach(&unlisted);
    EXPECT_EQ(a, &first) << "attach sets the back-reference";

    // After this call a and b must be null, since both were listed for first. The entry for second
    // has to stay, or forgetting one controller would cut off the native objects of another.
    DocumentControllerParents::forget(&first);

    EXPECT_EQ(a, nullptr);
    EXPECT_EQ(b, nullptr);
    EXPECT_EQ(other, &second);
    EXPECT_EQ(unlisted, &first) << "a detached back-reference is not the list's any more";
    // The list works with the addresses of these locals, so each one is detached before the test
    // returns, a and b included although forget has already emptied them.
    DocumentControllerParents::detach(&a);
    DocumentControllerParents::detach(&b);
    DocumentControllerParents::detach(&other);
}

} // namespace
