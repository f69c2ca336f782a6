// The wave views' readouts, amplitude settings, hover mirroring and input states, on a document
// opened from a WAV file, without drawing.
#include "Settings/Options/KalventGraphOptions.h"
#include "Support/WaveSessionDouble.h"
#include "TestSupport/TempDir.h"
#include "TestSupport/PointerLock.h"
#include "Views/Frequency/Input/GuiControllerQt.h"
#include "Views/Time/WaveView/WaveView.h"
#include "Views/Time/WaveView/WaveViewInputHandler.h"
#include "Views/Time/WaveView/WaveViewStates.h"

#include <QCoreApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <memory>

using namespace WaveTest;

namespace {

// With 2 * kRate frames shown across this width, one pixel is 40 frames and the sine ends at
// column 200. The positions in the tests below rest on these figures.
constexpr int kWidth = 400;
constexpr int kHeight = 100;

// The option fields these tests change, restored afterwards.
struct SavedOptions {
    // The reference comes first because the initialisers below read through it. The copies are
    // taken while the fixture is constructed, before a test body can change an option.
    Options::KalventGraphOptions& options = Options::KalventGraphOptions::global();
    bool symmetric = options.windowLayout.symmetricWaveform;
    bool decibels = options.windowLayout.waveformUseDB;
    double maxAmplitude = options.maxAmplitude;
    ~SavedOptions()
    {
        options.windowLayout.symmetricWaveform = symmetric;
        options.windowLayout.waveformUseDB = decibels;
        options.maxAmplitude = maxAmplitude;
    }
};

// open() must run before makeView(), which hands the session to the view. Members are destroyed in
// reverse order: the session goes first, then the directory with its file, and the options are
// restored last. The views are locals of the tests, so they are gone before the session.
class WaveViewBaseTest : public ::testing::Test {
protected:
    void open(int channels)
    {
        writeSineThenSilence(dir.file("take.wav"), channels);
        session = std::make_unique<WaveSessionDouble>(dir.file("take.wav"), channels);
        ASSERT_TRUE(session->isOpen());
    }

    std::unique_ptr<WaveView> makeView(int id)
    {
        auto view = std::make_unique<WaveView>(session.get(), nullptr, id);
        // The size is set by hand because the tests name fixed pixel columns and rows.
        view->setGeometry(QRect(0, 0, kWidth, kHeight));
        return view;
    }

    static GuiControllerQt& controllerOf(WaveViewBase& view)
    {
        // The cast is unchecked: it relies on the view's input object being a
        // WaveViewInputHandler.
        return static_cast<WaveViewInputHandler*>(view.input())->controller();
    }

    static void press(WaveViewBase& view, QPoint p, Qt::KeyboardModifiers mods = {})
    {
        QMouseEvent event(
            QEvent::MouseButtonPress, QPointF(p), QPointF(p), Qt::LeftButton, Qt::LeftButton, mods);
        // sendEvent delivers at once and returns after the handlers have run, so a test can look
        // at the new state straight away.
        QCoreApplication::sendEvent(view.input(), &event);
    }

    SavedOptions saved;
    TestSupport::TempDir dir;
    std::unique_ptr<WaveSessionDouble> session;
};

} // namespace

TEST(WaveViewBaseIds, LanesFollowFromTheViewIds)
{
    // Ids 52, 53 and 55 map to id - 52, and 57 to 59 map to id - 56; id 6 is lane 0 as well. -1
    // marks an id without a lane, such as 56 between the two groups.
    const std::pair<int, int> cases[] = { { 6, 0 }, { 52, 0 }, { 57, 1 }, { 58, 2 }, { 59, 3 }, { 53, 1 },
        { 55, 3 }, { 56, -1 }, { 51, -1 }, { 60, -1 }, { 0, -1 } };
    for (const auto& [id, lane] : cases)
        EXPECT_EQ(WaveViewBase::laneOfId(id), lane) << id;
}

TEST_F(WaveViewBaseTest, AmplitudeAxisFollowsTheSettings)
{
    open(1);
    saved.options.windowLayout.waveformUseDB = false;
    saved.options.windowLayout.symmetricWaveform = true;
    // A largest amplitude of 0.5 gives a scale of 1 / 0.5 = 2 and bounds the linear axis at both
    // ends.
    saved.options.maxAmplitude = 0.5;
    auto view = makeView(52);
    EXPECT_FLOAT_EQ(view->amplitudeScale(), 2.0f);
    EXPECT_DOUBLE_EQ(view->amplitudeAxis().requiredMinimum(), -0.5);
    EXPECT_DOUBLE_EQ(view->amplitudeAxis().requiredMaximum(), 0.5);
    EXPECT_FALSE(view->peakSearchEnabled()) << "linear";

    saved.options.windowLayout.waveformUseDB = true;
    saved.options.windowLayout.symmetricWaveform = false;
    // An existing view takes over changed options on this call, so it has to come after the
    // assignments.
    view->customUIChanged();
    EXPECT_TRUE(view->peakSearchEnabled()) << "one-sided decibels";
    EXPECT_DOUBLE_EQ(view->amplitudeAxis().requiredMinimum(), saved.options.dbFloor);
    EXPECT_DOUBLE_EQ(view->amplitudeAxis().requiredMaximum(), saved.options.dbFloor + saved.options.dbRange);
}

TEST_F(WaveViewBaseTest, PeakSearchSnapsToTheLoudestColumnNearby)
{
    open(1);
    saved.options.windowLayout.waveformUseDB = true;
    saved.options.windowLayout.symmetricWaveform = false;
    auto view = makeView(52);
    // Before any column is computed the readout keeps the mouse column and row.
    EXPECT_EQ(view->computeHoverReadout(210, true, 20, true), 210);
    EXPECT_EQ(view->hoverColumn(), 210);
    EXPECT_EQ(view->hoverRow(), 20);

    session->showWaveRange(FrameRange(0, 2 * kRate));
    // Column 202 is silent; the sine ends at column 200, within five columns.
    const int found = view->computeHoverReadout(202, true, 20, true);
    // Five columns to each side of 202 are 197 to 207, and of these only 197 to 199 hold sine.
    EXPECT_GE(found, 197);
    EXPECT_LE(found, 199);
    EXPECT_EQ(view->hoverColumn(), found);
    // -4 dB is an amplitude of about 0.63, which only a column of the sine can reach.
    EXPECT_GT(view->hoverLevel(), -4.0) << "the sine's peak level";
    EXPECT_LT(view->hoverRow(), 20) << "near the top of the axis";
    // Far from the sine there is nothing louder than silence: the first column scanned wins.
    EXPECT_EQ(view->computeHoverReadout(300, true, 20, true), 295);
    // The column found is returned either way, but with false as second argument the view does not
    // keep it as its hover column.
    EXPECT_EQ(view->computeHoverReadout(300, false, 20, true), 295);
    EXPECT_EQ(view->hoverColumn(), -1) << "without value";

    saved.options.windowLayout.waveformUseDB = false;
    view->customUIChanged();
    EXPECT_EQ(view->computeHoverReadout(202, true, 20, true), 202) << "linear mode keeps the mouse column";
}

TEST_F(WaveViewBaseTest, StatusBarShowsOnlyNegativeLevels)
{
    open(1);
    saved.options.windowLayout.waveformUseDB = true;
    saved.options.windowLayout.symmetricWaveform = true;
    auto view = makeView(52);
    session->showWaveRange(FrameRange(0, 2 * kRate));
    // Column 100 lies within the sine, so there is a level to show: below 0 in decibels, above 0
    // once the mode is linear.
    view->computeHoverReadout(100, true, 0, false);
    HoverCursorInfo info;
    view->fillHoverCursorInfo(info);
    EXPECT_FALSE(info.timeText.isEmpty());
    EXPECT_TRUE(info.levelText.endsWith(QStringLiteral(" dB"))) << info.levelText.toStdString();

    saved.options.windowLayout.waveformUseDB = false;
    view->customUIChanged();
    view->computeHoverReadout(100, true, 0, false);
    EXPECT_GT(view->hoverLevel(), 0.0);
    // info still holds the decibel text of the first call, so an empty text also proves that the
    // field is cleared and not just skipped.
    view->fillHoverCursorInfo(info);
    EXPECT_TRUE(info.levelText.isEmpty()) << "a positive level gives no text";
}

TEST_F(WaveViewBaseTest, HoverLevelIsMirroredToTheOtherLanes)
{
    open(2);
    auto left = makeView(52);
    auto right = makeView(53);
    session->showWaveRange(FrameRange(0, 2 * kRate));
    // Both lanes must exist by now, since the right one receives the level during this call.
    left->setHoverPosition(QPoint(50, 30), true, true, true);
    ASSERT_FALSE(session->broadcasts.empty());
    EXPECT_EQ(session->broadcasts.back().flags, 48);
    // The sender is recorded as a UICursorListener, so the view is converted to that base before
    // the addresses are compared.
    EXPECT_EQ(session->broadcasts.back().sender, static_cast<UICursorListener*>(left.get()));
    EXPECT_EQ(right->hoverRow(), 30) << "the same level on the same axis";
    EXPECT_EQ(right->hoverColumn(), -1) << "only the level line";
    EXPECT_EQ(session->analysisCursor, static_cast<int32_t>(session->input.pixelMapping().pixelToValue(50)))
        << "the analysis cursor follows the mouse";
    EXPECT_GT(session->analysisCursor, 0);

    left->clearHover();
    EXPECT_EQ(session->broadcasts.back().flags, 2);
    EXPECT_EQ(right->hoverRow(), -1);
    EXPECT_EQ(left->hoverRow(), 30) << "the sender keeps its own";
}

TEST_F(WaveViewBaseTest, OneChannelOneTrackShowsNoHeaderControls)
{
    open(1);
    auto view = makeView(52);
    session->showWaveRange(FrameRange(0, 2 * kRate));
    EXPECT_FALSE(view->onHeaderHover(QPoint(20, 8)));
    EXPECT_FALSE(view->headerControlsVisible());
    // The sweep tests every third pixel of the row, so a button three or more pixels wide cannot
    // slip through.
    for (int x = 0; x < kWidth; x += 3)
        EXPECT_EQ(view->hitTestHeader(QPoint(x, 8)), NoLaneHeaderButton);
    EXPECT_TRUE(view->laneName(0).isEmpty());
    view->headerButtonClicked(NoLaneHeaderButton);
    EXPECT_FALSE(view->takeHeaderClick());
}

TEST_F(WaveViewBaseTest, TheHeaderTimerHidesTheButtonsOnceTheMouseIsAway)
{
    // QCursor::setPos below moves the one pointer of the whole desktop, so the lock is held until
    // the test ends.
    TestSupport::PointerLock pointer;
    open(2);
    auto view = makeView(52);
    session->showWaveRange(FrameRange(0, 2 * kRate));
    EXPECT_TRUE(view->onHeaderHover(QPoint(250, 50)));
    EXPECT_TRUE(view->headerControlsVisible());
    QTimer& timer = static_cast<WaveViewInputHandler*>(view->input())->headerTimer();
    EXPECT_TRUE(timer.isActive());
    EXPECT_EQ(timer.interval(), 1000);
    // The pointer is nowhere near a button of this view.
    QCursor::setPos(QPoint(1900, 1000));
    // The handler is called directly instead of waiting out the 1000 ms. It goes by where the
    // pointer is now, which is why the pointer is moved first.
    view->onHeaderTimer();
    EXPECT_FALSE(view->headerControlsVisible());
    EXPECT_FALSE(timer.isActive());
}

TEST_F(WaveViewBaseTest, EachLaneShowsItsOwnChannel)
{
    open(2);
    auto left = makeView(52);
    auto right = makeView(53);
    session->showWaveRange(FrameRange(0, 2 * kRate));
    for (WaveView* view : { left.get(), right.get() }) {
        // In a stereo session each lane needs an output of its own; a shared one could hold only
        // one lane's columns at a time.
        ASSERT_NE(view->laneOutput(), &session->output);
        ASSERT_TRUE(view->laneOutput()->isColumnMode());
        float top = 0.0f;
        for (const WaveColumn& column : view->laneOutput()->ring())
            top = std::max(top, column.maximum);
        EXPECT_GT(top, 0.7f) << "lane " << view->laneIndex();
    }
}

TEST_F(WaveViewBaseTest, APressChoosesTheState)
{
    open(1);
    auto view = makeView(52);
    session->showWaveRange(FrameRange(0, 2 * kRate));
    GuiControllerQt& controller = controllerOf(*view);
    ASSERT_EQ(controller.currentState(), controller.stateAt(0));
    // Returns the index of the state a press leads to, or -1 if it is none of the five. Going back
    // to state 0 first keeps one press from influencing the next.
    const auto stateAfterPress = [&](QPoint p, Qt::KeyboardModifiers mods) {
        controller.setState(0);
        press(*view, p, mods);
        for (unsigned n = 0; n < 5; ++n)
            if (controller.currentState() == controller.stateAt(n))
                return int(n);
        return -1;
    };
    // At 40 frames per pixel the edges are at columns 100 and 200. The press at 102 is two pixels
    // from an edge, while the one at 300 is well outside the selection.
    session->selected = FrameRange(4000, 8000);
    session->lock = true;
    EXPECT_EQ(stateAfterPress(QPoint(102, 40), {}), 3) << "an edge, even with the selection locked";
    EXPECT_EQ(session->pointerShape, 5);
    EXPECT_EQ(stateAfterPress(QPoint(300, 40), {}), 4) << "locked: the cursor is dragged";
    EXPECT_EQ(stateAfterPress(QPoint(300, 40), Qt::ControlModifier), 1) << "Control starts a selection";
    session->lock = false;
    EXPECT_EQ(stateAfterPress(QPoint(300, 40), {}), 1);

    controller.setState(0);
    const int32_t cursor = session->cursor;
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    // The filter is called directly; a result of true stops the key from reaching the input
    // object, and the cursor must stay where it was.
    EXPECT_TRUE(controller.eventFilter(view->input(), &key)) << "keys are consumed";
    EXPECT_EQ(session->cursor, cursor);

    session->anchor = 2000;
    // Column 200 is frame 8000, so the selection runs from the anchor at 2000 to there. The drag
    // goes on in state 3, the same one a press on an edge leads to.
    view->beginDragSelect(QPoint(200, 40), 1);
    EXPECT_EQ(session->selected, FrameRange(2000, 8000)) << "from the anchor to the frame under the point";
    EXPECT_EQ(controller.currentState(), controller.stateAt(3));
}

TEST_F(WaveViewBaseTest, WheelAndContextMenu)
{
    open(1);
    auto view = makeView(52);
    session->showWaveRange(FrameRange(0, 2 * kRate));
    // Columns 0 and 400 are refused because they lie on or past the lane's borders; column 1 below
    // is accepted.
    EXPECT_FALSE(view->wheelZoomAt(0, 120, 0)) << "at the lane's left inset";
    EXPECT_FALSE(view->wheelZoomAt(0, 120, kWidth));
    EXPECT_TRUE(view->wheelZoomAt(Qt::ControlModifier, 120, 1));
    EXPECT_EQ(session->lastZoomX, 1);
    // The session gets the time under the mouse along with the column, so the zoom can be centred
    // on that moment.
    EXPECT_DOUBLE_EQ(session->lastZoomSeconds, view->timeMapping().pixelToValue(1));

    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(100, 10), QPoint(100, 10));
    // Column 100 at 40 frames per pixel is frame 4000. The menu appears as an entry in the
    // session's list, so exactly one must have been asked for, and for lane 0.
    view->contextMenuEvent(&event);
    EXPECT_EQ(session->hoverFrame, 4000);
    EXPECT_EQ(session->contextLane, 0);
    ASSERT_EQ(session->menus.size(), 1u);
    EXPECT_EQ(session->menus.front(), 16);
}
