// Filter playback in the program's own window: the Filter Playback command switches the document
// to its filtered source while the window's spectrogram keeps analysing, and back.
#include "Analysis/Filters/FrequencyFilterData.h"
#include "Audio/Playback/PlaybackDataSource.h"
#include "MainWindow/Documents/GraphDocumentView.h"
#include "Profiles/ActionID.h"
#include "TestSupport/SignalGenerators.h"
#include "TestSupport/WavFixture.h"
#include "ViewCommands/SliderProgramFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr int kRate = 16000;
constexpr double kKept = 500.0;
constexpr double kCut = 2000.0;

// Amplitude of one frequency's component (Goertzel) over samples.
double toneLevel(const std::vector<float>& samples, double frequency)
{
    const double w = 2.0 * std::numbers::pi * frequency / kRate;
    double s1 = 0.0;
    double s2 = 0.0;
    for (float x : samples) {
        const double s = x + 2.0 * std::cos(w) * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    const double power = s1 * s1 + s2 * s2 - 2.0 * std::cos(w) * s1 * s2;
    return 2.0 * std::sqrt(power) / double(samples.size());
}

class FilteredPlaybackProgram : public SliderProgramFixture {
protected:
    SessionHandle* openTones()
    {
        const auto path = temp.file("tones.wav");
        std::vector<float> samples = TestSupport::sine(kKept, kRate, 2 * kRate, 0.3);
        const std::vector<float> cut = TestSupport::sine(kCut, kRate, 2 * kRate, 0.3);
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] += cut[i];
        TestSupport::writeWav(path, samples, 1, kRate, TestSupport::SampleFormat::Float32);
        return openDocument(path);
    }
    // Half a second from the middle of the first second of a source.
    static std::vector<float> middle(PlaybackDataSource& source)
    {
        std::vector<float> samples(static_cast<size_t>(kRate / 2));
        source.read(samples.data(), kRate / 4, kRate / 2, true, false);
        return samples;
    }
};

} // namespace

TEST_F(FilteredPlaybackProgram, TheFilterPlaybackCommandSwitchesWhatIsHeardAndAnalysed)
{
    start();
    SessionHandle* session = openTones();
    ASSERT_NE(session, nullptr);
    auto* sliders = dynamic_cast<SliderData*>(session->document().sliders());
    ASSERT_NE(sliders, nullptr);
    sliders->frequencyFilter.setInclusive(false);
    sliders->frequencyFilter.addFilter(float(kCut - 300.0), float(kCut + 300.0));
    ASSERT_TRUE(sliders->frequencyFilter.active);

    // Off, then on again: each switch reaches the document.
    trigger(ActionID::ID_FILTER_FILTERPLAYBACK);
    EXPECT_FALSE(session->document().hasFilteredSource());
    EXPECT_EQ(session->playbackSource(), nullptr);
    trigger(ActionID::ID_FILTER_FILTERPLAYBACK);
    ASSERT_TRUE(session->document().hasFilteredSource());
    PlaybackDataSource* heard = session->playbackSource();
    ASSERT_NE(heard, nullptr);
    const std::vector<float> filtered = middle(*heard);
    EXPECT_LT(toneLevel(filtered, kCut), 0.003);
    EXPECT_NEAR(toneLevel(filtered, kKept), 0.3, 0.03);
    EXPECT_LT(toneLevel(middle(session->document().analysisSource()), kCut), 0.003);
    // The spectrogram analyses the new source on its threads meanwhile.
    QCoreApplication::processEvents();

    trigger(ActionID::ID_FILTER_FILTERPLAYBACK);
    EXPECT_FALSE(session->document().hasFilteredSource());
    EXPECT_EQ(session->playbackSource(), nullptr);
    EXPECT_NEAR(toneLevel(middle(session->document().analysisSource()), kCut), 0.3, 0.03);
}
