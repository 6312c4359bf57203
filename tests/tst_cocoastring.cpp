/*
 * Converts text between QString and CFStringRef over a simulated platform and compares the results
 * as raw UTF-16 units, together with the platform calls the simulation journals. The storage mode
 * decides the route back to QString: Direct lets the conversion read the characters in place,
 * Indirect makes it copy them through a buffer. The static functions of CocoaString are tested
 * first, then the buffer under Bridge::copyToToolkit with an allocator that logs its blocks, then
 * the wrapper object, whose missing side is made on demand. Strings from toCFStringRef() or
 * createString() are released by the test, while those read out of a wrapper stay the wrapper's.
 */
#include "CocoaString.h"

#include "CocoaRuntime.h"
#include "CocoaText.h"
#include "SimulatedPlatformTest.h"
#include "NativeCopy.h"
#include "ToolkitCompat.h"

#include <climits>

using CocoaSimulation::Storage;

namespace {

// The length is passed explicitly, so an embedded NUL does not end the text. The cast relies on
// QChar and char16_t both being one 16-bit unit.
QString fromUnits(const std::u16string &units)
{
    return QString(reinterpret_cast<const QChar *>(units.data()), int(units.size()));
}

// Takes length() units instead of looking for a terminator, so a NUL inside the string stays part
// of the comparison.
std::u16string unitsOf(const QString &string)
{
    return std::u16string(reinterpret_cast<const char16_t *>(string.utf16()), std::size_t(string.length()));
}

} // namespace

class CocoaStringTest : public SimulatedPlatformTest
{
};

TEST_F(CocoaStringTest, NullAndEmptyQStringGiveEmptyNativeString)
{
    // A null and an empty QString differ in isNull(), yet both must give a real native object,
    // because a null reference is how a failed creation is reported.
    for (const QString &text : {QString(), QString(QLatin1String(""))}) {
        CFStringRef native = CocoaString::toCFStringRef(text);
        ASSERT_NE(native, nullptr);
        EXPECT_EQ(CocoaSimulation::unitsOf(native), u"");
        CFRelease(native);
    }
}

TEST_F(CocoaStringTest, ToCFStringRefMakesOnePlatformCall)
{
    CFStringRef native = CocoaString::toCFStringRef(QStringLiteral("abc"));
    // The whole journal is compared, so a second creation or any other journaled call fails the
    // test. The check stands before CFRelease so that it covers the conversion alone.
    EXPECT_EQ(CocoaSimulation::journalNames(), std::vector<std::string>{"CFStringCreateWithCharacters"});
    CFRelease(native);
}

TEST_F(CocoaStringTest, FailedCreationGivesNull)
{
    // Arms a single failure, which the creation inside toCFStringRef() uses up. The result is
    // null, so there is nothing to release.
    CocoaSimulation::failNextCreations(1);
    EXPECT_EQ(CocoaString::toCFStringRef(QStringLiteral("abc")), nullptr);
}

TEST_F(CocoaStringTest, NullReferenceGivesNullStringWithoutPlatformCall)
{
    EXPECT_TRUE(CocoaString::toQString(nullptr).isNull());
    EXPECT_TRUE(CocoaSimulation::journal().empty());
}

// Both ways, on both copy paths, for the texts whose units matter.
struct RoundTrip
{
    const char *name;
    // A counted string, so a case can hold a NUL or half a surrogate pair.
    std::u16string units;
};

class CocoaStringRoundTrip : public SimulatedPlatformTest,
                             public ::testing::WithParamInterface<std::tuple<RoundTrip, Storage>>
{
};

TEST_P(CocoaStringRoundTrip, UnitsComeBackUnchanged)
{
    const auto &[text, storage] = GetParam();
    // toCFStringRef() has no storage parameter, so the mode is set on the simulation before the
    // string is made.
    CocoaSimulation::setStorage(storage);
    CFStringRef native = CocoaString::toCFStringRef(fromUnits(text.units));
    EXPECT_EQ(CocoaSimulation::unitsOf(native), text.units);
    EXPECT_EQ(CFStringGetLength(native), CFIndex(text.units.size()));

    const QString back = CocoaString::toQString(native);
    // Matters for the Empty case: zero units must still come back as a non-null QString.
    EXPECT_FALSE(back.isNull());
    EXPECT_EQ(unitsOf(back), text.units);
    // Shows which route was taken: Units257 counts 0 copied units under Direct and 257 under
    // Indirect.
    EXPECT_EQ(CocoaSimulation::copiedUnits(), storage == Storage::Direct ? 0 : CFIndex(text.units.size()));
    CFRelease(native);
}

// Six texts on two storages give twelve tests. SurrogatePairAndNul has 6 units: a, the two halves
// of the pair, b, NUL and c; without the explicit count the literal would end at the NUL after 4.
// The lone surrogate is not valid UTF-16 and must still pass unchanged. 256 and 257 lie on either
// side of the copy buffer's inline limit.
INSTANTIATE_TEST_SUITE_P(
    Texts, CocoaStringRoundTrip,
    ::testing::Combine(::testing::Values(RoundTrip{"Empty", u""}, RoundTrip{"Ascii", u"Hello"},
                                         RoundTrip{"SurrogatePairAndNul", std::u16string(u"a\U0001F600b\0c", 6)},
                                         RoundTrip{"LoneSurrogate", std::u16string(1, char16_t(0xD800))},
                                         RoundTrip{"Units256", std::u16string(256, u'x')},
                                         RoundTrip{"Units257", std::u16string(257, u'y')}),
                       ::testing::Values(Storage::Direct, Storage::Indirect)),
    [](const auto &info) {
        // GoogleTest accepts only letters, digits and underscores here, so the parts are simply
        // joined, as in AsciiDirect.
        return std::string(std::get<0>(info.param).name)
            + (std::get<1>(info.param) == Storage::Direct ? "Direct" : "Indirect");
    });

TEST_F(CocoaStringTest, EmptyNativeStringGivesEmptyNotNull)
{
    for (Storage storage : {Storage::Direct, Storage::Indirect}) {
        CFStringRef native = CocoaSimulation::createString(u"", storage);
        const QString text = CocoaString::toQString(native);
        EXPECT_TRUE(text.isEmpty());
        // Null is kept for a null reference or a refused length, so callers can tell those from a
        // string that has no characters.
        EXPECT_FALSE(text.isNull());
        CFRelease(native);
    }
}

TEST_F(CocoaStringTest, CopyPathCopiesTheWholeRange)
{
    // One unit more than the inline buffer takes, so the copy goes through a heap block.
    CFStringRef native = CocoaSimulation::createString(std::u16string(257, u'z'), Storage::Indirect);
    CocoaString::toQString(native);
    const auto copies = argumentsOf("CFStringGetCharacters");
    // One call for the whole text: a copy done in pieces would journal several ranges.
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].at(1), "{0, 257}");
    CFRelease(native);
}

// The copy path's buffer: inline up to 256 units, above that a heap block of
// exactly the string's units from the conversion's allocator.
struct CountingAllocator
{
    // Sizes in bytes, in order of request. The vector is shared by all cases, so a test has to
    // clear it before converting.
    static inline std::vector<std::size_t> blocks;

    // Logs the request, then takes real memory from the toolkit allocator, so the conversion has a
    // usable block to fill.
    static void *allocate(std::size_t size)
    {
        blocks.push_back(size);
        return Bridge::ToolkitAllocator::allocate(size);
    }
    static void release(void *block) { Bridge::ToolkitAllocator::release(block); }
};

// The last step handed to copyToToolkit(): makes the result from the units and their count,
// without needing a terminator.
QString build(const UniChar *units, int length) { return QString(reinterpret_cast<const QChar *>(units), length); }

struct BufferCase
{
    int units;
    // Expected requests in bytes; an empty list means the text stayed inline.
    std::vector<std::size_t> blocks;
};

class CocoaStringCopyBuffer : public SimulatedPlatformTest, public ::testing::WithParamInterface<BufferCase>
{
};

TEST_P(CocoaStringCopyBuffer, IsInlineUpTo256UnitsAndExactlySizedAbove)
{
    const std::u16string units(std::size_t(GetParam().units), u'q');
    CFStringRef native = CocoaSimulation::createString(units, Storage::Indirect);
    // The accessors for one native type: length, direct pointer, range copy and builder. With
    // Indirect storage the conversion has to use the range copy.
    const Bridge::NativeValue<CFStringRef, UniChar, QString> value
        = {CFStringGetLength, CFStringGetCharactersPtr, CFStringGetCharacters, build};
    CountingAllocator::blocks.clear();
    EXPECT_EQ(Bridge::copyToToolkit<CountingAllocator>(native, value), QString::fromStdU16String(units));
    EXPECT_EQ(CountingAllocator::blocks, GetParam().blocks);
    CFRelease(native);
}

// Two bytes a unit: 257 units need one block of 514 bytes and 1000 units one of 2000, while 16, 17
// and 256 need none.
INSTANTIATE_TEST_SUITE_P(Lengths, CocoaStringCopyBuffer,
                         ::testing::Values(BufferCase{16, {}}, BufferCase{17, {}}, BufferCase{256, {}},
                                           BufferCase{257, {514}}, BufferCase{1000, {2000}}),
                         [](const auto &info) { return "Units" + std::to_string(info.param.units); });

// Lengths past what a QString holds: refused before any buffer is had.
class CocoaStringTooLong : public SimulatedPlatformTest, public ::testing::WithParamInterface<CFIndex>
{
};

TEST_P(CocoaStringTooLong, IsRefusedWithoutCopying)
{
    // The string really holds three units and merely reports the given length, so huge lengths
    // cost no memory.
    CFStringRef native = CocoaSimulation::createStringReportingLength(u"abc", GetParam());
    EXPECT_TRUE(CocoaString::toQString(native).isNull());
    // Neither count can be negative, so a sum of 0 means that neither the pointer nor the
    // characters were asked for.
    EXPECT_EQ(callsNamed("CFStringGetCharacters") + callsNamed("CFStringGetCharactersPtr"), 0);
    CFRelease(native);
}

// Starts at the first length past the limit. Cut to 32 bits, 1 << 31 would turn negative and 1 <<
// 40 would become 0 and pass for an empty string, so the check has to be made on the full CFIndex.
INSTANTIATE_TEST_SUITE_P(Lengths, CocoaStringTooLong,
                         ::testing::Values(CFIndex(Toolkit::maxStringLength) + 1, CFIndex(1) << 31, CFIndex(1) << 40));

// The wrapper's caches.
class CocoaStringWrapperTest : public SimulatedPlatformTest
{
};

TEST_F(CocoaStringWrapperTest, NativeSideConvertsOnceThenAnswersFromCache)
{
    CFStringRef native = CocoaSimulation::createString(u"cached");
    {
        CocoaString wrapper(native);
        const QString first = wrapper;
        // Drops the calls of the first conversion, so an empty journal below speaks for the second
        // one.
        CocoaSimulation::clearJournal();
        const QString second = wrapper;
        EXPECT_EQ(first, QStringLiteral("cached"));
        EXPECT_EQ(second, first);
        EXPECT_TRUE(CocoaSimulation::journal().empty());
    }
    // The one reference left is the test's own from createString(); the block above ended the
    // wrapper's life first.
    EXPECT_EQ(CocoaSimulation::retainCount(native), 1) << "the wrapper gives back the reference it took";
    CFRelease(native);
}

TEST_F(CocoaStringWrapperTest, ToolkitSideMakesTheNativeStringOnce)
{
    CocoaString wrapper(QStringLiteral("once"));
    CFStringRef first = wrapper;
    CFStringRef second = wrapper;
    // The same pointer twice, owned by the wrapper, which is why this test releases nothing.
    EXPECT_EQ(first, second);
    EXPECT_EQ(callsNamed("CFStringCreateWithCharacters"), 1);
    EXPECT_EQ(CocoaSimulation::unitsOf(first), u"once");
}

TEST_F(CocoaStringWrapperTest, EmptyNativeStringIsConvertedAtEveryCall)
{
    CFStringRef native = CocoaSimulation::createString(u"");
    CocoaString wrapper(native);
    // Gives up the test's reference early; the wrapper's own reference keeps the string alive
    // through the loop.
    CFRelease(native);
    for (int call = 0; call < 2; ++call) {
        const QString text = wrapper;
        EXPECT_TRUE(text.isEmpty());
    }
    // An empty text does not count as a filled cache, so both conversions ask the platform again.
    EXPECT_EQ(callsNamed("CFStringGetLength"), 2);
}

TEST_F(CocoaStringWrapperTest, NullQStringGivesEmptyNativeThenEmptyNotNullText)
{
    // Braces are needed: with parentheses this line would declare a function.
    CocoaString wrapper{QString()};
    CFStringRef native = wrapper;
    ASSERT_NE(native, nullptr);
    EXPECT_EQ(CocoaSimulation::unitsOf(native), u"");
    // The null QString given at the start does not come back: the text is now read from the empty
    // native string made above.
    const QString text = wrapper;
    EXPECT_TRUE(text.isEmpty());
    EXPECT_FALSE(text.isNull());
}

TEST_F(CocoaStringWrapperTest, FailedCreationIsRetriedAtTheNextCall)
{
    CocoaString wrapper(QStringLiteral("retry"));
    CocoaSimulation::failNextCreations(1);
    // Uses up the armed failure. The null result is not remembered, so the next cast tries the
    // creation again and succeeds.
    EXPECT_EQ(static_cast<CFStringRef>(wrapper), nullptr);
    EXPECT_NE(static_cast<CFStringRef>(wrapper), nullptr);
}

TEST_F(CocoaStringWrapperTest, FilledToolkitSideIsNeverReplaced)
{
    CocoaString wrapper(QStringLiteral("kept"));
    // Makes the native string, so both sides are filled when the text is read. No length query
    // afterwards means the original QString was returned, not a conversion back.
    static_cast<CFStringRef>(wrapper);
    const QString text = wrapper;
    EXPECT_EQ(text, QStringLiteral("kept"));
    EXPECT_EQ(callsNamed("CFStringGetLength"), 0);
}

TEST_F(CocoaStringWrapperTest, NeitherSideFilledGivesNullText)
{
    CocoaString wrapper;
    EXPECT_TRUE(static_cast<QString>(wrapper).isNull());
    EXPECT_TRUE(CocoaSimulation::journal().empty());
}

TEST_F(CocoaStringWrapperTest, CopiesShareTheNativeStringAndReleaseItOnce)
{
    CFStringRef made = nullptr;
    {
        CocoaString original(QStringLiteral("shared"));
        // A bare pointer that takes no reference, so it does not add to the count checked below.
        made = original;
        CocoaString copy(original);
        CocoaString assigned;
        assigned = copy;
        CocoaString moved(std::move(copy));
        EXPECT_EQ(static_cast<CFStringRef>(assigned), made);
        EXPECT_EQ(static_cast<CFStringRef>(moved), made);
        // Held by original, assigned and moved. The moved-from copy has given its reference away;
        // had the move copied instead, the count would be 4.
        EXPECT_EQ(CocoaSimulation::retainCount(made), 3);
    }
    // The fixture finds it released: three references taken, three given back.
}
