/*
 * Renders a short triad through GeneratedSoundRenderer in stereo and compares both channels,
 * sample for sample, with a mono rendering of the same options. The same renderer then fills a
 * list of note sliders, and a second one with a constant pitch must decline to.
 */
#include "ToneGenerator/Engine/GeneratedSoundRenderer.h"
#include "ToneAnalysis.h"
#include "ToneGenerator/Modifiers/NoteSliderSink.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using Options::ToneGeneratorOptions;

namespace {

// Stands in for the slider view: it records the frequencies in order and drops the other two
// values.
struct NoteList : NoteSliderSink {
    void resetForNotes() override { frequencies.clear(); }
    void addSlider(float frequency, float, float) override { frequencies.push_back(frequency); }
    std::vector<float> frequencies;
};

} // namespace

TEST(GeneratedSoundRenderer, CopiesThePresetToEveryChannelOfTheDocument)
{
    ToneGeneratorOptions options;
    options.duration = 0.5;
    options.fundamentalType = ToneGeneratorOptions::MajorTriad;
    options.addSliderPerNote = true;
    const std::vector<float> mono = ToneTest::renderPreset(options, 1);

    GeneratedSoundRenderer renderer(options, 44100.0, 2, nullptr);
    // 0.5 s at 44100 Hz.
    EXPECT_EQ(renderer.totalFrames(), 22050);
    EXPECT_FALSE(renderer.needsNormalising());
    std::vector<float> stereo;
    std::vector<float> buffer(2 * 4096);
    // render counts frames, not samples, so a block of n frames takes 2 * n floats from the
    // buffer. The last block may be shorter than 4096, and 0 ends the loop.
    for (int32_t n = renderer.render(buffer.data(), 4096); n > 0; n = renderer.render(buffer.data(), 4096))
        stereo.insert(stereo.end(), buffer.begin(), buffer.begin() + 2 * n);
    ASSERT_EQ(stereo.size(), 2 * mono.size());
    for (std::size_t i = 0; i < mono.size(); ++i) {
        ASSERT_EQ(stereo[2 * i], mono[i]) << i;
        ASSERT_EQ(stereo[2 * i + 1], mono[i]) << i;
    }

    // The triad from 110 Hz up to 220 Hz gives one slider per note.
    NoteList notes;
    ASSERT_TRUE(renderer.fillNoteSliders(notes, 0.0));
    ASSERT_EQ(notes.frequencies.size(), 4u);
    // The second note of a major triad lies 4 semitones above the first, at about 138.59 Hz.
    EXPECT_NEAR(notes.frequencies[1], 110.0 * std::pow(2.0, 4.0 / 12.0), 1e-3);
    EXPECT_NEAR(notes.frequencies[3], 220.0, 1e-3);

    options.fundamentalType = ToneGeneratorOptions::ConstantPitch;
    GeneratedSoundRenderer constant(options, 44100.0, 1, nullptr);
    EXPECT_FALSE(constant.fillNoteSliders(notes, 0.0));
}
