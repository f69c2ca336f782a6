/*
 * Checks the curves that modify pitch and level, and the sums that apply them. A renderer writes
 * cents into a buffer and keeps its place between calls; AddCentsToValue turns the cents of its
 * renderer into factors and multiplies a buffer by them. Renderers share a ScratchBufferStack,
 * which must outlive them.
 */
#include "ToneGenerator/Modifiers/AddCentsToValue.h"
#include "ToneGenerator/Modifiers/ModifierBellCurve2.h"
#include "ToneGenerator/Modifiers/ModifierLinearGradient.h"
#include "ToneGenerator/Modifiers/ModifierLinearGradientReturn.h"
#include "ToneGenerator/Modifiers/SumCents.h"
#include "ToneGenerator/Render/CentsMath.h"
#include "ToneGenerator/Render/GenerateConstant.h"
#include "ToneGenerator/Render/GenerateSimpleSineWave.h"
#include "ToneGenerator/Render/ScratchBufferStack.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace SoundGeneratorPolicies;

namespace {

// The last call is shorter when size does not divide total. A size of 0 would never finish.
std::vector<double> renderInCalls(SoundRenderer& renderer, std::size_t total, uint32_t size)
{
    std::vector<double> out(total);
    for (std::size_t done = 0; done < total; done += size)
        renderer.render(out.data() + done, uint32_t(std::min<std::size_t>(size, total - done)));
    return out;
}

} // namespace

TEST(Modifiers, SummedCentsMultiplyTheBuffer)
{
    ScratchBufferStack scratch;
    auto sum = std::make_unique<SumCents>(&scratch, std::make_unique<GenerateConstant>(&scratch, 100.0));
    sum->append(std::make_unique<GenerateConstant>(&scratch, 200.0));
    AddCentsToValue modifier(&scratch, std::move(sum));
    std::vector<double> omega(300, 0.1);
    modifier.apply(omega.data(), uint32_t(omega.size()));
    // 100 + 200 cents are a factor of 2^(300/1200), about 1.189.
    for (const double w : omega)
        ASSERT_NEAR(w, 0.1 * std::pow(2.0, 300.0 / 1200.0), 1e-12);
    // Buffers borrowed during apply have been given back.
    EXPECT_EQ(scratch.depth(), 1);
}

TEST(Modifiers, LinearGradientIsTheSameForAnyCallSize)
{
    ScratchBufferStack scratch;
    for (const uint32_t size : { 1u, 7u, 64u, 1000u }) {
        // A new gradient for each size, since a used one would continue from its end. It climbs
        // 1200 / 100 = 12 cents a frame.
        ModifierLinearGradient gradient(&scratch, 0.0, 1200.0, 100);
        const std::vector<double> out = renderInCalls(gradient, 150, size);
        for (std::size_t i = 0; i < 100; ++i)
            ASSERT_NEAR(out[i], 12.0 * double(i), 1e-9) << size;
        for (std::size_t i = 100; i < 150; ++i)
            ASSERT_EQ(out[i], 1200.0) << size;
    }
}

TEST(Modifiers, ReturningShapesComeBackToTheirStart)
{
    ScratchBufferStack scratch;
    ModifierBellCurve2 bell(&scratch, 10.0, 30.0, 101, true);
    const std::vector<double> curve = renderInCalls(bell, 120, 13);
    EXPECT_NEAR(curve[0], 10.0, 1e-12);
    // 101 frames have a true middle, frame 50, where the peak falls.
    EXPECT_NEAR(curve[50], 30.0, 1e-12);
    EXPECT_NEAR(curve[100], 10.0, 1e-12);
    EXPECT_EQ(curve[119], 10.0);

    // Half of 10 frames is 5, so the ramp moves 20 a frame, peaks at frame 5 and holds its start
    // from frame 10.
    ModifierLinearGradientReturn ramp(&scratch, 0.0, 100.0, 10);
    EXPECT_EQ(
        renderInCalls(ramp, 12, 3), (std::vector<double> { 0, 20, 40, 60, 80, 100, 80, 60, 40, 20, 0, 0 }));
    // A pass of one frame has no half: it holds its start instead of dividing by zero.
    ModifierLinearGradientReturn single(&scratch, 5.0, 100.0, 1);
    EXPECT_EQ(renderInCalls(single, 3, 3), (std::vector<double> { 5.0, 5.0, 5.0 }));
}

TEST(Modifiers, TremoloOfThreeDecibelsSwingsBetweenItsLevels)
{
    EXPECT_NEAR(3.0 * centsPerDecibel, 597.9, 0.05);
    EXPECT_NEAR(percentToCents(10.0), 165.0, 0.05);
    ScratchBufferStack scratch;
    AddCentsToValue tremolo(
        &scratch, std::make_unique<GenerateSimpleSineWave>(&scratch, 5.0 / 44100.0, 3.0 * centsPerDecibel));
    // 44100 frames hold five whole periods of the 5 Hz sine, so both extremes occur: about 0.708
    // and 1.413.
    std::vector<double> level(44100, 1.0);
    tremolo.apply(level.data(), uint32_t(level.size()));
    const auto [low, high] = std::minmax_element(level.begin(), level.end());
    EXPECT_NEAR(*low, std::pow(10.0, -3.0 / 20.0), 1e-4);
    EXPECT_NEAR(*high, std::pow(10.0, 3.0 / 20.0), 1e-4);
}
