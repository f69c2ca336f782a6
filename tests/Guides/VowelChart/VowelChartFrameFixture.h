#pragma once

// The vowel chart's dock window shown over the built-in profiles of the default settings, with the
// test host installed; the global list is emptied again afterwards.

#include "Core/Files/TextFiles.h"
#include "Core/Xml/CLocaleGuard.h"
#include "Guides/VowelChart/IPAChartViewFrame.h"
#include "Profiles/Profile.h"
#include "VowelChartTestHost.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace VowelChartTest {

inline IPAChartSchemaList defaultProfiles()
{
    QString text;
    EXPECT_TRUE(IO::readTextFile(QStringLiteral(":/res/DefaultSettings.tsy"), text));
    const std::string utf8 = text.toStdString();
    IPAChartSchemaManager list;
    Profile profile;
    CLocaleGuard guard;
    profile.addElement(&list);
    profile.loadFromText(utf8.c_str());
    profile.applyProfileToObjects(true);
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
