// The staff toolbar's controller: the preset list handed to the toolbar, choosing a preset, the
// transparency slider and its value tip, and the document window it asks, which is that of the
// staff view showing the toolbar now.
#include "GuideDoubles.h"

#include "Guides/Staff/AmbitusView.h"
#include "Guides/Staff/AmbitusViewSchemaController.h"
#include "Profiles/AmbitusDataTable.h"
#include "Rhi/Overlay/StaffToolbarModel.h"
#include "Settings/Guides/AmbitusData.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace GuideTest;
using Options::AmbitusData;

namespace {

AmbitusData makeSet(const std::string& category, bool noteLines, double low)
{
    AmbitusData set;
    set.ranges.clear();
    set.category = set.displayCategory = category;
    set.description = set.displayDescription = "about " + category;
    set.readOnly = false;
    set.isDefault = false;
    set.displayNoteLines = noteLines;
    set.addRange(AmbitusData::Range("r", 0xC00000, -1, low, low, low * 2, low * 2));
    return set;
}

class SchemaControllerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedTable = AmbitusDataTable::instance();
        savedActive = AmbitusData::active();
        savedTransparency = Options::KalventGraphOptions::global().ambitusViewTransparency;
        AmbitusDataTable& table = AmbitusDataTable::instance();
        table = AmbitusDataTable();
        std::string one = "One";
        std::string two = "Two";
        table.addSchema(one, makeSet("Voices", true, 100.0), true);
        table.addSchema(two, makeSet("Voices", false, 300.0), true);
        table.setCurrentName("One");
        table.applyCurrentToActive();
        session.toolbar = &model;
        model.setPlacement(QRectF(0, 0, 50, 200), true, &view);
    }
    void TearDown() override
    {
        AmbitusDataTable::instance() = savedTable;
        AmbitusData::active() = savedActive;
        Options::KalventGraphOptions::global().ambitusViewTransparency = savedTransparency;
    }

    int rowOf(const QString& text) const
    {
        const QVariantList presets = model.presets();
        for (int i = 0; i < presets.size(); ++i)
            if (presets[i].toMap().value("text").toString().trimmed() == text)
                return i;
        return -1;
    }

    AmbitusDataTable savedTable;
    AmbitusData savedActive;
    int savedTransparency = 0;
    FakeGuideSession session;
    StaffToolbarModel model;
    // The staff view that shows the toolbar.
    AmbitusView view { &session, 0, nullptr, 1 };
};

TEST_F(SchemaControllerTest, HandsTheGroupedListToTheToolbar)
{
    auto* controller = new AmbitusViewSchemaController(&model);
    EXPECT_EQ(controller->parent(), &model);
    const QVariantList presets = model.presets();
    ASSERT_GE(presets.size(), 3);
    // The category heading comes first and cannot be chosen.
    const QVariantMap heading = presets[0].toMap();
    EXPECT_FALSE(heading.value("selectable").toBool());
    const int one = rowOf("One");
    ASSERT_GE(one, 1);
    const QVariantMap entry = presets[one].toMap();
    EXPECT_TRUE(entry.value("selectable").toBool());
    EXPECT_EQ(entry.value("description").toString(), QStringLiteral("about Voices"));
    EXPECT_EQ(model.currentPreset(), one);
    EXPECT_EQ(model.presetText(), QStringLiteral("One"));
    EXPECT_GT(model.listWidth(), model.nameColumnWidth());
    // Note lines are on: the slider shows.
    EXPECT_TRUE(model.sliderVisible());
}

TEST_F(SchemaControllerTest, ChoosingAPresetMakesItTheActiveSet)
{
    new AmbitusViewSchemaController(&model);
    const int two = rowOf("Two");
    ASSERT_GE(two, 0);
    model.selectPreset(two);
    EXPECT_DOUBLE_EQ(AmbitusData::active().ranges.at(0).outerStart, 300.0);
    EXPECT_EQ(AmbitusDataTable::instance().currentName(), "Two");
    EXPECT_GE(session.customUIs, 1);
    ASSERT_FALSE(session.updates.empty());
    EXPECT_EQ(session.updates.back(), 3);
    // Set "Two" has no note lines: the slider hides.
    EXPECT_FALSE(model.sliderVisible());

    // Rows outside the list change nothing.
    const int customUIs = session.customUIs;
    model.selectPreset(99);
    model.selectPreset(-1);
    EXPECT_EQ(session.customUIs, customUIs);
}

TEST_F(SchemaControllerTest, TheSliderSetsTheTransparencyWithATipInPercent)
{
    QWidget mainWindow;
    session.mainWindow = &mainWindow;
    auto* controller = new AmbitusViewSchemaController(&model);
    model.requestTransparency(128);
    EXPECT_EQ(Options::KalventGraphOptions::global().ambitusViewTransparency, 128);
    EXPECT_EQ(model.transparency(), 128);
    EXPECT_EQ(session.repaints, 1);

    EXPECT_EQ(AmbitusViewSchemaController::tipText(128), QStringLiteral("Transparency: 50%"));
    EXPECT_EQ(AmbitusViewSchemaController::tipText(255), QStringLiteral("Transparency: 100%"));
    EXPECT_EQ(AmbitusViewSchemaController::tipText(0), QStringLiteral("Transparency: 0%"));

    model.setValueTipAnchor(QPointF(20, 40));
    model.setDragging(true);
    ASSERT_NE(controller->valueTip(), nullptr);
    EXPECT_TRUE(controller->valueTip()->isVisible());
    EXPECT_EQ(controller->valueTip()->text(), QStringLiteral("Transparency: 50%"));
    // Centred above the anchor (the double maps window points 100 pixels down and right).
    EXPECT_EQ(controller->valueTip()->geometry().bottom() + 1, 140);
    EXPECT_NEAR(controller->valueTip()->geometry().center().x(), 120, 1);
    model.setDragging(false);
    EXPECT_FALSE(controller->valueTip()->isVisible());
}

TEST_F(SchemaControllerTest, WithoutAMainWindowNoTipIsShown)
{
    auto* controller = new AmbitusViewSchemaController(&model);
    model.setDragging(true);
    EXPECT_EQ(controller->valueTip(), nullptr);
    model.requestTransparency(10);
    EXPECT_EQ(Options::KalventGraphOptions::global().ambitusViewTransparency, 10);
}

// The model serves the staff views of every document and outlives them: the controller that the
// first document's staff view made goes on serving once that document is gone.
TEST_F(SchemaControllerTest, TheToolbarAsksTheDocumentWindowThatShowsItNow)
{
    QWidget mainWindow;
    auto closed = std::make_unique<FakeGuideSession>();
    closed->toolbar = &model;
    closed->mainWindow = &mainWindow;
    auto closedView = std::make_unique<AmbitusView>(closed.get(), 0, nullptr, 2);
    model.setPlacement(QRectF(0, 0, 50, 200), true, closedView.get());
    // The view's input makes the window's one controller.
    closedView->input();
    auto* controller = model.findChild<AmbitusViewSchemaController*>();
    ASSERT_NE(controller, nullptr);
    model.notifyToolbarEntered();
    EXPECT_EQ(closed->cursors, std::vector<int> { 0 });

    // The document closes: its staff view goes, then its window.
    closedView.reset();
    closed.reset();
    const int transparency = Options::KalventGraphOptions::global().ambitusViewTransparency;
    // Until the pointer brings the toolbar to another staff view, its requests do nothing.
    model.notifyToolbarEntered();
    model.requestTransparency(transparency + 10);
    model.selectPreset(rowOf("Two"));
    model.setDragging(true);
    EXPECT_EQ(Options::KalventGraphOptions::global().ambitusViewTransparency, transparency);
    EXPECT_EQ(AmbitusDataTable::instance().currentName(), "One");
    EXPECT_EQ(controller->valueTip(), nullptr);
    model.setDragging(false);

    // The other document's staff view shows the toolbar: the controller asks its window.
    model.setPlacement(QRectF(0, 0, 50, 200), true, &view);
    model.notifyToolbarEntered();
    EXPECT_EQ(session.cursors, std::vector<int> { 0 });
    model.requestTransparency(transparency + 10);
    EXPECT_EQ(Options::KalventGraphOptions::global().ambitusViewTransparency, transparency + 10);
    EXPECT_EQ(session.repaints, 1);
    model.selectPreset(rowOf("Two"));
    EXPECT_EQ(AmbitusDataTable::instance().currentName(), "Two");
    EXPECT_GE(session.customUIs, 1);
}

} // namespace
