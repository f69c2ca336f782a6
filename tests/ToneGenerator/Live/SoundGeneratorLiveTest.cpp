/*
 * Tests live tone playback at two levels. The data source tests call readNext themselves, so that
 * hops, jumps, hand-overs and allocations can be checked frame by frame without a device. The
 * player tests run a SoundGeneratorPlayer2 into a private null sink and record its monitor with
 * parec. In both, a voice or player is set up first, and later changes reach it while it runs, by
 * a posted voice or by changed settings followed by a call to the player.
 */
#include "AllocationCounter.h"
#include "Audio/Devices/DeviceOptionsManager.h"
#include "Audio/Playback/PlayerBase.h"
#include "Settings/Options/ToneGeneratorOptions.h"
#include "TestSupport/PrivateNullSink.h"
#include "TestSupport/PulseOutput.h"
#include "ToneAnalysis.h"
#include "ToneGenerator/Live/SoundGeneratorDataSource.h"
#include "ToneGenerator/Live/SoundGeneratorPlayer2.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>

#include <gtest/gtest.h>
#include <portaudio.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstring>
#include <thread>

using Options::ToneGeneratorOptions;
using namespace ToneTest;

namespace {

// With resonances the tone has one filter, which tests may then change as filters[0]; without them
// the list gets no entry from here.
ToneGeneratorOptions constantTone(double f0, bool resonances)
{
    ToneGeneratorOptions options;
    options.fundamentalFrom = f0;
    options.numHarmonics = 8;
    options.applyFormantFilter = resonances;
    if (resonances) {
        Options::FilterParam filter;
        filter.frequency = 800.0;
        filter.bandwidth = 120.0;
        filter.enabled = true;
        options.defaultNode.filters.push_back(filter);
    }
    return options;
}

} // namespace

TEST(SoundGeneratorDataSource, ServesAHopOverSeveralReadsForeverAndStartsOverOnAJump)
{
    SoundGeneratorDataSource source;
    source.install(SoundGeneratorDataSource::makeVoice(constantTone(220.0, true), 44100.0, 200));
    // A constant tone has no end, which the source reports as the largest int.
    EXPECT_EQ(source.getLength(), INT_MAX);
    EXPECT_EQ(source.getSampleRate(), 44100);
    // This reference belongs to the current voice, so after the hand-over below the test asks
    // source.voice() again.
    SoundGenerator& generator = source.voice()->generator;
    std::vector<float> first(512);
    int32_t position = 0;
    ASSERT_TRUE(source.readNext(first.data(), 512, position));
    const uint32_t blocks = generator.blockCount();
    std::vector<float> more(512);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(source.readNext(more.data(), 512, position));
    // A hop of 2048 frames serves four reads of 512. The first read rendered it, so the next three
    // must not make the generator produce another block.
    EXPECT_EQ(generator.blockCount(), blocks);
    EXPECT_EQ(position, 2048);

    // Well past the end of the 3 s pass, the tone goes on.
    std::vector<float> long_(44100);
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(source.readNext(long_.data(), 44100, position));
    // By now 2048 + 5 * 44100 = 222548 frames have been read, about 5 s, and long_ holds the last
    // second of them.
    EXPECT_NEAR(cents(pitchAt(long_, 20000, 44100.0), 220.0), 0.0, 1.0);

    // The output jumped back to 0: the pass starts over, with unbroken phases.
    position = 0;
    ASSERT_TRUE(source.readNext(more.data(), 512, position));
    // The count began again with the new pass, and its first hop took two blocks of 2048.
    EXPECT_EQ(generator.producedFrames(), 2u * 2048u);

    // A posted voice takes over at the next jump; the replaced one waits to be freed.
    source.post(SoundGeneratorDataSource::makeVoice(constantTone(440.0, true), 44100.0, 200));
    // This read continues at the old position, so the posted voice keeps waiting and the 220 Hz
    // voice plays on.
    ASSERT_TRUE(source.readNext(more.data(), 512, position));
    EXPECT_EQ(source.voice()->generator.options().fundamentalFrom, 220.0);
    position = 0;
    ASSERT_TRUE(source.readNext(more.data(), 512, position));
    EXPECT_EQ(source.voice()->generator.options().fundamentalFrom, 440.0);
    EXPECT_FALSE(source.hasPosted());
    // The reading side does not free the old voice itself; it is collected here.
    EXPECT_NE(source.takeRetired(), nullptr);
}

TEST(SoundGeneratorDataSource, StreamingAllocatesNothingAfterTheFirstRead)
{
    // The cases cover the filtered and unfiltered paths, and a constant, a swept and a stepped
    // pitch.
    struct Case {
        bool resonances;
        int type;
    };
    for (const Case c : { Case { true, ToneGeneratorOptions::ConstantPitch },
             Case { false, ToneGeneratorOptions::ConstantPitch },
             Case { true, ToneGeneratorOptions::SweepLog },
             Case { true, ToneGeneratorOptions::MajorScale } }) {
        const bool resonances = c.resonances;
        ToneGeneratorOptions settings = constantTone(220.0, resonances);
        settings.fundamentalType = c.type;
        settings.breathiness = 10.0;
        // A pass of 1 s is 44100 frames, so the 300 reads of 512 below, 153600 frames, go past its
        // end three times.
        settings.duration = 1.0;
        settings.sineWaveParams[0].enabled = true; // vibrato with a modulated depth
        settings.noiseParams[3].enabled = true;
        settings.noiseParams[0].enabled = true;
        settings.gradientParams[1].enabled = true;
        settings.gradientParams[1].to = 50.0;
        SoundGeneratorDataSource source;
        source.install(SoundGeneratorDataSource::makeVoice(settings, 44100.0, 200));
        std::vector<float> buffer(512);
        int32_t position = 0;
        // The first read stays outside the counted part, as the test allows it to set up buffers.
        ASSERT_TRUE(source.readNext(buffer.data(), 512, position));
        std::size_t allocations = 0;
        {
            // Across hops, pass ends and a start-over.
            ToneTest::AllocationCounter counter;
            for (int i = 0; i < 300; ++i)
                source.readNext(buffer.data(), 512, position);
            // Position 0 is the jump that makes the source start over, which must not allocate
            // either.
            position = 0;
            for (int i = 0; i < 20; ++i)
                source.readNext(buffer.data(), 512, position);
            // The tally is taken while the guard lives, and the checks come after it, so that
            // allocations by the test macros are not counted.
            allocations = counter.count();
        }
        EXPECT_EQ(allocations, 0u) << resonances << " type " << c.type;
    }
}

namespace {

// Takes the frames from from up to but not including to. The range must not be empty, since its
// length divides the energy.
double rms(const std::vector<float>& samples, std::size_t from, std::size_t to)
{
    double energy = 0.0;
    for (std::size_t i = from; i < to; ++i)
        energy += double(samples[i]) * samples[i];
    return std::sqrt(energy / double(to - from));
}

} // namespace

// Changing the overtones of a constant tone crossfades to the new pass: the pitch the two share
// keeps its phase, so that the level holds whatever moment the change comes at.
TEST(SoundGeneratorDataSource, ACrossfadeToANewPassKeepsTheLevelAtEveryPhase)
{
    constexpr double rate = 48000.0;
    // 480 frames hold about 4.4 periods of 440 Hz, enough for the level of a block to depend
    // little on its phase.
    constexpr std::size_t block = 480; // 10 ms
    ToneGeneratorOptions before = constantTone(440.0, false);
    before.numHarmonics = 1;
    ToneGeneratorOptions after = before;
    after.numHarmonics = 3;
    // Moments across one period of 440 Hz (109 frames).
    for (const int offset : { 0, 18, 36, 54, 72, 90 }) {
        SoundGeneratorDataSource source;
        source.install(SoundGeneratorDataSource::makeVoice(before, rate, 200));
        std::vector<float> heard(std::size_t(rate) + std::size_t(offset));
        int32_t position = 0;
        // The change comes half a second in plus the offset, and the buffer is longer by the same
        // offset, so 24000 frames follow it in each case.
        const std::size_t change = std::size_t(rate / 2) + std::size_t(offset);
        // Reading exactly up to the change makes the next read the first that can see the posted
        // voice.
        ASSERT_TRUE(source.readNext(heard.data(), int(change), position));
        auto voice = SoundGeneratorDataSource::makeVoice(after, rate, 200);
        // The fade lasts 2400 frames, 50 ms at 48 kHz. It is prepared before the voice is moved
        // into the source, and it lets the voice take over without a jump of the position.
        voice->prepareCrossfade(2400);
        // No other voice was waiting, and post gives back null.
        EXPECT_EQ(source.post(std::move(voice)), nullptr);
        std::size_t allocations = 0;
        {
            ToneTest::AllocationCounter counter;
            // 24000 frames are 46 reads of 512 and a last one of 448, which the minimum keeps
            // inside the buffer.
            for (std::size_t at = change; at < heard.size(); at += 512)
                source.readNext(
                    heard.data() + at, int(std::min<std::size_t>(512, heard.size() - at)), position);
            allocations = counter.count();
        }
        EXPECT_EQ(allocations, 0u) << "offset " << offset;
        EXPECT_FALSE(source.hasPosted());
        EXPECT_EQ(source.voice()->generator.options().numHarmonics, 3);
        EXPECT_NE(source.takeRetired(), nullptr);

        // The two tones may differ in level, so the quieter of the steady parts before and after
        // the change is the measure.
        const double level = std::min(rms(heard, change - std::size_t(rate / 4), change),
            rms(heard, heard.size() - std::size_t(rate / 4), heard.size()));
        double lowest = level;
        // The blocks advance by 1 ms from just before the change to 4000 frames after it, which
        // covers the fade of 2400 frames with room to spare.
        for (std::size_t at = change - block; at + block <= change + 4000; at += 48)
            lowest = std::min(lowest, rms(heard, at, at + block));
        // Two equal tones in opposite phase would cancel in the middle of the fade, and the lowest
        // block would fall far below this limit.
        EXPECT_GT(lowest, 0.8 * level) << "offset " << offset;
    }
}

// Gives each test its own sink and an initialized PortAudio. The players are locals of the test
// bodies, so they are gone before TearDown ends PortAudio.
class SoundGeneratorPlayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sink.ok());
        ASSERT_EQ(Pa_Initialize(), paNoError);
        TestSupport::usePulseOutput(options, 44100);
        options.waveGeneratorSamplingRate2 = 44100;
    }
    void TearDown() override { Pa_Terminate(); }

    // Records seconds of the sink's monitor as mono floats at 44.1 kHz, through a file so that
    // the recorder never waits for a reader.
    std::vector<float> recordMonitor(double seconds)
    {
        // The process id keeps test processes that run at the same time from sharing a file.
        const QString path
            = QDir(QDir::tempPath())
                  .filePath(QStringLiteral("tsv_tone_%1.raw").arg(QCoreApplication::applicationPid()));
        QFile::remove(path);
        QProcess parec;
        parec.setStandardOutputFile(path);
        parec.start(QStringLiteral("parec"),
            { QStringLiteral("-d"), QString::fromStdString(sink.monitorName()), QStringLiteral("--raw"),
                QStringLiteral("--format=float32le"), QStringLiteral("--channels=1"),
                QStringLiteral("--rate=44100"), QStringLiteral("--latency-msec=50") });
        // An empty result stands for a failed recording; the callers check the size before they
        // use the samples.
        if (!parec.waitForStarted(5000))
            return {};
        // The recorder takes a moment to connect: it records until it holds the time asked for.
        const qint64 wanted = qint64(seconds * 44100.0) * qint64(sizeof(float));
        // After about 15 s the wait gives up and the recording is returned as short as it is.
        for (int waited = 0; waited < 15000 && QFileInfo(path).size() < wanted; waited += 20)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        parec.terminate();
        parec.waitForFinished(5000);
        // Kept for the callers' failure messages.
        recorderErrors = parec.readAllStandardError().toStdString();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QByteArray bytes = file.readAll();
        file.remove();
        // The division drops a last sample that was cut off when the recorder was stopped.
        std::vector<float> samples(std::size_t(bytes.size()) / sizeof(float));
        if (!samples.empty())
            std::memcpy(samples.data(), bytes.constData(), samples.size() * sizeof(float));
        return samples;
    }

    std::string recorderErrors;
    TestSupport::PrivateNullSink sink { "tsv_tone_", false };
    DeviceOptionsManager options;
};

TEST_F(SoundGeneratorPlayerTest, PlaysTheToneLiveAndGlidesToANewPitch)
{
    ToneGeneratorOptions settings = constantTone(330.0, true);
    // The player gets a pointer to the settings, and the test later changes them in place before
    // telling the player, so they must outlive it.
    SoundGeneratorPlayer2 player(&options, &settings);
    player.prepare(44100, 100);
    player.start(1.0f);
    ASSERT_TRUE(player.outputPlayer()->isPlaying(true));
    EXPECT_EQ(player.loopFrames(), 0); // a constant pitch plays without end

    const std::vector<float> heard = recordMonitor(1.5);
    // This also keeps heard.size() - 8192 below from wrapping around. The pitch is taken at the
    // end of the recording, clear of the start of playback.
    ASSERT_GT(heard.size(), 30000u) << recorderErrors;
    EXPECT_NEAR(cents(pitchAt(heard, heard.size() - 8192, 44100.0), 330.0), 0.0, 3.0);

    settings.fundamentalFrom = 440.0;
    EXPECT_TRUE(player.changeFundamental());
    // Leaves time for the glide to end and for sound already buffered to play out.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const std::vector<float> after = recordMonitor(1.0);
    ASSERT_GT(after.size(), 20000u);
    EXPECT_NEAR(cents(pitchAt(after, after.size() - 8192, 44100.0), 440.0), 0.0, 3.0);

    // Other changes start the pass over; new resonances glide.
    settings.defaultNode.filters[0].frequency = 1200.0;
    player.updateResonances();
    settings.numHarmonics = 3;
    player.restartWithFade();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(player.outputPlayer()->isPlaying(true));
    player.stop(false);
    // The output may go on for a while after stop(false), so the test polls for up to 5 s.
    for (int waited = 0; waited < 5000 && player.outputPlayer()->isPlaying(true); waited += 10)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(player.outputPlayer()->isPlaying(true));
}

TEST_F(SoundGeneratorPlayerTest, APatternLoopsItsPass)
{
    ToneGeneratorOptions settings = constantTone(220.0, false);
    settings.fundamentalType = ToneGeneratorOptions::MajorScale;
    settings.duration = 0.5;
    SoundGeneratorPlayer2 player(&options, &settings);
    player.prepare(44100, 100);
    player.start(1.0f);
    // Half a second at 44100 Hz; unlike a constant pitch, a pattern has a pass that repeats.
    EXPECT_EQ(player.loopFrames(), 22050);
    const std::vector<float> heard = recordMonitor(2.0);
    player.stop(false);
    // More than 44100 frames hold at least two passes, so the recording includes a loop point.
    ASSERT_GT(heard.size(), 44100u) << recorderErrors;
    for (const float v : heard)
        ASSERT_TRUE(std::isfinite(v));
    float peak = 0.0f;
    for (const float v : heard)
        peak = std::max(peak, std::fabs(v));
    EXPECT_GT(peak, 0.3f);
}

TEST_F(SoundGeneratorPlayerTest, TheDefaultSettingsPlayBelowFullScale)
{
    ToneGeneratorOptions settings;
    SoundGeneratorPlayer2 player(&options, &settings);
    player.prepare(44100, 100);
    player.start(1.0f);
    const std::vector<float> heard = recordMonitor(2.0);
    player.stop(false);
    ASSERT_GT(heard.size(), 44100u) << recorderErrors;
    float peak = 0.0f;
    size_t atFullScale = 0;
    for (const float v : heard) {
        peak = std::max(peak, std::fabs(v));
        // 32767/32768 is the largest positive value of a 16-bit sample, where clipped samples
        // would collect.
        atFullScale += std::fabs(v) >= 32767.0f / 32768.0f ? 1 : 0;
    }
    EXPECT_GT(peak, 0.5f);
    EXPECT_EQ(atFullScale, 0u) << "of " << heard.size() << " samples";
}
