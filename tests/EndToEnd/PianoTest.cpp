// The piano sounds on a fresh machine: the sink's monitor is recorded while a key of the on-screen
// keyboard is held with the mouse, and while remote control holds A4.
#include "RemoteProgramTest.h"

#include "Pictures.h"
#include "Polling.h"

#include "TestSupport/MonitorRecorder.h"

#include <QJsonArray>

#include <cmath>
#include <memory>

namespace {

constexpr int monitorRate = 48000;

// How far the frequency lies from the nearest note of the equal-tempered scale on A4 = 440 Hz,
// in semitones.
double offTheScale(double frequency)
{
    const double semitones = 12.0 * std::log2(frequency / 440.0);
    return std::abs(semitones - std::round(semitones));
}

class Piano : public RemoteProgramTest {
protected:
    // The first second of sound from the recording, once it has arrived; empty when nothing
    // reached the sink before the deadline.
    std::vector<float> firstSecondOfSound(const TestSupport::MonitorRecorder& recorder)
    {
        std::vector<float> second;
        waitUntil([&] {
            const std::vector<float> samples = recorder.samples();
            const TestSupport::HeardSound heard = TestSupport::analyseHeard(samples, monitorRate);
            if (heard.peak < 0.01f || samples.size() < heard.begin + monitorRate)
                return false;
            second.assign(samples.begin() + static_cast<std::ptrdiff_t>(heard.begin),
                samples.begin() + static_cast<std::ptrdiff_t>(heard.begin + monitorRate));
            return true;
        }, Deadlines::reaction);
        return second;
    }

    void startAndWaitForTheSynthesizer()
    {
        ASSERT_NO_FATAL_FAILURE(startRemoteProgram({}));
        ASSERT_TRUE(waitForLog("completed initialization")) << runLog();
        // The sound font is looked for once the window is drawn; a fresh home checks it in full.
        ASSERT_TRUE(waitForLog("Opened midiOutDevice")) << runLog();
        EXPECT_EQ(runLog().find("MIDI and piano playback unavailable"), std::string::npos) << runLog();
    }
};

TEST_F(Piano, NoteOnThroughRemoteControlSoundsA4)
{
    ASSERT_NO_FATAL_FAILURE(startAndWaitForTheSynthesizer());
    const auto recorder = recordSink(monitorRate);
    ASSERT_FALSE(HasFailure());
    ASSERT_FALSE(recorder->firstArrivalAtOrAbove(0.01f)) << "sound before the key was pressed";

    const QJsonObject held = remote.result("piano.noteOn", { { "note", 69 } });
    ASSERT_FALSE(held.isEmpty()) << remote.lastReply();
    const std::vector<float> second = firstSecondOfSound(*recorder);
    remote.result("piano.noteOff", { { "note", 69 } });
    ASSERT_FALSE(second.empty()) << "nothing reached the sink; log:\n" << runLog();

    EXPECT_NEAR(TestSupport::fundamentalOf(second, monitorRate, 25.0, 4200.0), 440.0, 1.0);
}

TEST_F(Piano, AKeyOfTheOnScreenKeyboardSoundsWhileItIsHeld)
{
    ASSERT_NO_FATAL_FAILURE(startAndWaitForTheSynthesizer());
    const auto window = mainWindow();
    const auto area = window ? window->extents() : std::nullopt;
    ASSERT_TRUE(area) << describeWindows();
    // The window once it has drawn its keyboard: two grabs a moment apart agree and show a white key.
    QImage picture;
    Pictures::waitForSettled([&] { return grabMainWindow("window"); },
        [](const QImage& image) { return Pictures::whitePianoKey(image).has_value(); }, picture);
    ASSERT_FALSE(picture.isNull()) << describeWindows();
    const std::optional<QPoint> key = Pictures::whitePianoKey(picture);
    ASSERT_TRUE(key) << "no white key of the keyboard in the grab; see window.png";
    const auto recorder = recordSink(monitorRate);
    ASSERT_FALSE(HasFailure());

    screen().press(area->x + key->x(), area->y + key->y());
    const std::vector<float> second = firstSecondOfSound(*recorder);
    screen().release();
    ASSERT_FALSE(second.empty()) << "nothing reached the sink while the key was held; log:\n" << runLog();
    const double frequency = TestSupport::fundamentalOf(second, monitorRate, 25.0, 4200.0);
    EXPECT_LT(offTheScale(frequency), 0.05) << frequency << " Hz is no note of the keyboard";
}

} // namespace
