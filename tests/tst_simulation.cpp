// The simulated platform's own behaviour, where the framework relies on it.
#include "CocoaRuntime.h"
#include "CocoaText.h"
#include "SimulatedPlatformTest.h"

#include <climits>

class SimulationTest : public SimulatedPlatformTest
{
};

TEST_F(SimulationTest, ReleaseOfTheLastReferenceDeallocates)
{
    CFStringRef string = CocoaSimulation::createString(u"x");
    CFRetain(string);
    CFRelease(string);
    EXPECT_EQ(CocoaSimulation::liveObjectCount(), 1);
    CFRelease(string);
    EXPECT_EQ(CocoaSimulation::liveObjectCount(), 0);
}

TEST_F(SimulationTest, OverReleaseAndNullReleaseAreFaults)
{
    CFStringRef string = CocoaSimulation::createString(u"x");
    CFRelease(string);
    CFRelease(string);
    CFRelease(nullptr);
    EXPECT_EQ(CocoaSimulation::faults().size(), 2u);
    CocoaSimulation::reset(); // the faults were the point of this test
}

TEST_F(SimulationTest, MessagesToNilAnswerZero)
{
    EXPECT_EQ(objc::count(nullptr), 0u);
    EXPECT_EQ(objc::objectAtIndex(nullptr, 3), nullptr);
    EXPECT_EQ(objc::integerValue(nullptr), 0);
    EXPECT_EQ(objc::pathComponents(nullptr), nullptr);
    EXPECT_EQ(objc::UTF8String(nullptr), nullptr);
}

TEST_F(SimulationTest, IndexPastTheEndIsAFault)
{
    NSArray *parts = objc::pathComponents(objc::bridge(CFSTR("a/b")));
    EXPECT_EQ(objc::objectAtIndex(parts, 2), nullptr);
    EXPECT_EQ(CocoaSimulation::faults().size(), 1u);
    CocoaSimulation::reset();
}

TEST_F(SimulationTest, AutoreleasedObjectsLiveUntilTheirPoolEnds)
{
    objc::autorelease(objc::bridge(CocoaSimulation::createString(u"later")));
    EXPECT_EQ(CocoaSimulation::liveObjectCount(), 1);
    CocoaSimulation::drainEventLoopPool();
    EXPECT_EQ(CocoaSimulation::liveObjectCount(), 0);
}

TEST_F(SimulationTest, ConstantStringsAreNotCountedAndSurviveReset)
{
    CFStringRef constant = CFSTR("constant");
    EXPECT_EQ(CocoaSimulation::liveObjectCount(), 0);
    CocoaSimulation::reset();
    EXPECT_EQ(CFSTR("constant"), constant);
    EXPECT_EQ(CocoaSimulation::unitsOf(constant), u"constant");
}

TEST_F(SimulationTest, LowercaseStringFollowsUnicode)
{
    CFStringRef upper = CocoaSimulation::createString(u"ZH-HANS \u00c9\u0130");
    NSString *lower = objc::lowercaseString(objc::bridge(upper));
    EXPECT_EQ(CocoaSimulation::unitsOf(lower), u"zh-hans \u00e9i\u0307");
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

INSTANTIATE_TEST_SUITE_P(Texts, IntegerValue,
                         ::testing::Values(Integer{u"14", 14}, Integer{u"", 0}, Integer{u"  7x", 7}, Integer{u"-3", -3},
                                           Integer{u"+5", 5}, Integer{u"abc", 0},
                                           Integer{u"99999999999999999999", LONG_MAX},
                                           Integer{u"\u20037", 7})); // em space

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

INSTANTIATE_TEST_SUITE_P(Paths, PathComponents,
                         ::testing::Values(PathSplit{u"tmp/scratch", {u"tmp", u"scratch"}},
                                           PathSplit{u"/tmp/scratch", {u"/", u"tmp", u"scratch"}},
                                           PathSplit{u"scratch", {u"scratch"}}, PathSplit{u"", {}},
                                           PathSplit{u"png/jpg/txt", {u"png", u"jpg", u"txt"}},
                                           PathSplit{u"a//b", {u"a", u"b"}}, PathSplit{u"a/", {u"a", u"/"}},
                                           PathSplit{u"/a/", {u"/", u"a", u"/"}}, PathSplit{u"/", {u"/"}},
                                           PathSplit{u"//", {u"/"}}));
