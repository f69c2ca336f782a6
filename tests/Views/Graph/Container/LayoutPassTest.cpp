/*
 * Runs the layout pass of a document's view with stub child windows and checks which views exist,
 * where they lie and how they are linked. The options and the document's state choose the items,
 * the layout gives each a rectangle, and the pass then makes, places or deletes views to match.
 * The tests change one of these inputs, call updateLayout and compare against the layout's run
 * count and the factory's count of made views. Together the two counts tell a pass that was
 * skipped from one that only moved views and from one that made new ones.
 */
#include "Support/GraphFixture.h"

#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <QCoreApplication>
#include <QSet>
#include <QTranslator>

namespace {

using Item = TrevalonGraphView::Item;

QRect itemRect(TrevalonGraphView& view, int item)
{
    return WindowLayoutManager::toQRect(view.layoutManager().itemAtConst(item).rect);
}

// Collects the items that have a view right now; comparing whole sets catches a view too many as
// well as one missing.
QSet<int> itemsWithViews(TrevalonGraphView& view)
{
    QSet<int> items;
    for (int item = 0; item < TrevalonGraphView::itemCount; ++item)
        if (view.view(item))
            items.insert(item);
    return items;
}

class LayoutPassTest : public GraphTest { };

TEST_F(LayoutPassTest, MakesTheViewsOfTheVisibilityWordInTheirPanes)
{
    // Five bits lead to eight views: the scales that go with a view get no bit of their own here.
    options().windowLayout.windowVisibility = (1u << 3) | (1u << 6) | (1u << 7) | (1u << 0) | (1u << 1);
    TrevalonGraphView* view = openContainer();

    EXPECT_EQ(itemsWithViews(*view),
        (QSet<int> { Item::FrequencyScaleItem, Item::PrimaryFrequencyItem, Item::KeyboardItem,
            Item::AmbitusItem, Item::TimeRulerItem, Item::WaveAmplitudeScaleItem, Item::WaveViewItem,
            Item::WaveTimeScaleItem }));
    for (int item : itemsWithViews(*view)) {
        SCOPED_TRACE(item);
        EXPECT_EQ(view->view(item)->id(), item);
        EXPECT_EQ(view->view(item)->geometry(), itemRect(*view, item));
        // The pane finds its children by id, so a view's id has to be its item number.
        EXPECT_EQ(view->multiWindow()->childWindowById(item), view->view(item));
    }
    EXPECT_EQ(stub(Item::PrimaryFrequencyItem)->kind, "spectrogram");
    EXPECT_EQ(stub(Item::WaveViewItem)->amplitudeLink, view->view(Item::WaveAmplitudeScaleItem));
    EXPECT_EQ(stub(Item::WaveTimeScaleItem)->served, view->view(Item::WaveViewItem));
    EXPECT_EQ(stub(Item::FrequencyScaleItem)->frequencyScaleLength,
        itemRect(*view, Item::FrequencyScaleItem).height());
    // The children are sorted by id.
    const auto& children = view->multiWindow()->children();
    EXPECT_TRUE(std::is_sorted(children.begin(), children.end(),
        [](RhiChildWindow* a, RhiChildWindow* b) { return a->id() < b->id(); }));
}

TEST_F(LayoutPassTest, VisibilityChangesMakeAndDeleteViewsAndKeepTheOthers)
{
    options().windowLayout.windowVisibility = (1u << 3) | (1u << 7);
    TrevalonGraphView* view = openContainer();
    RhiChildWindow* primary = view->view(Item::PrimaryFrequencyItem);
    RhiChildWindow* ruler = view->view(Item::TimeRulerItem);
    ASSERT_NE(view->view(Item::WaveViewItem), nullptr);
    // Taken after the first pass, so that the difference counts what the change alone has made.
    const int made = factory.made;

    options().windowLayout.setWaveViewVisible(false);
    options().windowLayout.setTimelineTimeScaleVisible(true);
    // The size is the same as before, so the pass has to be forced for the new options to be seen.
    EXPECT_TRUE(view->updateLayout(true));

    EXPECT_EQ(view->view(Item::WaveViewItem), nullptr);
    // The wave view's time scale and the filler go along with the wave view, though just the view
    // was switched off.
    EXPECT_EQ(view->view(Item::WaveTimeScaleItem), nullptr);
    EXPECT_EQ(view->view(Item::Filler33Item), nullptr);
    // Comparing pointers shows that the same object stayed, not that an equal one was made in its
    // place.
    EXPECT_EQ(view->view(Item::PrimaryFrequencyItem), primary);
    EXPECT_EQ(view->view(Item::TimeRulerItem), ruler);
    ASSERT_NE(view->view(Item::TimeRulerTimeScaleItem), nullptr);
    EXPECT_EQ(stub(Item::TimeRulerTimeScaleItem)->served, ruler);
    EXPECT_EQ(factory.made, made + 1);
    // The stubs that were deleted left the pane's list.
    for (RhiChildWindow* child : view->multiWindow()->children())
        EXPECT_NE(child->id(), int(Item::WaveViewItem));
}

TEST_F(LayoutPassTest, SameSizeRunsNoPassUnlessForcedOrInvalidated)
{
    TrevalonGraphView* view = openContainer();
    const int runs = layout.runs;
    // False means that no pass ran, which the unchanged count confirms.
    EXPECT_FALSE(view->updateLayout(false));
    EXPECT_EQ(layout.runs, runs);

    // One pixel wider is enough for a pass.
    resize(QSize(801, 600));
    EXPECT_EQ(layout.runs, runs + 1);
    const int made = factory.made;
    EXPECT_TRUE(view->updateLayout(true));
    view->invalidateLayout();
    EXPECT_TRUE(view->updateLayout(false));
    // The resize, the forced call and the call after invalidateLayout() make three passes; the
    // last one runs without force at an unchanged size.
    EXPECT_EQ(layout.runs, runs + 3);
    EXPECT_EQ(factory.made, made) << "views that stay are placed again, not made anew";
}

// A new language gives the scales other titles, which need other room: the views are laid out
// again once the language's translations are installed.
TEST_F(LayoutPassTest, ANewLanguageLaysTheViewsOutAgain)
{
    // A language whose catalogue translates nothing the views show.
    class Language : public QTranslator {
    public:
        // A translator without a catalogue counts as empty, and Qt refuses to install an empty
        // one, so this one claims to have content.
        bool isEmpty() const override { return false; }
    };
    openContainer();
    const int runs = layout.runs;
    Language language;
    ASSERT_TRUE(QCoreApplication::installTranslator(&language));
    // Qt posts the language change to the windows, so the queue is emptied here instead of running
    // an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(layout.runs, runs + 1);
    // And back.
    QCoreApplication::removeTranslator(&language);
    // Removing a translator is a language change as well and must lead to one more pass.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(layout.runs, runs + 2);
}

// A tab moved to the other pane of the same size keeps its size and changes its place: the views,
// whose rectangles are the window's, are laid out again there, and the pane draws where they are.
TEST_F(LayoutPassTest, AContainerThatOnlyMovesIsLaidOutAgainWhereItIsNow)
{
    TrevalonGraphView* view = openContainer();
    const int runs = layout.runs;
    const QRect before = view->view(Item::PrimaryFrequencyItem)->geometry();
    ASSERT_EQ(view->multiWindow()->session()->paneRect(), view->containerRect());

    // Same size, 84 pixels further down: a check that compared sizes alone would miss this.
    handle()->setVideoGeometry(QRect(QPoint(0, 84), QSize(800, 600)), true, true, 0);
    EXPECT_EQ(layout.runs, runs + 1);
    EXPECT_EQ(view->view(Item::PrimaryFrequencyItem)->geometry(), before.translated(0, 84));
    // The layout's own rectangles have moved too, so they are in the window's coordinates and not
    // relative to the container.
    for (int item : itemsWithViews(*view))
        EXPECT_EQ(view->view(item)->geometry(), itemRect(*view, item)) << item;
    EXPECT_EQ(view->multiWindow()->session()->paneRect(), view->containerRect());
    EXPECT_EQ(view->containerRect().top(), 84);
    EXPECT_FALSE(view->updateLayout(false)) << "nothing moved since";
}

// The tiling gives the view rectangle in the graph window's device pixels: the container, the pane
// and the graph window's record of the pane (which places the floating video) take it as it is at
// every display scale.
TEST_F(LayoutPassTest, TheContainerIsTheViewRectangleAtAnyScale)
{
    TrevalonGraphView* view = openContainer();
    const QRect rect(QPoint(0, 84), QSize(800, 600));
    handle()->setVideoGeometry(rect, true, true, 0);
    // The ratio is named in the failure text and not set, so the test checks the one it happens to
    // run at.
    SCOPED_TRACE(testing::Message() << "at a device pixel ratio of " << window->devicePixelRatioF());
    EXPECT_EQ(view->containerRect(), rect);
    EXPECT_EQ(view->paneRectPx(view->multiWindow()->paneIndex()), rect);
    EXPECT_EQ(view->multiWindow()->session()->paneRect(), rect);
}

TEST_F(LayoutPassTest, DisplayModesChooseTheFrequencyViews)
{
    // Mode 3 gives a spectrogram with a spectrum beside it, mode 1 a spectrum alone and mode 2 a
    // spectrogram alone.
    options().analyzerDisplayMode = 3;
    TrevalonGraphView* view = openContainer();
    ASSERT_NE(view->view(Item::SecondaryFrequencyItem), nullptr);
    EXPECT_EQ(stub(Item::PrimaryFrequencyItem)->kind, "spectrogram");
    EXPECT_EQ(stub(Item::SecondaryFrequencyItem)->kind, "secondary spectrum");
    EXPECT_EQ(stub(Item::PrimaryFrequencyItem)->companion, view->view(Item::SecondaryFrequencyItem));
    EXPECT_EQ(view->spectrumViewRect(), itemRect(*view, Item::SecondaryFrequencyItem));

    options().analyzerDisplayMode = 1;
    EXPECT_TRUE(view->updateLayout(true));
    EXPECT_EQ(view->view(Item::SecondaryFrequencyItem), nullptr);
    // The primary item stays while its kind changes, so the pass has to replace the view and not
    // just move it.
    EXPECT_EQ(stub(Item::PrimaryFrequencyItem)->kind, "spectrum");
    EXPECT_TRUE(view->primaryIsSpectrum());
    EXPECT_EQ(view->spectrumViewRect(), itemRect(*view, Item::PrimaryFrequencyItem));

    options().analyzerDisplayMode = 2;
    EXPECT_TRUE(view->updateLayout(true));
    EXPECT_EQ(stub(Item::PrimaryFrequencyItem)->kind, "spectrogram");
    // Without a spectrum: the empty rectangle from (0, 0) to (-1, -1), as the other size queries give.
    EXPECT_EQ(view->spectrumViewRect(), QRect(QPoint(0, 0), QPoint(-1, -1)));
    // QRect counts its right and bottom edges as inside: -1 - 0 + 1 = 0, so both width and height
    // are 0.
    EXPECT_TRUE(view->spectrumViewRect().size().isNull());
}

TEST_F(LayoutPassTest, LanesFollowTheDocumentsDisplayedChannels)
{
    options().windowLayout.windowVisibility = (1u << 3) | (1u << 7) | (1u << 15);
    options().windowLayout.showStereoChannelsSeparately = true;
    TrevalonGraphView* view = openContainer(QSize(800, 600), 2);
    // The lane checks below need a document that really shows two lanes, so stop here if it does
    // not.
    ASSERT_EQ(handle()->document().laneCount(), 2);
    view->updateLayout(true);

    EXPECT_NE(view->view(TrevalonGraphView::laneWaveViewItem(1)), nullptr);
    EXPECT_NE(view->view(TrevalonGraphView::laneTimeRulerItem(1)), nullptr);
    ASSERT_NE(view->view(TrevalonGraphView::laneWaveAmplitudeScaleItem(1)), nullptr);
    ASSERT_NE(view->view(TrevalonGraphView::laneTimeRulerAmplitudeScaleItem(1)), nullptr);
    // A further lane's amplitude scale uses the lane form, while the first lane's keeps the
    // ordinary one.
    EXPECT_TRUE(stub(TrevalonGraphView::laneWaveAmplitudeScaleItem(1))->laneForm);
    EXPECT_FALSE(stub(Item::WaveAmplitudeScaleItem)->laneForm);
    EXPECT_EQ(stub(TrevalonGraphView::laneWaveViewItem(1))->amplitudeLink,
        view->view(TrevalonGraphView::laneWaveAmplitudeScaleItem(1)));
    // Rows count from 0, so with two lanes rows 2 and 3 must stay empty.
    for (int row = 2; row <= 3; ++row) {
        EXPECT_EQ(view->view(TrevalonGraphView::laneWaveViewItem(row)), nullptr);
        EXPECT_EQ(view->view(TrevalonGraphView::laneTimeRulerItem(row)), nullptr);
    }

    // Back to one lane: the track-dependent views are made anew for the new channel layout.
    RhiChildWindow* wave = view->view(Item::WaveViewItem);
    options().windowLayout.showStereoChannelsSeparately = false;
    view->updateLayout(true);
    EXPECT_EQ(view->view(TrevalonGraphView::laneWaveViewItem(1)), nullptr);
    EXPECT_EQ(view->view(TrevalonGraphView::laneTimeRulerAmplitudeScaleItem(1)), nullptr);
    EXPECT_NE(view->view(Item::WaveViewItem), nullptr);
    EXPECT_NE(view->view(Item::WaveViewItem), wave);
}

TEST_F(LayoutPassTest, NarrowScalesGetTheMinimumWidth)
{
    options().windowLayout.windowVisibility = (1u << 6);
    struct Case {
        int width;
        int placed;
    };
    // Below 10 the width becomes 11, not 10, while 10 itself is kept: 9 gives 11 and 10 gives 10.
    for (const Case c : { Case { 5, 11 }, Case { 9, 11 }, Case { 10, 10 }, Case { 12, 12 } }) {
        SCOPED_TRACE(c.width);
        // Set before the container opens, because opening already lays the views out.
        layout.forcedSizes = { { Item::FrequencyScaleItem, QSize(c.width, 300) } };
        TrevalonGraphView* view = openContainer();
        ASSERT_NE(view->view(Item::FrequencyScaleItem), nullptr);
        EXPECT_EQ(view->view(Item::FrequencyScaleItem)->geometry().width(), c.placed);
        window.reset();
    }
}

TEST_F(LayoutPassTest, AnEmptyPrimaryPaneDeletesEveryViewUntilItFitsAgain)
{
    options().windowLayout.windowVisibility = (1u << 3) | (1u << 7);
    TrevalonGraphView* view = openContainer();
    layout.forcedSizes = { { Item::PrimaryFrequencyItem, QSize(0, 100) } };
    // One pane of width 0 fails the pass as a whole: the wave view goes too, although it would
    // have had room.
    EXPECT_FALSE(view->updateLayout(true));
    EXPECT_TRUE(itemsWithViews(*view).isEmpty());
    // The pane itself stays, so a later pass has somewhere to put new views.
    EXPECT_NE(view->multiWindow(), nullptr);

    layout.forcedSizes.clear();
    EXPECT_TRUE(view->updateLayout(true));
    EXPECT_NE(view->view(Item::PrimaryFrequencyItem), nullptr);
    EXPECT_NE(view->view(Item::WaveViewItem), nullptr);
}

TEST_F(LayoutPassTest, AnEmptyViewRectangleLaysNothingOut)
{
    TrevalonGraphView* view = openContainer();
    const int runs = layout.runs;
    handle()->setVideoGeometry(QRect(), true, true, 0);
    // Even a forced call stops before the layout runs. Unlike the empty primary pane above, an
    // empty view rectangle leaves the existing views in place.
    EXPECT_FALSE(view->updateLayout(true));
    EXPECT_EQ(layout.runs, runs);
    EXPECT_NE(view->view(Item::PrimaryFrequencyItem), nullptr);
}

TEST_F(LayoutPassTest, ClosingTheWindowDeletesEveryView)
{
    options().windowLayout.windowVisibility = (1u << 3) | (1u << 7);
    openContainer();
    // Makes sure there were views to delete; without it a count of 0 at the end could mean that
    // none were ever made.
    EXPECT_GT(StubView::alive, 3);
    const uint64_t generation = engine.getUpdateGeneration();
    window.reset();
    EXPECT_EQ(StubView::alive, 0);
    // Closing also moves the engine's update generation on, so a number read before the close no
    // longer matches.
    EXPECT_GT(engine.getUpdateGeneration(), generation);
}

} // namespace
