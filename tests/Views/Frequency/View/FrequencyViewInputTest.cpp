/*
 * Sends hand-made Qt mouse, wheel, key and context menu events to spectrogram and spectrum views
 * and checks what they lead to. An event goes to the view's input object, which moves the view's
 * controller between states, and the effects show up in the session double's fields and logs. A
 * few tests call the view directly where the input would take another path. The fixture shows
 * frames 0 to 40000 on 400 by 200 pixels, so one pixel is 100 frames across and 20 Hz up, and the
 * expected numbers follow from that. Display options are process-wide, so they are put back after
 * each test.
 */
#include "View/FrequencySessionDouble.h"

#include "Settings/Analyzer/AnalyzerDisplayType.h"
#include "Views/Frequency/Input/FreqViewTimeStates.h"
#include "Views/Frequency/View/FrequencyViewInput.h"
#include "Views/Frequency/View/FrequencyViewSpectrogram.h"
#include "Views/Frequency/View/FrequencyViewSpectrum.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 200;

Options::KalventGraphOptions& options()
{
    return Options::KalventGraphOptions::global();
}

bool mouse(QObject* target, QEvent::Type type, QPoint p, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // A move carries no button and no held buttons, even in the middle of a drag. The drag tests
    // therefore depend on the state that the press left in the controller.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event { type, QPointF(p), QPointF(p), button,
        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, modifiers };
    return QCoreApplication::sendEvent(target, &event);
}

bool wheel(QObject* target, QPoint p, QPoint angle, Qt::KeyboardModifiers modifiers,
    Qt::MouseEventSource source = Qt::MouseEventNotSynthesized)
{
    // The pixel delta stays empty, so only the angle delta says how far the wheel turned. The
    // source lets a case pose as an event synthesized by the application instead of a real wheel.
    QWheelEvent event { QPointF(p), QPointF(p), QPoint(), angle, Qt::NoButton, modifiers, Qt::NoScrollPhase,
        false, source };
    return QCoreApplication::sendEvent(target, &event);
}

class FrequencyViewInputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        session.setAxisPixels(kHeight);
        // 400 columns of 100 frames cover 40000 frames, the same range the view is given below,
        // while the document itself runs on to 100000.
        session.layout(kWidth, 100, 0, 100000);
        session.record.secondsPerFrame = 1.0 / 16000;
        options().enableHoverCursor = true;
        view.setGeometry(QRect(0, 0, kWidth, kHeight));
        view.setTimeRange(FrameRange(0, 40000));
        input = view.input();
    }
    void TearDown() override
    {
        // The options outlive the fixture, so both values that the tests change are set back here,
        // also after a test that stopped at a failed assertion.
        options().enableHoverCursor = false;
        options().analyzerDisplayMode = 2;
    }
    GuiState* state(unsigned number) { return view.controller()->stateAt(number); }
    GuiState* current() { return view.controller()->currentState(); }

    // Declared before the view so that it is destroyed after it, as the view is built with a
    // pointer to it.
    FrequencySessionDouble session;
    FrequencyViewSpectrogram view { &session, nullptr, 1 };
    QObject* input = nullptr;
};

TEST_F(FrequencyViewInputTest, InputRegistersItsStatesAndStartsIdle)
{
    // The input is handed out as a plain QObject, so the cast proves its real type.
    ASSERT_NE(qobject_cast<FrequencyViewInput*>(input), nullptr);
    for (unsigned n : { 0u, 5u, 6u, 7u, 14u, 15u })
        EXPECT_NE(state(n), nullptr) << n;
    EXPECT_EQ(current(), state(0));
    // No state for a press on a marker: asking for it changes nothing.
    EXPECT_FALSE(view.controller()->setState(18));
}

TEST_F(FrequencyViewInputTest, PressDecidesTheState)
{
    struct Case {
        bool lock;
        Qt::KeyboardModifiers modifiers;
        FrameRange selection;
        int x;
        unsigned state;
    };
    // With the cursor locked a plain press moves the cursor; unlocked, or with Control, it starts
    // a new selection. Shift changes the selection instead, and so does a plain press close to an
    // edge: the selection starts at frame 10000, which is pixel 100, and the press at 101 is one
    // pixel off.
    const Case cases[] = {
        { true, Qt::NoModifier, FrameRange(), 200, FreqViewStates::kMoveCursor },
        { false, Qt::NoModifier, FrameRange(), 200, FreqViewStates::kEnterDragSelect },
        { true, Qt::ControlModifier, FrameRange(), 200, FreqViewStates::kEnterDragSelect },
        { true, Qt::ShiftModifier, FrameRange(), 200, FreqViewStates::kModifyDragSelect },
        { true, Qt::NoModifier, FrameRange(10000, 30000), 101, FreqViewStates::kModifyDragSelect },
    };
    for (const Case& c : cases) {
        session.lock = c.lock;
        session.sel = c.selection;
        // The fixed end for the Shift case: the press at pixel 200 is frame 20000, so the
        // selection becomes 5000 to 20000.
        session.cursor = 5000;
        mouse(input, QEvent::MouseButtonPress, QPoint(c.x, 100), c.modifiers);
        EXPECT_EQ(current(), state(c.state)) << c.x << " " << c.lock << " " << int(c.modifiers);
        if (c.modifiers & Qt::ShiftModifier)
            EXPECT_EQ(session.sel, FrameRange(5000, 20000));
        // Back to idle, because no release is sent and the next case would otherwise start in this
        // one's state.
        view.resetInput();
    }
}

TEST_F(FrequencyViewInputTest, ClickMovesTheCursorAndDragSelects)
{
    session.lock = false;
    mouse(input, QEvent::MouseButtonPress, QPoint(100, 100));
    // The press only enters the drag; the moves that follow turn it into a running selection,
    // which is checked after the second one.
    mouse(input, QEvent::MouseMove, QPoint(150, 100));
    mouse(input, QEvent::MouseMove, QPoint(200, 100));
    EXPECT_EQ(current(), state(FreqViewStates::kDragSelect));
    EXPECT_EQ(session.sel.end, 19968); // frame 20000 snaps to 78 x 256
    mouse(input, QEvent::MouseButtonRelease, QPoint(200, 100));
    EXPECT_EQ(current(), state(0));
    // The release leaves the cursor at the start of the selection. It is compared with the
    // selection itself, so the check holds wherever the start was snapped to.
    EXPECT_EQ(session.cursorCalls.back().frame, session.sel.start);
}

TEST_F(FrequencyViewInputTest, IdleMoveHoversWhenTheHoverCursorIsOn)
{
    mouse(input, QEvent::MouseMove, QPoint(120, 149));
    // Row 149 is 50 rows above the bottom row 199, and 50 * 20 Hz is 1000 Hz.
    EXPECT_DOUBLE_EQ(view.hoverFrequency(), 1000.0);
    EXPECT_EQ(view.hoverTimePixel(), 120.0);
    EXPECT_TRUE(view.isPointerInside());
    options().enableHoverCursor = false;
    mouse(input, QEvent::MouseMove, QPoint(130, 99));
    // Row 99 would read 2000 Hz, so the old value shows that the move was ignored with the hover
    // cursor off.
    EXPECT_DOUBLE_EQ(view.hoverFrequency(), 1000.0);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(input, &leave);
    // A time pixel of -1 stands for no hover. Leaving clears it even though the hover cursor is
    // off by now, and the listeners are told.
    EXPECT_EQ(view.hoverTimePixel(), -1.0);
    ASSERT_FALSE(session.told.empty());
    EXPECT_EQ(session.told.back().flags, 3);
}

TEST_F(FrequencyViewInputTest, DragSelectBegunElsewhere)
{
    session.cursor = 30000;
    // The last argument picks the kind of drag: 0 starts a new selection, while 1 and 2 change the
    // present one. Here the selection runs from pixel 100, frame 10000, to the cursor at 30000.
    view.beginDragSelect(QPoint(100, 50), 1);
    EXPECT_EQ(current(), state(FreqViewStates::kModifyDragSelect));
    EXPECT_EQ(session.sel, FrameRange(10000, 30000));
    EXPECT_EQ(view.controller()->pressPosition(), QPoint(100, 50));
    view.resetInput();
    view.beginDragSelect(QPoint(120, 50), 0);
    EXPECT_EQ(current(), state(FreqViewStates::kEnterDragSelect));
    view.resetInput();
    view.beginDragSelect(QPoint(120, 50), 2);
    EXPECT_EQ(current(), state(FreqViewStates::kModifyDragSelect));
    view.resetInput();
    // The spectrum-only mode has no time to select.
    options().analyzerDisplayMode = 1;
    // The same call entered a drag above, so staying in state 0 is due to the display mode alone.
    view.beginDragSelect(QPoint(120, 50), 0);
    EXPECT_EQ(current(), state(0));
}

TEST_F(FrequencyViewInputTest, InputOutlivingItsViewIgnoresEvents)
{
    auto* gone = new FrequencyViewSpectrogram(&session, nullptr, 7);
    gone->setGeometry(QRect(0, 0, kWidth, kHeight));
    QPointer<QObject> orphan = gone->input();
    delete gone; // the input is deleted later
    // Deferred deletion needs the event loop, which does not run here, so the input is still there
    // without its view. Events sent to it must come back unhandled and must not reach the deleted
    // view.
    ASSERT_FALSE(orphan.isNull());
    EXPECT_FALSE(mouse(orphan, QEvent::MouseMove, QPoint(120, 149)));
    EXPECT_FALSE(mouse(orphan, QEvent::MouseButtonPress, QPoint(120, 149)));
}

TEST_F(FrequencyViewInputTest, KeysAreConsumed)
{
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    // The result of sendEvent is true when the receiver took the event, so the key goes no
    // further.
    EXPECT_TRUE(QCoreApplication::sendEvent(input, &key));
}

TEST_F(FrequencyViewInputTest, WheelZoomsByModifiersAndSource)
{
    struct Case {
        QPoint angle;
        Qt::KeyboardModifiers modifiers;
        Qt::MouseEventSource source;
        std::string zooms;
    };
    // A real wheel zooms one thing: frequency with Alt alone, otherwise time, and Shift wins over
    // Alt. An event synthesized by the application zooms by direction, with the horizontal delta
    // for time and the vertical one for frequency, time first when both are set.
    const Case cases[] = {
        { QPoint(0, 120), Qt::NoModifier, Qt::MouseEventNotSynthesized, "t" },
        { QPoint(0, 120), Qt::AltModifier, Qt::MouseEventNotSynthesized, "f" },
        { QPoint(0, 120), Qt::AltModifier | Qt::ShiftModifier, Qt::MouseEventNotSynthesized, "t" },
        { QPoint(0, 120), Qt::ShiftModifier, Qt::MouseEventNotSynthesized, "t" },
        { QPoint(0, 90), Qt::NoModifier, Qt::MouseEventSynthesizedByApplication, "f" },
        { QPoint(60, 90), Qt::NoModifier, Qt::MouseEventSynthesizedByApplication, "tf" },
    };
    for (const Case& c : cases) {
        session.zooms.clear();
        EXPECT_TRUE(wheel(input, QPoint(200, 149), c.angle, c.modifiers, c.source));
        // One letter per zoom in the order of the calls, so "tf" checks the order as well as the
        // kinds.
        std::string kinds;
        for (const auto& zoom : session.zooms)
            kinds += zoom.what;
        EXPECT_EQ(kinds, c.zooms) << c.angle.x() << "," << c.angle.y() << " " << int(c.modifiers);
    }
}

TEST_F(FrequencyViewInputTest, ShiftAltWheelZoomsTimeThenFrequency)
{
    // Through the view's own wheel operation (a Shift wheel in the idle state zooms time only).
    QWheelEvent event(QPointF(200, 149), QPointF(200, 149), QPoint(), QPoint(0, 120), Qt::NoButton,
        Qt::AltModifier | Qt::ShiftModifier, Qt::NoScrollPhase, false);
    view.wheel(&event);
    // An assertion rather than an expectation, since the lines below index both entries.
    ASSERT_EQ(session.zooms.size(), 2u);
    EXPECT_EQ(session.zooms[0].what, 't');
    EXPECT_DOUBLE_EQ(session.zooms[0].at, 1.25); // pixel 200 of frames [0, 40000] at 16 kHz
    EXPECT_EQ(session.zooms[1].what, 'f');
    // The pivot counts pixels from the bottom: 199 - 149 = 50.
    EXPECT_DOUBLE_EQ(session.zooms[1].at, 50.0);
}

TEST_F(FrequencyViewInputTest, WheelAtTheEdgesIsIgnored)
{
    // Zero and the width itself already count as outside; pixel 1, used after the loop, is inside.
    for (int x : { 0, -3, kWidth, kWidth + 5 }) {
        session.zooms.clear();
        wheel(input, QPoint(x, 100), QPoint(0, 120), Qt::NoModifier);
        EXPECT_TRUE(session.zooms.empty()) << x;
    }
    wheel(input, QPoint(1, 100), QPoint(0, 120), Qt::ControlModifier);
    ASSERT_EQ(session.zooms.size(), 1u);
    EXPECT_TRUE(session.zooms[0].flag) << "Control zooms finely";
}

TEST_F(FrequencyViewInputTest, ContextMenusByKind)
{
    FrequencyViewSpectrum spectrum(&session, true, nullptr, 3);
    spectrum.setGeometry(QRect(0, 0, kWidth, kHeight));
    // The events go to the views themselves here, not to their input objects. The local and global
    // positions differ, so mixing them up would change the hover frame.
    QContextMenuEvent onSpectrogram(QContextMenuEvent::Mouse, QPoint(100, 50), QPoint(500, 300));
    QCoreApplication::sendEvent(&view, &onSpectrogram);
    QContextMenuEvent onSpectrum(QContextMenuEvent::Mouse, QPoint(100, 50), QPoint(500, 300));
    QCoreApplication::sendEvent(&spectrum, &onSpectrum);
    EXPECT_EQ(session.app.menus, (std::vector<int> { 2, 1 }));
    EXPECT_EQ(session.app.sources[0], &view);
    // Pixel 100 at 100 frames per pixel; the global x of 500 would have given 50000.
    EXPECT_EQ(session.hoverFrame, 10000);
}

// A spectrum view whose painters are doubles of either kind.
class PainterDouble : public FreqViewGLPainterBase {
public:
    explicit PainterDouble(bool spectrum, bool vertical)
        : m_spectrum(spectrum)
        , m_vertical(vertical)
    {
    }
    // Drawing does nothing, so a view can build and swap painters without a window or a graphics
    // device.
    void resize(int, int, double) override { }
    void initialize(RhiRenderContext&) override { }
    void renderFrame(RhiRenderContext&) override { }
    void renderOverlays(RhiRenderContext&) override { }
    bool isSpectrumPainter() const override { return m_spectrum; }
    bool builtForSpectrogram() const override { return !m_spectrum; }
    bool hasPitchColorTexture() const override { return false; }
    void updateColors() override { }
    bool isFrequencyVertical() const override { return m_vertical; }
    void setBackgroundLinePositions(const std::vector<double>&) override { }

private:
    bool m_spectrum;
    bool m_vertical;
};

// Replaces only the factory for painters. The number of builds comes from the view's own
// painterBuilds(), so the code that decides when to build is the real one.
class PainterCountingView : public FrequencyViewSpectrum {
public:
    using FrequencyViewSpectrum::FrequencyViewSpectrum;

protected:
    std::unique_ptr<FreqViewGLPainterBase> createPainter(bool spectrum) override
    {
        return std::make_unique<PainterDouble>(spectrum, isFrequencyVertical());
    }
};

TEST_F(FrequencyViewInputTest, DisplayModeChangesReplaceThePainterOnce)
{
    PainterCountingView spectrum(&session, false, nullptr, 2);
    spectrum.setGeometry(QRect(0, 0, kWidth, kHeight));
    // Both counts are taken after the set-up, so painters built and generations bumped before this
    // point do not matter.
    const int builds = spectrum.painterBuilds();
    const int bumps = session.generationBumps;
    ASSERT_NE(spectrum.painter(), nullptr);
    EXPECT_FALSE(spectrum.painter()->isSpectrumPainter());
    spectrum.applyOptions();
    // Applying unchanged options must not build anything.
    EXPECT_EQ(spectrum.painterBuilds(), builds);

    options().analyzerDisplayMode = 1;
    spectrum.applyOptions();
    spectrum.applyOptions();
    // Two calls after one change give one build and, below, one bump of the generation, as the
    // second call finds the right painter in place.
    EXPECT_EQ(spectrum.painterBuilds(), builds + 1);
    EXPECT_TRUE(spectrum.painter()->isSpectrumPainter());
    EXPECT_EQ(session.generationBumps, bumps + 1);

    options().analyzerDisplayMode = 2;
    spectrum.applyOptions();
    // Going back builds a third time: the earlier painter was replaced, not kept for reuse.
    EXPECT_EQ(spectrum.painterBuilds(), builds + 2);
    EXPECT_FALSE(spectrum.painter()->isSpectrumPainter());
}

TEST_F(FrequencyViewInputTest, SpectrumWheelZoomsFrequencyOrIntensity)
{
    FrequencyViewSpectrum spectrum(&session, true, nullptr, 3);
    spectrum.setGeometry(QRect(0, 0, kWidth, kHeight));
    QObject* spectrumInput = spectrum.input();
    struct Case {
        QPoint angle;
        Qt::MouseEventSource source;
        std::string zooms;
    };
    // The larger delta decides between the two zooms, vertical for frequency and horizontal for
    // intensity, and an event without any movement zooms nothing.
    const Case cases[] = {
        { QPoint(0, 120), Qt::MouseEventNotSynthesized, "f" },
        { QPoint(0, 0), Qt::MouseEventSynthesizedByApplication, "" },
        { QPoint(50, 50), Qt::MouseEventSynthesizedByApplication, "i" }, // a tie takes the horizontal delta
        { QPoint(10, 50), Qt::MouseEventSynthesizedByApplication, "f" },
    };
    for (const Case& c : cases) {
        session.zooms.clear();
        wheel(spectrumInput, QPoint(200, 100), c.angle, Qt::NoModifier, c.source);
        std::string kinds;
        for (const auto& zoom : session.zooms)
            kinds += zoom.what;
        EXPECT_EQ(kinds, c.zooms) << c.angle.x() << "," << c.angle.y();
    }
    // A press on empty space of a spectrum traces it while held.
    mouse(spectrumInput, QEvent::MouseButtonPress, QPoint(200, 100));
    EXPECT_EQ(spectrum.controller()->currentState(),
        spectrum.controller()->stateAt(FreqViewStates::kTraceSpectrum));
    // While the trace is held, a move updates the hover position: row 149 reads 1000 Hz here as
    // well.
    mouse(spectrumInput, QEvent::MouseMove, QPoint(210, 149));
    EXPECT_DOUBLE_EQ(spectrum.hoverFrequency(), 1000.0);
    mouse(spectrumInput, QEvent::MouseButtonRelease, QPoint(210, 149));
    EXPECT_EQ(spectrum.controller()->currentState(), spectrum.controller()->stateAt(0));
}

TEST_F(FrequencyViewInputTest, PanMovesFrequencyAndTime)
{
    view.gesturePanBy(7, 11);
    EXPECT_EQ(session.scrolls, (std::vector<int> { 7 }));
    ASSERT_EQ(session.frequencyScrolls.size(), 1u);
    // The vertical sign is turned round, as rows count downwards while the frequency axis runs
    // upwards.
    EXPECT_EQ(session.frequencyScrolls[0].second, -11.0);
    // Both start at 0, so the values below must have been written by the call.
    int h = 0, v = 0;
    view.gesturePinchActions(h, v);
    EXPECT_EQ(h, 1);
    EXPECT_EQ(v, 2);
}

}
