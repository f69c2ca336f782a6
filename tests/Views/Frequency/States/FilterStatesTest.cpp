/*
 * Drives a spectrogram view with synthetic mouse events and checks what its input states do to a
 * list of filter bands. An event goes to the view's input object, the part under the pointer
 * decides which state a press enters, and that state edits the bands through the installed
 * FreqViewFilterEditor, here a double that owns the list and counts the edits. The fixture
 * installs the double before each test and withdraws it afterwards. Press points come from the hit
 * test and not from fixed coordinates, so the bands have to be in place before a point is looked
 * up.
 */
#include "States/DragMouse.h"
#include "View/FrequencySessionDouble.h"

#include "Analysis/Display/ButtonPositions.h"
#include "Analysis/Filters/FilterHandles.h"
#include "Analysis/Filters/FrequencyFilterData.h"
#include "Core/Ui/CDPI.h"
#include "Rhi/Panes/RhiChildWindowInput.h"
#include "Views/Frequency/Input/FreqViewTimeStates.h"
#include "Views/Frequency/Input/FreqViewWaitState.h"
#include "Views/Frequency/Input/GuiControllerQt.h"
#include "Views/Frequency/States/FilterStrengthSlider.h"
#include "Views/Frequency/States/FreqViewFilterEditor.h"
#include "Views/Frequency/States/FreqViewFilterGeometry.h"
#include "Views/Frequency/States/FreqViewSliderEditor.h"
#include "Views/Frequency/View/FrequencyViewSpectrogram.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

// At 20 Hz a pixel the 200 rows span about 4000 Hz, which leaves room for the test bands between
// 1000 and 3500 Hz and for the drags that move them.
constexpr int kWidth = 400;
constexpr int kHeight = 200;

// The document's bands as a plain list, with a log of the undo frames and change notices.
class FilterEditorDouble : public FreqViewFilterEditor {
public:
    FrequencyFilterData* filters(FrequencyView&) override { return &data; }
    // Copies the bands as they are when the frame opens, so a test can show that this happened
    // ahead of the first change.
    void beginEdit(FrequencyView&) override
    {
        ++begun;
        before = data.filters;
    }
    // Frames may not nest or close twice: two begins before one end give begun 2 and ended 1,
    // which fails here. A frame that is never closed does not reach this check, so the tests also
    // look at the counters after the last release.
    void endEdit(FrequencyView&) override
    {
        ++ended;
        EXPECT_EQ(begun, ended);
    }
    void filtersChanged(FrequencyView&) override { ++changes; }

    FrequencyFilterData data { true };
    std::vector<FrequencyFilter> before;
    int begun = 0;
    int ended = 0;
    int changes = 0;
};

class FilterStatesTest : public ::testing::Test {
protected:
    // The session gets its axis height and layout before the view gets its geometry and time
    // range. The band is added before the editor is installed, so the view finds band 0 at 1000 to
    // 2000 Hz from the first event on.
    void SetUp() override
    {
        session.setAxisPixels(kHeight);
        session.layout(kWidth, 100, 0, 100000);
        session.record.secondsPerFrame = 1.0 / 16000;
        view.setGeometry(QRect(0, 0, kWidth, kHeight));
        view.setTimeRange(FrameRange(0, 40000));
        input = view.input();
        editor.data.addFilter(1000.0f, 2000.0f);
        FreqViewFilterEditor::install(&editor);
    }
    // The input is reset while the editor is still installed, so a drag left open has an editor to
    // end through. The editor is then withdrawn because the double is a member of the fixture and
    // dies with it.
    void TearDown() override
    {
        view.resetInput();
        FreqViewFilterEditor::install(nullptr);
    }
    GuiState* current() { return view.controller()->currentState(); }
    GuiState* state(unsigned n) { return view.controller()->stateAt(n); }
    // The row of a frequency: 20 Hz a pixel, counted from the bottom.
    static int yOf(double hz) { return kHeight - 1 - int(std::lround(hz / 20.0)); }
    // A point on the row where the hit test finds part.
    std::optional<QPoint> pointOf(int part, int y)
    {
        // Scans from the left and takes the first hit, so the point lies at the left end of the
        // part. The hit test reads the bands as they are now, and a point found earlier may no
        // longer fit once a band has moved.
        for (int x = 0; x < kWidth; ++x) {
            FrequencyFilter* band = nullptr;
            if (FreqViewFilterGeometry(view).hitTest(editor.data, QPoint(x, y), band) == part)
                return QPoint(x, y);
        }
        return std::nullopt;
    }
    void press(QPoint p, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        mouse(input, QEvent::MouseButtonPress, p, m);
    }
    void move(QPoint p, Qt::KeyboardModifiers m = Qt::NoModifier) { mouse(input, QEvent::MouseMove, p, m); }
    void release(QPoint p) { mouse(input, QEvent::MouseButtonRelease, p); }
    // Both read band 0, whichever band that is after a delete; at() throws if the list is empty.
    float lower() const { return editor.data.filters.at(0).lowerFrequency; }
    float upper() const { return editor.data.filters.at(0).upperFrequency; }

    // The order of these members matters: the view is built with a pointer to the session, so the
    // session has to come first and outlive it.
    FrequencySessionDouble session;
    FrequencyViewSpectrogram view { &session, nullptr, 1 };
    QObject* input = nullptr;
    FilterEditorDouble editor;
};

TEST_F(FilterStatesTest, HoverShowsThePartsShapeAndPressEntersItsState)
{
    // The upper edge, its grip, the slider and the button share the row of the upper frequency and
    // differ only in x, so a row alone does not name a part and each case searches for its own.
    struct Case {
        int part;
        int row;
        int shape;
        unsigned state;
    };
    const Case cases[] = {
        { FilterHandles::UpperEdge, yOf(2000.0), 1, FreqViewStates::kModifyFilter },
        { FilterHandles::UpperGrip, yOf(2000.0), 1, FreqViewStates::kModifyFilter },
        { FilterHandles::LowerGrip, yOf(1000.0), 1, FreqViewStates::kModifyFilter },
        { FilterHandles::StrengthSlider, yOf(2000.0), 2, FreqViewStates::kFilterStrength },
        { FilterHandles::InclusiveControl, yOf(2000.0), 10, FreqViewStates::kModifyFilter },
    };
    for (const Case& c : cases) {
        const std::optional<QPoint> at = pointOf(c.part, c.row);
        ASSERT_TRUE(at.has_value()) << c.part;
        // The move alone sets the shape and the hovered part; the state changes only with the
        // press. The release brings the wait state back, which the next case starts from.
        move(*at);
        EXPECT_EQ(view.pointerShape(), c.shape) << c.part;
        EXPECT_EQ(editor.data.hoveredPart, c.part);
        press(*at);
        EXPECT_EQ(current(), state(c.state)) << c.part;
        release(*at);
        EXPECT_EQ(current(), state(FreqViewStates::kWait));
    }
    // Away from the band the hover ends.
    move(QPoint(200, yOf(3500.0)));
    EXPECT_EQ(editor.data.hoveredPart, 0);
    EXPECT_EQ(view.pointerShape(), 0);
}

TEST_F(FilterStatesTest, EdgeDragMovesTheBandWithItsWidthAsOneUndoStep)
{
    const std::optional<QPoint> at = pointOf(FilterHandles::UpperEdge, yOf(2000.0));
    ASSERT_TRUE(at.has_value());
    press(*at);
    // Each move is measured from the press and not from the move before it: 25 rows up give 500
    // Hz, while adding up 10 and 25 rows would give 700 Hz.
    move(*at + QPoint(0, -10));
    move(*at + QPoint(0, -25));
    EXPECT_NEAR(upper(), 2000.0f + 25 * 20.0f, 0.01);
    EXPECT_NEAR(lower(), 1000.0f + 25 * 20.0f, 0.01);
    // One notice for each of the two moves, so the press on its own reports no change.
    EXPECT_EQ(editor.changes, 2);
    release(*at + QPoint(0, -25));
    EXPECT_EQ(editor.begun, 1);
    EXPECT_EQ(editor.ended, 1);
    // The copy still holds 2000 Hz, which shows that the undo frame opened before the first move
    // touched the band.
    EXPECT_NEAR(editor.before.at(0).upperFrequency, 2000.0f, 0.01);
}

TEST_F(FilterStatesTest, GripMovesOneEdgeAndShiftOrControlMovesBothAboutTheCentre)
{
    const std::optional<QPoint> at = pointOf(FilterHandles::LowerGrip, yOf(1000.0));
    ASSERT_TRUE(at.has_value());
    press(*at);
    move(QPoint(at->x(), yOf(600.0)));
    EXPECT_NEAR(lower(), 600.0f, 0.01);
    EXPECT_NEAR(upper(), 2000.0f, 0.01);
    // Past the upper edge: the edges stay in order.
    move(QPoint(at->x(), yOf(2400.0)));
    // The dragged edge has crossed the fixed one, so they swap roles: the old upper edge at 2000
    // Hz is now the lower one, and the pointer's 2400 Hz is the upper.
    EXPECT_NEAR(lower(), 2000.0f, 0.01);
    EXPECT_NEAR(upper(), 2400.0f, 0.01);
    release(QPoint(at->x(), yOf(2400.0)));

    // The first drag left the band at 2000 to 2400 Hz. Setting it back puts the upper grip on the
    // row of 2000 Hz again and the centre at 1500 Hz.
    editor.data.filters[0].set(1000.0f, 2000.0f, 1.0f);
    const std::optional<QPoint> grip = pointOf(FilterHandles::UpperGrip, yOf(2000.0));
    ASSERT_TRUE(grip.has_value());
    press(*grip);
    // The centre is 1500 Hz: 300 Hz above it gives the band 1200 to 1800 Hz.
    move(QPoint(grip->x(), yOf(1800.0)), Qt::ControlModifier);
    EXPECT_NEAR(lower(), 1200.0f, 0.01);
    EXPECT_NEAR(upper(), 1800.0f, 0.01);
    release(QPoint(grip->x(), yOf(1800.0)));
}

TEST_F(FilterStatesTest, TheWideHandleMovesEveryBand)
{
    editor.data.addFilter(3000.0f, 3500.0f);
    const std::optional<QPoint> at = pointOf(FilterHandles::WideControl, yOf(1000.0));
    ASSERT_TRUE(at.has_value());
    press(*at);
    // The end position alone counts: 10 rows below the press are 200 Hz, taken off both edges of
    // both bands, so 3000 to 3500 Hz becomes 2800 to 3300 Hz with its width kept.
    move(*at + QPoint(0, 5));
    move(*at + QPoint(0, 10));
    EXPECT_NEAR(lower(), 800.0f, 0.01);
    EXPECT_NEAR(upper(), 1800.0f, 0.01);
    EXPECT_NEAR(editor.data.filters[1].lowerFrequency, 2800.0f, 0.01);
    EXPECT_NEAR(editor.data.filters[1].upperFrequency, 3300.0f, 0.01);
    release(*at + QPoint(0, 10));
    EXPECT_EQ(editor.ended, 1);
}

TEST_F(FilterStatesTest, BandButtonsActOnPressEachAsOneUndoStep)
{
    editor.data.addFilter(3000.0f, 3500.0f);
    // The row chooses the band, since its buttons lie on the row of its upper edge: 2000 Hz for
    // the first band, 3500 Hz for the second. The point is searched for at every click because the
    // clicks change the list. ASSERT_TRUE returns from the lambda only, so the test goes on after
    // a button that was not found.
    const auto click = [&](int part, int row) {
        const std::optional<QPoint> at = pointOf(part, row);
        ASSERT_TRUE(at.has_value()) << part;
        press(*at);
        release(*at);
    };
    click(FilterHandles::EnableControl, yOf(2000.0));
    EXPECT_FALSE(editor.data.filters[0].enabled);
    // The second band is still on, so the flag for the whole list stays true while the first band
    // is off.
    EXPECT_TRUE(editor.data.anyEnabled);
    click(FilterHandles::EnableControl, yOf(2000.0));
    EXPECT_TRUE(editor.data.filters[0].enabled);
    click(FilterHandles::ExclusiveControl, yOf(2000.0));
    EXPECT_FALSE(editor.data.inclusive);
    click(FilterHandles::InclusiveControl, yOf(2000.0));
    EXPECT_TRUE(editor.data.inclusive);
    click(FilterHandles::SoloControl, yOf(3500.0));
    // The solo band is kept as a pointer to a list element, so it is compared by address, and
    // before the delete below shifts the elements.
    EXPECT_EQ(editor.data.soloFilter, &editor.data.filters[1]);
    click(FilterHandles::DeleteControl, yOf(2000.0));
    ASSERT_EQ(editor.data.filters.size(), 1u);
    // With the first band gone, the one at 3000 Hz has moved down to index 0.
    EXPECT_FLOAT_EQ(editor.data.filters[0].lowerFrequency, 3000.0f);
    // Each button one frame; the drag state after it changes nothing more.
    EXPECT_EQ(editor.ended, editor.begun);
    EXPECT_EQ(current(), state(FreqViewStates::kWait));
}

TEST_F(FilterStatesTest, StrengthFollowsTheScaleAndSnapsToOneNearItsMark)
{
    const std::optional<QPoint> at = pointOf(FilterHandles::StrengthSlider, yOf(2000.0));
    ASSERT_TRUE(at.has_value());
    const FreqViewFilterGeometry geometry(view);
    const ButtonPositions& scale = geometry.buttons();
    ASSERT_TRUE(scale.hasSlider());
    const int one = int(scale.strengthOnePixel);
    // At a scale factor of 1 this is floor(3.5) = 3 pixels, so a pointer three pixels to either
    // side of the mark must still read exactly 1.
    const int tolerance = int(std::floor(3.5 * CDPI::uiScaleFactor));
    press(*at);
    move(QPoint(one + tolerance, at->y()));
    EXPECT_FLOAT_EQ(editor.data.filters[0].strength, 1.0f);
    move(QPoint(one - tolerance, at->y()));
    EXPECT_FLOAT_EQ(editor.data.filters[0].strength, 1.0f);
    move(QPoint(scale.sliderStart, at->y()));
    const float atStart = editor.data.filters[0].strength;
    // The start of the scale must differ from 1, otherwise the checks around it could not tell a
    // strength that follows the pointer from one stuck at the snapped value.
    EXPECT_NE(atStart, 1.0f);
    EXPECT_FLOAT_EQ(atStart, float(scale.getStrengthValue(scale.sliderStart)));
    // Beyond the scale: held at its end.
    move(QPoint(scale.sliderStart - 50, at->y()));
    EXPECT_FLOAT_EQ(editor.data.filters[0].strength, atStart);
    release(QPoint(scale.sliderStart - 50, at->y()));
    // Four moves with the button held make one undo step.
    EXPECT_EQ(editor.begun, 1);
    EXPECT_EQ(editor.ended, 1);
}

TEST_F(FilterStatesTest, ADoubleClickOnABandButtonMovesNoSlider)
{
    // A slider editor whose every slider spans the whole view: a double click off its parts would
    // move slider 0 to the pointer.
    struct Sliders : FreqViewSliderEditor {
        bool hitTest(FrequencyView&, QPoint, PointerTarget&) override { return false; }
        int sliderCount(FrequencyView&) override { return 1; }
        int activeSlider(FrequencyView&) override { return 0; }
        void beginEdit(FrequencyView&) override { }
        void endEdit(FrequencyView&, int) override { }
        float harmonicFrequency(FrequencyView&, int, int) override { return 500.0f; }
        // The one call that is counted: a slider moved by a double click arrives here, while the
        // other overrides only answer with fixed values.
        void setHarmonicFrequency(FrequencyView&, int, int, bool, float) override { ++moved; }
        std::vector<float> harmonicFrequencies(FrequencyView&, int) override { return {}; }
        float fundamental(FrequencyView&, int) override { return 500.0f; }
        float overtoneLimit(FrequencyView&, int) override { return 500.0f; }
        float undertoneLimit(FrequencyView&, int) override { return 500.0f; }
        void resetOvertoneLimit(FrequencyView&, int) override { }
        void resetUndertoneLimit(FrequencyView&, int) override { }
        int sliderAtFraction(FrequencyView&, float) override { return 0; }
        void setOvertoneLimit(FrequencyView&, int, float) override { }
        void setUndertoneLimit(FrequencyView&, int, float) override { }
        void setLimitDragValue(FrequencyView&, float) override { }
        void setHighlight(FrequencyView&, int, uint32_t, bool) override { }
        void setDragMark(FrequencyView&, int, int) override { }
        float lateralCentre(FrequencyView&, int) override { return 0.5f; }
        void setLateralCentre(FrequencyView&, int, float) override { }
        void dragEdge(FrequencyView&, float) override { }
        void endEdgeDrags(FrequencyView&) override { }
        float spectralPeak(FrequencyView&, QPoint, float) override { return 0.0f; }
        void relayoutLabels(FrequencyView&) override { }
        void notifyChanged(FrequencyView&) override { }
        int moved = 0;
    } sliders;
    FreqViewSliderEditor::install(&sliders);
    const std::optional<QPoint> at = pointOf(FilterHandles::EnableControl, yOf(2000.0));
    ASSERT_TRUE(at.has_value());
    // Qt delivers a double click as press, release, double click and release, so the test sends
    // all four. The first press already acts on the button; the double click that follows is the
    // part under test.
    press(*at);
    release(*at);
    mouse(input, QEvent::MouseButtonDblClick, *at);
    release(*at);
    EXPECT_EQ(sliders.moved, 0);
    // Away from the band the double click moves the slider.
    mouse(input, QEvent::MouseButtonDblClick, QPoint(200, yOf(3500.0)));
    EXPECT_EQ(sliders.moved, 1);
    // The slider editor is a local of this test and TearDown() withdraws only the filter editor,
    // so it has to be withdrawn here.
    FreqViewSliderEditor::install(nullptr);
}

TEST_F(FilterStatesTest, WithoutAnEditorNoBandIsHit)
{
    // The point is looked up first and the editor withdrawn after it, so the press lands exactly
    // where the band's edge was found. With no bands to ask for, it starts a selection drag.
    const std::optional<QPoint> at = pointOf(FilterHandles::UpperEdge, yOf(2000.0));
    ASSERT_TRUE(at.has_value());
    FreqViewFilterEditor::install(nullptr);
    press(*at);
    EXPECT_EQ(current(), state(FreqViewStates::kEnterDragSelect));
}

TEST(FreqViewPointerShapes, ShapeByTargetAndOrientation)
{
    // The last two fields are the shapes for a vertical and a horizontal frequency axis. Parts
    // that move along the axis have 1 and 2; the slider's end edge and the strength slider work
    // across it and have the pair reversed. The selection edge has a pair of its own, 5 and 4,
    // while 0, 10 and 11 are the same either way.
    struct Case {
        int kind;
        int subKind;
        int vertical;
        int horizontal;
    };
    const Case cases[] = {
        { PointerTarget::kNothing, 0, 0, 0 },
        { PointerTarget::kSliderBody, 0, 10, 10 },
        { PointerTarget::kSliderLine, 0, 1, 2 },
        { PointerTarget::kSliderEndEdge, 0, 2, 1 },
        { PointerTarget::kSliderGrip, 0, 11, 11 },
        { PointerTarget::kSliderUndertoneHandle, 0, 1, 2 },
        { PointerTarget::kSelectionEdge, 0, 5, 4 },
        { PointerTarget::kFilterBand, FilterHandles::WideControl, 1, 2 },
        { PointerTarget::kFilterBand, FilterHandles::StrengthSlider, 2, 1 },
        { PointerTarget::kFilterBand, FilterHandles::SoloControl, 10, 10 },
        { PointerTarget::kRuler, 0, 1, 2 },
        { PointerTarget::kFileMarker, 0, 11, 11 },
    };
    for (const Case& c : cases) {
        PointerTarget target;
        target.kind = c.kind;
        // The sub-kind matters for filter bands, where one kind covers parts with different
        // shapes: on a vertical axis 1 for the wide handle, 2 for the strength slider and 10 for
        // the solo button.
        target.subKind = c.subKind;
        EXPECT_EQ(FreqViewStates::FreqViewWaitState::pointerShapeFor(target, true), c.vertical) << c.kind;
        EXPECT_EQ(FreqViewStates::FreqViewWaitState::pointerShapeFor(target, false), c.horizontal) << c.kind;
    }
}

}
