// The staff views' toolbar in the program's own graph window: with the scene's types registered as
// at start-up, the pointer over a document's staff view raises the toolbar at the view's top left,
// drawn in the window's grab, and a click on its preset box opens the preset list above the video
// bars. A set is chosen from the open list by a click on its row or by the keys, Escape closes the
// list without a choice, and the toolbar hides once the pointer has left the window from it.
#include "App/Types/TypeRegistration.h"
#include "Guides/Staff/AmbitusView.h"
#include "Guides/Staff/AmbitusViewSchemaController.h"
#include "Profiles/AmbitusDataTable.h"
#include "Settings/Guides/AmbitusData.h"
#include "MainWindow/Documents/DocumentPanes.h"
#include "MainWindow/Documents/GraphDocumentView.h"
#include "Rhi/Overlay/StaffToolbarModel.h"
#include "Rhi/Window/RhiMdiParentWindow.h"
#include "Views/Graph/Container/TrevalonGraphView.h"
#include "Window/ProgramWindowFixture.h"
#include "Window/SettledGrab.h"

#include "OverlayGrab.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>


namespace {

using ProgramWindowTest::waitFor;

class StaffToolbarOverlay : public ProgramWindowFixture {
protected:
    QQuickItem* sceneItem(const char* name) const
    {
        QQuickItem* root = graph ? graph->rootObject() : nullptr;
        return root ? root->findChild<QQuickItem*>(QLatin1String(name)) : nullptr;
    }

    RhiMdiParentWindow* graph = nullptr;
};

// The list's rows are delegates of a list view, which are items of the scene but not children of
// its objects.
QQuickItem* itemNamed(QQuickItem* item, const QString& name)
{
    if (!item || item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = itemNamed(child, name))
            return found;
    return nullptr;
}

Options::AmbitusData voiceRangeSet(const std::string& category, double low)
{
    Options::AmbitusData set;
    set.ranges.clear();
    set.category = set.displayCategory = category;
    set.readOnly = false;
    set.isDefault = false;
    set.displayNoteLines = true;
    set.addRange(Options::AmbitusData::Range("r", 0xC00000, -1, low, low, low * 2, low * 2));
    return set;
}

// The program's window over a document with the voice-range sets of two categories, "Earth
// Tones" under "Planetary Tones" and "SATB" and "Standard" (current) under "Singing Voice
// Ranges", and the staff toolbar raised over the document's staff view.
class StaffPresetChoice : public StaffToolbarOverlay {
protected:
    void SetUp() override
    {
        savedTable = AmbitusDataTable::instance();
        savedActive = Options::AmbitusData::active();
        AmbitusDataTable& table = AmbitusDataTable::instance();
        table = AmbitusDataTable();
        for (const auto& [name, category, low] : { std::tuple { "Earth Tones", "Planetary Tones", 136.0 },
                 std::tuple { "SATB", "Singing Voice Ranges", 80.0 },
                 std::tuple { "Standard", "Singing Voice Ranges", 200.0 } }) {
            std::string entry = name;
            table.addSchema(entry, voiceRangeSet(category, low), true);
        }
        table.setCurrentName("Standard");
        table.applyCurrentToActive();
    }
    void TearDown() override
    {
        AmbitusDataTable::instance() = savedTable;
        Options::AmbitusData::active() = savedActive;
    }

    void raiseToolbar()
    {
        TypeRegistration::registerTypes();
        ASSERT_NO_FATAL_FAILURE(start());
        const auto wav = temp.file("tone.wav");
        ProgramWindowTest::writeTone(wav, 2.0);
        ASSERT_NE(openDocument(wav), nullptr);
        auto* document = dynamic_cast<GraphDocumentView*>(window->activeView());
        ASSERT_NE(document, nullptr);
        RhiChildWindow* staff = nullptr;
        ASSERT_TRUE(waitFor([&] {
            staff = document->container().view(TrevalonGraphView::AmbitusItem);
            return dynamic_cast<AmbitusView*>(staff) && staff->geometry().width() > 20;
        }));
        graph = window->documentPanes()->graphWindow();
        ASSERT_NE(graph, nullptr);
        ASSERT_TRUE(waitFor([&] { return graph->isExposed(); }));
        model = graph->staffToolbarModel();
        ASSERT_NE(model, nullptr);
        toolbar = sceneItem("toolbar");
        ASSERT_NE(toolbar, nullptr);
        // The window learns where its staff views lie when it draws them: the pointer moves on
        // until it does.
        const QPoint over = staff->geometry().center();
        ASSERT_TRUE(waitFor([&] {
            QTest::mouseMove(graph, over);
            QTest::mouseMove(graph, over + QPoint(1, 0));
            return toolbar->isVisible();
        })) << "the pointer over the staff raises it";
    }

    // A click on the box; the list opens with the current set highlighted.
    void openList()
    {
        QQuickItem* combo = sceneItem("combo");
        ASSERT_NE(combo, nullptr);
        const QPoint box = OverlayGrab::sceneRect(combo).center();
        QTest::mouseMove(graph, box);
        QTest::mouseClick(graph, Qt::LeftButton, Qt::NoModifier, box);
        ASSERT_TRUE(waitFor([&] { return model->listOpen(); }, 5000)) << "a click on the box opens the list";
        ASSERT_EQ(highlightedRow(), rowOf("Standard"));
    }

    int rowOf(const QString& text) const
    {
        const QVariantList presets = model->presets();
        for (int i = 0; i < presets.size(); ++i)
            if (presets[i].toMap().value("text").toString().trimmed() == text)
                return i;
        return -1;
    }
    int highlightedRow() const { return sceneItem("staffToolbar")->property("highlightedRow").toInt(); }

    // The centre of the shown row in the window.
    QPoint rowCentre(int row) const
    {
        QQuickItem* item = itemNamed(graph->rootObject(), QStringLiteral("presetRow%1").arg(row));
        return item && item->isVisible() ? OverlayGrab::sceneRect(item).center() : QPoint(-1, -1);
    }

    AmbitusDataTable savedTable;
    Options::AmbitusData savedActive;
    StaffToolbarModel* model = nullptr;
    QQuickItem* toolbar = nullptr;
};

using OverlayGrab::changedShare;
using OverlayGrab::sceneRect;

TEST_F(StaffToolbarOverlay, PointerOverTheStaffRaisesTheToolbarWhoseBoxOpensTheList)
{
    TypeRegistration::registerTypes();
    ASSERT_NO_FATAL_FAILURE(start());
    const auto wav = temp.file("tone.wav");
    ProgramWindowTest::writeTone(wav, 2.0);
    ASSERT_NE(openDocument(wav), nullptr);
    auto* document = dynamic_cast<GraphDocumentView*>(window->activeView());
    ASSERT_NE(document, nullptr);
    RhiChildWindow* staff = nullptr;
    ASSERT_TRUE(waitFor([&] {
        staff = document->container().view(TrevalonGraphView::AmbitusItem);
        return dynamic_cast<AmbitusView*>(staff) && staff->geometry().width() > 20;
    })) << "the program's layout shows the staff";
    graph = window->documentPanes()->graphWindow();
    ASSERT_NE(graph, nullptr);
    ASSERT_DOUBLE_EQ(graph->devicePixelRatio(), 1.0) << "the checks below take device pixels as logical";

    QQuickItem* layer = sceneItem("staffToolbar");
    QQuickItem* toolbar = sceneItem("toolbar");
    QQuickItem* combo = sceneItem("combo");
    ASSERT_NE(layer, nullptr) << "the scene places the staff toolbar";
    ASSERT_NE(toolbar, nullptr);
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(layer->parentItem()->z(), 450.0);
    EXPECT_FALSE(toolbar->isVisible()) << "hidden until the pointer comes";
    ASSERT_TRUE(waitFor([&] { return graph->isExposed(); }));
    // The frame before the pointer comes, once the views have drawn.
    QImage before;
    ASSERT_TRUE(ProgramWindowTest::settledGrab([&] { return graph->grabOpaqueImage(); }, before))
        << "the views do not settle";

    const QRect view = staff->geometry();
    QTest::mouseMove(graph, view.center());
    ASSERT_TRUE(waitFor([&] { return toolbar->isVisible(); }, 5000)) << "the pointer over the staff raises it";
    // At the staff view's top left, kept inside the window.
    const QRect bounds = sceneRect(toolbar);
    EXPECT_EQ(bounds.top(), view.top());
    EXPECT_EQ(bounds.left(), std::max(0, std::min(view.left(), graph->width() - 150)));
    EXPECT_EQ(bounds.width(), 150);

    QImage after;
    EXPECT_TRUE(waitFor([&] {
        after = graph->grabOpaqueImage();
        return changedShare(before, after, sceneRect(combo)) > 0.3;
    }, 5000)) << "the preset box is drawn over the staff";

    StaffToolbarModel* model = graph->staffToolbarModel();
    ASSERT_NE(model, nullptr);
    // The staff view's preset controller fills the box and takes its choices.
    EXPECT_NE(model->findChild<AmbitusViewSchemaController*>(), nullptr);
    EXPECT_FALSE(model->listOpen());
    const QPoint box = sceneRect(combo).center();
    QTest::mouseMove(graph, box);
    QTest::mouseClick(graph, Qt::LeftButton, Qt::NoModifier, box);
    EXPECT_TRUE(waitFor([&] { return model->listOpen(); }, 5000)) << "a click on the box opens the list";
    EXPECT_EQ(layer->parentItem()->z(), 900.0) << "the open list lies over the video bars";
    QQuickItem* list = sceneItem("presetList");
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
}

TEST_F(StaffPresetChoice, AClickOnASetsRowChoosesItAndClosesTheList)
{
    ASSERT_NO_FATAL_FAILURE(raiseToolbar());
    ASSERT_NO_FATAL_FAILURE(openList());
    const int satb = rowOf("SATB");
    QPoint row;
    ASSERT_TRUE(waitFor([&] { return (row = rowCentre(satb)).x() >= 0; }, 5000)) << "the list shows the row";
    QTest::mouseMove(graph, row);
    ASSERT_TRUE(waitFor([&] { return highlightedRow() == satb; }, 5000)) << "the pointer highlights the row";
    // A click to the right of the name, on the set's description column, counts as well.
    QTest::mouseClick(graph, Qt::LeftButton, Qt::NoModifier, row + QPoint(40, 0));
    EXPECT_TRUE(waitFor([&] { return !model->listOpen(); }, 5000)) << "the list stays open";
    EXPECT_EQ(AmbitusDataTable::instance().currentName(), "SATB");
    EXPECT_EQ(Options::AmbitusData::active().ranges.front().innerStart, 80.0) << "the program's set is SATB";
    EXPECT_EQ(model->presetText(), "SATB");
}

// Keys pressed while the list is open, and the set that is current when the list has closed.
struct KeyCase {
    const char* name;
    std::vector<Qt::Key> keys;
    const char* current;
};

class StaffPresetKeys : public StaffPresetChoice, public testing::WithParamInterface<KeyCase> { };

TEST_P(StaffPresetKeys, TheOpenListTakesTheKeys)
{
    ASSERT_NO_FATAL_FAILURE(raiseToolbar());
    ASSERT_NO_FATAL_FAILURE(openList());
    for (Qt::Key key : GetParam().keys)
        QTest::keyClick(graph, key);
    EXPECT_TRUE(waitFor([&] { return !model->listOpen(); }, 5000)) << "the list stays open";
    EXPECT_EQ(AmbitusDataTable::instance().currentName(), GetParam().current);
    EXPECT_EQ(model->presetText().toStdString(), GetParam().current);
}

INSTANTIATE_TEST_SUITE_P(, StaffPresetKeys,
    testing::Values(KeyCase { "UpAndReturnChooseTheSetAbove", { Qt::Key_Up, Qt::Key_Return }, "SATB" },
        // The heading of the other category is passed over, and Up stops at the first set.
        KeyCase { "UpPassesOverAHeading", { Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Enter }, "Earth Tones" },
        KeyCase { "DownStopsAtTheLastSet", { Qt::Key_Down, Qt::Key_Return }, "Standard" },
        KeyCase { "EscapeChoosesNothing", { Qt::Key_Up, Qt::Key_Escape }, "Standard" }),
    [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST_F(StaffPresetChoice, TheToolbarHidesOnceThePointerHasLeftTheWindowFromIt)
{
    ASSERT_NO_FATAL_FAILURE(raiseToolbar());
    QQuickItem* combo = sceneItem("combo");
    ASSERT_NE(combo, nullptr);
    QTest::mouseMove(graph, OverlayGrab::sceneRect(combo).center());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(graph, &leave);
    EXPECT_TRUE(waitFor([&] { return !toolbar->isVisible(); }, 10000)) << "the toolbar stays";
}

} // namespace
