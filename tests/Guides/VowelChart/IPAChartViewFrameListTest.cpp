// The vowel chart's dock after something else changed the global list of profiles (a profile
// read into it, as applying a screenshot profile does): the combo shows the new list once told,
// and a later choice or edit in the dock keeps the profile the list gained.
#include "Guides/VowelChart/IPAChartViewFrame.h"

#include "Core/Files/TextFiles.h"
#include "Core/Xml/CLocaleGuard.h"
#include "Core/Xml/XmlElement.h"
#include "Guides/VowelChart/IPAChartView.h"
#include "Guides/VowelChart/VowelChartPanel.h"
#include "Profiles/Profile.h"
#include "Profiles/ProfileProxies/SchemaManagerProxy.h"
#include "Profiles/SchemaComboRoles.h"
#include "VowelChartFrameFixture.h"

#include <QTest>

#include <functional>

#include <gtest/gtest.h>

namespace {

using VowelChartTest::TestHost;

class VowelChartFrameList : public VowelChartTest::FrameFixture {
protected:
    // Reads a profile's element as applying a profile does: its own profile "Shot vowels"
    // becomes current and the chart shows it.
    void applyProfileWithOwnChart()
    {
        XmlDocument document("IPAChartTable");
        XmlElement table = document.root();
        table.setAttribute("current", "Shot vowels");
        XmlElement chart = table.appendChild("IPAChart");
        chart.setAttribute("description", "from a shot");
        chart.setAttribute("category", "Special");
        XmlElement vowel = chart.appendChild("Vowel");
        vowel.setAttribute("c", "a");
        vowel.setAttribute("f1", "700.0");
        vowel.setAttribute("f2", "1200.0");
        ProfileProxies::SchemaManagerProxy<IPAChartSchemaManager, IPAChartData>(
            IPAChartSchemaManager::instance(), host.chart)
            .readFromElement(table);
        ASSERT_EQ(IPAChartSchemaManager::instance().currentName(), "Shot vowels");
        ASSERT_EQ(host.chart.vowels.size(), 1u);
    }

    QComboBox* combo() const { return frame->panel()->m_schemeList; }
    int rowOf(const char* name) const
    {
        return combo()->findData(QString::fromUtf8(name), SchemaComboRoles::EntryName);
    }

};

TEST_F(VowelChartFrameList, TheComboShowsTheChangedListWhenTheCustomisationChanges)
{
    applyProfileWithOwnChart();
    frame->customUIChanged();
    ASSERT_GE(rowOf("Shot vowels"), 0);
    EXPECT_EQ(combo()->currentIndex(), rowOf("Shot vowels"));
    // Showing it publishes nothing over the profile's chart.
    EXPECT_EQ(host.chart.vowels.size(), 1u);
    EXPECT_EQ(IPAChartSchemaManager::instance().currentName(), "Shot vowels");
}

TEST_F(VowelChartFrameList, AnEditInTheStaleDockKeepsTheProfileTheListGained)
{
    struct Case {
        const char* what;
        std::function<void()> edit;
        const char* current;
    };
    const Case cases[] = {
        { "choosing another profile",
            [this] { emit combo()->activated(rowOf("de - male")); }, "de - male" },
        { "storing moved vowels of the built-in profile shown",
            [this] { emit frame->view()->modifiedVowelPositionByMouse(); },
            "it - Vardello1" },
        { "toggling the profile bar",
            [this] { emit combo()->activated(combo()->count() - 2); }, "Shot vowels" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        // The row was looked up in the combo as it was before the profile came.
        ASSERT_LT(rowOf("Shot vowels"), 0);
        applyProfileWithOwnChart();
        c.edit();
        const IPAChartSchemaList& global = IPAChartSchemaManager::instance();
        ASSERT_TRUE(global.schemas().contains("Shot vowels"));
        EXPECT_EQ(global.schemas().at("Shot vowels").vowels.size(), 1u);
        EXPECT_EQ(global.currentName(), c.current);
        EXPECT_GE(rowOf("Shot vowels"), 0);
        TearDown();
    }
}

} // namespace
