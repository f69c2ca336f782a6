// A frequency-filter band dragged with the mouse in the spectrogram of the program's window: the
// drag moves the band, one undo brings it back.
#include "Analysis/Filters/FilterHandles.h"
#include "App/Views/Filters/AppFreqViewFilterEditor.h"
#include "App/Views/Session/WindowViewSession.h"
#include "Engine/Facade/AppEngine.h"
#include "Guides/Sliders/Data/SliderData.h"
#include "MainWindow/Documents/DocumentPanes.h"
#include "MainWindow/Documents/GraphDocumentView.h"
#include "MainWindow/Window/MainWindow.h"
#include "Rhi/Panes/RhiChildWindowInput.h"
#include "Rhi/Window/RhiMdiParentWindow.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "Views/Frequency/Input/GuiControllerQt.h"
#include "Views/Frequency/States/FreqViewFilterGeometry.h"
#include "Views/Frequency/View/FrequencyView.h"
#include "Views/Graph/Container/TrevalonGraphView.h"
#include "Views/Support/SpectrogramProgramFixture.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

using ProgramWindowTest::waitFor;

class SpectrogramFilterDrag : public SpectrogramProgramFixture {
protected:
    SpectrogramFilterDrag()
    {
        FreqViewFilterEditor::install(&AppFreqViewFilterEditor::instance());
    }

    ~SpectrogramFilterDrag() override
    {
        window.reset();
        FreqViewFilterEditor::install(nullptr);
    }

    // Opens a tone with one band from 1000 to 2000 Hz and no sliders.
    void openWithBand()
    {
        ASSERT_NO_FATAL_FAILURE(openTone());
        sliders->setNumSliders(0, true);
        bands = &sliders->frequencyFilter;
        bands->addFilter(1000.0f, 2000.0f);
        // As the filter commands do: the document analyses through the band from here on.
        AppEngine::current()->notifyFiltersChanged();
    }

    // The point of the view where frequency f lies, at place across the frequency axis.
    QPoint at(double f, int across) const
    {
        const int c = int(std::lround(FreqViewFilterGeometry(*view).coordinateOfFrequency(f)));
        return view->isFrequencyVertical() ? QPoint(across, view->viewHeight() - 1 - c) : QPoint(c, across);
    }

    // A point of the band's upper edge (away from its grip and buttons), as the hit test finds it.
    std::optional<QPoint> upperEdge()
    {
        const int across = view->isFrequencyVertical() ? view->viewWidth() : view->viewHeight();
        for (int x = 5; x < across - 5; ++x) {
            FrequencyFilter* band = nullptr;
            if (FreqViewFilterGeometry(*view).hitTest(*bands, at(2000.0, x), band)
                == FilterHandles::UpperEdge)
                return at(2000.0, x);
        }
        return std::nullopt;
    }

    QImage grab() { return window->documentPanes()->graphWindow()->grabOpaqueImage(); }

    // A grab once the spectrogram has drawn every column its analysis was asked for; null when it
    // never did.
    QImage grabDrawn()
    {
        auto* session = dynamic_cast<WindowViewSession*>(view->frequencySession());
        if (!session)
            return {};
        // Each grab draws a frame, which takes the columns published since the last one.
        if (!waitFor([&] {
                grab();
                return session->columnsDrawn();
            }))
            return {};
        return grab();
    }

    // The share of the view's pixels along the line of frequency f (across the frequency axis)
    // that differ between two grabs of the graph window.
    double changedAlong(const QImage& a, const QImage& b, double f) const
    {
        const int across = view->isFrequencyVertical() ? view->viewWidth() : view->viewHeight();
        const QPoint origin = view->geometry().topLeft();
        int changed = 0;
        int counted = 0;
        for (int x = 0; x < across; ++x) {
            const QPoint p = origin + at(f, x);
            if (!a.rect().contains(p) || !b.rect().contains(p))
                continue;
            ++counted;
            if (a.pixel(p) != b.pixel(p))
                ++changed;
        }
        return counted ? double(changed) / counted : 0.0;
    }

    FrequencyFilterData* bands = nullptr;
};

TEST_F(SpectrogramFilterDrag, DraggingABandEdgeMovesTheBandAndUndoBringsItBack)
{
    ASSERT_NO_FATAL_FAILURE(openWithBand());
    const std::optional<QPoint> onEdge = upperEdge();
    ASSERT_TRUE(onEdge.has_value());
    const QPoint end = *onEdge + (view->isFrequencyVertical() ? QPoint(0, -30) : QPoint(30, 0));
    drag(*onEdge, end, 3);
    EXPECT_EQ(view->controller()->currentState(), view->controller()->stateAt(0));

    ASSERT_EQ(bands->filters.size(), 1u);
    const float upper = bands->filters[0].upperFrequency;
    EXPECT_NEAR(upper, view->frequencyAt(end), 1.0);
    // The band moved as a whole.
    EXPECT_GT(bands->filters[0].lowerFrequency, 1000.0f);

    document->session().undo();
    ASSERT_EQ(bands->filters.size(), 1u);
    EXPECT_FLOAT_EQ(bands->filters[0].upperFrequency, 2000.0f);
    EXPECT_FLOAT_EQ(bands->filters[0].lowerFrequency, 1000.0f);
    document->session().redo();
    EXPECT_FLOAT_EQ(bands->filters[0].upperFrequency, upper);
}

TEST_F(SpectrogramFilterDrag, TheSpectrogramShowsTheBandWhereTheDragLeftIt)
{
    ASSERT_NO_FATAL_FAILURE(openWithBand());
    // The spectrogram analysed through the band in place.
    const QImage before = grabDrawn();
    ASSERT_FALSE(before.isNull()) << "the spectrogram draws the columns of the filtered document";
    const std::optional<QPoint> onEdge = upperEdge();
    ASSERT_TRUE(onEdge.has_value());
    const QPoint end = at(2800.0, view->isFrequencyVertical() ? onEdge->x() : onEdge->y());
    drag(*onEdge, end, 3);
    const double upper = bands->filters.at(0).upperFrequency;
    ASSERT_GT(upper, 2600.0);
    // The outline is drawn at the band's new upper edge, across the whole view; once the
    // spectrogram is analysed through the moved band, a line far from every edge is as it was.
    EXPECT_TRUE(waitFor([&] { return changedAlong(before, grab(), upper) > 0.5; }));
    const QImage after = grabDrawn();
    ASSERT_FALSE(after.isNull()) << "the spectrogram draws the columns of the newly filtered document";
    EXPECT_LT(changedAlong(before, after, 3600.0), 0.2);
}

}
