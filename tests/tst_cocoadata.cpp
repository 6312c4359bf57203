/*
 * Checks the conversions between QByteArray and CFDataRef, first as plain functions and then
 * through the CocoaData wrapper, which caches what it converts. The simulated platform journals
 * calls and counts references, so a test can tell what was copied, skipped or retained as well as
 * which bytes came out. References from createData or toCFDataRef are released by the test; those
 * read from a wrapper belong to the wrapper.
 */
#include "CocoaData.h"

#include "CocoaRuntime.h"
#include "CocoaText.h"
#include "SimulatedPlatformTest.h"
#include "ToolkitCompat.h"

#include <climits>

using CocoaSimulation::Storage;

class CocoaDataTest : public SimulatedPlatformTest
{
};

TEST_F(CocoaDataTest, NullAndEmptyQByteArrayGiveEmptyNativeData)
{
    // QByteArray() is null and QByteArray("") is only empty; both must give a real object of
    // length 0.
    for (const QByteArray &bytes : {QByteArray(), QByteArray("")}) {
        CFDataRef native = CocoaData::toCFDataRef(bytes);
        ASSERT_NE(native, nullptr);
        EXPECT_EQ(CFDataGetLength(native), 0);
        CFRelease(native);
    }
    EXPECT_EQ(callsNamed("CFDataCreate"), 2);
}

TEST_F(CocoaDataTest, NullReferenceGivesNullBytesWithoutPlatformCall)
{
    // Null stays distinct from empty: empty native data gives bytes that are not null.
    EXPECT_TRUE(CocoaData::toQByteArray(nullptr).isNull());
    EXPECT_TRUE(CocoaSimulation::journal().empty());
}

TEST_F(CocoaDataTest, EmptyNativeDataGivesEmptyNotNull)
{
    for (Storage storage : {Storage::Direct, Storage::Indirect}) {
        CFDataRef native = CocoaSimulation::createData("", storage);
        const QByteArray bytes = CocoaData::toQByteArray(native);
        EXPECT_TRUE(bytes.isEmpty());
        EXPECT_FALSE(bytes.isNull());
        CFRelease(native);
    }
}

// Lengths past what a QByteArray holds: refused before any buffer is had.
class CocoaDataTooLong : public SimulatedPlatformTest, public ::testing::WithParamInterface<CFIndex>
{
};

TEST_P(CocoaDataTooLong, IsRefusedWithoutCopying)
{
    // Reports GetParam() as its length but is given only three bytes, so huge lengths need no
    // memory.
    CFDataRef native = CocoaSimulation::createDataReportingLength("abc", GetParam());
    EXPECT_TRUE(CocoaData::toQByteArray(native).isNull());
    EXPECT_EQ(callsNamed("CFDataGetBytes") + callsNamed("CFDataGetBytePtr"), 0);
    CFRelease(native);
}

// Cut to 32 bits, 2^31 would turn negative and 2^40 would become 0 and pass for empty data, so the
// length has to be compared before it is narrowed.
INSTANTIATE_TEST_SUITE_P(Lengths, CocoaDataTooLong,
                         ::testing::Values(CFIndex(Toolkit::maxByteArrayLength) + 1, CFIndex(1) << 31,
                                           CFIndex(1) << 40));

struct Bytes
{
    const char *name;
    std::string bytes;
};

class CocoaDataRoundTrip : public SimulatedPlatformTest,
                           public ::testing::WithParamInterface<std::tuple<Bytes, Storage>>
{
};

TEST_P(CocoaDataRoundTrip, BytesComeBackUnchanged)
{
    const auto &[data, storage] = GetParam();
    // Set before toCFDataRef, which is not told a storage kind when it creates the object.
    CocoaSimulation::setStorage(storage);
    const QByteArray original(data.bytes.data(), int(data.bytes.size()));
    CFDataRef native = CocoaData::toCFDataRef(original);
    EXPECT_EQ(CocoaSimulation::bytesOf(native), data.bytes);

    const QByteArray back = CocoaData::toQByteArray(native);
    EXPECT_EQ(back, original);
    EXPECT_EQ(back.size(), int(data.bytes.size()));
    // Direct storage is read without the copying call; indirect storage needs it once, even for
    // the empty case.
    EXPECT_EQ(callsNamed("CFDataGetBytes"), storage == Storage::Direct ? 0 : 1);
    CFRelease(native);
}

// The explicit lengths keep zero bytes: from the literal alone, the three bytes of ZeroAndFF would
// end at the first one and give an empty string.
INSTANTIATE_TEST_SUITE_P(Contents, CocoaDataRoundTrip,
                         ::testing::Combine(::testing::Values(Bytes{"Empty", ""},
                                                              Bytes{"ZeroAndFF", std::string("\x00\xff\x00", 3)},
                                                              Bytes{"Bytes256", std::string(256, '\xff')},
                                                              Bytes{"Bytes257", std::string(257, '\x00')}),
                                            ::testing::Values(Storage::Direct, Storage::Indirect)),
                         [](const auto &info) {
                             return std::string(std::get<0>(info.param).name)
                                 + (std::get<1>(info.param) == Storage::Direct ? "Direct" : "Indirect");
                         });

class CocoaDataWrapperTest : public SimulatedPlatformTest
{
};

TEST_F(CocoaDataWrapperTest, EachSideIsConvertedOnce)
{
    CocoaData fromBytes(QByteArray("abc"));
    CFDataRef made = fromBytes;
    EXPECT_EQ(static_cast<CFDataRef>(fromBytes), made);
    EXPECT_EQ(callsNamed("CFDataCreate"), 1);

    CocoaData fromNative(made);
    EXPECT_EQ(static_cast<QByteArray>(fromNative), QByteArray("abc"));
    // Leaves only the second reading to be journaled, which must come from the cache.
    CocoaSimulation::clearJournal();
    EXPECT_EQ(static_cast<QByteArray>(fromNative), QByteArray("abc"));
    EXPECT_TRUE(CocoaSimulation::journal().empty());
}

TEST_F(CocoaDataWrapperTest, EmptyNativeDataIsConvertedAtEveryCall)
{
    CFDataRef native = CocoaSimulation::createData("");
    CocoaData wrapper(native);
    // The wrapper holds its own reference, so the data outlives this release.
    CFRelease(native);
    EXPECT_TRUE(static_cast<QByteArray>(wrapper).isEmpty());
    EXPECT_TRUE(static_cast<QByteArray>(wrapper).isEmpty());
    // An empty result does not count as cached, so each reading asks for the length again.
    EXPECT_EQ(callsNamed("CFDataGetLength"), 2);
}

TEST_F(CocoaDataWrapperTest, CopiesShareTheNativeDataAndReleaseItOnce)
{
    CocoaData original(QByteArray("shared"));
    // Converted before the copy, so that there is a native object to share.
    CFDataRef made = original;
    CocoaData copy = original;
    EXPECT_EQ(static_cast<CFDataRef>(copy), made);
    EXPECT_EQ(CocoaSimulation::retainCount(made), 2);
}

// Assignment takes the other wrapper's two sides: bytes the target held
// before do not outlive it, even when the other holds only native data.
TEST_F(CocoaDataWrapperTest, AssignmentFromNativeDataReplacesTheBytes)
{
    CFDataRef native = CocoaSimulation::createData("xyz");
    {
        const CocoaData fromNative(native);
        CocoaData wrapper(QByteArray("abc"));
        wrapper = fromNative;
        EXPECT_EQ(static_cast<QByteArray>(wrapper), QByteArray("xyz"));
        EXPECT_EQ(static_cast<CFDataRef>(wrapper), native);
        // The test, fromNative and wrapper hold one reference each; the end of the inner scope
        // drops two and leaves 1.
        EXPECT_EQ(CocoaSimulation::retainCount(native), 3);
    }
    EXPECT_EQ(CocoaSimulation::retainCount(native), 1);
    CFRelease(native);
}
