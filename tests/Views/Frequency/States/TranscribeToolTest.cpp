/*
 * Runs the transcribe tool through a spectrogram view with synthetic mouse events. Toggling arms
 * the tool, a press starts dragging out a time selection, and each further press first has the
 * installed transcriber insert a slider over the selection just made. A double click ends the
 * tool, as do a second toggle and a right release while it is armed. The transcriber is a double
 * that records its calls, and the tests compare them with the session's selection and the
 * controller's state.
 */
#include "States/DragMouse.h"
#include "View/FrequencySessionDouble.h"

#include "Rhi/Panes/RhiChildWindowInput.h"
#include "Views/Frequency/Input/FreqViewTimeStates.h"
#include "Views/Frequency/Input/GuiControllerQt.h"
#include "Views/Frequency/States/FreqViewTranscriber.h"
#include "Views/Frequency/View/FrequencyViewSpectrogram.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace {

// The fixture shows 40000 frames over these 400 pixels, so a pixel is 100 frames wide.
constexpr int kWidth = 400;
constexpr int kHeight = 200;

class TranscriberDouble : public FreqViewTranscriber {
public:
    void makeSlidersTransparent(FrequencyView&) override { ++transparent; }
    void insertSliderAtSelection(FrequencyView& view) override
    {
        // Stores the selection by value at the moment of the call, so later drags do not alter
        // what was recorded.
        inserted.push_back(view.frequencySession()->selection());
    }
    int transparent = 0;
    std::vector<FrameRange> inserted;
};

class TranscribeToolTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        session.setAxisPixels(kHeight);
        session.layout(kWidth, 100, 0, 100000);
        session.record.secondsPerFrame = 1.0 / 16000;
        view.setGeometry(QRect(0, 0, kWidth, kHeight));
        view.setTimeRange(FrameRange(0, 40000));
        input = view.input();
        FreqViewTranscriber::install(&transcriber);
    }
    // The input is reset while the transcriber is still installed, since a test may end with the
    // tool active. The pointer is then withdrawn before the double is destroyed.
    void TearDown() override
    {
        view.resetInput();
        FreqViewTranscriber::install(nullptr);
    }
    GuiState* current() { return view.controller()->currentState(); }
    GuiState* state(unsigned n) { return view.controller()->stateAt(n); }
    // Uses the view's own mapping and rounds to a whole frame, so that the expected selection ends
    // can be compared exactly.
    int32_t frameAt(int x) { return int32_t(std::lround(view.frameMapping().pixelToValue(x))); }

    FrequencySessionDouble session;
    FrequencyViewSpectrogram view { &session, nullptr, 1 };
    QObject* input = nullptr;
    TranscriberDouble transcriber;
};

TEST_F(TranscribeToolTest, TogglingArmsTheToolWithThePenAndLeavesIt)
{
    view.toggleTranscribeTool();
    EXPECT_EQ(current(), state(FreqViewStates::kTranscribeArmed));
    EXPECT_TRUE(view.isTranscribeToolActive());
    // Shape 12 belongs to the tool and has to survive mouse moves; 0 is the shape once the tool is
    // left.
    EXPECT_EQ(view.pointerShape(), 12);
    EXPECT_EQ(transcriber.transparent, 1);
    // Moves and keys keep the tool.
    mouse(input, QEvent::MouseMove, QPoint(50, 50));
    EXPECT_EQ(view.pointerShape(), 12);
    view.toggleTranscribeTool();
    EXPECT_EQ(current(), state(FreqViewStates::kWait));
    EXPECT_FALSE(view.isTranscribeToolActive());
    EXPECT_EQ(view.pointerShape(), 0);
}

TEST_F(TranscribeToolTest, EachPressInsertsASliderOverTheLastDragUntilADoubleClick)
{
    view.toggleTranscribeTool();
    // The first press has no earlier drag to use, so it only starts one; the empty list checked
    // further down confirms it.
    mouse(input, QEvent::MouseButtonPress, QPoint(100, 100));
    ASSERT_EQ(current(), state(FreqViewStates::kTranscribeDrag));
    mouse(input, QEvent::MouseMove, QPoint(150, 100));
    mouse(input, QEvent::MouseMove, QPoint(200, 100));
    // A release keeps the tool dragging.
    mouse(input, QEvent::MouseButtonRelease, QPoint(200, 100));
    EXPECT_EQ(current(), state(FreqViewStates::kTranscribeDrag));
    // Kept as a copy, because the next press starts a new selection in the session.
    const FrameRange first = session.selection();
    EXPECT_FALSE(first.isEmpty());
    EXPECT_TRUE(transcriber.inserted.empty());

    // The next press inserts a slider over that selection and starts the next drag.
    mouse(input, QEvent::MouseButtonPress, QPoint(250, 100));
    ASSERT_EQ(transcriber.inserted.size(), 1u);
    // Equality with the earlier selection shows that the insertion happens before the new drag
    // changes it.
    EXPECT_EQ(transcriber.inserted[0], first);
    mouse(input, QEvent::MouseMove, QPoint(300, 100));
    mouse(input, QEvent::MouseButtonRelease, QPoint(300, 100));

    // A double click leaves the tool: the selection spans the last drag (to the last pointer
    // position of the drag), the cursor at its start.
    mouse(input, QEvent::MouseButtonDblClick, QPoint(300, 100));
    EXPECT_EQ(current(), state(FreqViewStates::kWait));
    EXPECT_EQ(view.pointerShape(), 0);
    EXPECT_EQ(session.selection(), FrameRange(frameAt(250), frameAt(300)));
    EXPECT_EQ(session.cursor, frameAt(250));
    // The count is still 1: the double click selects the last drag but inserts no slider over it.
    EXPECT_EQ(transcriber.inserted.size(), 1u);
}

TEST_F(TranscribeToolTest, ARightReleaseLeavesTheArmedTool)
{
    view.toggleTranscribeTool();
    // The right press changes nothing by itself; it is the release that leaves the tool.
    mouse(input, QEvent::MouseButtonPress, QPoint(100, 100), Qt::NoModifier, Qt::RightButton);
    EXPECT_EQ(current(), state(FreqViewStates::kTranscribeArmed));
    mouse(input, QEvent::MouseButtonRelease, QPoint(100, 100), Qt::NoModifier, Qt::RightButton);
    EXPECT_EQ(current(), state(FreqViewStates::kWait));
}

}
