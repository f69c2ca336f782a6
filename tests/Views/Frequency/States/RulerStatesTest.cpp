/*
 * Sends mouse events to a spectrogram and a spectrum view and checks how rulers are hovered,
 * dragged and snapped, and how a bound ruler's point shapes its tone filter. The states reach the
 * rulers through the installed FreqViewRulerEditor, a double that holds the data and logs the
 * calls in order, so a test can compare a whole drag with one short list. The snap mode is a
 * global option, which the fixture saves, sets to a known value and puts back. The closing test
 * checks the drag arithmetic without a view.
 */
#include "States/DragMouse.h"
#include "View/FrequencySessionDouble.h"

#include "Analysis/Display/FrequencyConverter.h"
#include "Rhi/Panes/RhiChildWindowInput.h"
#include "Settings/Guides/RulerData.h"
#include "Views/Frequency/Input/FreqViewTimeStates.h"
#include "Views/Frequency/Input/GuiControllerQt.h"
#include "Views/Frequency/States/FreqViewRulerEditor.h"
#include "Views/Frequency/States/MoveEnvelopeControlPoint.h"
#include "Views/Frequency/View/FrequencyViewSpectrogram.h"
#include "Views/Frequency/View/FrequencyViewSpectrum.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 200;

class RulerEditorDouble : public FreqViewRulerEditor {
public:
    RulerData* rulers(FrequencyView&) override { return &data; }
    // The log mixes marks and indices: -1 opens an edit, -2 closes it, and a number from 0 up is
    // the bound ruler reported as moved. The marks are negative so that they cannot be taken for
    // an index.
    void beginEdit(FrequencyView&) override { log.push_back(-1); }
    void endEdit(FrequencyView&) override { log.push_back(-2); }
    void rulerMoved(FrequencyView&, int boundIndex) override { log.push_back(boundIndex); }
    // Only bound ruler 0 has a tone filter. For another index the answer is false and both outputs
    // keep what the caller put in them.
    bool toneFilter(FrequencyView&, int boundIndex, double& b, double& g) override
    {
        if (boundIndex != 0)
            return false;
        b = bandwidth;
        g = gain;
        return true;
    }
    void setToneFilter(FrequencyView&, int, double b, double g) override
    {
        bandwidth = b;
        gain = g;
        ++filterSets;
    }

    RulerData data;
    double bandwidth = 100.0;
    double gain = 1.0;
    int filterSets = 0;
    std::vector<int> log;
};

class RulerStatesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        session.setAxisPixels(kHeight);
        session.layout(kWidth, 100, 0, 100000);
        session.record.secondsPerFrame = 1.0 / 16000;
        view.setGeometry(QRect(0, 0, kWidth, kHeight));
        view.setTimeRange(FrameRange(0, 40000));
        input = view.input();
        savedSnap = options().snapMode;
        options().snapMode = 0;
        editor.data.addFreeRuler(1000.0f);
        // The ruler's own index, 4, differs on purpose from its place in the list, 0, so the log
        // shows which of the two a state reports.
        RulerData::Ruler bound;
        bound.value = 3000.0f;
        bound.index = 4;
        editor.data.boundRulers.push_back(bound);
        FreqViewRulerEditor::install(&editor);
    }
    void TearDown() override
    {
        view.resetInput();
        FreqViewRulerEditor::install(nullptr);
        options().snapMode = savedSnap;
    }
    static Options::KalventGraphOptions& options() { return Options::KalventGraphOptions::global(); }
    static int yOf(double hz) { return kHeight - 1 - int(std::lround(hz / 20.0)); }
    GuiState* current() { return view.controller()->currentState(); }
    GuiState* state(unsigned n) { return view.controller()->stateAt(n); }

    FrequencySessionDouble session;
    FrequencyViewSpectrogram view { &session, nullptr, 1 };
    QObject* input = nullptr;
    RulerEditorDouble editor;
    int savedSnap = 0;
};

TEST_F(RulerStatesTest, HoverOnARulerShowsTheResizeShapeAndTheFrequencyReadout)
{
    session.options().enableHoverCursor = true;
    // Two pixels, or 40 Hz, beside the line still hit the ruler, and the eight pixels tried below
    // do not, so the tolerance lies in between.
    mouse(input, QEvent::MouseMove, QPoint(200, yOf(1000.0) + 2));
    EXPECT_EQ(view.pointerTarget().kind, PointerTarget::kRuler);
    EXPECT_EQ(view.pointerShape(), 1);
    // Read-out flags 2: the frequency line, not the time line.
    EXPECT_FALSE(view.timeLineShown());
    EXPECT_TRUE(view.frequencyLineShown());
    // Beyond the tolerance the ruler is not hit.
    mouse(input, QEvent::MouseMove, QPoint(200, yOf(1000.0) + 8));
    EXPECT_NE(view.pointerTarget().kind, PointerTarget::kRuler);
}

TEST_F(RulerStatesTest, DragMovesAFreeRulerAsOneEdit)
{
    mouse(input, QEvent::MouseButtonPress, QPoint(200, yOf(1000.0)));
    ASSERT_EQ(current(), state(FreqViewStates::kMoveRuler));
    mouse(input, QEvent::MouseMove, QPoint(200, yOf(1500.0)));
    // 1733 / 20 = 86.65 rounds to 87 pixels, a row that stands for 1740 Hz on this scale. The
    // check therefore asks the view for the frequency of the row and does not expect 1733.
    mouse(input, QEvent::MouseMove, QPoint(200, yOf(1733.0)));
    EXPECT_FLOAT_EQ(editor.data.freeRulers.at(0).value, float(view.frequencyAt(QPoint(200, yOf(1733.0)))));
    mouse(input, QEvent::MouseButtonRelease, QPoint(200, yOf(1733.0)));
    EXPECT_EQ(current(), state(FreqViewStates::kWait));
    // A free ruler follows no tone filter.
    EXPECT_EQ(editor.log, (std::vector<int> { -1, -2 }));
}

TEST_F(RulerStatesTest, TemperedSnapAndTheBoundRulersToneFilter)
{
    options().snapMode = 1;
    mouse(input, QEvent::MouseButtonPress, QPoint(100, yOf(3000.0)));
    ASSERT_EQ(current(), state(FreqViewStates::kMoveRuler));
    const QPoint at(100, yOf(2300.0));
    mouse(input, QEvent::MouseMove, at);
    // The row's own frequency goes through the converter, so the expected value includes the
    // rounding of 2300 Hz to a pixel.
    const double expected
        = FrequencyConverter::getInstance().getNearestTemperedFrequency(view.frequencyAt(at));
    EXPECT_FLOAT_EQ(editor.data.boundRulers.at(0).value, float(expected));
    // Alt turns tempered snapping into no snapping (mode 3).
    const QPoint beside = at + QPoint(5, 0);
    // The step is sideways along the same row, so the frequency under the pointer is unchanged and
    // Alt alone accounts for the new value.
    mouse(input, QEvent::MouseMove, beside, Qt::AltModifier);
    EXPECT_FLOAT_EQ(editor.data.boundRulers.at(0).value, float(view.frequencyAt(beside)));
    mouse(input, QEvent::MouseButtonRelease, beside);
    // Each of the two moves reports place 0 in the list, and both fall between the marks of a
    // single edit.
    EXPECT_EQ(editor.log, (std::vector<int> { -1, 0, 0, -2 }));
}

TEST_F(RulerStatesTest, TheFilterPointOfABoundRulerShapesItsToneFilter)
{
    FrequencyViewSpectrum spectrum { &session, true, nullptr, 3 };
    spectrum.setGeometry(QRect(0, 0, kWidth, kHeight));
    QObject* spectrumInput = spectrum.input();
    // A reference into the list, so it shows the drag's changes directly; it holds only as long as
    // no ruler is added.
    RulerData::Ruler& bound = editor.data.boundRulers.at(0);
    bound.level = -30.0f;
    const int levelX = int(std::lround(spectrum.intensityMapping().valueToPixel(bound.level)));
    // The test moves up to 30 pixels to either side of the point, so the level must lie at least
    // that far from both borders.
    ASSERT_GT(levelX, 40);
    ASSERT_LT(levelX, kWidth - 40);
    const QPoint point(levelX, yOf(3000.0));

    // Hovering it gives the size-all shape; the line beside it stays a ruler line.
    mouse(spectrumInput, QEvent::MouseMove, point);
    EXPECT_EQ(spectrum.pointerTarget().kind, PointerTarget::kRulerFilterPoint);
    EXPECT_EQ(spectrum.pointerShape(), 11);
    mouse(spectrumInput, QEvent::MouseMove, QPoint(levelX - 30, yOf(3000.0)));
    EXPECT_EQ(spectrum.pointerTarget().kind, PointerTarget::kRuler);

    // Across the axis the bandwidth narrows; with Control the ruler follows and the gain grows.
    mouse(spectrumInput, QEvent::MouseButtonPress, point);
    ASSERT_EQ(spectrum.controller()->currentState(),
        spectrum.controller()->stateAt(FreqViewStates::kMoveEnvelopePoint));
    // Each pixel to the right takes one off the bandwidth, 100 - 30 = 70, and without Control the
    // gain stays as it was.
    mouse(spectrumInput, QEvent::MouseMove, point + QPoint(30, 0));
    EXPECT_DOUBLE_EQ(editor.bandwidth, 70.0);
    EXPECT_DOUBLE_EQ(editor.gain, 1.0);
    const QPoint up(levelX + 20, yOf(2500.0));
    // The distance counts from the press: 20 pixels to the right give exp(20 / 100). Counted from
    // the last move it would be 10 pixels back, and the gain would fall below 1.
    mouse(spectrumInput, QEvent::MouseMove, up, Qt::ControlModifier);
    EXPECT_NEAR(editor.gain, std::exp(0.2), 1e-9);
    EXPECT_FLOAT_EQ(bound.value, float(spectrum.frequencyAt(up)));
    mouse(spectrumInput, QEvent::MouseButtonRelease, up);
    // The ruler's value has changed, yet this state sends no rulerMoved(), and the double does not
    // log setToneFilter(), so only the two edit marks remain.
    EXPECT_EQ(editor.log, (std::vector<int> { -1, -2 }));
    // TearDown() resets only the fixture's own view, so this local one is reset here, before it
    // goes out of scope and while the editor is still installed.
    spectrum.resetInput();
}

TEST(MoveEnvelopeControlPoint, BandwidthAndGainStayInTheirRanges)
{
    using FreqViewStates::MoveEnvelopeControlPoint;
    // The bandwidth loses one for each pixel and is held within 10 to 1000: 100 - 95 = 5 becomes
    // 10, and 100 + 2000 = 2100 becomes 1000.
    EXPECT_DOUBLE_EQ(MoveEnvelopeControlPoint::bandwidthAfter(100.0, 40), 60.0);
    EXPECT_DOUBLE_EQ(MoveEnvelopeControlPoint::bandwidthAfter(100.0, 95), 10.0);
    EXPECT_DOUBLE_EQ(MoveEnvelopeControlPoint::bandwidthAfter(100.0, -2000), 1000.0);
    // The gain is multiplied by exp(pixels / 100) and held within 0.01 to 10: exp(-10) is far
    // below the one limit and exp(10) far above the other, while 2 * e, about 5.44, passes
    // unchanged.
    EXPECT_DOUBLE_EQ(MoveEnvelopeControlPoint::gainAfter(1.0, -1000), 0.01);
    EXPECT_DOUBLE_EQ(MoveEnvelopeControlPoint::gainAfter(1.0, 1000), 10.0);
    EXPECT_NEAR(MoveEnvelopeControlPoint::gainAfter(2.0, 100), 2.0 * std::exp(1.0), 1e-12);
}

}
