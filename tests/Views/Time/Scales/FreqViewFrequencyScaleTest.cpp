/*
 * Checks a frequency axis against a real LinLogConverter held by a fake session. makeScale() sets
 * up the converter first and then builds, sizes and paints the scale; mouse() feeds it Qt events
 * through its input controller. What the scale asks for, such as a new range, a moved ruler or a
 * popup, is recorded by the session and compared with positions computed from the scale itself.
 * The tests cover the logarithmic axis standing upright and the linear one lying flat, with bound
 * and free rulers.
 */
#include "ScaleDoubles.h"

#include "Analysis/Display/LinLogConverter.h"
#include "Rhi/Panes/RhiChildWindowInput.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Views/Frequency/Input/GuiControllerQt.h"
#include "Views/Time/Scales/FreqViewFrequencyScale.h"
#include "Views/Time/Scales/FrequencyScaleSession.h"
#include "Views/Time/Scales/ScaleWindowStates.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDir>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <cmath>

using namespace ScaleTest;

namespace {

// Adds the frequency calls to the shared fake. A committed range is stored as a copy and not
// applied to converter, so the axis under test keeps its 50 to 5000 Hz range during a drag.
class FakeFrequencySession : public FakeScaleSessionT<FrequencyScaleSession> {
public:
    // The index is ignored: whichever one the scale passes, it gets the same converter, which
    // tests may also read directly.
    LinLogConverter* linLogConverter(int) override { return &converter; }
    RulerData* frequencyRulers() override { return &frequencyRulerData; }
    void commitFrequencyRange(const LinLogConverter& copy) override { commits.push_back(copy); }
    void zoomFrequency(const LinLogConverter&, double pixel, double, double delta) override
    {
        zooms.emplace_back(pixel, delta);
    }
    void setHoverFrequency(double frequency) override { hoverFrequency = frequency; }
    void frequencyRulerMoved(RulerData::Ruler& ruler) override { moved.push_back(ruler.value); }
    void frequencyRulerDragEnded() override { ++dragEnds; }

    LinLogConverter converter { 50.0 };
    RulerData frequencyRulerData;
    std::vector<LinLogConverter> commits;
    std::vector<std::pair<double, double>> zooms;
    std::vector<float> moved;
    double hoverFrequency = 0.0;
    int dragEnds = 0;
};

class FrequencyScale : public ::testing::Test {
protected:
    std::unique_ptr<FreqViewFrequencyScale> makeScale(bool log, bool horizontalAxis)
    {
        session.converter.setScaleMode(log ? LinLogConverter::kLogarithmic : LinLogConverter::kLinear, false);
        session.converter.setRange(false, 50.0, 5000.0);
        // 300 pixels match the long side of the geometry in both orientations and the length given
        // to updateRange(), so converter pixels and window pixels agree.
        session.converter.setPixelSize(300);
        auto scale = std::make_unique<FreqViewFrequencyScale>(&session, 0, nullptr, 0);
        scale->setHorizontal(horizontalAxis);
        scale->setGeometry(horizontalAxis ? QRect(0, 0, 300, 40) : QRect(0, 0, 70, 300));
        scale->updateRange(300);
        scale->paintBitmap();
        return scale;
    }

    void addBoundRuler(float frequency, int filter)
    {
        // Bound rulers carry the index of their filter, while free rulers are added through
        // addFreeRuler(). The tests rely on this difference for labels, the menu flag and removal.
        RulerData::Ruler ruler;
        ruler.value = frequency;
        ruler.index = filter;
        session.frequencyRulerData.boundRulers.push_back(ruler);
    }

    void mouse(ScaleWindow& scale, QEvent::Type type, QPoint at)
    {
        // In a release event Qt's list of held buttons no longer contains the released one, so it
        // is empty here, while press and move report the left button as held.
        QMouseEvent event(type, at, at, Qt::LeftButton,
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        // sendEvent() delivers at once, so the effects can be checked on the next line without
        // running an event loop.
        QCoreApplication::sendEvent(scale.input(), &event);
    }

    Options::KalventGraphOptions options { true };
    FakeFrequencySession session;
};

TEST_F(FrequencyScale, RangeAndOrientationFollowTheConverter)
{
    auto scale = makeScale(true, false);
    EXPECT_NEAR(scale->minimumValue(), 50.0, 1e-6);
    EXPECT_NEAR(scale->maximumValue(), 5000.0, 1e-3);
    EXPECT_EQ(scale->initialStateNumber(), int(ScaleWindowStates::kFrequencyWaitState));
    // A vertical axis counts from the bottom.
    EXPECT_NEAR(scale->frequencyAt(QPoint(0, 299)), 50.0, 1.0);
    // Half way up a logarithmic axis lies the geometric mean, sqrt(50 * 5000) = 500 Hz, not the
    // arithmetic 2525. One pixel is worth about 1.5 %, or 8 Hz there, so the tolerance of 15
    // allows about two pixels.
    EXPECT_NEAR(scale->frequencyAt(QPoint(0, 149)), std::sqrt(50.0 * 5000.0), 15.0);
}

TEST_F(FrequencyScale, VerticalScaleLabelsEveryBoundRulerFromOne)
{
    addBoundRuler(500.0f, 0);
    addBoundRuler(1000.0f, 1);
    auto scale = makeScale(true, false);
    scale->update();
    ASSERT_TRUE(scale->paintBitmap());
    // The picture is for looking at; the result of save() is not tested, so an unwritable folder
    // does not fail the test.
    scale->image(scale->nextIndex()).save(QDir::temp().filePath("scales_frequency_rulers.png"));
    ASSERT_EQ(scale->rulerLabelPositions().size(), 2u);
    EXPECT_EQ(scale->rulerLabelPositions()[0], QPoint(2, int(std::trunc(scale->positionOf(500.0)))));
    EXPECT_EQ(scale->rulerLabelPositions()[1], QPoint(2, int(std::trunc(scale->positionOf(1000.0)))));

    // Built on the same session, so both bound rulers are still present; the horizontal axis must
    // leave their labels out.
    auto horizontal = makeScale(true, true);
    horizontal->update();
    horizontal->paintBitmap();
    EXPECT_TRUE(horizontal->rulerLabelPositions().empty());
}

TEST_F(FrequencyScale, DragCommitsOnlyAChangedRange)
{
    auto scale = makeScale(true, false);
    mouse(*scale, QEvent::MouseButtonPress, QPoint(30, 100));
    // Down towards lower frequencies: already at the lowest, nothing moves.
    mouse(*scale, QEvent::MouseMove, QPoint(30, 60));
    EXPECT_TRUE(session.commits.empty());
    // Moving to the other side of the press point pushes the range upwards, so this time there is
    // a change to commit and the minimum leaves 50 Hz.
    mouse(*scale, QEvent::MouseMove, QPoint(30, 150));
    ASSERT_EQ(session.commits.size(), 1u);
    EXPECT_GT(session.commits[0].minimumFrequency(), 50.0);
    mouse(*scale, QEvent::MouseButtonRelease, QPoint(30, 150));
}

TEST_F(FrequencyScale, ContextMenuFlagsOnlyAFreeRulerUnderThePointer)
{
    addBoundRuler(500.0f, 0);
    session.frequencyRulerData.addFreeRuler(2000.0f);
    auto scale = makeScale(true, false);
    // Where a view last placed the rulers does not count: the scale places them by frequency.
    session.frequencyRulerData.boundRulers[0].coordinates.fill(-1000);
    session.frequencyRulerData.freeRulers[0].coordinates.fill(-1000);
    // Truncated like the label positions, so the pointer is aimed at the pixel row where the scale
    // places the ruler.
    const int bound = int(std::trunc(scale->positionOf(500.0)));
    const int free = int(std::trunc(scale->positionOf(2000.0)));
    struct Case {
        int y;
        bool flag;
        bool ruler;
    };
    // A bound ruler becomes the context ruler but does not set the popup's flag; a free one does
    // both. The empty spot comes last on purpose of order: the case before it leaves a context
    // ruler behind, so null proves that it is reset. The rulers lie near y 60 and 150, which puts
    // the middle well away from both.
    for (const Case& c : { Case { free + 1, true, true }, Case { bound - 1, false, true },
             Case { (bound + free) / 2, false, false } }) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, c.y));
        scale->contextMenuEvent(&event);
        ASSERT_FALSE(session.popups.empty());
        EXPECT_EQ(session.popups.back().menuId, 12);
        EXPECT_EQ(session.popups.back().onRuler, c.flag) << c.y;
        EXPECT_EQ(session.contextRuler != nullptr, c.ruler) << c.y;
        EXPECT_NEAR(session.hoverFrequency, scale->frequencyAt(QPoint(20, c.y)), 1e-9);
    }
}

TEST_F(FrequencyScale, HoverMirroringAndReadout)
{
    auto scale = makeScale(false, true);
    ASSERT_EQ(session.listeners.size(), 1u);
    session.listeners[0]->uiCursorChanged(4, 1000.0, -1, 0.0);
    // On the linear axis 1000 Hz lies at about (1000 - 50) / 4950 * 300, near pixel 58.
    EXPECT_EQ(scale->hoverLinePosition(), int(std::round(session.converter.frequencyToPixel(1000.0))));
    scale->clearUICursor();
    ASSERT_EQ(session.broadcasts.size(), 1u);
    EXPECT_EQ(session.broadcasts[0].sender, nullptr);
    EXPECT_EQ(session.broadcasts[0].flags, 1);
    EXPECT_EQ(scale->hoverLinePosition(), -1);

    HoverCursorInfo info;
    // The text is filled in beforehand to show that a scale without a hover value leaves the
    // readout as it found it instead of blanking it.
    info.frequencyText = QStringLiteral("kept");
    scale->fillHoverCursorInfo(info);
    EXPECT_EQ(info.frequencyText, QStringLiteral("kept"));
    scale->setHoverValueAt(QPoint(150, 10));
    scale->fillHoverCursorInfo(info);
    EXPECT_EQ(info.frequencyText, QString::asprintf("%.*f Hz", 0, double(scale->hoverHertz())));
    EXPECT_FALSE(info.noteText.isEmpty());
}

TEST_F(FrequencyScale, DraggingAFreeRulerOffTheAxisRemovesItButNotALinkedOne)
{
    addBoundRuler(500.0f, 0);
    session.frequencyRulerData.addFreeRuler(2000.0f);
    auto scale = makeScale(true, false);
    const int bound = int(std::trunc(scale->positionOf(500.0)));
    const int free = int(std::trunc(scale->positionOf(2000.0)));

    mouse(*scale, QEvent::MouseButtonPress, QPoint(20, bound));
    // y 400 is past the end of the 300 pixel axis. For a linked ruler that must not mean removal.
    mouse(*scale, QEvent::MouseMove, QPoint(20, 400));
    mouse(*scale, QEvent::MouseButtonRelease, QPoint(20, 400));
    EXPECT_EQ(session.frequencyRulerData.boundRulers.size(), 1u);

    mouse(*scale, QEvent::MouseButtonPress, QPoint(20, free));
    mouse(*scale, QEvent::MouseMove, QPoint(20, 120));
    // A dragged ruler snaps to whole hertz: y 120 is 180 pixels up, about 50 * 100^0.6 = 792 Hz.
    // This is checked before the pointer leaves the axis.
    EXPECT_FLOAT_EQ(session.moved.back(), float(std::round(scale->frequencyAt(QPoint(20, 120)))));
    mouse(*scale, QEvent::MouseMove, QPoint(20, 400));
    mouse(*scale, QEvent::MouseButtonRelease, QPoint(20, 400));
    EXPECT_TRUE(session.frequencyRulerData.freeRulers.empty());
    // One refresh for two drags: it belongs to the removal of the free ruler. Both drags report
    // their end, and both report their start with false, meaning not an amplitude ruler.
    EXPECT_EQ(session.refreshes, 1);
    EXPECT_EQ(session.dragEnds, 2);
    EXPECT_EQ(session.dragStarts, std::vector<bool>({ false, false }));
}

} // namespace
