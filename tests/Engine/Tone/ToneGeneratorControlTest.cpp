#include "EngineFixture.h"

#include "Audio/Devices/DeviceInfoPortAudio.h"
#include "Audio/Devices/DeviceInfoSoundGenerator.h"
#include "Audio/Playback/PlayerListener.h"
#include "Engine/Devices/EngineDevices.h"
#include "Engine/Devices/ToneGeneratorRecorder.h"
#include "Engine/Tone/ToneGeneratorControl.h"
#include "Engine/Tone/ToneGeneratorPlayer.h"

namespace {

// The tone generator's recorder: it records what the chosen player renders.
struct ToneRecorderDouble : FakeRecorder, ToneGeneratorRecorder, PlayerListener {
    void setSource(PlayerBase* player) override
    {
        source = player;
        ++sourceChanges;
    }
    void setOwner(void*) override { }
    void onPlayerOutput(PlayerBase*, const float*, int, int) override { }
    bool isListening() const override { return true; }
    PlayerBase* source = nullptr;
    int sourceChanges = 0;
};

struct ToneAudioFactory : FakeAudioFactory {
    ToneAudioFactory()
        : FakeAudioFactory(false)
    {
    }
    std::unique_ptr<RecorderBase> createRecorder(
        DeviceOptionsManager&, Options::KalventGraphOptions&) override
    {
        auto made = std::make_unique<ToneRecorderDouble>();
        recorder = made.get();
        toneRecorder = made.get();
        return made;
    }
    ToneRecorderDouble* toneRecorder = nullptr;
};

struct GeneratorDouble : ToneGeneratorPlayer {
    explicit GeneratorDouble(DeviceOptionsManager& options)
        : output(&options, nullptr)
    {
    }
    PlayerBase* outputPlayer() override { return &output; }
    void prepare(int rate, int value) override
    {
        preparedRate = rate;
        preparedValue = value;
    }
    void start(float g) override
    {
        ++starts;
        gain = g;
    }
    void stop(bool) override { ++stops; }
    void setGain(float g) override { gain = g; }
    void updateResonances() override { }
    bool changeFundamental() override
    {
        ++glides;
        return true;
    }
    void restartWithFade() override { ++fadedRestarts; }
    StuckPlayer output;
    int preparedRate = 0;
    int preparedValue = 0;
    int starts = 0;
    int stops = 0;
    int glides = 0;
    int fadedRestarts = 0;
    float gain = 0.0f;
};

class ToneGeneratorControlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto audioFactory = std::make_unique<ToneAudioFactory>();
        audio = audioFactory.get();
        engine.createImplementation(std::make_unique<DocumentFactoryDouble>(engine), std::move(audioFactory));
    }
    void TearDown() override { engine.shutdown(); }
    ToneGeneratorControl& control() { return engine.implementation()->toneGenerator(); }
    void installGenerator()
    {
        control().setPlayerMaker([this](DeviceOptionsManager& options) {
            auto made = std::make_unique<GeneratorDouble>(options);
            generator = made.get();
            return made;
        });
    }

    AppEngine engine { false, true };
    ToneAudioFactory* audio = nullptr;
    GeneratorDouble* generator = nullptr;
};

TEST_F(ToneGeneratorControlTest, WithoutAGeneratorStartFails)
{
    EXPECT_FALSE(engine.startToneGenerator(1));
    EXPECT_EQ(control().mode(), ToneGeneratorControl::Off);
}

TEST_F(ToneGeneratorControlTest, OtherModeWaitsUntilTheOutputIsIdle)
{
    installGenerator();
    engine.getDeviceOptions().playbackVolume = 0.5f;
    engine.getDeviceOptions().vowelChartVolume = 0.8f;
    ASSERT_TRUE(engine.startToneGenerator(2));
    ASSERT_NE(generator, nullptr);
    EXPECT_EQ(generator->preparedValue, 100);
    EXPECT_GT(generator->preparedRate, 0);
    EXPECT_FLOAT_EQ(generator->gain, 0.25f * 0.64f);
    EXPECT_EQ(audio->toneRecorder->source, &generator->output) << "the recorder takes the generated tone";

    generator->output.playing = true;
    EXPECT_FALSE(engine.startToneGenerator(1));
    EXPECT_EQ(control().mode(), ToneGeneratorControl::Live);
    EXPECT_EQ(generator->starts, 1);
    EXPECT_TRUE(engine.startToneGenerator(2)) << "the same mode starts again";

    generator->output.playing = false;
    EXPECT_TRUE(engine.startToneGenerator(1));
    EXPECT_EQ(control().mode(), ToneGeneratorControl::Preset);

    engine.stopToneGenerator();
    EXPECT_EQ(control().mode(), ToneGeneratorControl::Off);
    EXPECT_EQ(generator->stops, 1);
}

TEST_F(ToneGeneratorControlTest, RecorderSourceFollowsTheRequestedKind)
{
    installGenerator();
    ASSERT_TRUE(engine.startToneGenerator(2));
    EngineDevices& devices = engine.implementation()->devices();
    ToneRecorderDouble& recorder = *audio->toneRecorder;
    const std::pair<int, PlayerBase*> cases[] = {
        { 6, devices.channelSource(0) },
        { 5, &generator->output },
        { 7, devices.channelSource(1) },
    };
    for (const auto& [kind, source] : cases) {
        recorder.source = nullptr;
        engine.setToneGeneratorRecorderSource(kind);
        EXPECT_EQ(recorder.source, source) << kind;
    }
    const int changes = recorder.sourceChanges;
    engine.setToneGeneratorRecorderSource(4);
    EXPECT_EQ(recorder.sourceChanges, changes) << "other kinds do nothing";
}

TEST_F(ToneGeneratorControlTest, StartedTonesBecomeTheRecordedSource)
{
    installGenerator();
    ASSERT_TRUE(engine.startToneGenerator(2));
    ToneRecorderDouble& recorder = *audio->toneRecorder;
    EngineDevices& devices = engine.implementation()->devices();
    control().onToneAdding(1);
    EXPECT_EQ(recorder.source, devices.channelSource(1));
    const int changes = recorder.sourceChanges;
    control().onToneAdding(2);
    EXPECT_EQ(recorder.sourceChanges, changes);
    control().onToneRemoved(0, true);
    EXPECT_EQ(recorder.sourceChanges, changes) << "the generator's output is not playing";
    generator->output.playing = true;
    control().onToneRemoved(0, false);
    EXPECT_EQ(recorder.sourceChanges, changes) << "tones still sound on the channel";
    control().onToneRemoved(0, true);
    EXPECT_EQ(recorder.source, &generator->output);
    generator->output.playing = false;
}

TEST_F(ToneGeneratorControlTest, StoppingRecordingAndPlaybackSilencesTheGenerator)
{
    installGenerator();
    ASSERT_TRUE(engine.startToneGenerator(2));
    generator->output.playing = true;
    engine.stopRecordingAndPlayback(true);
    EXPECT_EQ(generator->stops, 1);
    EXPECT_EQ(control().mode(), ToneGeneratorControl::Off);
    generator->output.playing = false;
}

TEST_F(ToneGeneratorControlTest, SettingsChangesReachOnlyASoundingGenerator)
{
    installGenerator();
    control().applySettingsChange(true);
    ASSERT_TRUE(engine.startToneGenerator(2));
    control().applySettingsChange(true);
    EXPECT_EQ(generator->glides + generator->fadedRestarts, 0) << "the output does not play";

    generator->output.playing = true;
    control().applySettingsChange(true);
    control().applySettingsChange(false);
    EXPECT_EQ(generator->glides, 1);
    EXPECT_EQ(generator->fadedRestarts, 1);

    engine.stopToneGenerator();
    control().applySettingsChange(false);
    EXPECT_EQ(generator->fadedRestarts, 1) << "the generator is off";
    generator->output.playing = false;
}

// The player plays a copy taken at the start and at each change, faded by the engine's fade time
// rather than the generator's own.
TEST_F(ToneGeneratorControlTest, ThePlayerPlaysACopyFadedByTheEnginesFadeTime)
{
    installGenerator();
    engine.getOptions().fadeInOutTimeMs2 = 120;
    control().settings().crossfadeDuration = 1.0;
    control().settings().numHarmonics = 1;
    ASSERT_TRUE(engine.startToneGenerator(2));
    EXPECT_DOUBLE_EQ(control().playingSettings().crossfadeDuration, 0.12);
    EXPECT_EQ(control().playingSettings().numHarmonics, 1);

    control().settings().numHarmonics = 3;
    EXPECT_EQ(control().playingSettings().numHarmonics, 1) << "taken only with a change";
    generator->output.playing = true;
    control().applySettingsChange(false);
    EXPECT_EQ(control().playingSettings().numHarmonics, 3);
    EXPECT_DOUBLE_EQ(control().playingSettings().crossfadeDuration, 0.12);
    EXPECT_DOUBLE_EQ(control().settings().crossfadeDuration, 1.0) << "the settings keep their own";

    control().settings().defaultNode.filters.resize(2);
    control().updateResonances();
    EXPECT_EQ(control().playingSettings().defaultNode.filters.size(), 2u);
    generator->output.playing = false;
}

TEST_F(ToneGeneratorControlTest, RecordSwitchesToTheGeneratorInputAndStopsOnlyWhenAsked)
{
    engine.recordToneGenerator(true);
    EXPECT_FALSE(engine.isRecording()) << "no tone generator input: nothing happens";

    DeviceOptionsManager& options = engine.getDeviceOptions();
    DeviceOptionsManager::DeviceList inputs;
    inputs.push_back(std::make_unique<DeviceInfoPortAudio>(QStringLiteral("mic"), 0, 48000, 0));
    inputs.push_back(std::make_unique<DeviceInfoSoundGenerator>(options));
    options.setInputDevices(std::move(inputs));
    options.setSelectedInputIndex(0);
    engine.recordToneGenerator(true);
    EXPECT_TRUE(options.isSoundGeneratorInput());
    ASSERT_TRUE(engine.isRecording());
    engine.recordToneGenerator(false);
    EXPECT_TRUE(engine.isRecording());
    engine.recordToneGenerator(true);
    EXPECT_FALSE(engine.isRecording());
}

} // namespace
