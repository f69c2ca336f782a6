// The staff views' toolbar in the program's own graph window: with the scene's types registered as
// at start-up, the pointer over a document's staff view raises the toolbar at the view's top left,
// drawn in the window's grab, and a click on its preset box opens the preset list above the video
// bars.
#include "App/Types/TypeRegistration.h"
#include "Guides/Staff/AmbitusView.h"
#include "Guides/Staff/AmbitusViewSchemaController.h"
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

} // namespace
