// A profile that brings a vowel chart of its own, applied while the vowel chart dock is open: the
// dock lists the chart at once, and a later choice of another chart there keeps it in the list.
#include "App/Profiles/AppExportProfileApplyHost.h"
#include "Dialogs/Export/ProfileApply/ExportProfileApplier.h"
#include "Guides/VowelChart/IPAChartSchemaManager.h"
#include "Guides/VowelChart/IPAChartViewFrame.h"
#include "Guides/VowelChart/VowelChartPanel.h"
#include "Profiles/ActionID.h"
#include "Profiles/Profile.h"
#include "Profiles/SchemaComboRoles.h"
#include "Window/ProgramWindowFixture.h"

#include <QAction>
#include <QComboBox>

#include <gtest/gtest.h>

namespace {

class ProfileChartListTest : public ProgramWindowFixture {
protected:
    void SetUp() override
    {
        start();
        // A chart of the user's own besides whatever the program holds.
        IPAChartData mine;
        mine.vowels.push_back({ QStringLiteral("i"), 300.0f, 2200.0f });
        std::string name = "Mine";
        IPAChartSchemaManager::instance().addSchema(name, mine, true);
    }
    void TearDown() override { static_cast<IPAChartSchemaList&>(IPAChartSchemaManager::instance()) = saved; }

    IPAChartSchemaList saved = IPAChartSchemaManager::instance();
};

TEST_F(ProfileChartListTest, TheDockListsTheProfilesChartAndKeepsItAfterAnotherChoice)
{
    window->getAction(ActionID::ID_VIEW_VOWELCHART)->trigger();
    IPAChartViewFrame* frame = window->vowelChart();
    ASSERT_NE(frame, nullptr);
    QComboBox* combo = frame->panel()->m_schemeList;
    const QString own = QStringLiteral("Shot vowels");
    ASSERT_LT(combo->findData(own, SchemaComboRoles::EntryName), 0);

    Profile shot;
    shot.loadFromText(R"(<TonalrixSurveyor releaseVersion="7">
      <IPAChartTable current="Shot vowels">
        <IPAChart description="from a shot" category="Special">
          <Vowel c="a" f1="700.0" f2="1200.0"/>
        </IPAChart>
      </IPAChartTable>
    </TonalrixSurveyor>)");
    AppExportProfileApplyHost host;
    ExportProfileApply::applyExportProfileWithoutViews(shot, host);
    const int row = combo->findData(own, SchemaComboRoles::EntryName);
    ASSERT_GE(row, 0);
    EXPECT_EQ(combo->currentIndex(), row);

    // Another chart chosen in the dock: the profile's chart stays in the list.
    int other = -1;
    for (int i = 0; i < combo->count() - 2 && other < 0; ++i) {
        const QString name = combo->itemData(i, SchemaComboRoles::EntryName).toString();
        if (!name.isEmpty() && name != own)
            other = i;
    }
    ASSERT_GE(other, 0);
    const std::string otherName
        = combo->itemData(other, SchemaComboRoles::EntryName).toString().toStdString();
    combo->setCurrentIndex(other);
    emit combo->activated(other);
    const IPAChartSchemaManager& list = IPAChartSchemaManager::instance();
    EXPECT_EQ(list.currentName(), otherName);
    EXPECT_TRUE(list.schemas().contains("Shot vowels"));
}

} // namespace
