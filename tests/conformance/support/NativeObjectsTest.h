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
        EXPECT_EQ(nativeLiveObjects(), std::vector<std::string>()) << "native objects left alive";
        EXPECT_EQ(nativeFaults(), std::vector<std::string>());
    }
};

#endif // NATIVEOBJECTSTEST_H
