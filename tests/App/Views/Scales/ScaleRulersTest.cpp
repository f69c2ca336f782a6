// The document's rulers in the program window's frequency and amplitude scales: a scale finds the
// document's ruler under the pointer, a drag moves it with one undo step, and the time ruler maps
// its pixels over the whole document.
#include "Guides/Sliders/Data/SliderData.h"
#include "MainWindow/Documents/GraphDocumentView.h"
#include "Rhi/Panes/RhiChildWindowInput.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Views/Graph/Container/TrevalonGraphView.h"
#include "Views/Support/SpectrogramProgramFixture.h"
#include "Views/Time/Ruler/TimeRulerView.h"
#include "Views/Time/Scales/AmplitudeScale.h"
#include "Views/Time/Scales/FreqViewFrequencyScale.h"
#include "Views/Time/Scales/ScaleSession.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

namespace {

using ProgramWindowTest::waitFor;

class ScaleRulers : public SpectrogramProgramFixture {
protected:
    // The first of the items that the window shows with a size.
    template <class View> View* viewAt(std::initializer_list<int> items)
    {
        TrevalonGraphView& container = document->container();
        View* found = nullptr;
        EXPECT_TRUE(waitFor([&] {
            for (int item : items) {
                found = dynamic_cast<View*>(container.view(item));
                if (found && found->geometry().width() > 10 && found->geometry().height() > 10)
                    return true;
            }
            return false;
        }));
        return found;
    }

    static void mouse(RhiChildWindow& window, QEvent::Type type, QPoint point)
    {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, QPointF(point), QPointF(point), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(window.input(), &event);
    }

    static void dragOn(RhiChildWindow& window, QPoint from, QPoint to)
    {
        mouse(window, QEvent::MouseButtonPress, from);
        mouse(window, QEvent::MouseMove, from + (to - from) / 2);
        mouse(window, QEvent::MouseMove, to);
        mouse(window, QEvent::MouseButtonRelease, to);
    }
};

TEST_F(ScaleRulers, TheFrequencyScaleDragsTheDocumentsRulerWithOneUndoStep)
{
    engine.getOptions().snapMode = 0;
    ASSERT_NO_FATAL_FAILURE(openTone());
    sliders->setNumSliders(0, true);
    sliders->rulers.addFreeRuler(1500.0f);
    auto* scale = viewAt<FreqViewFrequencyScale>({ TrevalonGraphView::FrequencyScaleItem });
    ASSERT_NE(scale, nullptr);
    ASSERT_EQ(scale->rulers(), &sliders->rulers);

    // The ruler's place on the scale comes from its frequency, not from where a view last put it.
    sliders->rulers.freeRulers[0].coordinates.fill(-1000);
    const int y = int(std::trunc(scale->positionOf(1500.0)));
    const QPoint start(scale->geometry().width() / 2, y);
    EXPECT_EQ(scale->rulerAt(start), &sliders->rulers.freeRulers[0]);
    EXPECT_EQ(scale->rulerAt(start + QPoint(0, 40)), nullptr);

    const QPoint end = start + QPoint(0, -30);
    const int undoSteps = document->session().document().history().cursor();
    dragOn(*scale, start, end);
    ASSERT_EQ(sliders->rulers.freeRulers.size(), 1u);
    const float moved = sliders->rulers.freeRulers[0].value;
    EXPECT_NEAR(moved, scale->frequencyAt(end), 1.0);
    EXPECT_GT(moved, 1600.0f);
    EXPECT_EQ(document->session().document().history().cursor(), undoSteps + 1);

    document->session().undo();
    EXPECT_FLOAT_EQ(sliders->rulers.freeRulers.at(0).value, 1500.0f);
    document->session().redo();
    EXPECT_FLOAT_EQ(sliders->rulers.freeRulers.at(0).value, moved);

    // Dragged past the end of the axis, a free ruler goes, and undo brings it back.
    const QPoint at(scale->geometry().width() / 2, int(std::trunc(scale->positionOf(moved))));
    dragOn(*scale, at, QPoint(at.x(), scale->geometry().height() + 200));
    EXPECT_TRUE(sliders->rulers.freeRulers.empty());
    document->session().undo();
    ASSERT_EQ(sliders->rulers.freeRulers.size(), 1u);
    EXPECT_FLOAT_EQ(sliders->rulers.freeRulers[0].value, moved);
}

TEST_F(ScaleRulers, TheAmplitudeScaleDragsTheDocumentsAmplitudeRuler)
{
    // The analyzer, the time ruler and the wave view with its amplitude scale.
    uint32_t& visibility = engine.getOptions().windowLayout.windowVisibility;
    const uint32_t saved = visibility;
    visibility = (1u << 3) | (1u << 6) | (1u << 7);
    struct Restore {
        uint32_t& bits;
        uint32_t value;
        ~Restore() { bits = value; }
    } restore { visibility, saved };
    ASSERT_NO_FATAL_FAILURE(openTone());
    auto* scale = viewAt<AmplitudeScale>(
        { TrevalonGraphView::WaveAmplitudeScaleItem, TrevalonGraphView::TimeRulerAmplitudeScaleItem });
    ASSERT_NE(scale, nullptr);
    ASSERT_EQ(scale->scaleSession()->amplitudeRulers(), &sliders->amplitudeRulers);

    // A ruler a menu command added has never been placed on a scale.
    const QPoint start(scale->geometry().width() / 2, scale->geometry().height() / 3);
    const float value = float(scale->valueAt(start));
    sliders->amplitudeRulers.addFreeRuler(value);
    ASSERT_EQ(scale->rulerAt(start), &sliders->amplitudeRulers.freeRulers[0]);

    const QPoint end = start + QPoint(0, scale->geometry().height() / 4);
    dragOn(*scale, start, end);
    ASSERT_EQ(sliders->amplitudeRulers.freeRulers.size(), 1u);
    const float moved = sliders->amplitudeRulers.freeRulers[0].value;
    EXPECT_FLOAT_EQ(moved, float(scale->valueAt(end)));
    EXPECT_NE(moved, value);
    document->session().undo();
    EXPECT_FLOAT_EQ(sliders->amplitudeRulers.freeRulers.at(0).value, value);
}

TEST_F(ScaleRulers, TheTimeRulerMapsItsWidthOverTheDocument)
{
    ASSERT_NO_FATAL_FAILURE(openTone());
    auto* ruler = viewAt<TimeRulerView>({ TrevalonGraphView::TimeRulerItem });
    ASSERT_NE(ruler, nullptr);
    const double length = document->session().document().documentLength();
    ASSERT_GT(length, 1000.0);
    // The mapping the ruler is drawn with: whole frames per column, the document from the left
    // (after a lane header's margin) to at most the right edge.
    const int width = ruler->geometry().width();
    const AxisMapping mapping = ruler->frameMapping();
    EXPECT_GE(mapping.valuesPerPixel, length / width - 1e-9);
    EXPECT_LE(mapping.valuesPerPixel, length / width + 1.0);
    EXPECT_GE(mapping.valueToPixel(0.0), -0.5);
    EXPECT_LE(mapping.valueToPixel(0.0), 30.0);
    EXPECT_LE(mapping.valueToPixel(length), width + 0.5);
    EXPECT_GE(mapping.valueToPixel(length), width - 40.0);
    EXPECT_DOUBLE_EQ(ruler->sourceMapping().valueToPixel(length), mapping.valueToPixel(length));
}

}
