/*
 * Runs the BuilderPaneLayout inside an open container and checks the geometry it gives the child
 * views. The fixture's constructor installs the layout before a container exists, so each
 * openContainer call in the test is laid out through it. For display modes 1 to 3 the test
 * collects the views that were created, checks their rectangles against the window area and then
 * compares the four main views in pairs.
 */
#include "Support/GraphFixture.h"

#include "Rhi/Panes/RhiChildWindow.h"
#include "Views/Graph/Layout/BuilderPaneLayout.h"

namespace {

using Item = TrevalonGraphView::Item;

// The program's pane layout under a real container: every view sits in its item inside the
// window, and the analysis views do not overlap.
class BuilderPaneLayoutTest : public GraphTest {
protected:
    BuilderPaneLayoutTest() { GraphPaneLayout::install(&builder); }

    BuilderPaneLayout builder;
};

TEST_F(BuilderPaneLayoutTest, PlacesTheViewsOfEachDisplayModeInsideTheWindow)
{
    options().windowLayout.windowVisibility
        = Options::WindowLayout::defaultVisibility | Options::WindowLayout::WaveViewBit;
    for (unsigned mode : { 1u, 2u, 3u }) {
        SCOPED_TRACE(mode);
        options().analyzerDisplayMode = mode;
        TrevalonGraphView* view = openContainer(QSize(1000, 700));
        const QRect area(0, 0, 1000, 700);
        std::vector<RhiChildWindow*> views;
        for (int item = 0; item < TrevalonGraphView::itemCount; ++item)
            if (RhiChildWindow* child = view->view(item)) {
                SCOPED_TRACE(item);
                EXPECT_TRUE(area.contains(child->geometry()))
                    << child->geometry().x() << "," << child->geometry().y();
                views.push_back(child);
            }
        ASSERT_NE(view->view(Item::PrimaryFrequencyItem), nullptr);
        // Mode 3 is the one mode here with a second frequency view, so in modes 1 and 2 the slot
        // must stay empty.
        EXPECT_EQ(view->view(Item::SecondaryFrequencyItem) != nullptr, mode == 3);
        EXPECT_NE(view->view(Item::WaveViewItem), nullptr);
        EXPECT_NE(view->view(Item::TimeRulerItem), nullptr);
        const int main[] = { Item::PrimaryFrequencyItem, Item::SecondaryFrequencyItem, Item::WaveViewItem,
            Item::TimeRulerItem };
        // The condition a < b takes a pair once and keeps a view from being compared with itself;
        // a missing secondary view is skipped.
        for (int a : main)
            for (int b : main)
                if (a < b && view->view(a) && view->view(b))
                    EXPECT_FALSE(view->view(a)->geometry().intersects(view->view(b)->geometry()))
                        << a << " " << b;
        // The next pass then opens a fresh container that starts out with the new mode.
        window.reset();
    }
}

} // namespace
