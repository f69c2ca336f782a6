// An opened file plays through the engine's real PortAudio player to a null sink of this process,
// and what reaches the sink is recorded from its monitor.
#include "EngineFixture.h"
#include "TestSupport/MonitorRecorder.h"
#include "TestSupport/PrivateNullSink.h"
#include "TestSupport/SignalGenerators.h"
#include "TestSupport/TempDir.h"
#include "TestSupport/WavFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <chrono>
#include <thread>

namespace {

struct FileFormat {
    int channels;
    int sampleRate;
};

class OpenedFilePlaybackTest : public EngineTest, public ::testing::WithParamInterface<FileFormat> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sink.ok());
        makeEngine(true);
        ASSERT_TRUE(selectPulseOutput(engine.getDeviceOptions(), 48000));
        engine.getOptions().loopSelection = false;
    }
    void TearDown() override { engine.shutdown(); }


    TestSupport::PrivateNullSink sink { "tsv_open_play_" };
    TestSupport::TempDir dir;
};

TEST_P(OpenedFilePlaybackTest, IsHeardAtTheFilesLevelAndPitch)
{
    const auto [channels, sampleRate] = GetParam();
    const double seconds = 1.5;
    const auto tone = TestSupport::sine(220.0, sampleRate, static_cast<size_t>(seconds * sampleRate), 0.5);
    std::vector<std::vector<float>> planes(static_cast<size_t>(channels), tone);
    const auto path = dir.file("tone.wav");
    TestSupport::writeWav(
        path, TestSupport::interleave(planes), channels, sampleRate, TestSupport::SampleFormat::Pcm16);
    DocumentDouble* doc = newDocument();
    ASSERT_TRUE(doc->store->openFile(path.string(), true));

    constexpr int rate = 48000;
    TestSupport::MonitorRecorder recorder(sink.monitorName(), rate);
    ASSERT_TRUE(recorder.ok());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (recorder.sampleCount() < rate / 10 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    engine.onPlayCommand(true);
    ASSERT_FALSE(engine.isIdle());
    ASSERT_TRUE(playToEnd(20000));
    // The sink may sound the stream a little after the player has handed over its last frames.
    TestSupport::HeardSound heard;
    do {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        heard = TestSupport::analyseHeard(recorder.samples(), rate);
    } while ((heard.end == 0 || recorder.sampleCount() < heard.end + rate / 5)
        && std::chrono::steady_clock::now() < deadline);
    recorder.stop();

    EXPECT_NEAR(heard.peak, 0.5f, 0.03f);
    EXPECT_NEAR(heard.frequency, 220.0, 1.0);
    EXPECT_EQ(heard.atFullScale, 0u);
    // Heard to its end: only the quietest parts of the fades at the start and the end are below
    // the threshold of the analysis.
    EXPECT_NEAR(double(heard.end - heard.begin) / rate, seconds, 0.05);
}

INSTANTIATE_TEST_SUITE_P(Formats, OpenedFilePlaybackTest,
    ::testing::Values(FileFormat { 1, 48000 }, FileFormat { 2, 48000 }, FileFormat { 1, 44100 }),
    [](const auto& info) {
        return (info.param.channels == 1 ? std::string("Mono") : std::string("Stereo"))
            + std::to_string(info.param.sampleRate);
    });

} // namespace
