/*
 * Checks which CocoaDocumentController is registered, when it is destroyed, and what its native
 * OSXDocumentController tells the simulated platform. registerInstance() takes ownership, so the
 * tests create controllers with new and leave deletion to the next registration; instance()
 * constructs one when the slot is empty. The platform keeps the first native controller as its
 * shared one, so the order in which controllers are made decides whose settings it sees.
 * Allocations in the journal show whether a controller was constructed.
 */
#include "CocoaDocumentController.h"

#include "CocoaDocuments.h"
#include "OSXDocumentController.h"
#include "DocumentsTest.h"

#include <climits>

namespace {

// A controller creates its native counterpart when constructed, so counting this call counts
// constructions.
const char kAlloc[] = "+[OSXDocumentController alloc]";

// A host's own controller, which reports its destruction.
class TrackedController : public CocoaDocumentController
{
public:
    explicit TrackedController(std::string name) : m_name(std::move(name)) { }
    // Records a name and not the address, since the object is gone by the time the test looks.
    ~TrackedController() override { s_destroyed.push_back(m_name); }

    static std::vector<std::string> s_destroyed;

private:
    std::string m_name;
};

std::vector<std::string> TrackedController::s_destroyed;

// The cast gives null when the platform's shared controller is not an OSXDocumentController, as
// happens after a failed native init.
OSXDocumentController *sharedNativeController()
{
    return dynamic_cast<OSXDocumentController *>(objc::NSDocumentController_sharedDocumentController());
}

} // namespace

class DocumentControllerTest : public DocumentsTest
{
protected:
    void SetUp() override
    {
        DocumentsTest::SetUp();
        // The list is static and would otherwise carry destructions over from an earlier test.
        TrackedController::s_destroyed.clear();
    }
};

// The registration slot, one row per event of its state table.
enum class Held { Nothing, A };
enum class Event { Instance, RegisterA, RegisterB, RegisterNull };
// Nothing means the slot is left empty and the next instance() has to construct; Constructed means
// the event itself already did.
enum class After { Nothing, A, B, Constructed };

struct RegistrationCase
{
    const char *name;
    Held before;
    Event event;
    bool destroysA;
    After after;
};

class Registration : public DocumentControllerTest, public ::testing::WithParamInterface<RegistrationCase>
{
};

TEST_P(Registration, FollowsTheStateTable)
{
    const RegistrationCase &row = GetParam();
    // Made when the slot starts with it or the event registers it. In HeldThenRegisterSame both
    // are this one object, which must survive being registered twice.
    TrackedController *a
        = row.before == Held::A || row.event == Event::RegisterA ? new TrackedController("a") : nullptr;
    TrackedController *b = row.event == Event::RegisterB ? new TrackedController("b") : nullptr;
    if (row.before == Held::A)
        CocoaDocumentController::registerInstance(a);
    // Drops the allocations of the set-up above, so the counts below belong to the event.
    CocoaSimulation::clearJournal();

    CocoaDocumentController *answered = nullptr;
    switch (row.event) {
    case Event::Instance: answered = CocoaDocumentController::instance(); break;
    case Event::RegisterA: CocoaDocumentController::registerInstance(a); break;
    case Event::RegisterB: CocoaDocumentController::registerInstance(b); break;
    case Event::RegisterNull: CocoaDocumentController::registerInstance(nullptr); break;
    }
    EXPECT_EQ(TrackedController::s_destroyed,
              row.destroysA ? std::vector<std::string>{"a"} : std::vector<std::string>{});
    // Has to be checked before the instance() call below, which constructs a controller itself
    // when the slot is empty.
    EXPECT_EQ(callsNamed(kAlloc), row.after == After::Constructed ? 1 : 0);

    // What the slot holds now, as the next instance() shows it.
    CocoaDocumentController *registered = CocoaDocumentController::instance();
    switch (row.after) {
    case After::Nothing: EXPECT_EQ(callsNamed(kAlloc), 1) << "instance() should have constructed one"; break;
    case After::A: EXPECT_EQ(registered, a); break;
    case After::B: EXPECT_EQ(registered, b); break;
    case After::Constructed:
        // The controller given out by the event must be the one kept, not a temporary answer.
        EXPECT_EQ(registered, answered);
        EXPECT_EQ(callsNamed(kAlloc), 1) << "a second instance() constructs nothing";
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    DocumentController, Registration,
    ::testing::Values(RegistrationCase{"NothingThenInstance", Held::Nothing, Event::Instance, false,
                                       After::Constructed},
                      RegistrationCase{"NothingThenRegister", Held::Nothing, Event::RegisterB, false, After::B},
                      RegistrationCase{"HeldThenInstance", Held::A, Event::Instance, false, After::A},
                      RegistrationCase{"HeldThenRegisterSame", Held::A, Event::RegisterA, false, After::A},
                      RegistrationCase{"HeldThenRegisterOther", Held::A, Event::RegisterB, true, After::B},
                      RegistrationCase{"HeldThenRegisterNull", Held::A, Event::RegisterNull, true, After::Nothing}),
    [](const ::testing::TestParamInfo<RegistrationCase> &info) { return std::string(info.param.name); });

// While the registered controller is destroyed by a new registration, the
// slot still names it: instance() called from its destructor constructs
// nothing behind the host's back.
class ControllerAskingForTheInstance : public CocoaDocumentController
{
public:
    // Runs in the middle of registerInstance(). The answer is kept in a static, because the object
    // is gone when the test reads it.
    ~ControllerAskingForTheInstance() override { answeredWhileDestroyed = instance(); }

    static inline CocoaDocumentController *answeredWhileDestroyed = nullptr;
};

class RegistrationOrder : public DocumentControllerTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(RegistrationOrder, DestroysThePreviousControllerBeforeStoringTheNewOne)
{
    auto *previous = new ControllerAskingForTheInstance;
    CocoaDocumentController::registerInstance(previous);
    // Created before the journal is cleared, so its own allocation does not disturb the count of 0
    // below.
    CocoaDocumentController *next = GetParam() ? new CocoaDocumentController : nullptr;
    CocoaSimulation::clearJournal();

    CocoaDocumentController::registerInstance(next);
    // Compares addresses only; the controller behind previous has been destroyed and must not be
    // used.
    EXPECT_EQ(ControllerAskingForTheInstance::answeredWhileDestroyed, previous);
    EXPECT_EQ(callsNamed(kAlloc), 0) << "nothing constructed while the previous one was destroyed";
    // Skipped for null, where instance() would construct a new controller instead of showing the
    // empty slot.
    if (next) {
        EXPECT_EQ(CocoaDocumentController::instance(), next);
    }
}

INSTANTIATE_TEST_SUITE_P(DocumentController, RegistrationOrder, ::testing::Bool(),
                         [](const auto &info) { return info.param ? "ByAnother" : "ByNull"; });

// The platform keeps the first native controller as its shared one, with the
// reference that init gave: the constructor must leave it alone.
TEST_F(DocumentControllerTest, FirstNativeControllerIsLeftToThePlatform)
{
    CocoaDocumentController *controller = CocoaDocumentController::instance();
    OSXDocumentController *native = sharedNativeController();
    ASSERT_NE(native, nullptr);
    EXPECT_EQ(callsNamed("-[OSXDocumentController release]"), 0);
    // A release by the constructor would take away this last reference and leave the platform with
    // a dead shared controller.
    EXPECT_EQ(CocoaSimulation::retainCount(native), 1) << "the platform's own reference";
    EXPECT_EQ(CocoaSimulation::faults(), std::vector<std::string>());
    // Shows that the native controller is still connected: a later setting reaches the platform
    // through it.
    controller->setMaximumRecentDocumentCount(4);
    EXPECT_EQ(objc::maximumRecentDocumentCount(native), 4u);
}

TEST_F(DocumentControllerTest, ClearedRegistrationGivesAFreshController)
{
    CocoaDocumentController::instance()->setMaximumRecentDocumentCount(3);
    CocoaDocumentController::registerInstance(nullptr);
    // Back at the default of 10, so the 3 went away with the destroyed controller.
    EXPECT_EQ(CocoaDocumentController::instance()->maximumRecentDocumentCount(), 10);
}

// What the native controller tells the platform for the host's setting.
struct Widening
{
    int count;
    // What the platform receives, as an unsigned value wider than the host's int.
    NSUInteger reported;
};

class CountWidening : public DocumentControllerTest, public ::testing::WithParamInterface<Widening>
{
};

TEST_P(CountWidening, NativeControllerSignExtendsTheCount)
{
    CocoaDocumentController *controller = CocoaDocumentController::instance();
    OSXDocumentController *native = sharedNativeController();
    ASSERT_NE(native, nullptr) << "the first controller's native controller is the platform's shared one";
    // The back pointer through which the native controller asks for the current count, so later
    // changes need no push to it.
    EXPECT_EQ(native->m_parent, controller);
    EXPECT_EQ(objc::maximumRecentDocumentCount(native), 10u);

    controller->setMaximumRecentDocumentCount(GetParam().count);
    EXPECT_EQ(controller->maximumRecentDocumentCount(), GetParam().count);
    EXPECT_EQ(objc::maximumRecentDocumentCount(native), GetParam().reported);
}

// Negative counts keep their sign bits on widening: -1 becomes all ones, and INT_MIN becomes
// 0xffffffff80000000, where filling with zeros would give 0x80000000.
INSTANTIATE_TEST_SUITE_P(DocumentController, CountWidening,
                         ::testing::Values(Widening{0, 0}, Widening{25, 25}, Widening{-1, ULONG_MAX},
                                           Widening{INT_MAX, 2147483647ul}, Widening{INT_MIN, 0xffffffff80000000ul}));

TEST_F(DocumentControllerTest, NativeControllerOutlivingItsControllerAnswersThePlatformDefault)
{
    // 7 differs from both the 3 set below and the usual 10, so the answer reveals its source.
    CocoaSimulation::setDefaultMaximumRecentDocumentCount(7);
    CocoaDocumentController::instance()->setMaximumRecentDocumentCount(3);
    OSXDocumentController *native = sharedNativeController();
    ASSERT_NE(native, nullptr);

    CocoaDocumentController::registerInstance(nullptr);
    // The destroyed controller must clear this pointer, because the platform keeps the native
    // object and goes on asking it. With no parent it answers the platform default, the 7 from
    // above.
    EXPECT_EQ(native->m_parent, nullptr);
    EXPECT_EQ(objc::maximumRecentDocumentCount(native), 7u);
}

// Kept as the platform has it: only the first controller's native controller
// is ever consulted, so a later controller's setting does not reach it.
TEST_F(DocumentControllerTest, LaterControllersDoNotReachThePlatform)
{
    CocoaSimulation::setDefaultMaximumRecentDocumentCount(7);
    // Made first, so its native controller becomes the shared one. Registering another controller
    // destroys this one, and the shared native controller falls back to 7 instead of passing on
    // the later setting of 2.
    CocoaDocumentController::registerInstance(new CocoaDocumentController);
    CocoaSimulation::clearJournal();
    auto *later = new CocoaDocumentController;
    CocoaDocumentController::registerInstance(later);
    later->setMaximumRecentDocumentCount(2);

    EXPECT_EQ(objc::maximumRecentDocumentCount(objc::NSDocumentController_sharedDocumentController()), 7u);
    // Its own native controller, which nothing could reach, is already gone.
    EXPECT_EQ(callsNamed("-[OSXDocumentController dealloc]"), 1);
    // The shared native controller still answers, as checked above, but is not part of this count.
    EXPECT_EQ(CocoaSimulation::liveObjectCount(), 0);
}

TEST_F(DocumentControllerTest, FailedNativeInitLeavesTheControllerWorking)
{
    // Set before the first instance(), since the native init runs during construction.
    CocoaSimulation::setDocumentControllerInitFails(true);
    CocoaDocumentController *controller = CocoaDocumentController::instance();
    controller->setMaximumRecentDocumentCount(2);

    EXPECT_EQ(controller->maximumRecentDocumentCount(), 2);
    EXPECT_EQ(sharedNativeController(), nullptr) << "the platform made a controller of its own";
    for (const char *path : {"/a", "/b", "/c"})
        controller->noteNewRecentDocument(QString::fromLatin1(path));
    // Three entries remain although the host's limit is 2: without its native controller the
    // setting is stored and read back, but does not reach the platform.
    EXPECT_EQ(controller->recentDocuments().size(), 3) << "the platform default of 10 applies";
}
