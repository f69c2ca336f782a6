// The staff toolbar's controller after something else changed the global table of voice-range
// sets (a profile read into it): a choice from the list the toolbar still shows keeps the set the
// table gained, and picks the chosen set by name, not by its old row.
#include "GuideDoubles.h"

#include "Core/Xml/XmlElement.h"
#include "Guides/Staff/AmbitusView.h"
#include "Guides/Staff/AmbitusViewSchemaController.h"
#include "Profiles/AmbitusDataTable.h"
#include "Profiles/ProfileProxies/SchemaManagerProxy.h"
#include "Rhi/Overlay/StaffToolbarModel.h"
#include "Settings/Guides/AmbitusData.h"

#include <gtest/gtest.h>

using namespace GuideTest;
using Options::AmbitusData;

namespace {

AmbitusData makeSet(double low)
{
    AmbitusData set;
    set.ranges.clear();
    set.category = set.displayCategory = "Voices";
    set.readOnly = false;
    set.isDefault = false;
    set.displayNoteLines = true;
    set.addRange(AmbitusData::Range("r", 0xC00000, -1, low, low, low * 2, low * 2));
    return set;
}

int rowOf(const StaffToolbarModel& model, const QString& text)
{
    const QVariantList presets = model.presets();
    for (int i = 0; i < presets.size(); ++i)
        if (presets[i].toMap().value("text").toString().trimmed() == text)
            return i;
    return -1;
}

class StaffToolbarListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AmbitusDataTable& table = AmbitusDataTable::instance();
        table = AmbitusDataTable();
        for (const auto& [name, low] : { std::pair { "One", 100.0 }, std::pair { "Two", 300.0 } }) {
            std::string entry = name;
            table.addSchema(entry, makeSet(low), true);
        }
        table.setCurrentName("One");
        table.applyCurrentToActive();
    }
    void TearDown() override
    {
        AmbitusDataTable::instance() = savedTable;
        AmbitusData::active() = savedActive;
    }

    // Reads a profile's element as applying a profile does: its own set "Alto" becomes current.
    void applyProfileWithOwnSet()
    {
        XmlDocument document("AmbitusDataTable");
        XmlElement table = document.root();
        table.setAttribute("current", "Alto");
        XmlElement entry = table.appendChild("AmbitusData");
        makeSet(500.0).writeToElement(entry);
        ProfileProxies::SchemaManagerProxy<AmbitusDataTable, AmbitusData>(
            AmbitusDataTable::instance(), AmbitusData::active())
            .readFromElement(table);
        ASSERT_EQ(AmbitusDataTable::instance().currentName(), "Alto");
    }

    AmbitusDataTable savedTable = AmbitusDataTable::instance();
    AmbitusData savedActive = AmbitusData::active();
    FakeGuideSession session;
    StaffToolbarModel model;
    AmbitusView view { &session, 0, nullptr, 1 };
};

TEST_F(StaffToolbarListTest, AChoiceFromTheShownListKeepsTheSetAProfileBrought)
{
    model.setPlacement(QRectF(0, 0, 50, 200), true, &view);
    new AmbitusViewSchemaController(&model);
    const int two = rowOf(model, "Two");
    ASSERT_GE(two, 0);
    ASSERT_LT(rowOf(model, "Alto"), 0);

    applyProfileWithOwnSet();
    // The toolbar still shows the old list; "Alto" sorts before "Two" in the new one.
    model.selectPreset(two);

    const AmbitusDataTable& table = AmbitusDataTable::instance();
    EXPECT_TRUE(table.schemas().contains("Alto"));
    EXPECT_EQ(table.currentName(), "Two");
    ASSERT_FALSE(AmbitusData::active().ranges.empty());
    EXPECT_DOUBLE_EQ(AmbitusData::active().ranges.at(0).outerStart, 300.0);
    // The toolbar now lists the profile's set too.
    EXPECT_GE(rowOf(model, "Alto"), 0);
    EXPECT_EQ(model.presetText(), QStringLiteral("Two"));
}

} // namespace
