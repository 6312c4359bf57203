// The simulated platform's own behaviour, where the framework relies on it.
#include "CocoaApplication.h"
#include "CocoaDocuments.h"
#include "OSXDocumentController.h"
#include "CocoaFullScreenObserver.h"
#include "CocoaRuntime.h"
#include "CocoaSystem.h"
#include "CocoaText.h"
#include "CocoaWindows.h"
#include "SimulatedPlatformTest.h"

#include <climits>
#include <set>

// Exercises the simulated platform directly: how it counts references, reports misuse as faults,
// splits and reads strings, journals calls, reuses memory and fails creations on request. Tests
// make objects through the CocoaSimulation, Core Foundation or objc calls and then look at state
// shared by the whole process: the live objects, the faults, the journal and the pending
// notifications. Because that state outlives a single call, a test that provokes faults on purpose
// ends with a reset that drops them. The tables for strings and paths pin down edge cases, and the
// long loops show that a freed address does not come back early.
class SimulationTest : public SimulatedPlatformTest
{
};

TEST_F(SimulationTest, ReleaseOfTheLastReferenceDeallocates)
{
    CFStringRef string = CocoaSimulation::createString(u"x");
    CFRetain(string);
    CFRelease(string);
    // Creation and retain make two references; after one release the object still counts once,
    // because objects are counted here and not references.
    EXPECT_EQ(CocoaSimulation::liveObjectCount(), 1);
    CFRelease(string);
    EXPECT_EQ(CocoaSimulation::liveObjectCount(), 0);
}

TEST_F(SimulationTest, OverReleaseAndNullReleaseAreFaults)
{
    CFStringRef string = CocoaSimulation::createString(u"x");
    // This release is balanced and frees the string. The next one hits a dead object and the last
    // one null, which makes two faults.
    CFRelease(string);
    CFRelease(string);
    CFRelease(nullptr);
    EXPECT_EQ(CocoaSimulation::faults().size(), 2u);
    CocoaSimulation::reset(); // the faults were the point of this test
}

TEST_F(SimulationTest, MessagesToNilAnswerZero)
{
    // A nil receiver answers zero or nil without a fault, as in Objective-C. Releasing null
    // through Core Foundation is different and does count as a fault.
    EXPECT_EQ(objc::count(nullptr), 0u);
    EXPECT_EQ(objc::objectAtIndex(nullptr, 3), nullptr);
    EXPECT_EQ(objc::integerValue(nullptr), 0);
    EXPECT_EQ(objc::pathComponents(nullptr), nullptr);
    EXPECT_EQ(objc::UTF8String(nullptr), nullptr);
}

TEST_F(SimulationTest, IndexPastTheEndIsAFault)
{
    NSArray *parts = objc::pathComponents(objc::bridge(CFSTR("a/b")));
    // "a/b" has two components, at 0 and 1, so 2 is the first index out of range. The call answers
    // null as well as recording the fault.
    EXPECT_EQ(objc::objectAtIndex(parts, 2), nullptr);
    EXPECT_EQ(CocoaSimulation::faults().size(), 1u);
    CocoaSimulation::reset();
}

TEST_F(SimulationTest, AutoreleasedObjectsLiveUntilTheirPoolEnds)
{
    // The creation's reference passes to the pool, so the test must not release the string itself.
    objc::autorelease(objc::bridge(CocoaSimulation::createString(u"later")));
    EXPECT_EQ(CocoaSimulation::liveObjectCount(), 1);
    CocoaSimulation::drainEventLoopPool();
    EXPECT_EQ(CocoaSimulation::liveObjectCount(), 0);
}

// Strings the platform makes from 8-bit text are not held as UTF-16.
TEST_F(SimulationTest, StringsFromCStringsHaveNoDirectPointer)
{
    NSString *made = objc::NSString_stringWithCString_encoding("14.5.0", objc::NSString_defaultCStringEncoding());
    for (CFStringRef string : {CFStringRef(made), CFSTR("constant")}) {
        // Null here tells a reader to copy the characters out instead. The length check beside it
        // rules out that the pointer is null merely because the string is empty.
        EXPECT_EQ(CFStringGetCharactersPtr(string), nullptr);
        EXPECT_GT(CFStringGetLength(string), 0);
    }
    EXPECT_EQ(CocoaSimulation::unitsOf(objc::bridge(made)), u"14.5.0");
}

TEST_F(SimulationTest, ConstantStringsAreNotCountedAndSurviveReset)
{
    CFStringRef constant = CFSTR("constant");
    EXPECT_EQ(CocoaSimulation::liveObjectCount(), 0);
    CocoaSimulation::reset();
    // Compares addresses, not contents: code may keep a constant's pointer across a reset and must
    // find the same object behind it.
    EXPECT_EQ(CFSTR("constant"), constant);
    EXPECT_EQ(CocoaSimulation::unitsOf(constant), u"constant");
    // The objects of the new process take the memory of the old one's, never a constant's.
    std::vector<CFStringRef> made;
    // Enough new strings to run over the memory the reset took back. Had the constant been in it,
    // it would now read "overwrite", with 9 units instead of 8.
    for (int i = 0; i < 5000; ++i)
        made.push_back(CocoaSimulation::createString(u"overwrite"));
    EXPECT_EQ(CocoaSimulation::unitsOf(constant), u"constant");
    EXPECT_EQ(CFStringGetLength(constant), 8);
    for (CFStringRef string : made)
        CFRelease(string);
}

TEST_F(SimulationTest, LowercaseStringFollowsUnicode)
{
    CFStringRef upper = CocoaSimulation::createString(u"ZH-HANS \u00c9\u0130");
    NSString *lower = objc::lowercaseString(objc::bridge(upper));
    EXPECT_EQ(CocoaSimulation::unitsOf(objc::bridge(lower)), u"zh-hans \u00e9i\u0307");
    CFRelease(upper);
}

struct Split
{
    std::u16string text;
    std::vector<std::u16string> parts;
};

class PunctuationSplit : public SimulatedPlatformTest, public ::testing::WithParamInterface<Split>
{
};

TEST_P(PunctuationSplit, CutsAtEveryPunctuationCharacter)
{
    CFStringRef text = CocoaSimulation::createString(GetParam().text);
    NSArray *parts = objc::componentsSeparatedByCharactersInSet(objc::bridge(text),
                                                                objc::NSCharacterSet_punctuationCharacterSet());
    EXPECT_EQ(CocoaSimulation::stringsOf(parts), GetParam().parts);
    CFRelease(text);
}

// Every separator adds a part, even an empty one: ".." has two separators and gives three empty
// strings, and the empty text gives one empty string, not an empty list.
INSTANTIATE_TEST_SUITE_P(Texts, PunctuationSplit,
                         ::testing::Values(Split{u"14.5.0", {u"14", u"5", u"0"}}, Split{u"", {u""}},
                                           Split{u"14", {u"14"}}, Split{u"1-2_3", {u"1", u"2", u"3"}},
                                           Split{u"a\u00bfb", {u"a", u"b"}}, // inverted question mark
                                           Split{u"1+2", {u"1+2"}}, // a symbol, not punctuation
                                           Split{u"..", {u"", u"", u""}}));

struct Integer
{
    std::u16string text;
    NSInteger value;
};

class IntegerValue : public SimulatedPlatformTest, public ::testing::WithParamInterface<Integer>
{
};

TEST_P(IntegerValue, ReadsLeadingDecimalDigits)
{
    CFStringRef text = CocoaSimulation::createString(GetParam().text);
    EXPECT_EQ(objc::integerValue(objc::bridge(text)), GetParam().value);
    CFRelease(text);
}

// Leading white space, the em space included, is skipped, one sign is taken, and reading stops at
// the first character that is no digit: "  7x" gives 7. Text without leading digits gives 0.
// Values out of range stop at the limit instead of wrapping, which the rows on and one past each
// limit show: 9223372036854775808 still gives LONG_MAX.
INSTANTIATE_TEST_SUITE_P(
    Texts, IntegerValue,
    ::testing::Values(Integer{u"14", 14}, Integer{u"", 0}, Integer{u"  7x", 7}, Integer{u"-3", -3}, Integer{u"+5", 5},
                      Integer{u"abc", 0}, Integer{u"99999999999999999999", LONG_MAX},
                      Integer{u"-99999999999999999999", LONG_MIN}, Integer{u"9223372036854775807", LONG_MAX},
                      Integer{u"9223372036854775808", LONG_MAX}, Integer{u"-9223372036854775808", LONG_MIN},
                      Integer{u"-9223372036854775809", LONG_MIN}, Integer{u"\u20037", 7})); // em space

struct PathSplit
{
    std::u16string path;
    std::vector<std::u16string> components;
};

class PathComponents : public SimulatedPlatformTest, public ::testing::WithParamInterface<PathSplit>
{
};

TEST_P(PathComponents, SplitsAsThePlatformDocuments)
{
    CFStringRef path = CocoaSimulation::createString(GetParam().path);
    EXPECT_EQ(CocoaSimulation::stringsOf(objc::pathComponents(objc::bridge(path))), GetParam().components);
    CFRelease(path);
}

// A leading or trailing slash is a component of its own, while slashes in the middle only separate
// and a run of them counts as one: "/a/" gives three components and "a//b" two. "//" collapses to
// a single "/", and the empty path has no components.
INSTANTIATE_TEST_SUITE_P(Paths, PathComponents,
                         ::testing::Values(PathSplit{u"tmp/scratch", {u"tmp", u"scratch"}},
                                           PathSplit{u"/tmp/scratch", {u"/", u"tmp", u"scratch"}},
                                           PathSplit{u"scratch", {u"scratch"}}, PathSplit{u"", {}},
                                           PathSplit{u"png/jpg/txt", {u"png", u"jpg", u"txt"}},
                                           PathSplit{u"a//b", {u"a", u"b"}}, PathSplit{u"a/", {u"a", u"/"}},
                                           PathSplit{u"/a/", {u"/", u"a", u"/"}}, PathSplit{u"/", {u"/"}},
                                           PathSplit{u"//", {u"/"}}));

// A message to an object that is gone, or that is not of the receiving class,
// crashes or raises on the platform: every one is a fault here.
TEST_F(SimulationTest, MessageToADeadObjectOrOneOfAnotherClassIsAFault)
{
    // Memory the platform does not know (or no longer knows) as an object.
    alignas(std::max_align_t) static char gone[64];
    // Real, aligned memory that the simulation did not hand out as an object, so it has to be
    // recognised by its address.
    auto *deadString = reinterpret_cast<NSString *>(gone);
    CFStringRef text = CocoaSimulation::createString(u"text");
    // The string is alive, so these casts test the check of the class and not the check for dead
    // objects.
    auto *notAnArray = reinterpret_cast<NSArray *>(objc::bridge(text));
    auto *notAMenu = reinterpret_cast<NSMenu *>(objc::bridge(text));

    // Each call answers the zero or null of its return type after recording the fault, so the test
    // runs on where the platform would have stopped.
    EXPECT_EQ(objc::integerValue(deadString), 0);
    EXPECT_EQ(objc::lowercaseString(deadString), nullptr);
    EXPECT_EQ(objc::UTF8String(deadString), nullptr);
    EXPECT_EQ(CFStringGetLength(objc::bridge(deadString)), 0);
    EXPECT_EQ(objc::count(notAnArray), 0u);
    EXPECT_EQ(objc::numberOfItems(notAMenu), 0);
    EXPECT_EQ(objc::itemArray(notAMenu), nullptr);
    objc::setAutoenablesItems(notAMenu, NO);
    EXPECT_EQ(objc::submenu(reinterpret_cast<NSMenuItem *>(notAMenu)), nullptr);
    objc::setEnabled(reinterpret_cast<NSMenuItem *>(notAMenu), NO);
    EXPECT_EQ(objc::TIFFRepresentation(reinterpret_cast<NSImage *>(notAMenu)), nullptr);
    EXPECT_EQ(objc::bytes(reinterpret_cast<NSData *>(notAMenu)), nullptr);
    EXPECT_EQ(objc::length(reinterpret_cast<NSData *>(notAMenu)), 0u);
    // Four calls on the dead string and nine on the string posing as an array, menu, menu item,
    // image or data: 13 faults, one for each call.
    EXPECT_EQ(CocoaSimulation::faults().size(), 13u);
    // The string survived the wrong messages and still has its one reference to give back. The
    // faults were counted before this.
    CFRelease(text);
    CocoaSimulation::reset(); // the faults were the point of this test
}

// A released object's address is not handed to a new object soon after, so
// that a stale pointer keeps faulting instead of reaching whatever came there.
TEST_F(SimulationTest, StalePointerKeepsFaultingWhileObjectsComeAndGo)
{
    CFStringRef stale = CocoaSimulation::createString(u"gone");
    // Kept beside the string to show that the address of a freed object is held back from either
    // type.
    CFDataRef staleData = CocoaSimulation::createData("gone");
    CFRelease(stale);
    CFRelease(staleData);
    // Keeps the 20,000 rounds from piling up journal entries nobody reads.
    CocoaSimulation::setJournalEnabled(false);
    for (int i = 0; i < 20000; ++i) {
        // Half of the new strings have the stale one's content and length, the likeliest
        // candidates for its old place.
        CFStringRef text = CocoaSimulation::createString(i % 2 ? u"gone" : u"another text");
        CFDataRef data = CocoaSimulation::createData("gone");
        ASSERT_NE(text, stale);
        ASSERT_NE(static_cast<const void *>(data), static_cast<const void *>(stale));
        ASSERT_NE(data, staleData);
        CFRelease(text);
        CFRelease(data);
    }
    EXPECT_EQ(CFStringGetLength(stale), 0);
    EXPECT_EQ(CFDataGetLength(staleData), 0);
    // A retain does not bring the dead object back, so the release after it is a fault too.
    CFRetain(stale);
    CFRelease(stale);
    // The faults are compared as a list, so their order counts: it is that of the four calls
    // above, and none may come from the loop.
    EXPECT_EQ(CocoaSimulation::faults(),
              (std::vector<std::string>{"CFStringGetLength sent to a deallocated object",
                                        "CFDataGetLength sent to a deallocated object",
                                        "retain of a deallocated object", "release of a deallocated object"}));
    CocoaSimulation::reset(); // the faults were the point of this test
}

// Short content is kept in the object itself, long content apart from it:
// both read back whole, on both paths, on either side of the boundary.
class ContentSizes : public SimulatedPlatformTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(ContentSizes, ReadBackWhole)
{
    const int size = GetParam();
    std::u16string units;
    std::string bytes;
    for (int i = 0; i < size; ++i) {
        // Letters from A on, with every seventh unit lifted above 0xff, starting with 0x4e41 at
        // index 0. A copy that kept only 8 bits of a unit would be noticed.
        units += char16_t(0x41 + i % 26 + (i % 7 == 0 ? 0x4e00 : 0));
        // 37 is odd, so the low byte runs through all 256 values before it repeats. Index 83 gives
        // 3072, a zero byte, which would cut the data short if it were copied as a C string.
        bytes += char(i * 37 + 1);
    }
    // Indirect storage makes readers copy, direct storage lets them take a pointer. The same
    // content must come back either way, and the setting is made before the objects are.
    for (CocoaSimulation::Storage storage : {CocoaSimulation::Storage::Direct, CocoaSimulation::Storage::Indirect}) {
        CocoaSimulation::setStorage(storage);
        CFStringRef text = CFStringCreateWithCharacters(nullptr, reinterpret_cast<const UniChar *>(units.data()), size);
        CFDataRef data = CFDataCreate(nullptr, reinterpret_cast<const UInt8 *>(bytes.data()), size);
        ASSERT_EQ(CFStringGetLength(text), size);
        ASSERT_EQ(CFDataGetLength(data), size);
        std::u16string unitsRead(std::size_t(size), u'\0');
        std::string bytesRead(std::size_t(size), '\0');
        // For size 0 the range is empty and nothing is written; taking the address of element 0 of
        // an empty std::string is still valid.
        CFStringGetCharacters(text, CFRangeMake(0, size), reinterpret_cast<UniChar *>(&unitsRead[0]));
        CFDataGetBytes(data, CFRangeMake(0, size), reinterpret_cast<UInt8 *>(&bytesRead[0]));
        EXPECT_EQ(unitsRead, units);
        EXPECT_EQ(bytesRead, bytes);
        // The direct pointer is checked only where one is expected: with direct storage and at
        // least one element.
        if (storage == CocoaSimulation::Storage::Direct && size > 0) {
            EXPECT_EQ(
                std::u16string(reinterpret_cast<const char16_t *>(CFStringGetCharactersPtr(text)), std::size_t(size)),
                units);
            EXPECT_EQ(std::string(reinterpret_cast<const char *>(CFDataGetBytePtr(data)), std::size_t(size)), bytes);
        }
        EXPECT_EQ(CocoaSimulation::unitsOf(text), units);
        EXPECT_EQ(CocoaSimulation::bytesOf(data), bytes);
        CFRelease(text);
        CFRelease(data);
    }
}

// A UniChar takes two bytes, so 128 units need the same room as 256 bytes of data. The sizes step
// over both numbers, one below and one above, for strings and data alike.
INSTANTIATE_TEST_SUITE_P(Sizes, ContentSizes, ::testing::Values(0, 1, 16, 127, 128, 129, 255, 256, 257, 4096));

// The platform's singletons and its own state hold the platform's reference.
struct PlatformObject
{
    const char *name;
    // A function and not an object, because the table is built before any test runs; the object
    // has to come from the platform as the fixture has set it up.
    NSObject *(*get)();
};

void PrintTo(const PlatformObject &object, std::ostream *os) { *os << object.name; }

// The caller gets a borrowed reference, held by the user defaults, and must not release it.
NSArray *appleLanguages()
{
    return static_cast<NSArray *>(
        objc::objectForKey(objc::NSUserDefaults_standardUserDefaults(), objc::bridge(CFSTR("AppleLanguages"))));
}

class PlatformReferences : public SimulatedPlatformTest, public ::testing::WithParamInterface<PlatformObject>
{
};

TEST_P(PlatformReferences, AreNeitherLiveNorReleasable)
{
    NSObject *object = GetParam().get();
    ASSERT_NE(object, nullptr);
    // Fetching the object must leave nothing live: the platform's own reference does not count,
    // and neither may helper objects made on the way.
    EXPECT_EQ(CocoaSimulation::liveObjects(), std::vector<std::string>());
    objc::retain(object);
    EXPECT_EQ(CocoaSimulation::liveObjectCount(), 1) << "a retain without its release";
    objc::release(object);
    EXPECT_EQ(CocoaSimulation::liveObjectCount(), 0);
    EXPECT_TRUE(CocoaSimulation::faults().empty());
    // One release too many. The test has given back its own reference, so this one would take the
    // platform's; it is recorded as a fault and the count stays at 1.
    objc::release(object);
    EXPECT_EQ(CocoaSimulation::faults().size(), 1u) << "below the platform's own reference";
    EXPECT_EQ(CocoaSimulation::retainCount(object), 1) << "and still there";
    CocoaSimulation::reset(); // the fault was the point of this test
}

// Covers the singletons, objects inside the platform's state, such as an entry of the language
// list, and objects made by the simulation's own functions. None of the getters releases anything,
// not even the one that calls alloc and init.
INSTANTIATE_TEST_SUITE_P(
    Objects, PlatformReferences,
    ::testing::Values(
        PlatformObject{"SharedApplication",
                       [] { return static_cast<NSObject *>(objc::NSApplication_sharedApplication()); }},
        PlatformObject{"SharedWorkspace", [] { return static_cast<NSObject *>(objc::NSWorkspace_sharedWorkspace()); }},
        PlatformObject{"UserDefaults",
                       [] { return static_cast<NSObject *>(objc::NSUserDefaults_standardUserDefaults()); }},
        PlatformObject{"AppleLanguages", [] { return static_cast<NSObject *>(appleLanguages()); }},
        PlatformObject{"AppleLanguagesEntry", [] { return objc::objectAtIndex(appleLanguages(), 0); }},
        PlatformObject{"PunctuationSet",
                       [] { return static_cast<NSObject *>(objc::NSCharacterSet_punctuationCharacterSet()); }},
        PlatformObject{"Menu", [] { return static_cast<NSObject *>(CocoaSimulation::createMenu(u"App")); }},
        PlatformObject{"MenuItem",
                       [] {
                           return static_cast<NSObject *>(
                               CocoaSimulation::addMenuItem(CocoaSimulation::createMenu(u"App"), u"About"));
                       }},
        PlatformObject{"SharedDocumentController",
                       [] { return static_cast<NSObject *>(objc::NSDocumentController_sharedDocumentController()); }},
        PlatformObject{"FirstNativeDocumentController",
                       [] {
                           // The first one made becomes the shared one, and init's reference the platform's.
                           return static_cast<NSObject *>(
                               objc::initWithParent(objc::OSXDocumentController_alloc(), nullptr));
                       }}),
    [](const auto &info) { return std::string(info.param.name); });

// A plain TEST_F on a parameterised fixture: it runs once and has no parameter, so GetParam() must
// not be called in it.
TEST_F(PlatformReferences, SharedDocumentControllerSurvivesReleasesAsFaults)
{
    NSDocumentController *shared = objc::NSDocumentController_sharedDocumentController();
    // The test owns no reference, so the first release is already a fault, and three of them make
    // three.
    for (int i = 0; i < 3; ++i)
        objc::release(shared);
    EXPECT_EQ(CocoaSimulation::faults().size(), 3u);
    EXPECT_EQ(objc::maximumRecentDocumentCount(shared), 10u) << "still answers";
    CocoaSimulation::reset();
}

// Objects are journaled by class and serial; only strings and URLs show
// what they hold, and arrays never list their elements.
TEST_F(SimulationTest, JournalDescribesObjectsByClassAndSerial)
{
    CFStringRef text = CocoaSimulation::createString(u"a/b");
    NSArray *parts = objc::pathComponents(objc::bridge(text));
    objc::count(parts);
    const auto counts = argumentsOf("-[NSArray count]");
    ASSERT_EQ(counts.size(), 1u);
    // The text is the first object and has serial 1; 2 and 3 go to the components "a" and "b", and
    // the array comes after them as 4. Making any other object earlier in this test would shift
    // the number.
    EXPECT_EQ(counts[0], std::vector<std::string>{"NSArray#4"});
    EXPECT_EQ(argumentsOf("-[NSString pathComponents]")[0], std::vector<std::string>{"NSString#1 \"a/b\""});
    CFRelease(text);
}

TEST_F(SimulationTest, JournalOffRecordsNothing)
{
    // Must come before the first call: the switch decides what is recorded from then on.
    CocoaSimulation::setJournalEnabled(false);
    CFStringRef text = CocoaSimulation::createString(u"x");
    CFStringGetLength(text);
    CFRelease(text);
    EXPECT_TRUE(CocoaSimulation::journal().empty());
    // A reset empties the simulation but does not switch journaling on again, so whoever turned it
    // off has to turn it on.
    CocoaSimulation::reset();
    EXPECT_FALSE(CocoaSimulation::isJournalEnabled()) << "off after reset";
}

// Without a toolkit application there is no event loop to post from.
TEST_F(SimulationTest, FullScreenChangesWaitForDeliveryWithoutAToolkitApplication)
{
    // The view has to exist under this id before it can be looked up and asked for its window.
    CocoaSimulation::attachView(42);
    NSWindow *window = objc::window(objc::viewForWinId(42));
    CocoaFullScreenObserver *observer = objc::initWithDelegate(objc::CocoaFullScreenObserver_alloc(), nullptr);
    // The window's state changes at once, but the notification is only queued, which is why
    // isFullScreen() is already true while the observer has heard nothing.
    objc::toggleFullScreen(window, nullptr);
    // Queues a notice of leaving full screen without leaving it: the window still counts as full
    // screen afterwards.
    CocoaSimulation::postFullScreenNotification(false);
    EXPECT_TRUE(CocoaSimulation::isFullScreen(42));
    EXPECT_EQ(callsNamed("-[CocoaFullScreenObserver windowDidEnterFullScreen:]"), 0);
    // Delivers both queued notices in one go, so the observer hears of entering and of leaving
    // once each.
    CocoaSimulation::deliverPendingNotifications();
    EXPECT_EQ(callsNamed("-[CocoaFullScreenObserver windowDidEnterFullScreen:]"), 1);
    EXPECT_EQ(callsNamed("-[CocoaFullScreenObserver windowDidExitFullScreen:]"), 1);
    // Released only after the delivery, since the observer has to be alive to receive the notices.
    objc::release(observer);
}

// The platform's quarantine holds 65,536 dead objects; these tests free more.
constexpr int kMoreFreesThanTheQuarantineHolds = 70000;

// Once the quarantine is full it is a ring: each dead slot still waits its
// whole turn, so a stale pointer goes on faulting.
TEST_F(SimulationTest, StalePointerKeepsFaultingOnceTheQuarantineIsFull)
{
    CocoaSimulation::setJournalEnabled(false);
    // 70,000 frees pass the limit of 65,536 by 4,464, so from here on each further free pushes an
    // older slot out for reuse.
    for (int i = 0; i < kMoreFreesThanTheQuarantineHolds; ++i)
        CFRelease(CocoaSimulation::createString(u"gone"));
    CFStringRef stale = CocoaSimulation::createString(u"gone");
    CFRelease(stale);
    // The stale slot has the whole quarantine ahead of it, and 1,000 frees are far fewer than the
    // 65,536 it takes to reach its turn.
    for (int i = 0; i < 1000; ++i) {
        CFStringRef text = CocoaSimulation::createString(u"gone");
        ASSERT_NE(text, stale) << "after " << i << " frees";
        CFRelease(text);
    }
    EXPECT_EQ(CFStringGetLength(stale), 0);
    // The one fault comes from the reading just above; the thousands of balanced frees add none.
    EXPECT_EQ(CocoaSimulation::faults(), std::vector<std::string>{"CFStringGetLength sent to a deallocated object"});
    CocoaSimulation::reset(); // the fault was the point of this test
}

// Slots that left the quarantine before a reset are not handed out a second
// time after it: the new process's objects each have memory of their own.
TEST_F(SimulationTest, ObjectsMadeAfterResetDoNotShareMemory)
{
    CocoaSimulation::setJournalEnabled(false);
    std::vector<CFStringRef> before;
    // All strings are held at once, so they occupy 70,000 different slots. Freeing them afterwards
    // sends the first 4,464 through the quarantine and out again, which gives the reset slots that
    // were waiting for reuse.
    for (int i = 0; i < kMoreFreesThanTheQuarantineHolds; ++i)
        before.push_back(CocoaSimulation::createString(u"old"));
    for (CFStringRef string : before)
        CFRelease(string);
    resetPlatform();

    std::vector<CFStringRef> after;
    for (int i = 0; i < 10000; ++i)
        after.push_back(CocoaSimulation::createString(std::u16string(u"new ") + char16_t(u'a' + i % 26)));
    // A set drops repeated addresses, so equal sizes mean that no two live strings share one. That
    // is why none is released before the end.
    const std::set<CFStringRef> distinct(after.begin(), after.end());
    EXPECT_EQ(distinct.size(), after.size());
    // Different addresses could still overlap. Reading every string back, with the last letter
    // cycling from a to z, shows that no later one wrote over an earlier one.
    for (int i = 0; i < int(after.size()); ++i)
        ASSERT_EQ(CocoaSimulation::unitsOf(after[i]), std::u16string(u"new ") + char16_t(u'a' + i % 26)) << i;
    for (CFStringRef string : after)
        CFRelease(string);
}

// A pointer into an object, past its start, is no object: the platform would
// crash on it, so it is a fault, and the object itself is left as it was.
TEST_F(SimulationTest, PointerIntoAnObjectIsNoObject)
{
    CFStringRef text = CocoaSimulation::createString(u"some text");
    // All offsets are multiples of 8, so the alignment of a pointer alone does not give them away.
    for (std::size_t offset : {8, 16, 24, 32, 48}) {
        const auto inside = reinterpret_cast<CFStringRef>(reinterpret_cast<const char *>(text) + offset);
        EXPECT_EQ(CFStringGetLength(inside), 0) << offset;
        // Neither call may reach the object around the pointer: its count is still 1 at the end.
        CFRetain(inside);
        CFRelease(inside);
    }
    const std::vector<std::string> perPointer{"CFStringGetLength sent to a deallocated object",
                                              "retain of a deallocated object", "release of a deallocated object"};
    std::vector<std::string> expected;
    // Three faults for each of the five offsets, 15 in all, in the order of the loop.
    for (int i = 0; i < 5; ++i)
        expected.insert(expected.end(), perPointer.begin(), perPointer.end());
    EXPECT_EQ(CocoaSimulation::faults(), expected);
    EXPECT_EQ(CocoaSimulation::retainCount(text), 1);
    EXPECT_EQ(CocoaSimulation::unitsOf(text), u"some text");
    // Balanced and legitimate, because the object itself came through unharmed.
    CFRelease(text);
    CocoaSimulation::reset(); // the faults were the point of this test
}

// Which of four Create calls fail, for what a test asked before them.
struct CreationFailureCase
{
    const char *name;
    // How many of the calls that follow fail in a row; 0 asks for none.
    int next; // failNextCreations()
    // Counted from 1, and only that one call fails. 0 and below ask for nothing.
    int position; // failNthCreation()
    std::vector<bool> made;
};

void PrintTo(const CreationFailureCase &row, std::ostream *out) { *out << row.name; }

class CreationFailures : public SimulatedPlatformTest, public ::testing::WithParamInterface<CreationFailureCase>
{
};

TEST_P(CreationFailures, FailWhereAsked)
{
    const CreationFailureCase &row = GetParam();
    // Both requests are made before the first creation, so both count from the same call.
    CocoaSimulation::failNextCreations(row.next);
    CocoaSimulation::failNthCreation(row.position);
    const UniChar units[] = {'a'};
    std::vector<bool> made;
    for (int i = 0; i < 4; ++i) {
        CFStringRef string = CFStringCreateWithCharacters(nullptr, units, 1);
        made.push_back(string != nullptr);
        // A failed creation gives null, and releasing null would be recorded as a fault.
        if (string)
            CFRelease(string);
    }
    EXPECT_EQ(made, row.made);
}

// In BothCountTheSameCalls the first call fails for "next" and yet counts as number one for
// "position", so the third call fails; if failed calls were not counted, it would be the fourth.
// In BothOnOneCall both requests are used up by the first call, and the second succeeds.
INSTANTIATE_TEST_SUITE_P(Requests, CreationFailures,
                         ::testing::Values(CreationFailureCase{"NoneAsked", 0, 0, {true, true, true, true}},
                                           CreationFailureCase{"TheNextTwo", 2, 0, {false, false, true, true}},
                                           CreationFailureCase{"TheFirstOnly", 0, 1, {false, true, true, true}},
                                           CreationFailureCase{"TheThirdOnly", 0, 3, {true, true, false, true}},
                                           CreationFailureCase{"PositionBelowOne", 0, -1, {true, true, true, true}},
                                           CreationFailureCase{
                                               "BothCountTheSameCalls", 1, 3, {false, true, false, true}},
                                           CreationFailureCase{"BothOnOneCall", 1, 1, {false, true, true, true}}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(SimulationTest, ResetForgetsTheCreationAskedToFail)
{
    // Nothing is created before the reset, so the request is still open at that point. If it
    // survived, it would hit the very next creation, the one tested below.
    CocoaSimulation::failNthCreation(1);
    resetPlatform();
    const UniChar units[] = {'a'};
    CFStringRef string = CFStringCreateWithCharacters(nullptr, units, 1);
    EXPECT_NE(string, nullptr);
    if (string)
        CFRelease(string);
}
