#include "CocoaFullScreen.h"
#include "CocoaFullScreenDelegate.h"

#include "CocoaFullScreenObserver.h"
#include "CocoaRuntime.h"
#include "SimulatedPlatformTest.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QMainWindow>

#include <memory>

namespace {

// Writes what it hears into a log that the delegates of a test share, so the
// log also shows what a destroyed delegate did not hear.
class RecordingDelegate : public CocoaFullScreenDelegate
{
public:
    // Keeps a reference to the log, so the log must outlive the delegate. The fixture's log does,
    // because the delegates are locals of a test body.
    RecordingDelegate(std::vector<std::string> &log, std::string name) : m_log(log), m_name(std::move(name)) { }

    void fullScreenChanged(bool isFullScreen) override
    {
        m_log.push_back(m_name + (isFullScreen ? " entered" : " left"));
    }

private:
    std::vector<std::string> &m_log;
    const std::string m_name;
};

using Log = std::vector<std::string>;

} // namespace

class FullScreenTest : public SimulatedPlatformTest
{
protected:
    // Gives the main window a native view in a native window, as every shown
    // main window has on the platform.
    std::uintptr_t attachNativeWindow(QMainWindow &window)
    {
        // winId() makes Qt create the native window handle if there is none yet, so the simulation
        // has an id to attach the view to.
        const std::uintptr_t winId = window.winId();
        CocoaSimulation::attachView(winId);
        return winId;
    }

    // The platform posts full-screen notifications from its event loop.
    static void processEvents() { QCoreApplication::processEvents(); }

    QMainWindow window;
    Log log;
};

// Without a native window there is nothing to set up or toggle.
enum class Operation { SetupWindow, ToggleFullScreen };

// One way to lack a native window, with the native calls that may still be made before the code
// gives up.
struct MissingNative
{
    const char *name;
    bool nullWindow;
    bool attachView;
    // Expected journal in order, the same for both operations: setup and toggle have to stop at
    // the same point.
    std::vector<std::string> calls;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// MissingNative. Without it a failure would print the raw bytes of the struct.
void PrintTo(const MissingNative &missing, std::ostream *os) { *os << missing.name; }

class WithoutNativeWindow : public FullScreenTest,
                            public ::testing::WithParamInterface<std::tuple<MissingNative, Operation>>
{
};

TEST_P(WithoutNativeWindow, NothingHappens)
{
    const auto &[missing, operation] = GetParam();
    // The false leaves the view without a window, so the code gets as far as asking the view for
    // one and has to stop there.
    if (missing.attachView)
        CocoaSimulation::attachView(window.winId(), false);
    RecordingDelegate delegate(log, "delegate");
    // Cleared after the delegate is made, because its subscribing is journaled too and would be
    // mixed with the calls of the operation.
    CocoaSimulation::clearJournal();

    QMainWindow *target = missing.nullWindow ? nullptr : &window;
    if (operation == Operation::SetupWindow)
        CocoaFullScreen::setupWindow(target);
    else
        CocoaFullScreen::toggleFullScreen(target);
    // A notification posted by mistake would be delivered here. Without this step the empty log
    // would prove nothing.
    processEvents();

    EXPECT_EQ(CocoaSimulation::journalNames(), missing.calls);
    EXPECT_EQ(log, Log());
}

// Three ways to lack a window times two operations make six cases, named for example
// NullWindowToggle. The names must be unique within the suite.
INSTANTIATE_TEST_SUITE_P(
    Cases, WithoutNativeWindow,
    ::testing::Combine(::testing::Values(MissingNative{"NoNativeView", false, false, {}},
                                         MissingNative{"NullWindow", true, false, {}},
                                         MissingNative{"ViewWithoutWindow", false, true, {"-[NSView window]"}}),
                       ::testing::Values(Operation::SetupWindow, Operation::ToggleFullScreen)),
    [](const auto &info) {
        return std::string(std::get<0>(info.param).name)
            + (std::get<1>(info.param) == Operation::SetupWindow ? "Setup" : "Toggle");
    });

class SetupWindowMask : public FullScreenTest, public ::testing::WithParamInterface<NSUInteger>
{
};

TEST_P(SetupWindowMask, BecomesExactlyFullScreenPrimary)
{
    const std::uintptr_t winId = attachNativeWindow(window);
    CocoaSimulation::presetCollectionBehavior(winId, GetParam());
    CocoaFullScreen::setupWindow(&window);
    // The old mask has to be replaced, not extended: with the preset 256 | 512 = 768, adding the
    // bit would give 896 instead of 128.
    EXPECT_EQ(CocoaSimulation::collectionBehavior(winId), NSUInteger(128));
    // One call is expected for the preset 128 as well, so setup does not skip a mask that already
    // fits.
    EXPECT_EQ(argumentsOf("-[NSWindow setCollectionBehavior:]").size(), 1u);
    EXPECT_FALSE(CocoaSimulation::isFullScreen(winId)) << "setting up does not switch";
}

// Nothing, another behaviour, the same one, two others, every bit.
INSTANTIATE_TEST_SUITE_P(Masks, SetupWindowMask, ::testing::Values(0u, 1u, 128u, 256u | 512u, ~NSUInteger(0)));

// Every live delegate hears every window, whichever way it went full screen.
enum class Source { ToggledAfterSetup, ToggledWithoutSetup, AnotherWindow };

class EveryDelegateHears : public FullScreenTest, public ::testing::WithParamInterface<Source>
{
protected:
    // Only AnotherWindow uses `entering`. The other sources toggle, which flips the current state,
    // so callers must alternate, beginning with true.
    void switchOnce(bool entering)
    {
        // A copy, since the delegates write to the same log that is compared below.
        const Log before = log;
        if (GetParam() == Source::AnotherWindow)
            CocoaSimulation::postFullScreenNotification(entering);
        else
            CocoaFullScreen::toggleFullScreen(&window);
        EXPECT_EQ(log, before) << "nothing is heard before the event loop runs";
        processEvents();
    }
};

TEST_P(EveryDelegateHears, EachEventOncePerDelegate)
{
    const std::uintptr_t winId = attachNativeWindow(window);
    if (GetParam() == Source::ToggledAfterSetup)
        CocoaFullScreen::setupWindow(&window);
    RecordingDelegate first(log, "first");
    RecordingDelegate second(log, "second");

    switchOnce(true);
    // A notification posted for another window leaves this one as it was, so only the toggling
    // sources make it full screen.
    EXPECT_EQ(CocoaSimulation::isFullScreen(winId), GetParam() != Source::AnotherWindow);
    switchOnce(false);
    EXPECT_FALSE(CocoaSimulation::isFullScreen(winId));

    // Two delegates and two switches give four lines. Within one switch the delegates are heard in
    // the order they were made.
    EXPECT_EQ(log, (Log{"first entered", "second entered", "first left", "second left"}));
}

INSTANTIATE_TEST_SUITE_P(Sources, EveryDelegateHears,
                         ::testing::Values(Source::ToggledAfterSetup, Source::ToggledWithoutSetup,
                                           Source::AnotherWindow),
                         [](const auto &info) {
                             switch (info.param) {
                             case Source::ToggledAfterSetup: return "ToggledAfterSetup";
                             case Source::ToggledWithoutSetup: return "ToggledWithoutSetup";
                             case Source::AnotherWindow: return "AnotherWindow";
                             }
                             return "";
                         });

TEST_F(FullScreenTest, TogglingSendsANilSenderToTheViewsWindow)
{
    attachNativeWindow(window);
    CocoaSimulation::clearJournal();
    CocoaFullScreen::toggleFullScreen(&window);
    const auto toggles = argumentsOf("-[NSWindow toggleFullScreen:]");
    ASSERT_EQ(toggles.size(), 1u);
    // Index 1 holds the sender. at() throws if the record is shorter, where [] would read past its
    // end.
    EXPECT_EQ(toggles[0].at(1), "nil");
}

TEST_F(FullScreenTest, DestroyedDelegateHearsNothingAndTheOthersGoOn)
{
    attachNativeWindow(window);
    RecordingDelegate first(log, "first");
    // On the heap so that it can go in mid-test while `last`, made after it, lives on.
    auto middle = std::make_unique<RecordingDelegate>(log, "middle");
    RecordingDelegate last(log, "last");

    CocoaFullScreen::toggleFullScreen(&window);
    processEvents();
    middle.reset();
    CocoaFullScreen::toggleFullScreen(&window);
    processEvents();
    CocoaFullScreen::toggleFullScreen(&window);
    processEvents();

    EXPECT_EQ(log,
              (Log{"first entered", "middle entered", "last entered", "first left", "last left", "first entered",
                   "last entered"}));
    // Two subscriptions for each of the two delegates left. Six would mean that the destroyed one
    // is still subscribed.
    EXPECT_EQ(CocoaSimulation::subscriptions().size(), 4u);
}

TEST_F(FullScreenTest, DelegateSubscribesItsObserverToBothNotificationsOfEveryWindow)
{
    auto delegate = std::make_unique<RecordingDelegate>(log, "delegate");
    const auto subscriptions = CocoaSimulation::subscriptions();
    ASSERT_EQ(subscriptions.size(), 2u);
    const NSObject *observer = subscriptions[0].observer;
    EXPECT_EQ(subscriptions[1].observer, observer);
    EXPECT_EQ(subscriptions[0].selector, "windowDidEnterFullScreen:");
    EXPECT_EQ(subscriptions[0].name, u"NSWindowDidEnterFullScreenNotification");
    EXPECT_EQ(subscriptions[1].selector, "windowDidExitFullScreen:");
    EXPECT_EQ(subscriptions[1].name, u"NSWindowDidExitFullScreenNotification");
    for (const auto &subscription : subscriptions)
        EXPECT_EQ(subscription.object, nullptr) << "no object filter";
    EXPECT_EQ(CocoaSimulation::retainCount(observer), 1) << "the delegate's one reference; the center keeps none";

    CocoaSimulation::clearJournal();
    delegate.reset();
    EXPECT_TRUE(CocoaSimulation::subscriptions().empty());
    EXPECT_EQ(
        CocoaSimulation::journalNames(),
        (std::vector<std::string>{"-[CocoaFullScreenObserver forgetDelegate]", "-[CocoaFullScreenObserver release]",
                                  "-[CocoaFullScreenObserver dealloc]", "+[NSNotificationCenter defaultCenter]",
                                  "-[NSNotificationCenter removeObserver:]"}));
}

TEST_F(FullScreenTest, ObserverWithoutDelegateIgnoresBothNotifications)
{
    // The test owns this observer and releases it at the end. It subscribes like a delegate's
    // observer but has nobody to tell.
    CocoaFullScreenObserver *observer = objc::initWithDelegate(objc::CocoaFullScreenObserver_alloc(), nullptr);
    ASSERT_NE(observer, nullptr);
    RecordingDelegate delegate(log, "delegate");

    CocoaSimulation::postFullScreenNotification(true);
    CocoaSimulation::postFullScreenNotification(false);
    processEvents();
    objc::windowDidEnterFullScreen(observer, nullptr);
    objc::windowDidExitFullScreen(observer, nullptr);

    // Three calls: the posted notification reaches both observers, and the direct call above adds
    // one more.
    EXPECT_EQ(callsNamed("-[CocoaFullScreenObserver windowDidEnterFullScreen:]"), 3);
    EXPECT_EQ(callsNamed("-[CocoaFullScreenObserver windowDidExitFullScreen:]"), 3);
    EXPECT_EQ(log, (Log{"delegate entered", "delegate left"})) << "only the delegate's own observer calls it";
    objc::release(observer);
}

TEST_F(FullScreenTest, DelegateWhoseObserverCannotBeMadeHearsNothing)
{
    attachNativeWindow(window);
    // Makes the next native object fail to be created, which is the observer of the delegate
    // below.
    CocoaSimulation::failNextCreations(1);
    {
        RecordingDelegate delegate(log, "delegate");
        EXPECT_TRUE(CocoaSimulation::subscriptions().empty());
        EXPECT_EQ(CocoaSimulation::liveObjectCount(), 0) << "the failed observer is given back";
        CocoaFullScreen::toggleFullScreen(&window);
        processEvents();
    }
    // Checked after the block, so the destruction of a delegate without an observer is covered
    // too.
    EXPECT_EQ(log, Log());
}

TEST_F(FullScreenTest, ChangeIsHeardFromTheEventLoopAfterTheToggleHasReturned)
{
    const std::uintptr_t winId = attachNativeWindow(window);
    RecordingDelegate delegate(log, "delegate");
    // Off, on, off again before any event is processed: the window ends where it began, yet two
    // notifications are waiting.
    CocoaFullScreen::toggleFullScreen(&window);
    CocoaFullScreen::toggleFullScreen(&window);
    EXPECT_FALSE(CocoaSimulation::isFullScreen(winId)) << "the window itself changes at once";
    EXPECT_EQ(log, Log());
    processEvents();
    EXPECT_EQ(log, (Log{"delegate entered", "delegate left"})) << "each change in order";
    processEvents();
    EXPECT_EQ(log, (Log{"delegate entered", "delegate left"})) << "each change once";
}

TEST_F(FullScreenTest, DelegateDestroyedBeforeTheEventLoopRunsHearsNothing)
{
    attachNativeWindow(window);
    auto delegate = std::make_unique<RecordingDelegate>(log, "delegate");
    CocoaFullScreen::toggleFullScreen(&window);
    // The notification is already posted at this point, so unsubscribing must also stop one that
    // is still waiting.
    delegate.reset();
    processEvents();
    EXPECT_EQ(log, Log());
    // Shows that the observer itself was not called, which the empty log alone would not tell.
    EXPECT_EQ(callsNamed("-[CocoaFullScreenObserver windowDidEnterFullScreen:]"), 0);
}
