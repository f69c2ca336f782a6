// Test main for suites without widgets.
#include "TestSupport/IsolatedSettings.h"
#include "TestSupport/ProcessSetup.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    TestSupport::prepareTestProcess();
    // Settings, caches and data of tests go to Qt's test folders, never the user's own.
    QStandardPaths::setTestModeEnabled(true);
    testing::InitGoogleTest(&argc, argv);
    const TestSupport::IsolatedSettings settings;
    return RUN_ALL_TESTS();
}
