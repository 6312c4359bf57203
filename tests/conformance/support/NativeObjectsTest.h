// Fixture for conformance tests that touch native objects: afterwards no
// native object made during the test is left alive and no fault was recorded.
#ifndef NATIVEOBJECTSTEST_H
#define NATIVEOBJECTSTEST_H

#include "NativeAccounting.h"
#include "QtPrinting.h"

#include <gtest/gtest.h>

class NativeObjectsTest : public ::testing::Test
{
protected:
    void SetUp() override { nativeResetAccounting(); }

    void TearDown() override
    {
        EXPECT_EQ(liveObjectsLeft(), std::vector<std::string>()) << "native objects left alive";
        EXPECT_EQ(nativeFaults(), std::vector<std::string>());
    }

    // The objects that must be gone by the end of the test: all of them,
    // unless a test knows that its backend keeps some by design.
    virtual std::vector<std::string> liveObjectsLeft() { return nativeLiveObjects(); }
};

#endif // NATIVEOBJECTSTEST_H
