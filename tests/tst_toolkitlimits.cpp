// The longest native string and data the conversions take, at the limit and
// one past it, on the direct path and on the copy path. The limits are written
// out as the public headers state them rather than taken from the framework's
// constants, so that a wrong constant shows; the native values only report
// those lengths, so nothing of that size is ever allocated.
#include "CocoaData.h"
#include "CocoaString.h"

#include "CocoaRuntime.h"
#include "CocoaText.h"
#include "NativeCopy.h"
#include "SimulatedPlatformTest.h"

#include <new>
#include <type_traits>

namespace {

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
constexpr CFIndex kMostUnits = 2147483647;
constexpr CFIndex kMostBytes = 2147483647;
#else
constexpr CFIndex kMostUnits = 1073741810;
constexpr CFIndex kMostBytes = 2147483622;
#endif

QString buildString(const UniChar *units, int length)
{
    return QString(reinterpret_cast<const QChar *>(units), length);
}

QByteArray buildData(const UInt8 *bytes, int length)
{
    return QByteArray(reinterpret_cast<const char *>(bytes), length);
}

struct Text
{
    using Ref = CFStringRef;
    using Unit = UniChar;
    using Result = QString;
    static constexpr CFIndex kMost = kMostUnits;

    static Ref reporting(CFIndex length) { return CocoaSimulation::createStringReportingLength(u"abc", length); }
    static Result convert(Ref ref) { return CocoaString::toQString(ref); }
    static long long copied() { return CocoaSimulation::copiedUnits(); }
    static Bridge::NativeValue<Ref, Unit, Result> value(const Unit *(*directPointer)(Ref))
    {
        return {CFStringGetLength, directPointer, CFStringGetCharacters, buildString};
    }
    static const Unit *platformPointer(Ref ref) { return CFStringGetCharactersPtr(ref); }
};

struct Data
{
    using Ref = CFDataRef;
    using Unit = UInt8;
    using Result = QByteArray;
    static constexpr CFIndex kMost = kMostBytes;

    static Ref reporting(CFIndex length) { return CocoaSimulation::createDataReportingLength("abc", length); }
    static Result convert(Ref ref) { return CocoaData::toQByteArray(ref); }
    static long long copied() { return CocoaSimulation::copiedBytes(); }
    static Bridge::NativeValue<Ref, Unit, Result> value(const Unit *(*directPointer)(Ref))
    {
        return {CFDataGetLength, directPointer, CFDataGetBytes, buildData};
    }
    static const Unit *platformPointer(Ref ref) { return CFDataGetBytePtr(ref); }
};

// Stands for a platform that holds the value in one piece: its pointer is
// handed out and counted. The units end in a zero, as a stray length would
// read them.
template<typename Kind>
struct DirectStorage
{
    static inline int pointersGiven = 0;

    static const typename Kind::Unit *pointer(typename Kind::Ref)
    {
        static const typename Kind::Unit units[] = {'a', 'b', 'c', 0};
        ++pointersGiven;
        return units;
    }
};

// Refuses every block, and remembers the size asked for.
struct RefusingAllocator
{
    static inline std::size_t asked = 0;

    static void *allocate(std::size_t size)
    {
        asked = size;
        return nullptr;
    }
    static void release(void *) { }
};

} // namespace

template<typename Kind>
class ToolkitLimits : public SimulatedPlatformTest
{
};

using Kinds = ::testing::Types<Text, Data>;
class KindNames
{
public:
    template<typename Kind>
    static std::string GetName(int)
    {
        return std::is_same<Kind, Text>::value ? "Text" : "Data";
    }
};
TYPED_TEST_SUITE(ToolkitLimits, Kinds, KindNames);

TYPED_TEST(ToolkitLimits, OnePastIsRefusedOnTheCopyPath)
{
    const auto native = TypeParam::reporting(TypeParam::kMost + 1);
    EXPECT_TRUE(TypeParam::convert(native).isNull());
    EXPECT_EQ(TypeParam::copied(), 0);
    CFRelease(native);
}

TYPED_TEST(ToolkitLimits, OnePastIsRefusedOnTheDirectPath)
{
    const auto native = TypeParam::reporting(TypeParam::kMost + 1);
    DirectStorage<TypeParam>::pointersGiven = 0;
    EXPECT_TRUE(Bridge::copyToToolkit(native, TypeParam::value(DirectStorage<TypeParam>::pointer)).isNull());
    EXPECT_EQ(DirectStorage<TypeParam>::pointersGiven, 0) << "refused before the value is read";
    EXPECT_EQ(TypeParam::copied(), 0);
    CFRelease(native);
}

// The longest value goes on to the copy, whose block the allocator refuses.
TYPED_TEST(ToolkitLimits, TheLongestIsNotRefusedUpFront)
{
    const auto native = TypeParam::reporting(TypeParam::kMost);
    RefusingAllocator::asked = 0;
    EXPECT_THROW(Bridge::copyToToolkit<RefusingAllocator>(native, TypeParam::value(TypeParam::platformPointer)),
                 std::bad_alloc);
    EXPECT_EQ(RefusingAllocator::asked, std::size_t(TypeParam::kMost) * sizeof(typename TypeParam::Unit));
    EXPECT_EQ(TypeParam::copied(), 0);
    CFRelease(native);
}
