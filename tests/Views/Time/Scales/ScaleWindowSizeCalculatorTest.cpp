/*
 * Checks how much room a scale asks for: its thickness across the axis and the extent of a label
 * along it. Expected widths come from a separate tick painter that measures with the same scale
 * font, so the tests hold no pixel numbers that depend on the font. The calculators take their
 * settings from the registered options object. A test that changes an option after building a
 * calculator therefore has to call update() or customUIChanged() before it asks again.
 */
#include "Views/Time/Scales/ScaleWindowSizeCalculator.h"

#include "Settings/Options/KalventGraphOptions.h"
#include "Views/Frequency/Request/AxisMapping.h"
#include "Views/Time/Axes/ScaleTickPainter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

class SizeCalculators : public ::testing::Test {
protected:
    // If another options object were registered, the changes made by the tests would not reach the
    // calculators.
    void SetUp() override { ASSERT_EQ(Options::KalventGraphOptions::registered(), &options); }

    // The label width of a kind as the tick painter measures it with the scale font.
    static int kindWidth(int kind, bool unitOnly)
    {
        AxisMapping mapping;
        ScaleTickPainter painter(&mapping, nullptr, true);
        // The font has to be set before measuring, since the width depends on it.
        painter.updateFont();
        return painter.requiredSizeForKind(unitOnly, kind);
    }

    Options::KalventGraphOptions options { true };
};

TEST_F(SizeCalculators, HorizontalThicknessIsTheTickBandAndOneFontHeight)
{
    for (int kind : { 0, 3, 4, 6 }) {
        ScaleWindowSizeCalculator calculator(kind);
        calculator.setHorizontal(true);
        ASSERT_GT(calculator.fontHeight(), 4);
        EXPECT_EQ(calculator.requiredThickness(false),
            ScaleTickPainter::tickBandThickness() + calculator.fontHeight())
            << kind;
        // One and a half font heights, rounded: a height of 11 gives 16.5 and thus 17.
        EXPECT_EQ(calculator.requiredLabelExtent(true), int(std::round(1.5 * calculator.fontHeight())));
    }
}

TEST_F(SizeCalculators, VerticalScaleIsAsWideAsItsWidestLabel)
{
    ScaleWindowSizeCalculator calculator(3);
    EXPECT_EQ(calculator.requiredThickness(false), kindWidth(3, false));
    EXPECT_EQ(calculator.requiredLabelExtent(false), kindWidth(3, false));
    // Compact asks for the font-height forms.
    EXPECT_EQ(
        calculator.requiredThickness(true), ScaleTickPainter::tickBandThickness() + calculator.fontHeight());

    options.windowLayout.hideScaleLabels = true;
    // Makes the calculator measure again with the labels reduced to their units.
    calculator.update();
    EXPECT_EQ(calculator.requiredLabelExtent(false), kindWidth(3, true));
}

TEST_F(SizeCalculators, VerticalTextMakesBothAnswersFontBased)
{
    // Set before the calculator is built, so no update() is needed here.
    options.windowLayout.useVerticalScaleText = true;
    ScaleWindowSizeCalculator calculator(4);
    EXPECT_EQ(
        calculator.requiredThickness(false), ScaleTickPainter::tickBandThickness() + calculator.fontHeight());
    EXPECT_EQ(calculator.requiredLabelExtent(false), int(std::round(1.5 * calculator.fontHeight())));
}

TEST_F(SizeCalculators, AmplitudeCalculatorFollowsTheDecibelSetting)
{
    AmplitudeScaleWindowSizeCalculator calculator;
    EXPECT_EQ(calculator.axisKind(), 6);
    EXPECT_EQ(calculator.requiredLabelExtent(false), kindWidth(6, false));

    options.windowLayout.waveformUseDB = true;
    calculator.customUIChanged();
    EXPECT_EQ(calculator.axisKind(), 4);
    EXPECT_EQ(calculator.requiredLabelExtent(false), kindWidth(4, false));
    // If both kinds were equally wide, the width checks above would not notice a calculator that
    // kept its old kind.
    EXPECT_NE(kindWidth(4, false), kindWidth(6, false));
}

TEST_F(SizeCalculators, ContactQuotientCalculatorTakesTheWiderOfItsKinds)
{
    CQHistoryScaleSizeCalculator calculator;
    EXPECT_EQ(calculator.maxRequiredSize(false), std::max(kindWidth(11, false), kindWidth(12, false)));
    EXPECT_EQ(calculator.maxRequiredSizeUnitOnly(), std::max(kindWidth(11, true), kindWidth(12, true)));
}

} // namespace
