/*
 * Checks the macOS version that CocoaUtils derives from the kernel release text, with the kernel
 * simulated. The table-driven test sets a release, then compares the full list, the three keys and
 * the Yosemite answer with the expected row. The plain tests use the same fixture to make the size
 * query or the read misbehave and to inspect the recorded sysctlbyname calls. Each test sets up
 * the simulation before it calls CocoaUtils, because the release is read during the call.
 */
#include "CocoaUtils.h"

#include "SimulatedPlatformTest.h"

#include <climits>
#include <type_traits>

struct Release
{
    const char *text;
    // Needs three entries, as the test reads positions 0 to 2 with at().
    QList<int> version;
    bool yosemiteOrLater;
};

// The TEST_F cases below share this fixture but must not call GetParam(), which aborts outside a
// TEST_P.
class SystemVersion : public SimulatedPlatformTest, public ::testing::WithParamInterface<Release>
{
};

TEST_P(SystemVersion, FollowsTheKernelRelease)
{
    CocoaSimulation::setKernelRelease(GetParam().text);
    const QList<int> expected = GetParam().version;
    EXPECT_EQ(CocoaUtils::osxSystemInfo(), expected);
    EXPECT_EQ(CocoaUtils::osxSystemInfoForKey(CocoaUtils::OSXMajorVersion), expected.at(0));
    EXPECT_EQ(CocoaUtils::osxSystemInfoForKey(CocoaUtils::OSXMinorVersion), expected.at(1));
    EXPECT_EQ(CocoaUtils::osxSystemInfoForKey(CocoaUtils::OSXBugfixVersion), expected.at(2));
    EXPECT_EQ(CocoaUtils::isYosemiteOrLater(), GetParam().yosemiteOrLater);
}

// The first kernel number less four is the minor version and the second is the bugfix: "14.5.0"
// gives 14 - 4 = 10 and 5. A text with fewer than two parts, such as "14", keeps both at -1, while
// "x.y" has two parts that read as 0 and gives -4 and 0. Clamping comes before the subtraction,
// hence INT_MAX - 4.
INSTANTIATE_TEST_SUITE_P(Releases, SystemVersion,
                         ::testing::Values(Release{"14.5.0", {10, 10, 5}, true}, Release{"13.4.0", {10, 9, 4}, false},
                                           Release{"14.0.0", {10, 10, 0}, true}, Release{"9.8.0", {10, 5, 8}, false},
                                           Release{"20.1.0", {10, 16, 1}, true}, Release{"14", {10, -1, -1}, false},
                                           Release{"", {10, -1, -1}, false}, Release{"0.0", {10, -4, 0}, false},
                                           Release{"x.y", {10, -4, 0}, false},
                                           Release{"15.0.0-beta", {10, 11, 0}, true},
                                           // Parts past the int range clamp to it instead of wrapping.
                                           Release{"4294967310.5.0", {10, INT_MAX - 4, 5}, true},
                                           Release{"14.4294967310.0", {10, 10, INT_MAX}, true},
                                           Release{"99999999999999999999.5", {10, INT_MAX - 4, 5}, true},
                                           Release{"2147483651.5", {10, INT_MAX - 4, 5}, true},
                                           // The kernel's bytes are read in the platform's default
                                           // C-string encoding, Mac OS Roman: 0xA5 is a bullet, which
                                           // is punctuation, and no text at all in UTF-8.
                                           Release{"14\xa5"
                                                   "5\xa5"
                                                   "0",
                                                   {10, 10, 5},
                                                   true}));

// Every int is a value of the key type: a host passing -1 or INT_MIN stays
// within the language, and so does the switch over it (found by fuzzing).
static_assert(std::is_same<std::underlying_type<CocoaUtils::OSXInfoKey>::type, int>::value,
              "OSXInfoKey is held in an int");

TEST_F(SystemVersion, OtherKeysGiveMinusOne)
{
    // None of these is an enumerator, so the switch falls through to the final -1.
    for (int key : {3, -1, INT_MIN, INT_MAX})
        EXPECT_EQ(CocoaUtils::osxSystemInfoForKey(CocoaUtils::OSXInfoKey(key)), -1);
}

TEST_F(SystemVersion, FailingSizeQueryGivesTheStartList)
{
    CocoaSimulation::setKernelReleaseQueryFails(true);
    EXPECT_EQ(CocoaUtils::osxSystemInfo(), QList<int>({10, -1, -1}));
    EXPECT_FALSE(CocoaUtils::isYosemiteOrLater());
    EXPECT_EQ(callsNamed("sysctlbyname"), 2) << "two queries, each ended by its failing size query";
}

TEST_F(SystemVersion, ReadThatWritesNothingIsAnEmptyText)
{
    // The block is zeroed before the read, so an unwritten one is an empty string with fewer than
    // two parts.
    CocoaSimulation::setKernelReleaseReadWritesNothing(true);
    EXPECT_EQ(CocoaUtils::osxSystemInfo(), QList<int>({10, -1, -1}));
}

TEST_F(SystemVersion, TextFillingTheWholeReportedSizeStaysTerminated)
{
    // A size that leaves no room for the terminator: the read fills it whole.
    CocoaSimulation::setKernelRelease("14.5.0");
    // "14.5.0" has six characters; the block gets 6 + 1 bytes, and the last stays zero.
    CocoaSimulation::setKernelReleaseReportedSize(6);
    EXPECT_EQ(CocoaUtils::osxSystemInfo(), QList<int>({10, 10, 5}));
}

TEST_F(SystemVersion, SizeIsAskedBeforeTheValueIsRead)
{
    CocoaUtils::osxSystemInfo();
    const auto queries = argumentsOf("sysctlbyname");
    // An assertion that stops the test, since the lines below index both entries.
    ASSERT_EQ(queries.size(), 2u);
    EXPECT_EQ(queries[0], (std::vector<std::string>{"\"kern.osrelease\"", "NULL", "0", "NULL", "0"}));
    // The read is given the reported size, 7, not the block's size, which is one byte larger.
    EXPECT_EQ(queries[1], (std::vector<std::string>{"\"kern.osrelease\"", "buffer", "7", "NULL", "0"}));
}

TEST_F(SystemVersion, EveryCallReadsTheKernelAgain)
{
    // Two releases in one process: a cached first answer would fail the second check.
    CocoaSimulation::setKernelRelease("13.4.0");
    EXPECT_FALSE(CocoaUtils::isYosemiteOrLater());
    CocoaSimulation::setKernelRelease("14.0.0");
    EXPECT_TRUE(CocoaUtils::isYosemiteOrLater());
}
