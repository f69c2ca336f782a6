/*
 * Checks the colours given to sound frequencies: a pitch is doubled until it reaches the
 * frequencies of visible light, and the wavelength there decides the colour. Octaves therefore
 * share a colour. The last test installs the global colour source and removes it again.
 */
#include "Analysis/Display/WavelengthColors.h"
#include "Analysis/Display/WavelengthColorSource.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace WavelengthColors;

TEST(WavelengthColorsTest, NonPositiveFrequenciesAreBlack)
{
    // NaN needs its own case because it compares false with everything, so a plain test for values
    // at or below zero would let it through.
    for (double f : { 0.0, -1.0, -440.0, std::nan("") }) {
        SCOPED_TRACE(f);
        EXPECT_EQ(colorForFrequency(f), QColor(Qt::black));
    }
}

TEST(WavelengthColorsTest, KnownPitchesAndWavelengths)
{
    struct Case {
        const char* name;
        QColor colour;
        double r, g, b;
    };
    // The speed of light is in nanometres per second, so the quotient is a wavelength in
    // nanometres: (645 - 619.7) / 65 = 0.39, and 0.39 to the power 0.8 is 0.47.
    const double lowG = std::pow((645.0 - 2.99792458e17 / (440.0 * std::pow(2.0, 40))) / 65.0, 0.8);
    const Case cases[] = {
        // 440 Hz doubled 40 times lies at about 619.7 nm.
        { "440 Hz", colorForFrequency(440.0), 1.0, lowG, 0.0 },
        { "700 nm", wavelengthToColor(700.0, 0.8), 1.0, 0.0, 0.0 },
        { "740 nm", wavelengthToColor(740.0, 0.8), std::pow(0.65, 0.8), 0.0, 0.0 },
        { "500 nm", wavelengthToColor(500.0, 0.8), 0.0, 1.0, std::pow(0.5, 0.8) },
        { "465 nm", wavelengthToColor(465.0, 1.0), 0.0, 0.5, 1.0 },
        { "400 nm", wavelengthToColor(400.0, 1.0), 0.65 * 2.0 / 3.0, 0.0, 0.65 },
        { "800 nm", wavelengthToColor(800.0, 0.8), 0.0, 0.0, 0.0 },
        // Below visible light the formulas would leave 0..1: clamped, never NaN.
        { "300 nm", wavelengthToColor(300.0, 0.8), 0.0, 0.0, 0.0 },
    };
    EXPECT_NEAR(lowG, 0.470, 0.001);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.colour.isValid());
        EXPECT_NEAR(c.colour.redF(), c.r, 1e-4);
        EXPECT_NEAR(c.colour.greenF(), c.g, 1e-4);
        EXPECT_NEAR(c.colour.blueF(), c.b, 1e-4);
        EXPECT_EQ(c.colour.alphaF(), 1.0f);
    }
}

TEST(WavelengthColorsTest, OctavesShareAColour)
{
    for (double f : { 27.5, 261.63, 1000.0, 15000.0 }) {
        SCOPED_TRACE(f);
        // Exact comparison is possible because doubling a binary floating-point number loses no
        // digits.
        EXPECT_EQ(colorForFrequency(f), colorForFrequency(2.0 * f));
        EXPECT_EQ(colorForFrequency(f), colorForFrequency(8.0 * f));
    }
}

TEST(WavelengthColorsTest, WavelengthFrequencyConversions)
{
    EXPECT_DOUBLE_EQ(wavelengthToFrequency(760.0), kLowestLightFrequency);
    EXPECT_NEAR(frequencyToWavelength(kLowestLightFrequency), 760.0, 1e-9);
    EXPECT_NEAR(frequencyToWavelength(wavelengthToFrequency(532.0)), 532.0, 1e-9);
}

TEST(WavelengthColorsTest, ChannelBytes)
{
    EXPECT_EQ(colorChannelToByte(1.0, 1.0), 255);
    EXPECT_EQ(colorChannelToByte(0.0, 0.7), 0);
    EXPECT_EQ(colorChannelToByte(0.5, 1.0), 146); // 255 x 0.5^0.8 = 146.47
    // The two arguments are multiplied before the power is taken, so swapping them gives the same
    // byte; scaling afterwards would give about 127.
    EXPECT_EQ(colorChannelToByte(1.0, 0.5), 146);
}

TEST(WavelengthColorsTest, InstalledSourceColoursSettings)
{
    WavelengthColorSource::installInstance();
    EXPECT_EQ(SpectralColorSource::color(440.0), colorForFrequency(440.0));
    EXPECT_EQ(SpectralColorSource::color(0.0), QColor(Qt::black));
    // Clears the global source for later tests. The checks above use EXPECT, so this line is
    // reached even when they fail.
    SpectralColorSource::install(nullptr);
}
