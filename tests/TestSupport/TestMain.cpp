// Test main for suites without widgets.
#include "TestSupport/ProcessSetup.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    TestSupport::prepareTestProcess();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
