/*
 * Plays short tone files through SpeakerTest and checks when and how a test ends: with the file,
 * at the time limit, by stop or by a new start. The fixture needs its null sink before PortAudio
 * is initialized, and then points the device options at the PulseAudio output. The tests wait on
 * the finished signal, whose argument tells a test that was cut off from one that ran to its end.
 */
#include "Dialogs/Options/Playback/SpeakerTest.h"

#include "Audio/Devices/DeviceOptionsManager.h"
#include "TestSupport/PrivateNullSink.h"
#include "TestSupport/PulseOutput.h"
#include "TestSupport/SignalGenerators.h"
#include "TestSupport/TempDir.h"
#include "TestSupport/WavFixture.h"

#include <QElapsedTimer>
#include <QSignalSpy>

#include <gtest/gtest.h>
#include <portaudio.h>

namespace {

// Plays on the test daemon's PulseAudio through a null sink of this process alone.
class SpeakerTestTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sink.ok());
        ASSERT_EQ(Pa_Initialize(), paNoError);
        TestSupport::usePulseOutput(options, 48000);
    }
    // Each SpeakerTest is a local of its test body, so it is gone before PortAudio is shut down
    // here.
    void TearDown() override { Pa_Terminate(); }

    QString writeTone(const std::string& name, double seconds)
    {
        const auto path = dir.file(name);
        // The number of frames is the rate times the length, so 0.3 seconds gives 6615 frames, and
        // the same tone goes to both channels.
        const auto tone = TestSupport::sine(440.0, 22050, static_cast<size_t>(22050 * seconds), 0.2);
        TestSupport::writeWav(
            path, TestSupport::interleave({ tone, tone }), 2, 22050, TestSupport::SampleFormat::Float32);
        return QString::fromStdString(path.string());
    }

    TestSupport::PrivateNullSink sink { "tsv_spk_" };
    TestSupport::TempDir dir;
    DeviceOptionsManager options;
};

TEST_F(SpeakerTestTest, PlaysWithoutBlockingAndEndsWithTheFile)
{
    SpeakerTest test(&options);
    QSignalSpy finished(&test, &SpeakerTest::finished);
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(test.start(writeTone("short.wav", 0.3)));
    // start returns long before the file has played.
    EXPECT_LT(clock.elapsed(), 250);
    EXPECT_TRUE(test.isRunning());
    ASSERT_TRUE(finished.wait(5000));
    // False means that the file played to its end; the next test expects true for a cut.
    EXPECT_FALSE(finished[0][0].toBool());
    EXPECT_FALSE(test.isRunning());
}

TEST_F(SpeakerTestTest, AStreamThatOutlastsTheLimitIsCutOff)
{
    SpeakerTest test(&options);
    test.setMaximumDuration(300);
    QSignalSpy finished(&test, &SpeakerTest::finished);
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(test.start(writeTone("long.wav", 4.0)));
    ASSERT_TRUE(finished.wait(3000));
    EXPECT_TRUE(finished[0][0].toBool());
    // The limit is 300 ms and the file lasts 4 seconds, so ending within 2.5 seconds shows that
    // the limit worked, with room for a slow machine.
    EXPECT_LT(clock.elapsed(), 2500);
    EXPECT_FALSE(test.isRunning());
}

TEST_F(SpeakerTestTest, StopAndRestartEndTheRunningTest)
{
    SpeakerTest test(&options);
    QSignalSpy finished(&test, &SpeakerTest::finished);
    ASSERT_TRUE(test.start(writeTone("a.wav", 3.0)));
    // Starting again replaces the running test instead of being refused.
    ASSERT_TRUE(test.start(writeTone("b.wav", 3.0)));
    EXPECT_TRUE(test.isRunning());
    test.stop();
    EXPECT_FALSE(test.isRunning());
    // No signal may follow a stop. Both files last 3 seconds, so neither would reach its end
    // during this wait.
    EXPECT_FALSE(finished.wait(200));
}

TEST_F(SpeakerTestTest, AMissingFileStartsNothing)
{
    SpeakerTest test(&options);
    // The file was never written to the temporary folder, so start reports the failure at once and
    // no test is left running.
    EXPECT_FALSE(test.start(QString::fromStdString(dir.file("speakertest.ogg").string())));
    EXPECT_FALSE(test.isRunning());
}

} // namespace
