/*
 * Checks the level axis beside a spectrum, whose range comes from the analyzer options and depends
 * on whether the spectrum is normalized. The scale holds a sub type object for the current kind;
 * the tests read its range and then drag it. A drag needs press(), then beginDrag(), then
 * dragTo(), since the press supplies the start point and the modifiers that decide which option
 * moves. Mirrored cursor levels are fed in through the listener the scale registered with the fake
 * session.
 */
#include "ScaleDoubles.h"

#include "Settings/Analyzer/AnalyzerDisplayType.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Views/Frequency/Input/GuiControllerQt.h"
#include "Views/Time/Scales/FreqViewIntensityScale.h"

#include "Rhi/Panes/RhiChildWindowInput.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

using namespace ScaleTest;

namespace {

class IntensityScale : public ::testing::Test {
protected:
    std::unique_ptr<FreqViewIntensityScale> makeScale()
    {
        auto scale = std::make_unique<FreqViewIntensityScale>(&session, nullptr, 8);
        scale->setHorizontal(false);
        scale->setGeometry(QRect(0, 0, 50, 200));
        // Set by hand so that pixels and decibels relate simply: an 80 dB range over 200 pixels is
        // 0.4 dB per pixel.
        scale->axisLength = 200;
        scale->paintBitmap();
        return scale;
    }

    // A press through the input controller, as the input states see it.
    static void press(FreqViewIntensityScale& scale, QPoint at, Qt::KeyboardModifiers modifiers)
    {
        QMouseEvent event(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, modifiers);
        QCoreApplication::sendEvent(scale.input(), &event);
    }

    Options::KalventGraphOptions options { true };
    FakeScaleSession session;
};

TEST_F(IntensityScale, RangesOfBothSpectrumKinds)
{
    options.analyzerData.colorMapTop = -20.0;
    options.analyzerData.colorMapRange = 70.0;
    options.analyzerData.spectrumExtraRange = 10.0;
    auto scale = makeScale();
    EXPECT_NE(dynamic_cast<FreqViewIntensityScale::RegularSpectrumType*>(scale->currentSubType()), nullptr);
    // The bottom is top minus both ranges: -20 - 70 - 10 = -100. The top is colorMapTop itself.
    EXPECT_DOUBLE_EQ(scale->minimumValue(), -100.0);
    EXPECT_DOUBLE_EQ(scale->maximumValue(), -20.0);

    FreqViewIntensityScale::SubType* regular = scale->currentSubType();
    scale->refresh();
    // A refresh that finds the same kind keeps the object, so pointers to it stay valid.
    EXPECT_EQ(scale->currentSubType(), regular);

    options.analyzerDisplayType().normalizeSpectrum = true;
    options.analyzerData.normalizedSpectrumRange = 60.0;
    // Changing the option alone is not enough for this test: setting the geometry again makes the
    // scale pick the sub type anew, even though the rectangle is unchanged.
    scale->setGeometry(QRect(0, 0, 50, 200));
    EXPECT_NE(
        dynamic_cast<FreqViewIntensityScale::NormalizedSpectrumType*>(scale->currentSubType()), nullptr);
    EXPECT_DOUBLE_EQ(scale->minimumValue(), -60.0);
    EXPECT_DOUBLE_EQ(scale->maximumValue(), 0.0);
}

TEST_F(IntensityScale, DragMovesTheTopOrWithControlTheExtraRange)
{
    options.analyzerData.colorMapTop = -20.0;
    options.analyzerData.colorMapRange = 60.0;
    options.analyzerData.spectrumExtraRange = 20.0;
    auto scale = makeScale();
    const double u = scale->mapping().valuesPerPixel;
    ASSERT_NEAR(u, 80.0 / 200.0, 1e-12);

    press(*scale, QPoint(10, 100), Qt::NoModifier);
    scale->beginDrag();
    scale->dragTo(0, 120, scale->dragAnchorValue());
    // 20 pixels down are 8 dB, so the top goes from -20 to -12 and the extra range stays.
    EXPECT_DOUBLE_EQ(options.analyzerData.colorMapTop, -20.0 + 20 * u);
    EXPECT_DOUBLE_EQ(options.analyzerData.spectrumExtraRange, 20.0);
    // The top never leaves [-50, 0].
    scale->dragTo(0, 400, -20.0);
    EXPECT_DOUBLE_EQ(options.analyzerData.colorMapTop, 0.0);

    // The new press replaces the earlier modifiers. With the top now at 0 the range still spans 60
    // + 20 = 80 dB, so u holds, and the same 20 pixels shrink the extra range from 20 to 12.
    press(*scale, QPoint(10, 100), Qt::ControlModifier);
    scale->beginDrag();
    scale->dragTo(0, 120, scale->dragAnchorValue());
    EXPECT_DOUBLE_EQ(options.analyzerData.spectrumExtraRange, 20.0 - 20 * u);
    EXPECT_DOUBLE_EQ(options.analyzerData.colorMapTop, 0.0);
}

TEST_F(IntensityScale, NormalizedRangeStopsAtFiveDecibels)
{
    options.analyzerDisplayType().normalizeSpectrum = true;
    options.analyzerData.normalizedSpectrumRange = 60.0;
    auto scale = makeScale();
    press(*scale, QPoint(10, 100), Qt::NoModifier);
    scale->beginDrag();
    // 400 pixels below the press point would shrink the range far beyond zero; it has to stop at
    // 5.
    scale->dragTo(0, 500, scale->dragAnchorValue());
    EXPECT_DOUBLE_EQ(options.analyzerData.normalizedSpectrumRange, 5.0);
}

TEST_F(IntensityScale, MirroredLevelPlacesTheHoverLineFromTheBottom)
{
    auto scale = makeScale();
    ASSERT_EQ(session.listeners.size(), 1u);
    const double middle = (scale->minimumValue() + scale->maximumValue()) / 2.0;
    session.listeners[0]->uiCursorChanged(16, 0.0, 0, middle);
    EXPECT_NEAR(scale->hoverLinePosition(), 100, 1);
    EXPECT_DOUBLE_EQ(scale->hoverDecibels(), middle);

    // Without an axis length the position is negative: no line.
    scale->axisLength = 0;
    session.listeners[0]->uiCursorChanged(16, 0.0, 0, middle);
    EXPECT_LT(scale->hoverLinePosition(), 0);

    // Losing the line does not lose the level: the broadcast still carries the value set before
    // the axis length was zeroed.
    scale->broadcastUICursor();
    ASSERT_EQ(session.broadcasts.size(), 1u);
    EXPECT_EQ(session.broadcasts[0].flags, 24);
    EXPECT_DOUBLE_EQ(session.broadcasts[0].level, middle);
}

} // namespace
