/*
 * Checks which recorder and player classes createRecorder and createPlayer return for given device
 * options. The recorder cases form a table run through one parameterized test, which builds an
 * input list of one device or none, sets the recording API and compares the dynamic type of the
 * result with the expected one. Generator inputs go through a maker installed for the whole
 * program, so that test installs its own and takes it out after the checks. Nothing is recorded:
 * the only start() called is expected to fail.
 */
#include "Audio/Devices/AudioFactories.h"
#include "Audio/Recorders/CoreAudioTapRecorder.h"
#include "Audio/Devices/DeviceInfoCoreAudioTap.h"
#include "Audio/Devices/DeviceInfoPortAudio.h"
#include "Audio/Devices/DeviceInfoRtAudio.h"
#include "Audio/Devices/DeviceInfoSoundGenerator.h"
#include "Audio/Devices/DeviceOptionsManager.h"
#include "Audio/Mixer/MixerBusPlayer.h"
#include "Audio/Playback/PortAudioPlayer.h"
#include "Audio/Recorders/PortAudioRecorder.h"
#include "Audio/Recorders/RtAudioRecorder.h"
#include "Audio/Recorders/ToneGeneratorRecorderMaker.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace {

// Only GeneratorMaker creates this type, so finding it proves that the factory went through the
// installed maker.
class GeneratorRecorder : public RecorderBase {
public:
    bool start() override { return false; }
    void stop(bool) override { }
    void setClient(RecorderClient*) override { }
};

class GeneratorMaker : public ToneGeneratorRecorderMaker {
public:
    std::unique_ptr<RecorderBase> makeRecorder(
        DeviceOptionsManager&, Options::KalventGraphOptions& set) override
    {
        // Kept so that the test can check that the factory passes on the caller's own option set;
        // it stays null if the maker is not asked.
        optionSet = &set;
        return std::make_unique<GeneratorRecorder>();
    }
    Options::KalventGraphOptions* optionSet = nullptr;
};

enum class Made { PortAudio, RtAudio, Tap, Generator };

Made kindOf(RecorderBase* recorder)
{
    if (dynamic_cast<RtAudioRecorder*>(recorder))
        return Made::RtAudio;
    if (dynamic_cast<CoreAudioTapRecorder*>(recorder))
        return Made::Tap;
    if (dynamic_cast<GeneratorRecorder*>(recorder))
        return Made::Generator;
    // The remaining kind is checked, not assumed: a null or unknown recorder fails the test here,
    // although a value still has to be returned.
    EXPECT_NE(dynamic_cast<PortAudioRecorder*>(recorder), nullptr);
    return Made::PortAudio;
}

struct RecorderCase {
    const char* name;
    int selectedKind; // -1 none
    int api;
    bool follow;
    Made made;
};

class AudioFactoriesRecorderTest : public ::testing::TestWithParam<RecorderCase> { };

// Only its address is used.
Options::KalventGraphOptions& optionSet()
{
    // Static, so that repeated calls give the same address, which the generator case compares. No
    // option set is constructed in it.
    alignas(std::max_align_t) static unsigned char storage[64];
    return *reinterpret_cast<Options::KalventGraphOptions*>(storage);
}

} // namespace

TEST_P(AudioFactoriesRecorderTest, ChoosesTheRecorderOfTheInput)
{
    const RecorderCase& c = GetParam();
    GeneratorMaker maker;
    ToneGeneratorRecorderMaker::install(&maker);
    DeviceOptionsManager options;
    DeviceOptionsManager::DeviceList inputs;
    switch (c.selectedKind) {
    case DeviceInfo::PortAudioDevice:
        inputs.push_back(std::make_unique<DeviceInfoPortAudio>(QStringLiteral("In"), 8, 48000, 0));
        break;
    case DeviceInfo::RtAudioDevice:
        inputs.push_back(
            std::make_unique<DeviceInfoRtAudio>(QStringLiteral("In"), 1, 0, RtAudio::DeviceInfo {}));
        break;
    case DeviceInfo::CoreAudioTapSource:
        inputs.push_back(std::make_unique<DeviceInfoCoreAudioTap>(QStringLiteral("In"), QString(), 48000));
        break;
    case DeviceInfo::SoundGenerator:
        inputs.push_back(std::make_unique<DeviceInfoSoundGenerator>(options));
        break;
    // A kind of -1 ends here and leaves the input list empty.
    default:
        break;
    }
    options.setInputDevices(std::move(inputs));
    options.audioRecordingAPI = static_cast<uint32_t>(c.api);
    auto recorder = createRecorder(options, optionSet(), c.follow);
    ASSERT_TRUE(recorder);
    EXPECT_EQ(kindOf(recorder.get()), c.made);
    if (c.made == Made::Generator) {
        EXPECT_EQ(maker.optionSet, &optionSet());
    }
    ToneGeneratorRecorderMaker::install(nullptr);
}

// Where the input is followed and present, the API is one that would give another class, so a pass
// shows that the input decided: the RtAudio input comes with API 0, which gives PortAudio when not
// followed. Without an input or without following, the API decides: 0 and 2 give PortAudio, 1
// RtAudio and 3 the tap.
INSTANTIATE_TEST_SUITE_P(Cases, AudioFactoriesRecorderTest,
    ::testing::Values(
        RecorderCase { "GeneratorWhateverTheApi", DeviceInfo::SoundGenerator, 3, true, Made::Generator },
        RecorderCase { "FollowsTheSelectedRtAudioInput", DeviceInfo::RtAudioDevice, 0, true, Made::RtAudio },
        RecorderCase { "ApiWhenNotFollowing", DeviceInfo::RtAudioDevice, 0, false, Made::PortAudio },
        RecorderCase { "QtApiGivesPortAudio", -1, 2, true, Made::PortAudio },
        RecorderCase { "ApiWithoutInput", -1, 1, true, Made::RtAudio },
        RecorderCase { "TapInput", DeviceInfo::CoreAudioTapSource, 1, true, Made::Tap },
        RecorderCase { "TapApi", DeviceInfo::PortAudioDevice, 3, false, Made::Tap }),
    [](const ::testing::TestParamInfo<RecorderCase>& info) { return info.param.name; });

TEST(AudioFactoriesTest, GeneratorInputWithoutAnInstalledMakerStillGivesARecorder)
{
    DeviceOptionsManager options;
    DeviceOptionsManager::DeviceList inputs;
    inputs.push_back(std::make_unique<DeviceInfoSoundGenerator>(options));
    options.setInputDevices(std::move(inputs));
    auto recorder = createRecorder(options, optionSet(), true);
    ASSERT_TRUE(recorder);
    EXPECT_FALSE(recorder->start()) << "no generator device to record from";
}

TEST(AudioFactoriesTest, SharedOutputMakesBusPlayersExceptForDedicatedOutputs)
{
    // With sharing on, kinds 0 and 1 get a bus player. Sharing off, a preview or dedicated kind,
    // or selector 1 each give a player of its own instead.
    const struct {
        bool shared;
        int kind;
        int selector;
        bool bus;
    } cases[] = { { false, 0, 0, false }, { true, 0, 0, true }, { true, 1, 0, true },
        { true, PlayerBase::SoundFilePreview, 0, false }, { true, PlayerBase::DedicatedPlayer, 0, false },
        { true, 0, 1, false } };
    QBasicMutex mutex;
    for (const auto& c : cases) {
        DeviceOptionsManager options;
        options.sharedOutput = c.shared;
        // Declared after the options and the mutex whose addresses it is given, so the player is
        // destroyed before them.
        auto player = createPlayer(&options, &mutex, c.kind, c.selector);
        ASSERT_TRUE(player);
        EXPECT_EQ(dynamic_cast<MixerBusPlayer*>(player.get()) != nullptr, c.bus)
            << c.kind << " " << c.selector;
        // Together with the check above, this requires exactly one of the two classes.
        EXPECT_EQ(dynamic_cast<PortAudioPlayer*>(player.get()) != nullptr, !c.bus);
        EXPECT_EQ(player->kind(), static_cast<uint32_t>(c.kind));
    }
}
