// Real wave views and a real time ruler in a real graph window, on the backend the test runs on: a
// document opened from a WAV file (one second of a sine, then silence) shows its waveform where
// expected, the playback cursor, the time ruler's box, and lane headers that name the lanes;
// pressing and dragging selects, a click places the cursor, the box moves and resizes.
#include "AudioFiles/Store/NoteSliderLines.h"
#include "Panes/PaneDoubles.h"
#include "Rhi/Base/RhiGraphicsGeneration.h"
#include "Rhi/Base/RhiRenderLock.h"
#include "Rhi/Panes/RhiChildWindowInput.h"
#include "Rhi/Window/RhiGraphEngine.h"
#include "Rhi/Window/RhiMdiParentWindow.h"
#include "Settings/Colors/ColorTable.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Support/RhiTestWindow.h"
#include "Support/WaveSessionDouble.h"
#include "TestSupport/TempDir.h"
#include "Views/Time/Painters/WaveViewPainter.h"
#include "Views/Time/Ruler/TimeRulerView.h"
#include "Views/Time/WaveView/WaveView.h"
#include "Views/Time/WaveView/WaveViewInputHandler.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <memory>

using namespace RhiTest;
using namespace WaveTest;

namespace {

// Showing the whole 16000-frame document over 400 pixels gives 40 frames per pixel; the tests turn
// columns into frames with that factor, so x = 300 is frame 12000.
constexpr int kWidth = 400;
constexpr int kLaneHeight = 100;

QColor colour(int id)
{
    return ColorTable::toQColor(ColorTable::getColorRgb(id));
}

// Rows of the column x whose colour is near c.
int rowsOf(const QImage& image, int x, int fromY, int toY, QColor c, int tolerance = 12)
{
    int count = 0;
    for (int y = fromY; y < toY; ++y)
        if (near(image.pixelColor(x, y), c, tolerance))
            ++count;
    return count;
}

void send(
    QObject* target, QEvent::Type type, QPoint p, Qt::MouseButtons buttons, Qt::KeyboardModifiers mods = {})
{
    // Qt reports no changing button for a move; the buttons held go in the separate argument,
    // which describes the state after the event and is therefore empty for a release.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(p), QPointF(p), button, buttons, mods);
    QCoreApplication::sendEvent(target, &event);
}

// Moves in eight steps, so the handler sees a drag in progress and not a single jump; the last
// step, i = 8, lands exactly on the end point before the release.
void drag(QObject* target, QPoint from, QPoint to)
{
    send(target, QEvent::MouseButtonPress, from, Qt::LeftButton);
    const int steps = 8;
    for (int i = 1; i <= steps; ++i)
        send(target, QEvent::MouseMove, from + (to - from) * i / steps, Qt::LeftButton);
    send(target, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

// Note sliders given as (begin, end) seconds, each at A4.
// Sliders at A4 (440 Hz); the first has one overtone, A5.
class NoteLinesDouble : public NoteSliderLines {
public:
    // A begin equal to the end is allowed and stands for a note without a time span.
    std::vector<std::pair<float, float>> spans;
    int lineCount() const override { return int(spans.size()); }
    float lineBegin(int line) const override { return spans[size_t(line)].first; }
    float lineEnd(int line) const override { return spans[size_t(line)].second; }
    int32_t selectedHarmonic(int) const override { return 0; }
    std::optional<SliderHarmonicNote> harmonic(int line, int32_t number) const override
    {
        // Number 0 is the fundamental, so a line with one overtone answers for 0 and 1 and gives
        // nothing beyond. The two note values lie twelve semitones apart, which doubles 440 Hz to
        // 880 Hz.
        if (number < 0 || number > overtoneCount(line))
            return std::nullopt;
        return SliderHarmonicNote { number == 0 ? 57 : 69, 0.0f };
    }
    int32_t overtoneCount(int line) const override { return line == 0 ? 1 : 0; }
};

// Holds one window with one pane and the doubles they talk to. A test calls open(), creates its
// views in the pane, sets the range on the session, then calls show() and grab() to get the
// picture it checks. The tests hand their views to the pane and don't delete them.
class WaveViewRender : public ::testing::Test {
protected:
    // Qt Quick reads this variable when it first sets up its render loop, so it has to be set
    // before the suite's first window exists.
    static void SetUpTestSuite() { qputenv("QSG_RENDER_LOOP", "threaded"); }

    void open(int channels, int height)
    {
        writeSineThenSilence(dir.file("take.wav"), channels);
        session = std::make_unique<WaveSessionDouble>(dir.file("take.wav"), channels);
        ASSERT_TRUE(session->isOpen());
        ASSERT_EQ(session->frames(), 2 * kRate);
        // Lock and engine are installed before window and pane are built, so these find them from
        // the start. Both are fixture members and stay alive until TearDown takes the pointers
        // away again.
        RhiRenderLock::install(&lock);
        engine.setActiveSession(true);
        RhiGraphEngine::install(&engine);
        window = std::make_unique<RhiMdiParentWindow>(&manager);
        pane = std::make_unique<MultiRhiWindow>(window.get(), &parentView, &paneSession);
        manager.panes = { pane.get(), nullptr };
        manager.sessions = { &paneSession, nullptr };
        parentView.container = QRect(0, 0, kWidth, height);
        parentView.panes = { parentView.container, parentView.container };
        windowHeight = height;
    }

    // The order matters: the window goes first so that it draws no more, then the pane under the
    // update mutex and with a new generation. The inner block releases the mutex before the lock
    // that owns it is uninstalled.
    void TearDown() override
    {
        window.reset();
        {
            QMutexLocker locker(&lock.updateMutex());
            lock.bumpGeneration();
            pane.reset();
        }
        RhiGraphEngine::install(nullptr);
        RhiRenderLock::install(nullptr);
    }

    // Exposure is awaited because a window that isn't exposed has nothing to render to, and a grab
    // would come too early.
    void show()
    {
        window->resize(kWidth, windowHeight);
        window->setRenderingEnabled(true);
        ASSERT_TRUE(RhiTest::waitUntilExposed(*window));
    }

    // A grab also brings the views up to date: state that is settled while drawing, such as the
    // ruler's box or a replaced sink, is checked after it.
    QImage grab(const char* name)
    {
        const QImage image = window->grabOpaqueImage();
        saveGrab(image, name);
        return image;
    }

    // Declared in order of dependence: members are destroyed in reverse, so the session goes
    // before the directory that holds its file, and pane and window before the session, lock and
    // engine.
    TestSupport::TempDir dir;
    std::unique_ptr<WaveSessionDouble> session;
    RhiLocalRenderLock lock;
    RhiLocalGraphEngine engine;
    FakePaneManager manager;
    FakeSession paneSession;
    FakeParentView parentView;
    std::unique_ptr<RhiMdiParentWindow> window;
    std::unique_ptr<MultiRhiWindow> pane;
    int windowHeight = kLaneHeight;
};

} // namespace

TEST_F(WaveViewRender, SineThenSilenceAsColumnsWithTheCursor)
{
    open(1, kLaneHeight);
    auto* view = new WaveView(session.get(), pane.get(), 52);
    view->setGeometry(QRect(0, 0, kWidth, kLaneHeight));
    session->showWaveRange(FrameRange(0, 2 * kRate));
    // Set before the first frame, and in the silent half, so that the waveform can't hide the line
    // or be mistaken for it.
    session->cursor = 12000;
    show();
    const QImage image = grab("wave-columns");
    ASSERT_EQ(image.size(), QSize(kWidth, kLaneHeight));
    ASSERT_TRUE(session->output.isColumnMode());
    EXPECT_EQ(view->laneIndex(), 0);

    const QColor background = colour(ColorTable::WaveformBackground);
    const QColor minMax = colour(ColorTable::WaveViewMinMax);
    const QColor rms = colour(ColorTable::WaveViewRMS);
    // 40 frames per column: the sine fills columns 0 to 199 from row 10 to row 90.
    for (int x : { 20, 100, 180 }) {
        // The crest is 40 rows from the centre and a sine's RMS is about 0.71 of that, 28 rows.
        // Row 15 therefore lies outside the RMS band, which starts near row 22, but inside the
        // extremes; row 4 is above both.
        EXPECT_TRUE(near(image.pixelColor(x, 15), minMax, 12)) << "extremes at " << x;
        EXPECT_TRUE(near(image.pixelColor(x, 50), rms, 12)) << "RMS at " << x;
        EXPECT_TRUE(near(image.pixelColor(x, 4), background, 12)) << "above the peak at " << x;
    }
    EXPECT_GE(rowsOf(image, 100, 0, kLaneHeight, minMax) + rowsOf(image, 100, 0, kLaneHeight, rms), 70);
    for (int x : { 260, 350 })
        EXPECT_TRUE(near(image.pixelColor(x, 20), background, 12)) << "silence at " << x;
    // The playback cursor at frame 12000 is column 300.
    const QColor cursor = colour(ColorTable::PlaybackPositionLine);
    EXPECT_TRUE(near(image.pixelColor(300, 20), cursor, 12));
    EXPECT_TRUE(near(image.pixelColor(300, 80), cursor, 12));
    EXPECT_TRUE(near(image.pixelColor(305, 20), background, 12));
}

TEST_F(WaveViewRender, DecibelSwitchAndDeviceLossRebuildTheSinks)
{
    open(1, kLaneHeight);
    auto* view = new WaveView(session.get(), pane.get(), 52);
    view->setGeometry(QRect(0, 0, kWidth, kLaneHeight));
    session->showWaveRange(FrameRange(0, 2 * kRate));
    show();
    grab("wave-linear");
    const WaveViewPainter& painter = view->painter();
    ASSERT_NE(painter.aggregateSink(), nullptr);
    EXPECT_FALSE(painter.aggregateSink()->logScale());
    // A count taken here tells one reload from several: the new generation must add exactly one.
    const int loads = painter.colourLoads();

    // A new device generation initialises every sink again and reloads the colours once.
    bumpGraphicsGeneration();
    const QImage rebuilt = grab("wave-after-device-loss");
    EXPECT_EQ(painter.deviceGeneration(), RhiGraphicsGeneration::current());
    EXPECT_EQ(painter.colourLoads(), loads + 1);
    EXPECT_TRUE(near(rebuilt.pixelColor(100, 50), colour(ColorTable::WaveViewRMS), 12)) << "still drawn";

    Options::KalventGraphOptions& options = Options::KalventGraphOptions::global();
    // The options are global to the process, so the old value is kept and put back right after the
    // grab, before an ASSERT could leave the test and let the switch leak into others.
    const bool decibels = options.windowLayout.waveformUseDB;
    options.windowLayout.waveformUseDB = true;
    view->customUIChanged();
    session->showWaveRange(FrameRange(0, 2 * kRate));
    const QImage logarithmic = grab("wave-decibels");
    options.windowLayout.waveformUseDB = decibels;
    ASSERT_NE(painter.aggregateSink(), nullptr);
    EXPECT_TRUE(painter.aggregateSink()->logScale()) << "replaced on the next frame";
    EXPECT_TRUE(near(logarithmic.pixelColor(100, 50), colour(ColorTable::WaveViewRMS), 12));
    EXPECT_TRUE(near(logarithmic.pixelColor(300, 50), colour(ColorTable::WaveformBackground), 12))
        << "silence lies on the centre line";
}

TEST_F(WaveViewRender, ZoomedInTheSamplesAreALine)
{
    open(1, kLaneHeight);
    auto* view = new WaveView(session.get(), pane.get(), 52);
    view->setGeometry(QRect(0, 0, kWidth, kLaneHeight));
    // One frame per column: the 160-frame period peaks at column 40 and dips at column 120.
    session->showWaveRange(FrameRange(0, kWidth));
    show();
    const QImage image = grab("wave-samples");
    ASSERT_FALSE(session->output.isColumnMode());
    const QColor line = colour(ColorTable::OszillogramLine);
    // Finds the topmost row that has the line's colour, or -1 if there is none. The wider
    // tolerance of 40 accepts pixels where a thin line is blended with the background.
    const auto lineRow = [&](int x) {
        for (int y = 0; y < kLaneHeight; ++y)
            if (near(image.pixelColor(x, y), line, 40))
                return y;
        return -1;
    };
    EXPECT_NEAR(lineRow(40), 10, 3) << "the crest";
    EXPECT_NEAR(lineRow(200), 10, 3);
    EXPECT_NEAR(lineRow(80), 50, 3) << "the zero crossing";
    // With the line's top edge found first, the trough at row 90 may be met a little above it. A
    // missing line gives -1 and fails this lower bound.
    EXPECT_GE(lineRow(120), 86) << "the trough";
    EXPECT_LE(lineRow(120), 91);
    EXPECT_TRUE(near(image.pixelColor(40, 50), colour(ColorTable::WaveformBackground), 12));
}

TEST_F(WaveViewRender, TimeRulerShowsTheWholeDocumentAndItsBoxFollowsTheMouse)
{
    open(1, kLaneHeight);
    auto* ruler = new TimeRulerView(session.get(), pane.get(), 6);
    ruler->setGeometry(QRect(0, 0, kWidth, kLaneHeight));
    session->showRulerRange(FrameRange(0, 2 * kRate));
    session->setFreqViewMarkerRange(FrameRange(4000, 8000));
    show();
    QImage image = grab("ruler-box");
    EXPECT_DOUBLE_EQ(ruler->rangeStart(), 0.0);
    EXPECT_DOUBLE_EQ(ruler->rangeEnd(), 2.0) << "the whole document";
    EXPECT_EQ(ruler->rangeBoxLeft(), 100);
    EXPECT_EQ(ruler->rangeBoxRight(), 200);
    // A QRect built from two corner points includes both, so this one is 101 pixels wide and its
    // last row is 98, one above the view's last.
    EXPECT_EQ(session->markerRect, QRect(QPoint(100, 0), QPoint(200, kLaneHeight - 2)));

    const QColor frame = colour(ColorTable::TimeRangeSlider);
    EXPECT_TRUE(near(image.pixelColor(100, 50), frame, 12)) << "left edge of the box";
    EXPECT_TRUE(near(image.pixelColor(199, 50), frame, 12)) << "right edge of the box";
    // Inside the box the columns take the highlighted colours, outside the time ruler's own.
    EXPECT_TRUE(near(image.pixelColor(150, 15), colour(ColorTable::WaveViewMinMax), 12));
    EXPECT_TRUE(near(image.pixelColor(50, 15), colour(ColorTable::TimeRulerMinMax), 12));
    EXPECT_TRUE(near(image.pixelColor(300, 15), colour(ColorTable::TimeRulerBackground), 12)) << "silence";

    // Moving the body keeps the length; the edge drag moves one end.
    QObject* input = ruler->input();
    // The press at 150 is in the middle of the box, away from both edges, so it moves the whole:
    // 100 pixels are 4000 frames, from 4000-8000 to 8000-12000.
    drag(input, QPoint(150, 50), QPoint(250, 50));
    EXPECT_EQ(session->markerRange, FrameRange(8000, 12000));
    EXPECT_FALSE(session->markerDragged);
    EXPECT_GE(session->freezes, 1);
    image = grab("ruler-box-moved");
    EXPECT_EQ(ruler->rangeBoxLeft(), 200);
    EXPECT_TRUE(near(image.pixelColor(200, 50), frame, 12));

    // After the move the right edge is at 12000 / 40 = 300. Pulled 50 pixels on, it gains 2000
    // frames and the start stays at 8000.
    drag(input, QPoint(300, 50), QPoint(350, 50));
    EXPECT_EQ(session->markerRange, FrameRange(8000, 14000));
    image = grab("ruler-box-resized");
    EXPECT_EQ(ruler->rangeBoxRight(), 350);
}

TEST_F(WaveViewRender, DraggingSelectsAndAClickPlacesTheCursor)
{
    open(1, kLaneHeight);
    auto* view = new WaveView(session.get(), pane.get(), 52);
    view->setGeometry(QRect(0, 0, kWidth, kLaneHeight));
    session->showWaveRange(FrameRange(0, 2 * kRate));
    show();
    grab("wave-select");
    QObject* input = view->input();

    drag(input, QPoint(50, 40), QPoint(150, 40));
    // Columns 50 and 150 are frames 2000 and 6000; the tolerance of 256 frames is a little over
    // six columns.
    EXPECT_NEAR(session->selected.start, 2000, 256);
    EXPECT_NEAR(session->selected.end, 6000, 256);

    // A click where nothing is near a selection edge places the cursor at that column's frame.
    send(input, QEvent::MouseButtonPress, QPoint(300, 40), Qt::LeftButton);
    send(input, QEvent::MouseButtonRelease, QPoint(300, 40), Qt::NoButton);
    EXPECT_EQ(session->cursor, 12000);

    // With Shift the selection runs from the cursor to the press.
    send(input, QEvent::MouseButtonPress, QPoint(350, 40), Qt::LeftButton);
    send(input, QEvent::MouseButtonRelease, QPoint(350, 40), Qt::NoButton);
    ASSERT_EQ(session->cursor, 14000);
    // The press lies before the cursor, 250 * 40 = 10000 against 14000, so the ends have to be put
    // in order. The selection is there on the press already, and the release must not change it.
    send(input, QEvent::MouseButtonPress, QPoint(250, 40), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(session->selected, FrameRange(10000, 14000));
    send(input, QEvent::MouseButtonRelease, QPoint(250, 40), Qt::NoButton, Qt::ShiftModifier);
    EXPECT_EQ(session->selected, FrameRange(10000, 14000));
}

TEST_F(WaveViewRender, LaneHeadersNameTheLanesAndShowTheirButtonsOnHover)
{
    open(2, 2 * kLaneHeight);
    ASSERT_EQ(session->summary().channelCount(), 2);
    auto* left = new WaveView(session.get(), pane.get(), 52);
    auto* right = new WaveView(session.get(), pane.get(), 53);
    left->setGeometry(QRect(0, 0, kWidth, kLaneHeight));
    right->setGeometry(QRect(0, kLaneHeight, kWidth, kLaneHeight));
    session->showWaveRange(FrameRange(0, 2 * kRate));
    show();
    const QImage image = grab("lanes");
    EXPECT_EQ(left->leftInset(), 12) << "the lane header takes the left edge";
    const QColor rms = colour(ColorTable::WaveViewRMS);
    EXPECT_TRUE(near(image.pixelColor(100, 50), rms, 12)) << "the left channel";
    EXPECT_TRUE(near(image.pixelColor(100, kLaneHeight + 50), rms, 12)) << "the right channel";
    // x = 6 is in the 12 pixels of the lane header, where no waveform may be painted.
    EXPECT_TRUE(near(image.pixelColor(6, 50), colour(ColorTable::WaveformBackground), 12))
        << "left of the lane";
    EXPECT_TRUE(near(image.pixelColor(200, kLaneHeight - 1), colour(ColorTable::Background), 12))
        << "divider";

    std::vector<LaneHeaderRecord> records = session->headerTarget.records();
    // Labels are matched by text and top row, both three pixels below their own lane's top: 3 and
    // 103.
    const auto named = [&](const QString& name, int top) {
        for (const LaneHeaderRecord& r : records)
            if (r.hasLabel && r.labelText == name && r.labelRect.top() == top)
                return true;
        return false;
    };
    EXPECT_TRUE(named(QStringLiteral("Left Channel"), 3));
    EXPECT_TRUE(named(QStringLiteral("Right Channel"), kLaneHeight + 3));
    EXPECT_TRUE(session->headerTarget.cells().empty()) << "no buttons before the mouse comes";

    // Hovering one lane shows the buttons of both; a press on "listen alone" takes the click.
    const LaneHeaderLayout layout = left->laneHeaderLayout();
    ASSERT_TRUE(layout.hasListenButtons);
    QObject* input = left->input();
    send(input, QEvent::MouseMove, layout.listenAloneRect.center(), Qt::NoButton);
    EXPECT_TRUE(left->headerControlsVisible());
    EXPECT_TRUE(right->headerControlsVisible());
    EXPECT_EQ(left->hoveredHeaderButton(), ListenAloneButton);
    session->headerTarget.clear();
    grab("lanes-hover");
    std::vector<HeaderTargetDouble::Cell> cells = session->headerTarget.cells();
    const auto hasCell = [&](int kind, int column, QPoint at) {
        for (const auto& c : cells)
            if (c.kind == kind && c.column == column && c.topLeft == at)
                return true;
        return false;
    };
    // Column 1 goes with the hovered button and 0 with the others checked here. The layout is the
    // first lane's, so the same button in the second is one lane height lower.
    EXPECT_TRUE(hasCell(18, 0, layout.listenRect.topLeft())) << "listened";
    EXPECT_TRUE(hasCell(21, 1, layout.listenAloneRect.topLeft())) << "not alone, hovered";
    EXPECT_TRUE(hasCell(24, 0, layout.moreOptionsRect.topLeft())) << "lane 0 has more options";
    EXPECT_TRUE(hasCell(18, 0, layout.listenRect.topLeft() + QPoint(0, kLaneHeight))) << "the other lane";

    const FrameRange before = session->selected;
    const int32_t cursorBefore = session->cursor;
    send(input, QEvent::MouseButtonPress, layout.listenAloneRect.center(), Qt::LeftButton);
    send(input, QEvent::MouseButtonRelease, layout.listenAloneRect.center(), Qt::NoButton);
    EXPECT_EQ(session->listened, 1u) << "lane 0 alone";
    EXPECT_EQ(session->selected, before);
    EXPECT_EQ(session->cursor, cursorBefore) << "the release of a button click moves nothing";

    // Moving on to the other lane keeps the buttons and hands the one-second timer over.
    const auto timer = [](WaveView* view) {
        // The cast is unchecked; it holds because a WaveView's input object is a
        // WaveViewInputHandler.
        return static_cast<WaveViewInputHandler*>(view->input())->headerTimer().isActive();
    };
    EXPECT_TRUE(timer(left));
    send(right->input(), QEvent::MouseMove, QPoint(250, 50), Qt::NoButton);
    EXPECT_TRUE(left->headerControlsVisible());
    EXPECT_FALSE(timer(left));
    EXPECT_TRUE(timer(right));

    // The leave event goes to the first lane although the mouse was last seen in the second; the
    // buttons of both have to go.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(input, &leave);
    EXPECT_FALSE(left->headerControlsVisible());
    EXPECT_FALSE(right->headerControlsVisible());
}

TEST_F(WaveViewRender, WithLaneHeadersTheTimeRulersKeepTheirColumnsUnderTheirTimes)
{
    open(2, 2 * kLaneHeight);
    auto* left = new TimeRulerView(session.get(), pane.get(), 6);
    auto* right = new TimeRulerView(session.get(), pane.get(), 57);
    left->setGeometry(QRect(0, 0, kWidth, kLaneHeight));
    right->setGeometry(QRect(0, kLaneHeight, kWidth, kLaneHeight));
    session->showRulerRange(FrameRange(0, 2 * kRate));
    session->setFreqViewMarkerRange(FrameRange(4000, 8000));
    show();
    // With two channels the header counts as shown although no WaveView was created, and the
    // rulers still must not shift their columns for it.
    ASSERT_TRUE(session->input.isLaneHeaderShown()) << "the window's lanes show their headers";
    const QImage image = grab("ruler-lanes");
    // Two seconds over the width: the first second's sine runs from the left edge to the column of
    // 1 s, where the box that marks frames 4000 to 8000 ends, as the ruler maps pixels to frames.
    EXPECT_EQ(left->rangeBoxLeft(), 100);
    EXPECT_EQ(left->rangeBoxRight(), 200);
    const QColor background = colour(ColorTable::TimeRulerBackground);
    for (int top : { 0, kLaneHeight }) {
        SCOPED_TRACE(top == 0 ? "the first lane" : "the second lane");
        // x = 2 would be left of the lane if the ruler kept the 12-pixel inset of a wave view; 195
        // and 205 lie either side of 1 s at x = 200.
        EXPECT_TRUE(near(image.pixelColor(2, top + 15), colour(ColorTable::TimeRulerMinMax), 12))
            << "at the left edge";
        EXPECT_TRUE(near(image.pixelColor(195, top + 15), colour(ColorTable::WaveViewMinMax), 12))
            << "in the box, before 1 s";
        EXPECT_TRUE(near(image.pixelColor(205, top + 15), background, 12)) << "silence after 1 s";
    }
}

TEST_F(WaveViewRender, TimeRulerDrawsTheNoteSlidersAtTheirPitch)
{
    open(1, kLaneHeight);
    NoteLinesDouble notes;
    // One note with an overtone over the silence from 1.0 s to 1.5 s, one without a time span at
    // 1.75 s.
    notes.spans = { { 1.0f, 1.5f }, { 1.75f, 1.75f } };
    session->notes = &notes;
    // A linear axis from 50 to 1000 Hz puts both pitches well inside the lane: 440 Hz about 41
    // percent and 880 Hz about 87 percent of the way up.
    session->noteAxis.setScaleMode(LinLogConverter::kLinear, false);
    session->noteAxis.setRange(false, 50.0, 1000.0);
    auto* ruler = new TimeRulerView(session.get(), pane.get(), 6);
    ruler->setGeometry(QRect(0, 0, kWidth, kLaneHeight));
    session->showRulerRange(FrameRange(0, 2 * kRate));
    show();
    const QImage image = grab("ruler-notes");

    LinLogConverter axis(session->noteAxis);
    axis.setPixelSize(kLaneHeight);
    // Pixels of the axis count up from the bottom, image rows down from the top, hence the
    // subtraction from 99.
    const auto rowOf = [&](double hz) { return int(std::lround(kLaneHeight - 1 - axis.frequencyToPixel(hz))); };
    const int y = rowOf(440.0);
    const int top = rowOf(880.0);
    ASSERT_GT(top, 5);
    ASSERT_LT(y, kLaneHeight - 5);
    // The bars are the notes' near-white fill over the background.
    const QColor background = colour(ColorTable::TimeRulerBackground);
    const QColor fill = QColor::fromRgba(WaveViewPainter::kNoteFill);
    // The fill carries an alpha, so the colour to look for is the usual mix per channel: fill
    // times alpha plus background times the rest.
    const double a = fill.alphaF();
    const QColor blended(int(std::lround(fill.red() * a + background.red() * (1 - a))),
        int(std::lround(fill.green() * a + background.green() * (1 - a))),
        int(std::lround(fill.blue() * a + background.blue() * (1 - a))));
    // At 200 pixels per second the note from 1.0 s to 1.5 s runs from 200 to 300, and the outer
    // two columns stay five pixels inside.
    for (int x : { 205, 250, 295 }) {
        EXPECT_TRUE(near(image.pixelColor(x, y), blended, 16)) << "on the fundamental at " << x;
        EXPECT_TRUE(near(image.pixelColor(x, top), blended, 16)) << "on the overtone at " << x;
    }
    EXPECT_TRUE(near(image.pixelColor(250, y - 8), background, 12)) << "above the fundamental";
    EXPECT_TRUE(near(image.pixelColor(250, (y + top) / 2), background, 12)) << "between the bars";
    EXPECT_TRUE(near(image.pixelColor(320, y), background, 12)) << "after its end";
    // The note without a time span is a bar of a pixel or two at 1.75 s, without an overtone.
    int lit = 0;
    // 1.75 s is x = 350; five pixels either side are counted where they differ from the
    // background, so a bar that falls on a neighbouring pixel is found too.
    for (int x = 345; x <= 355; ++x)
        lit += near(image.pixelColor(x, y), background, 12) ? 0 : 1;
    EXPECT_GE(lit, 1) << "no bar for the note without a time span";
    EXPECT_LE(lit, 3) << "the note without a time span is wider than a pixel or two";
    EXPECT_TRUE(near(image.pixelColor(350, top), background, 12)) << "an overtone bar for a note without one";
}
