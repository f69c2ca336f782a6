/*
 * Checks how RecordingFormats offers and corrects sampling rates and channel formats for the
 * selected input device. The fixture puts one device into the options, and a recorder double
 * answers supportsFormat from a table instead of opening hardware. enumerateValidSettings and
 * validateSettings then write their results back into the same options object, which is where the
 * tests look for them. The fallback cases also count log lines, so each test logs to a file in its
 * own temporary directory.
 */
#include "Audio/Recorders/RecordingFormats.h"
#include "Audio/Devices/DeviceInfoPortAudio.h"
#include "Audio/Devices/DeviceInfoSoundGenerator.h"
#include "Audio/Devices/DeviceOptionsManager.h"
#include "Audio/Recorders/RecorderBase.h"
#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "AudioFiles/Formats/AudioInputFormat.h"
#include "Core/Log/Logger.h"
#include "TestSupport/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Accepts the (rate, channel format) pairs it is given, at any depth.
class FormatRecorder : public RecorderBase {
public:
    struct Pair {
        int rate;
        int channelFormat;
    };
    explicit FormatRecorder(std::vector<Pair> accepted, bool all = false)
        : m_accepted(std::move(accepted))
        , m_all(all)
    {
    }
    bool supportsFormat(const AudioInputFormat& format) override
    {
        // Counts the questions asked, so that a test can show that a code path did not consult the
        // recorder.
        ++tests;
        return m_all || std::any_of(m_accepted.begin(), m_accepted.end(), [&](const Pair& p) {
            return p.rate == static_cast<int>(format.sampleRate)
                && p.channelFormat == static_cast<int>(format.channelFormat);
        });
    }
    bool start() override { return false; }
    void stop(bool) override { }
    void setClient(RecorderClient*) override { }
    int tests = 0;

private:
    std::vector<Pair> m_accepted;
    bool m_all;
};

class RecordingFormatsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_log = QString::fromStdString(m_dir.file("test.log").string());
        Logger::getInstance()->open(m_log, Logger::Debug, true);
    }
    void selectDevice(int defaultRate)
    {
        DeviceOptionsManager::DeviceList inputs;
        inputs.push_back(std::make_unique<DeviceInfoPortAudio>(QStringLiteral("Mic"), 8, defaultRate, 0));
        options.inputDevice = QStringLiteral("Mic");
        options.setInputDevices(std::move(inputs));
    }
    // Counts the lines that hold the text as long as it occurs once per line. The log is flushed
    // first so that pending lines are in the file before it is read.
    int countInLog(const std::string& text)
    {
        flushLog();
        const std::string log = TestSupport::readFile(m_dir.file("test.log"));
        int count = 0;
        for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1))
            ++count;
        return count;
    }

    TestSupport::TempDir m_dir;
    QString m_log;
    DeviceOptionsManager options;
};

} // namespace

TEST_F(RecordingFormatsTest, CandidateRatesAddOnlyANewDefaultRate)
{
    // 44100 is already one of the four fixed rates, so the list stays at four entries; 96000 is
    // not, so it becomes a fifth.
    selectDevice(44100);
    EXPECT_EQ(
        RecordingFormats::candidateSampleRates(options), (std::vector<int> { 11025, 22050, 44100, 48000 }));
    selectDevice(96000);
    EXPECT_EQ(RecordingFormats::candidateSampleRates(options),
        (std::vector<int> { 11025, 22050, 44100, 48000, 96000 }));
}

TEST_F(RecordingFormatsTest, RecorderThatAcceptsEverythingOffersEverything)
{
    // 32000 is not a fixed candidate, so it can only become valid through the device's default
    // rate.
    selectDevice(32000);
    FormatRecorder all({}, true);
    RecordingFormats::enumerateValidSettings(options, all);
    for (int rate : { 11025, 22050, 32000, 44100, 48000 })
        EXPECT_TRUE(options.isValidSampleRate(rate)) << rate;
    for (int format : { Mono, Stereo, StereoLeft, StereoRight })
        EXPECT_TRUE(options.isValidChannelFormat(format)) << format;
    // The recorder would accept this format too, so its absence shows that only a fixed set of
    // formats is tried.
    EXPECT_FALSE(options.isValidChannelFormat(AudioLeftEggRight));
    options.inputSamplingRate2 = 22050;
    options.inputChannelFormat3 = StereoRight;
    RecordingFormats::validateSettings(options, all);
    EXPECT_EQ(options.inputSamplingRate2, 22050);
    EXPECT_EQ(options.inputChannelFormat3, StereoRight);
}

TEST_F(RecordingFormatsTest, MonoOnlyDeviceOffersMonoAtItsRatesInOrder)
{
    selectDevice(44100);
    // The pairs are listed from high to low on purpose: 48000 must still come out at index 1,
    // behind 22050 at index 0.
    FormatRecorder mono({ { 48000, Mono }, { 22050, Mono } });
    RecordingFormats::enumerateValidSettings(options, mono);
    EXPECT_TRUE(options.isValidSampleRate(22050));
    EXPECT_TRUE(options.isValidSampleRate(48000));
    EXPECT_FALSE(options.isValidSampleRate(44100));
    EXPECT_EQ(options.indexOfValidSampleRate(48000), 1);
    EXPECT_TRUE(options.isValidChannelFormat(Mono));
    EXPECT_FALSE(options.isValidChannelFormat(Stereo));
}

struct FallbackCase {
    const char* name;
    int wantedRate;
    int wantedFormat;
    std::vector<FormatRecorder::Pair> accepted;
    int rate;
    int format;
    // Expected number of log lines about a setting the device does not record. The cases expect
    // one when the channel format changes and none when only the rate does.
    int changeLines;
};

class RecordingFormatsFallbackTest : public RecordingFormatsTest,
                                     public ::testing::WithParamInterface<FallbackCase> { };

TEST_P(RecordingFormatsFallbackTest, FallsBackInTheFixedOrder)
{
    const FallbackCase& c = GetParam();
    // 96000 is outside the fixed rates, so it takes part in the fallback only as the device's
    // default.
    selectDevice(96000);
    options.inputSamplingRate2 = c.wantedRate;
    options.inputChannelFormat3 = c.wantedFormat;
    options.inputBitDepthType = Bits16;
    FormatRecorder recorder(c.accepted);
    RecordingFormats::validateSettings(options, recorder);
    EXPECT_EQ(options.inputSamplingRate2, c.rate);
    EXPECT_EQ(options.inputChannelFormat3, c.format);
    EXPECT_EQ(options.inputBitDepthType, static_cast<int>(Bits16));
    EXPECT_EQ(countInLog("validateSettings: 'Mic' does not record"), c.changeLines);
}

// In StereoToMono no stereo pair is accepted, so the format drops to Mono and 44100 wins over
// 22050. StereoLeft goes to Mono although Stereo is accepted at the same rate. With 96000 and
// 22050 both open to Stereo, the default 96000 is taken. An empty table leaves both wanted values
// as they were.
INSTANTIATE_TEST_SUITE_P(Cases, RecordingFormatsFallbackTest,
    ::testing::Values(FallbackCase { "Accepted", 48000, Stereo, { { 48000, Stereo } }, 48000, Stereo, 0 },
        FallbackCase { "StereoToMono", 48000, Stereo, { { 44100, Mono }, { 22050, Mono } }, 44100, Mono, 1 },
        FallbackCase { "RateOnlyIsNotLogged", 22050, Mono, { { 44100, Mono } }, 44100, Mono, 0 },
        FallbackCase { "StereoLeftFallsToMono", 44100, StereoLeft, { { 48000, Mono }, { 48000, Stereo } },
            48000, Mono, 1 },
        FallbackCase { "DefaultRateBeforeLowRates", 11025, Stereo, { { 96000, Stereo }, { 22050, Stereo } },
            96000, Stereo, 0 },
        FallbackCase { "NothingLeavesTheFormat", 22050, Stereo, {}, 22050, Stereo, 0 }),
    [](const ::testing::TestParamInfo<FallbackCase>& info) { return info.param.name; });

TEST_F(RecordingFormatsTest, SoundGeneratorTakesTheGeneratorRate)
{
    DeviceOptionsManager::DeviceList inputs;
    inputs.push_back(std::make_unique<DeviceInfoSoundGenerator>(options));
    options.setInputDevices(std::move(inputs));
    // Set after the device list was handed over, and the result must still follow it.
    options.waveGeneratorSamplingRate2 = 22050;
    options.inputSamplingRate2 = 48000;
    options.inputChannelFormat3 = Stereo;
    // Refuses everything, so a rate that came from asking the recorder could not pass; the count
    // of zero shows that it was not asked at all.
    FormatRecorder nothing({});
    RecordingFormats::validateSettings(options, nothing);
    EXPECT_EQ(options.inputSamplingRate2, 22050);
    EXPECT_EQ(options.inputChannelFormat3, Stereo);
    EXPECT_EQ(nothing.tests, 0);
}
