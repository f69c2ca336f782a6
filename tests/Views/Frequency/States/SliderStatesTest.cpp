/*
 * Sends synthetic mouse, key, context-menu and leave events to a spectrogram view and checks which
 * input state takes over and what it asks of the slider editor and the tone player. Both of those
 * are doubles, installed globally for the length of a test: the states call them, they keep plain
 * values and string logs, and the tests compare those. A press picks a state through the editor's
 * hit test, moves feed that state, and a release ends its edit. Tests either aim at a slider's
 * line by pixel or set forcedKind to name the part that is hit.
 */
#include "View/FrequencySessionDouble.h"

#include "Core/Ui/CDPI.h"
#include "Views/Frequency/Input/FreqViewTimeStates.h"
#include "Views/Frequency/States/FreqViewMoveState.h"
#include "Views/Frequency/States/FreqViewSliderEditor.h"
#include "Views/Frequency/States/FreqViewTonePlayer.h"
#include "Views/Frequency/States/MoveLimitState.h"
#include "Views/Frequency/States/RepositionSlider.h"
#include "Views/Frequency/View/FrequencyViewInput.h"
#include "Views/Frequency/View/FrequencyViewSpectrogram.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// Lateral fractions are x / 400. With the two sliders of the fixture, x below 200 lies in the span
// of slider 0 and the rest in that of slider 1.
constexpr int kWidth = 400;
constexpr int kHeight = 200;

// Sliders as plain values: slider i has a fundamental and overtone/undertone counts; its lateral
// span is [i / n, (i + 1) / n). A slider's line is hit within 3 pixels along the frequency axis.
class SliderEditorDouble : public FreqViewSliderEditor {
public:
    struct Slider {
        float fundamental = 0.0f;
        float overtoneLimit = 0.0f;
        float undertoneLimit = 0.0f;
        float centre = 0.5f;
        uint32_t highlight = 0;
        int mark = 0;
    };

    // On a miss the target is left as it came in and only the return value tells.
    bool hitTest(FrequencyView& view, QPoint p, PointerTarget& target) override
    {
        // A non-zero forcedKind skips the geometry, so any point hits that part of the active
        // slider. This reaches parts the double has no shape for, such as edges, grips and
        // handles.
        if (forcedKind) {
            target.kind = forcedKind;
            target.index = active;
            target.subKind = 0;
            return true;
        }
        // The first match wins, so of two lines within 3 pixels of the pointer the lower index is
        // hit.
        for (int i = 0; i < int(sliders.size()); ++i) {
            if (std::abs(view.pixelOfFrequency(sliders[i].fundamental) - p.y()) <= 3.0) {
                target.kind = PointerTarget::kSliderLine;
                target.index = i;
                target.subKind = 0;
                return true;
            }
        }
        return false;
    }
    int sliderCount(FrequencyView&) override { return int(sliders.size()); }
    int activeSlider(FrequencyView&) override { return active; }
    // Begin and end go into one log so that a test can see a whole drag make a single pair. The
    // tests expect kind 3 for frequency, 4 for lateral place, 5 for an edge, 7 for the overtone
    // limit and 8 for the undertone limit.
    void beginEdit(FrequencyView&) override { log.push_back("begin"); }
    void endEdit(FrequencyView&, int kind) override { log.push_back("end " + std::to_string(kind)); }
    float harmonicFrequency(FrequencyView&, int slider, int harmonic) override
    {
        // Harmonics count from 0, the fundamental itself: for 1000 Hz, harmonic 1 is 2000 Hz. at()
        // throws on an index out of range, so a state passing -1 fails the test instead of reading
        // stray memory.
        return sliders.at(slider).fundamental * float(harmonic + 1);
    }
    // Inverse of harmonicFrequency: placing harmonic 1 at 2000 Hz gives a fundamental of 1000 Hz.
    // The snap request is only recorded, so the stored value is what the state passed in.
    void setHarmonicFrequency(FrequencyView&, int slider, int harmonic, bool snap, float f) override
    {
        lastSnap = snap;
        sliders.at(slider).fundamental = f / float(harmonic + 1);
    }
    std::vector<float> harmonicFrequencies(FrequencyView&, int slider) override
    {
        const float f = sliders.at(slider).fundamental;
        // Three harmonics are enough for the Control snap test, which needs 1000, 2000 and 3000 Hz
        // from slider 1.
        return { f, 2 * f, 3 * f };
    }
    float fundamental(FrequencyView&, int slider) override { return sliders.at(slider).fundamental; }
    float overtoneLimit(FrequencyView&, int slider) override { return sliders.at(slider).overtoneLimit; }
    float undertoneLimit(FrequencyView&, int slider) override { return sliders.at(slider).undertoneLimit; }
    void resetOvertoneLimit(FrequencyView&, int slider) override
    {
        // A reset limit equals the fundamental, so the slider then reaches no further on that
        // side.
        sliders.at(slider).overtoneLimit = sliders.at(slider).fundamental;
    }
    void resetUndertoneLimit(FrequencyView&, int slider) override
    {
        sliders.at(slider).undertoneLimit = sliders.at(slider).fundamental;
    }
    int sliderAtFraction(FrequencyView&, float fraction) override
    {
        // With two sliders 0.25 gives int(0.5) = 0 and 0.75 gives int(1.5) = 1. A fraction of 1.0
        // gives 2, which is past the end and becomes -1, as does every lookup in an empty list.
        const int i = int(fraction * float(sliders.size()));
        return i >= 0 && i < int(sliders.size()) ? i : -1;
    }
    void setOvertoneLimit(FrequencyView&, int slider, float f) override
    {
        sliders.at(slider).overtoneLimit = f;
    }
    void setUndertoneLimit(FrequencyView&, int slider, float f) override
    {
        sliders.at(slider).undertoneLimit = f;
    }
    void setLimitDragValue(FrequencyView&, float f) override { dragValue = f; }
    void setHighlight(FrequencyView&, int slider, uint32_t bits, bool on) override
    {
        // Only the given bits change, so highlights set for different reasons can coexist. The
        // tests expect 0 after a release, which shows that each bit set was also cleared.
        uint32_t& h = sliders.at(slider).highlight;
        h = on ? (h | bits) : (h & ~bits);
    }
    void setDragMark(FrequencyView&, int slider, int mark) override { sliders.at(slider).mark = mark; }
    float lateralCentre(FrequencyView&, int slider) override { return sliders.at(slider).centre; }
    void setLateralCentre(FrequencyView&, int slider, float fraction) override
    {
        sliders.at(slider).centre = fraction;
    }
    void dragEdge(FrequencyView&, float fraction) override { edge = fraction; }
    void endEdgeDrags(FrequencyView&) override { log.push_back("edges cleared"); }
    // The same peak is returned for every position, so a fundamental equal to it can be told from
    // one read off the pointer.
    float spectralPeak(FrequencyView&, QPoint, float) override { return peak; }
    void relayoutLabels(FrequencyView&) override { }
    void notifyChanged(FrequencyView&) override { ++notified; }

    std::vector<Slider> sliders;
    // Serves both as the answer to activeSlider() and as the index reported by a forced hit.
    int active = 0;
    int forcedKind = 0;
    float peak = 0.0f;
    bool lastSnap = false;
    // Starts at a value that no test expects, so the 0 checked after a limit drag must come from a
    // call made by the state.
    float dragValue = -1.0f;
    float edge = -1.0f;
    int notified = 0;
    std::vector<std::string> log;
};

// Logs what the states ask to sound.
class TonePlayerDouble : public FreqViewTonePlayer {
public:
    // Slider and harmonic are written as two numbers, so "play 1 0" is the fundamental of slider
    // 1.
    void playHarmonic(FrequencyView&, int slider, int harmonic) override
    {
        log.push_back("play " + std::to_string(slider) + " " + std::to_string(harmonic));
    }
    void stopPlaying(FrequencyView&) override { log.push_back("stop"); }
    void toggleHeldTone(FrequencyView&, int slider, int harmonic) override
    {
        log.push_back("toggle " + std::to_string(slider) + " " + std::to_string(harmonic));
    }
    void stepActive(FrequencyView&, bool across, bool forward) override
    {
        // Yields two words such as "across next" or "along previous", one entry per step.
        log.push_back(std::string(across ? "across " : "along ") + (forward ? "next" : "previous"));
    }
    std::vector<std::string> log;
};

// Sends the event synchronously: the states have run by the time it returns. Only a press reports
// the left button as held; moves carry no button at all, even in the middle of a drag. The same
// point serves as local and global position.
bool mouse(QObject* target, QEvent::Type type, QPoint p, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event { type, QPointF(p), QPointF(p), button,
        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, modifiers };
    return QCoreApplication::sendEvent(target, &event);
}

Options::KalventGraphOptions& options()
{
    // This is a reference to process-wide options, so a change outlives the test unless it is put
    // back.
    return Options::KalventGraphOptions::global();
}

class SliderStatesTest : public ::testing::Test {
protected:
    // Gives the view a fixed size and time range, then installs the doubles, so that pixel
    // positions mean the same in every test.
    void SetUp() override
    {
        session.setAxisPixels(kHeight);
        session.layout(kWidth, 100, 0, 100000);
        session.record.secondsPerFrame = 1.0 / 16000;
        view.setGeometry(QRect(0, 0, kWidth, kHeight));
        // 40000 frames over 400 pixels make 100 frames per pixel.
        view.setTimeRange(FrameRange(0, 40000));
        input = view.input();
        // Saved because the options are shared with other tests. Mode 0 then makes a drag follow
        // the pointer's exact frequency unless a test chooses another mode.
        savedSnap = options().snapMode;
        options().snapMode = 0;
        // The values are fundamental, overtone limit, undertone limit and lateral centre. The
        // undertone limit lies below the fundamental and the overtone limit above it.
        editor.sliders = { { 400.0f, 2000.0f, 200.0f, 0.25f }, { 1000.0f, 3000.0f, 500.0f, 0.75f } };
        FreqViewSliderEditor::install(&editor);
        FreqViewTonePlayer::install(&player);
    }
    // The input is reset first, while the doubles are still installed, because some tests end in
    // the middle of a drag. The doubles are then uninstalled before they are destroyed, as the
    // installed pointers would otherwise dangle.
    void TearDown() override
    {
        view.resetInput();
        FreqViewSliderEditor::install(nullptr);
        FreqViewTonePlayer::install(nullptr);
        options().snapMode = savedSnap;
    }
    GuiState* current() { return view.controller()->currentState(); }
    // States are compared by pointer with the object the controller holds under a number. State 0
    // is the one expected once a drag is over.
    GuiState* state(unsigned n) { return view.controller()->stateAt(n); }
    // Rounds to a whole pixel, so frequencyAt() of the result can differ a little from hz. The hit
    // tolerance of 3 pixels absorbs that, but expected values have to be computed from the pixel.
    int yOf(double hz) { return int(std::lround(view.pixelOfFrequency(hz))); }
    void press(QPoint p, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        mouse(input, QEvent::MouseButtonPress, p, m);
    }
    void move(QPoint p, Qt::KeyboardModifiers m = Qt::NoModifier) { mouse(input, QEvent::MouseMove, p, m); }
    void release(QPoint p) { mouse(input, QEvent::MouseButtonRelease, p); }

    // The session is declared before the view, which keeps a pointer to it, and so is destroyed
    // after it.
    FrequencySessionDouble session;
    FrequencyViewSpectrogram view { &session, nullptr, 1 };
    QObject* input = nullptr;
    SliderEditorDouble editor;
    TonePlayerDouble player;
    int savedSnap = 0;
};

TEST_F(SliderStatesTest, PressOnASliderPartEntersItsState)
{
    struct Case {
        int kind;
        Qt::KeyboardModifiers modifiers;
        unsigned state;
    };
    const Case cases[] = {
        { PointerTarget::kSliderLine, Qt::NoModifier, FreqViewStates::kSliderFrequency },
        { PointerTarget::kSliderStartEdge, Qt::NoModifier, FreqViewStates::kResizeSlider },
        { PointerTarget::kSliderEndEdge, Qt::NoModifier, FreqViewStates::kResizeSlider },
        { PointerTarget::kSliderGrip, Qt::NoModifier, FreqViewStates::kRepositionSlider },
        { PointerTarget::kSliderOvertoneHandle, Qt::NoModifier, FreqViewStates::kOvertoneLimit },
        { PointerTarget::kSliderUndertoneHandle, Qt::NoModifier, FreqViewStates::kUndertoneLimit },
        // Edges under Control are dropped: the press starts a selection instead.
        { PointerTarget::kSliderEndEdge, Qt::ControlModifier, FreqViewStates::kEnterDragSelect },
    };
    // Because the kind is forced, one point serves for all cases; only the kind and the modifier
    // choose the state.
    for (const Case& c : cases) {
        editor.forcedKind = c.kind;
        press(QPoint(200, 100), c.modifiers);
        EXPECT_EQ(current(), state(c.state)) << c.kind << " " << int(c.modifiers);
        // Drops the state just entered, so that the next press starts from rest and is not taken
        // as part of the current drag.
        view.resetInput();
    }
}

TEST_F(SliderStatesTest, TheContextMenuOverASliderIsTheSlidersButNotOverItsLateralEdges)
{
    // Pairs a hit part with the number of the menu expected for it: 10 is the slider's own menu, 2
    // the one shown over a lateral edge.
    const std::vector<std::pair<int, int>> menus = { { PointerTarget::kSliderBody, 10 },
        { PointerTarget::kSliderLine, 10 }, { PointerTarget::kSliderStartEdge, 2 },
        { PointerTarget::kSliderEndEdge, 2 }, { PointerTarget::kSliderGrip, 10 },
        { PointerTarget::kSliderOvertoneHandle, 10 }, { PointerTarget::kSliderUndertoneHandle, 10 } };
    for (const auto& [kind, menu] : menus) {
        SCOPED_TRACE(kind);
        editor.forcedKind = kind;
        // Cleared for each part, so that the size check below means exactly one menu per event.
        session.app.menus.clear();
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(100, 50), QPoint(500, 300));
        QCoreApplication::sendEvent(&view, &event);
        ASSERT_EQ(session.app.menus.size(), 1u);
        EXPECT_EQ(session.app.menus[0], menu);
        // The view remembers the slider part only when the slider's menu is shown; for an edge it
        // reports nothing, even though the hit test found a slider.
        EXPECT_EQ(view.contextSlider().kind, menu == 10 ? kind : PointerTarget::kNothing);
    }
    editor.forcedKind = 0;
}

TEST_F(SliderStatesTest, FrequencyDragIsOneUndoableEdit)
{
    const int y = yOf(1000.0);
    // No kind is forced here, so the hit is found from the pixel of the 1000 Hz line, which
    // belongs to slider 1.
    press(QPoint(300, y));
    ASSERT_EQ(current(), state(FreqViewStates::kSliderFrequency));
    EXPECT_EQ(view.pointerTarget().index, 1);
    move(QPoint(300, y - 10));
    move(QPoint(300, y - 20));
    // Computed from the pixel of the last move, since with snap mode 0 the slider takes the
    // frequency right under the pointer.
    const float expected = float(view.frequencyAt(QPoint(300, y - 20)));
    EXPECT_FLOAT_EQ(editor.sliders[1].fundamental, expected);
    EXPECT_FALSE(editor.lastSnap);
    // One notice for each of the two moves.
    EXPECT_EQ(editor.notified, 2);
    release(QPoint(300, y - 20));
    EXPECT_EQ(current(), state(0));
    // Two moves still give a single begin and end, which is what makes the drag one edit.
    EXPECT_EQ(editor.log, (std::vector<std::string> { "begin", "end 3" }));
}

TEST_F(SliderStatesTest, NoEditorMeansNoSliderIsHit)
{
    // The press below lands on the pixel of slider 1's line, which would be hit if an editor were
    // installed. Without one it starts a selection.
    FreqViewSliderEditor::install(nullptr);
    session.lock = false;
    press(QPoint(300, yOf(1000.0)));
    EXPECT_EQ(current(), state(FreqViewStates::kEnterDragSelect));
}

TEST_F(SliderStatesTest, SnapModeAndItsAltCounterpart)
{
    // Alt swaps 0 with 2 and 1 with 3, while another value such as 5 becomes 0. Without Alt the
    // mode passes through unchanged.
    EXPECT_EQ(FreqViewStates::FreqViewMoveState::effectiveSnapMode(2, Qt::AltModifier), 0);
    EXPECT_EQ(FreqViewStates::FreqViewMoveState::effectiveSnapMode(0, Qt::AltModifier), 2);
    EXPECT_EQ(FreqViewStates::FreqViewMoveState::effectiveSnapMode(1, Qt::AltModifier), 3);
    EXPECT_EQ(FreqViewStates::FreqViewMoveState::effectiveSnapMode(3, Qt::AltModifier), 1);
    EXPECT_EQ(FreqViewStates::FreqViewMoveState::effectiveSnapMode(5, Qt::AltModifier), 0);
    EXPECT_EQ(FreqViewStates::FreqViewMoveState::effectiveSnapMode(2, Qt::NoModifier), 2);

    // Peak mode takes the peak; with Alt it does not snap at all.
    options().snapMode = 2;
    editor.peak = 1234.0f;
    const int y = yOf(400.0);
    press(QPoint(50, y));
    move(QPoint(50, y - 10));
    EXPECT_FLOAT_EQ(editor.sliders[0].fundamental, 1234.0f);
    // Mode 2 with Alt is effectively mode 0, and the modifier is read on each move, so the same
    // drag stops snapping without a new press.
    move(QPoint(50, y - 12), Qt::AltModifier);
    EXPECT_FLOAT_EQ(editor.sliders[0].fundamental, float(view.frequencyAt(QPoint(50, y - 12))));
    release(QPoint(50, y - 12));
    // Tempered mode leaves the snapping to the slider data.
    options().snapMode = 1;
    // The slider has moved since the first press, so its line has to be looked up again to be hit.
    press(QPoint(50, yOf(editor.sliders[0].fundamental)));
    move(QPoint(50, 20));
    // The double does not snap by itself, so only the request is checked.
    EXPECT_TRUE(editor.lastSnap);
}

TEST_F(SliderStatesTest, ControlSnapsToTheReferenceSlidersNearestHarmonic)
{
    options().snapMode = 1;
    const int y = yOf(400.0);
    press(QPoint(50, y));
    // 1900 Hz lies nearest to the other slider's second harmonic (2000 Hz), whatever the snap mode.
    move(QPoint(50, yOf(1900.0)), Qt::ControlModifier);
    // Slider 1 offers 1000, 2000 and 3000 Hz. 1900 is 100 away from 2000 but 900 from 1000, so the
    // dragged slider lands on 2000 exactly, not on the frequency of the pixel.
    EXPECT_FLOAT_EQ(editor.sliders[0].fundamental, 2000.0f);
    // Mode 1 alone would ask the slider data to snap. Here the state has already chosen the
    // frequency, and a second snap could move it off the harmonic.
    EXPECT_FALSE(editor.lastSnap);
}

TEST_F(SliderStatesTest, ReferenceSliderChoice)
{
    using FreqViewStates::FreqViewMoveState;
    // The first argument is the number of sliders and the second the one being moved, which is
    // never the answer: a lone slider gives -1, and of two the other is taken.
    EXPECT_EQ(FreqViewMoveState::referenceSlider(1, 0, -1, false), -1);
    EXPECT_EQ(FreqViewMoveState::referenceSlider(2, 0, 0, false), 1);
    EXPECT_EQ(FreqViewMoveState::referenceSlider(2, 1, 1, true), 0);
    // With four sliders the third argument is returned only where the flag is false and it differs
    // from the moved slider, as in (4, 2, 3, false). Otherwise the neighbour below is taken, so 2
    // gives 1, and slider 0, which has none below, gives 1.
    EXPECT_EQ(FreqViewMoveState::referenceSlider(4, 2, 0, true), 1);
    EXPECT_EQ(FreqViewMoveState::referenceSlider(4, 2, 3, false), 3);
    EXPECT_EQ(FreqViewMoveState::referenceSlider(4, 2, 2, false), 1);
    EXPECT_EQ(FreqViewMoveState::referenceSlider(4, 0, 0, true), 1);
}

TEST_F(SliderStatesTest, RepositionDecidesAfterSixMoves)
{
    using FreqViewStates::RepositionSlider;
    // The arguments are the travel across and the travel along the frequency axis. Frequency has
    // to dominate clearly: 30 against 10 chooses it, 20 against 10 stays undecided, and equal or
    // no travel counts as lateral.
    EXPECT_EQ(RepositionSlider::decide(10, 20), RepositionSlider::kUndecided);
    EXPECT_EQ(RepositionSlider::decide(10, 30), RepositionSlider::kFrequency);
    EXPECT_EQ(RepositionSlider::decide(10, 10), RepositionSlider::kLateral);
    EXPECT_EQ(RepositionSlider::decide(0, 0), RepositionSlider::kLateral);
    EXPECT_EQ(RepositionSlider::decide(30, 10), RepositionSlider::kLateral);

    editor.forcedKind = PointerTarget::kSliderGrip;
    editor.active = 0;
    press(QPoint(100, 100));
    // The cast both checks the state's type and gives access to dragMode(). The assertion guards
    // the pointer uses that follow.
    auto* reposition = dynamic_cast<RepositionSlider*>(current());
    ASSERT_NE(reposition, nullptr);
    // Mark and highlight are set by the press itself, before any move.
    EXPECT_EQ(editor.sliders[0].mark, FreqViewSliderEditor::kDragMark);
    EXPECT_TRUE(editor.sliders[0].highlight & FreqViewSliderEditor::kDragHighlight);
    // Six moves, to x = 103 up to 118, are gathered without touching the slider, which is why its
    // centre is still 0.25 afterwards.
    for (int i = 1; i <= 6; ++i)
        move(QPoint(100 + 3 * i, 100));
    EXPECT_EQ(reposition->dragMode(), RepositionSlider::kUndecided);
    EXPECT_FLOAT_EQ(editor.sliders[0].centre, 0.25f);
    // The seventh move decides and is applied at once: there was no travel along frequency, so the
    // drag is lateral and the centre becomes 140 / 400 = 0.35.
    move(QPoint(140, 100));
    EXPECT_EQ(reposition->dragMode(), RepositionSlider::kLateral);
    EXPECT_FLOAT_EQ(editor.sliders[0].centre, 140.0f / kWidth);
    release(QPoint(140, 100));
    EXPECT_EQ(editor.sliders[0].mark, 0);
    EXPECT_EQ(editor.sliders[0].highlight, 0u);
    // The undecided phase belongs to the same edit, and the kind passed at the end follows from
    // the mode chosen.
    EXPECT_EQ(editor.log, (std::vector<std::string> { "begin", "end 4" }));
}

TEST_F(SliderStatesTest, RepositionAlongFrequencyReadsFromTheSliderLine)
{
    editor.forcedKind = PointerTarget::kSliderGrip;
    press(QPoint(100, 150));
    // Six short moves straight along the frequency axis leave the drag undecided. The next one
    // brings the travel to 30 pixels along against 1 across, which chooses frequency.
    for (int i = 1; i <= 6; ++i)
        move(QPoint(100, 150 - i));
    move(QPoint(101, 120));
    // The grip lies away from the slider's line, so the frequency is read gripOffset() pixels from
    // the pointer; reading at the pointer itself would make the slider jump by that distance.
    const int offset = FreqViewStates::RepositionSlider::gripOffset();
    EXPECT_FLOAT_EQ(editor.sliders[0].fundamental, float(view.frequencyAt(QPoint(101, 120 - offset))));
    release(QPoint(101, 120));
    // Ends with the same kind as a drag of the line, since both change the frequency.
    EXPECT_EQ(editor.log.back(), "end 3");
}

TEST_F(SliderStatesTest, LimitsStayOnTheirSideOfTheFundamental)
{
    // Both handles are tested on slider 1, whose fundamental of 1000 Hz is where either limit is
    // held.
    editor.active = 1;
    editor.forcedKind = PointerTarget::kSliderOvertoneHandle;
    press(QPoint(300, 50));
    EXPECT_TRUE(editor.sliders[1].highlight & FreqViewSliderEditor::kOvertoneHighlight);
    move(QPoint(300, 10));
    // A handle sits beyond its limit: for overtones the limit is read at y + offset, for
    // undertones at y - offset, in both cases nearer to the fundamental than the pointer.
    const int offset = FreqViewStates::MoveLimitState::handleOffset();
    EXPECT_FLOAT_EQ(editor.sliders[1].overtoneLimit, float(view.frequencyAt(QPoint(300, 10 + offset))));
    EXPECT_FLOAT_EQ(editor.dragValue, editor.sliders[1].overtoneLimit);
    // Far below the fundamental: held at it.
    move(QPoint(300, 195));
    EXPECT_FLOAT_EQ(editor.sliders[1].overtoneLimit, 1000.0f);
    release(QPoint(300, 195));
    EXPECT_EQ(editor.sliders[1].highlight, 0u);
    // The release hands over 0 as the drag value, not the last limit.
    EXPECT_FLOAT_EQ(editor.dragValue, 0.0f);

    editor.forcedKind = PointerTarget::kSliderUndertoneHandle;
    press(QPoint(300, 150));
    // The mirrored case: far above the fundamental the undertone limit is held at 1000 Hz. The
    // next move back down shows that the hold applies to each move and does not stick.
    move(QPoint(300, 5));
    EXPECT_FLOAT_EQ(editor.sliders[1].undertoneLimit, 1000.0f);
    move(QPoint(300, 190));
    EXPECT_FLOAT_EQ(editor.sliders[1].undertoneLimit, float(view.frequencyAt(QPoint(300, 190 - offset))));
    release(QPoint(300, 190));
    EXPECT_EQ(editor.log, (std::vector<std::string> { "begin", "end 7", "begin", "end 8" }));
}

TEST_F(SliderStatesTest, EdgeDragFollowsTheLateralFraction)
{
    editor.forcedKind = PointerTarget::kSliderEndEdge;
    press(QPoint(100, 100));
    move(QPoint(160, 100));
    EXPECT_FLOAT_EQ(editor.edge, 160.0f / kWidth);
    release(QPoint(160, 100));
    // The edge drag is cleared only after the edit has ended, and the log keeps that order.
    EXPECT_EQ(editor.log, (std::vector<std::string> { "begin", "end 5", "edges cleared" }));
}

TEST_F(SliderStatesTest, ABodySoundsWhileHeldAndControlTogglesItsHeldTone)
{
    editor.forcedKind = PointerTarget::kSliderBody;
    editor.active = 0;
    press(QPoint(50, 100));
    EXPECT_EQ(current(), state(FreqViewStates::kPlayFocus));
    // Still on slider 0, so no second "play 0 0" is logged.
    move(QPoint(55, 100));
    // Onto another slider's body: that one sounds instead.
    editor.active = 1;
    // The changed slider starts the new tone without a stop in between. The next move stays on
    // slider 1 and adds nothing.
    move(QPoint(300, 100));
    move(QPoint(305, 100));
    release(QPoint(305, 100));
    EXPECT_EQ(current(), state(0));
    EXPECT_EQ(player.log, (std::vector<std::string> { "play 0 0", "play 1 0", "stop" }));

    player.log.clear();
    // Control toggles a held tone and enters no state, so no release is needed and nothing stops
    // the tone.
    press(QPoint(300, 100), Qt::ControlModifier);
    EXPECT_EQ(current(), state(0));
    EXPECT_EQ(player.log, (std::vector<std::string> { "toggle 1 0" }));
}

TEST_F(SliderStatesTest, ArrowKeysStepSlidersAcrossAndHarmonicsAlongTheFrequencyAxis)
{
    // Frequency runs vertically in this view.
    ASSERT_TRUE(view.isFrequencyVertical());
    // The first four keys give the four log entries in order; the letter is there to show that a
    // key with no step is consumed too.
    for (int key :
        { int(Qt::Key_Right), int(Qt::Key_Left), int(Qt::Key_Up), int(Qt::Key_Down), int(Qt::Key_A) }) {
        // Every key is consumed, arrows or not; the release steps nothing more.
        for (QEvent::Type type : { QEvent::KeyPress, QEvent::KeyRelease }) {
            QKeyEvent event(type, key, Qt::NoModifier);
            EXPECT_TRUE(QCoreApplication::sendEvent(input, &event)) << key;
        }
    }
    // Five keys with two events each leave only four entries, so neither releases nor the letter
    // reach the player.
    EXPECT_EQ(player.log,
        (std::vector<std::string> { "across next", "across previous", "along next", "along previous" }));
}

TEST_F(SliderStatesTest, DoubleClickResetsALimitOrMovesTheSliderAtThePointer)
{
    editor.active = 1;
    editor.forcedKind = PointerTarget::kSliderOvertoneHandle;
    // The limit goes from 3000 Hz to the fundamental, wherever the pointer is; only the part hit
    // matters.
    mouse(input, QEvent::MouseButtonDblClick, QPoint(300, 40));
    EXPECT_FLOAT_EQ(editor.sliders[1].overtoneLimit, 1000.0f);
    editor.forcedKind = PointerTarget::kSliderUndertoneHandle;
    mouse(input, QEvent::MouseButtonDblClick, QPoint(300, 160));
    EXPECT_FLOAT_EQ(editor.sliders[1].undertoneLimit, 1000.0f);
    EXPECT_EQ(editor.log, (std::vector<std::string> { "begin", "end 7", "begin", "end 8" }));

    // Off every slider part: the slider whose span holds the pointer's place takes its frequency.
    editor.forcedKind = 0;
    editor.log.clear();
    // x = 300 is the fraction 0.75, which lies in the span of slider 1.
    const QPoint away(300, 30);
    // With Control held no edit is even begun, hence the empty log.
    mouse(input, QEvent::MouseButtonDblClick, away, Qt::ControlModifier);
    EXPECT_TRUE(editor.log.empty());
    mouse(input, QEvent::MouseButtonDblClick, away);
    EXPECT_FLOAT_EQ(editor.sliders[1].fundamental, float(view.frequencyAt(away)));
    EXPECT_FLOAT_EQ(editor.sliders[0].fundamental, 400.0f);
    EXPECT_EQ(editor.log, (std::vector<std::string> { "begin", "end 3" }));
}

TEST_F(SliderStatesTest, HoverHighlightsTheSlidersUnderThePointersLateralPlace)
{
    // The input object is known to the fixture only as a QObject, and the timers need its real
    // type.
    auto* frequencyInput = qobject_cast<FrequencyViewInput*>(input);
    ASSERT_NE(frequencyInput, nullptr);
    QTimer& timer = frequencyInput->sliderHighlightTimer();
    EXPECT_EQ(timer.interval(), 1000);
    EXPECT_TRUE(view.highlightedSliders().empty());

    // Empty space over the first slider's span (x / width below 0.5), then over the second's.
    move(QPoint(100, 100));
    ASSERT_EQ(view.pointerTarget().kind, PointerTarget::kNothing);
    EXPECT_EQ(view.highlightedSliders(), std::vector<int> { 0 });
    EXPECT_TRUE(view.slidersHighlighted());
    EXPECT_TRUE(timer.isActive());
    // The set is replaced, not extended: slider 0 leaves it when the pointer enters the span of
    // slider 1.
    move(QPoint(300, 100));
    EXPECT_EQ(view.highlightedSliders(), std::vector<int> { 1 });

    // On a slider's line the set stays, but the highlight flag is off.
    move(QPoint(300, yOf(1000.0)));
    ASSERT_EQ(view.pointerTarget().kind, PointerTarget::kSliderLine);
    EXPECT_EQ(view.highlightedSliders(), std::vector<int> { 1 });
    EXPECT_FALSE(view.slidersHighlighted());

    // Once the pointer rests for the timer's length, the flag clears; the set stays.
    move(QPoint(300, 100));
    // A zero interval lets the timer fire on the next turn of the event loop, so the test need not
    // wait a full second.
    timer.setInterval(0);
    timer.start();
    // qWaitFor runs the event loop, without which the timer could not fire.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !view.slidersHighlighted(); }));
    EXPECT_EQ(view.highlightedSliders(), std::vector<int> { 1 });

    // Leaving the view ends the highlight.
    move(QPoint(100, 100));
    // Leaving clears the set as well as the flag, unlike the timer, and stops the timer so that it
    // cannot fire later.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(input, &leave);
    EXPECT_TRUE(view.highlightedSliders().empty());
    EXPECT_FALSE(view.slidersHighlighted());
    EXPECT_FALSE(timer.isActive());

    // Without an editor nothing is highlighted.
    FreqViewSliderEditor::install(nullptr);
    move(QPoint(100, 100));
    EXPECT_TRUE(view.highlightedSliders().empty());
}

TEST_F(SliderStatesTest, AToneSteppedFromTheKeyboardIsReleasedByTheTimer)
{
    auto* frequencyInput = qobject_cast<FrequencyViewInput*>(input);
    ASSERT_NE(frequencyInput, nullptr);
    QTimer& timer = frequencyInput->toneReleaseTimer();
    EXPECT_EQ(timer.interval(), 2000);
    // Sends a press without a release, since the press alone makes the step.
    auto key = [this](int k) {
        QKeyEvent event(QEvent::KeyPress, k, Qt::NoModifier);
        QCoreApplication::sendEvent(input, &event);
    };
    key(Qt::Key_Right);
    EXPECT_TRUE(timer.isActive());
    EXPECT_EQ(player.log, (std::vector<std::string> { "across next" }));

    // The timer's end releases the tone, once.
    timer.setInterval(0);
    // The key is handled synchronously, before the event loop can run the timer, so "along next"
    // is logged ahead of "stop".
    key(Qt::Key_Up);
    EXPECT_TRUE(QTest::qWaitFor([this] { return player.log.size() >= 3; }));
    EXPECT_EQ(player.log, (std::vector<std::string> { "across next", "along next", "stop" }));
    // One more round of events would let a repeating timer log a second stop.
    QCoreApplication::processEvents();
    EXPECT_EQ(player.log.size(), 3u);

    // A press on a slider body takes the stepped tone over: the timer no longer ends it.
    player.log.clear();
    // The interval is still 0, so this step leaves a timer due on the next event loop turn. The
    // press comes before that turn and has to cancel it.
    key(Qt::Key_Left);
    editor.forcedKind = PointerTarget::kSliderBody;
    press(QPoint(50, 100));
    ASSERT_EQ(current(), state(FreqViewStates::kPlayFocus));
    EXPECT_FALSE(timer.isActive());
    // Gives a timer that was left running the chance to fire, which would add "stop" to the log.
    QCoreApplication::processEvents();
    EXPECT_EQ(player.log, (std::vector<std::string> { "across previous", "play 0 0" }));
}

}
