#pragma once

// The vowel chart's dock window shown over the built-in profiles of the default settings, with the
// test host installed; the global list is emptied again afterwards.

#include "Guides/VowelChart/IPAChartViewFrame.h"
#include "TestSupport/BuiltInDefaults.h"
#include "VowelChartTestHost.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace VowelChartTest {

inline IPAChartSchemaList defaultProfiles()
{
    IPAChartSchemaManager list;
    EXPECT_TRUE(TestSupport::readBuiltInDefaults({ &list }));
    return list;
}

class FrameFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        static_cast<IPAChartSchemaList&>(IPAChartSchemaManager::instance()) = defaultProfiles();
        frame = std::make_unique<IPAChartViewFrame>();
        frame->resize(500, 600);
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    }
    void TearDown() override
    {
        frame.reset();
        static_cast<IPAChartSchemaList&>(IPAChartSchemaManager::instance()) = IPAChartSchemaList();
    }

    TestHost host;
    std::unique_ptr<IPAChartViewFrame> frame;
};

} // namespace VowelChartTest
