// The copy of a native value into a toolkit value, over accessors of the
// test's own: lengths no backend answers today must still be refused before
// anything is read.
#include "NativeCopy.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

struct FakeValue
{
    CFIndex length;
};

int s_reads = 0;

CFIndex lengthOf(const FakeValue *value) { return value->length; }
const UniChar *noDirectUnits(const FakeValue *) { return nullptr; }
void copyUnits(const FakeValue *, CFRange, UniChar *) { ++s_reads; }
QString build(const UniChar *units, int n)
{
    ++s_reads;
    return QString(reinterpret_cast<const QChar *>(units), n);
}

const Bridge::NativeValue<const FakeValue *, UniChar, QString> kFakeText{lengthOf, noDirectUnits, copyUnits, build};

} // namespace

class NativeCopyRefusedLength : public ::testing::TestWithParam<CFIndex>
{
};

TEST_P(NativeCopyRefusedLength, GivesTheEmptyValueWithoutReading)
{
    s_reads = 0;
    const FakeValue value{GetParam()};
    const QString copied = Bridge::copyToToolkit(&value, kFakeText);
    EXPECT_TRUE(copied.isNull());
    EXPECT_EQ(s_reads, 0);
}

INSTANTIATE_TEST_SUITE_P(Lengths, NativeCopyRefusedLength,
                         ::testing::Values(CFIndex(-1), CFIndex(LONG_MIN), CFIndex(Toolkit::maxLength<QString>() + 1)));
