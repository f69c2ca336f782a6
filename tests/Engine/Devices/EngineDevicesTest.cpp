/*
 * Runs the engine's device layer against doubles and checks what it builds from the stored
 * options: MIDI output and input, tone players per channel, gains, tuning and recorder. The usual
 * path is to set options, call reopenMidi, then read the result from devices() and from what the
 * doubles recorded. Nothing is reopened by an option alone, so the order of those steps matters.
 * Later tests cover power events, the video export count, input changes and rescans, where counts
 * of devices made show whether something was replaced or kept. The last two tests use the plain
 * engine fixture without these doubles.
 */
#include "DeviceDoubles.h"
#include "EngineFixture.h"

#include "Analysis/Display/FrequencyConverter.h"
#include "Audio/Devices/DeviceInfoPortAudio.h"
#include "Audio/Devices/DeviceInfoSoundGenerator.h"
#include "Audio/Midi/MidiOutDevice.h"
#include "Audio/Midi/SoundFontFiles.h"
#include "Audio/Playback/WavePlayerAdapter.h"
#include "Engine/Devices/EngineDevices.h"
#include "Engine/Devices/EnginePowerEvents.h"

#include <QCoreApplication>

#include <cmath>
#include <thread>

namespace {

// The doubles are members of this derived fixture, so they are destroyed before the engine in the
// base class. The engine holds plain pointers to them, which is why TearDown has to detach them
// first.
class EngineDevicesTest : public EngineTest {
protected:
    void SetUp() override
    {
        // Has to come first: devices(), impl() and options() all reach into the engine made here.
        makeEngine();
        auto factory = std::make_unique<MidiFactoryDouble>();
        // The raw pointer is taken before the move, because the local unique_ptr is empty
        // afterwards. It stays usable while the devices own the factory.
        midi = factory.get();
        devices().setMidiDeviceFactory(std::move(factory));
        devices().setToneSelectionOwner(&tones);
        impl().setVideoDecoderControl(&decoders);
        // The position in these lists is the option index. Two entries precede the output ports,
        // so index 3 is port 3 - 2 = 1; a single entry precedes the input ports, so input index 1
        // is port 0.
        options().setMidiOutNames({ "none", "synthesizer", "port A", "port B" });
        options().setMidiInNames({ "none", "keyboard" });
    }
    void TearDown() override
    {
        // Runs while the doubles are still attached, so that closing the devices can still reach
        // them. Some tests have shut the engine down already, so a second call must be harmless.
        engine.shutdown();
        // The doubles go before the engine.
        devices().setToneSelectionOwner(nullptr);
        impl().setVideoDecoderControl(nullptr);
    }
    DeviceOptionsManager& options() { return engine.getDeviceOptions(); }
    EngineDevices& devices() { return impl().devices(); }
    void selectMidiOut(int index)
    {
        options().setMidiOutIndex(index);
        engine.reopenMidi();
    }

    // Not owned: the factory belongs to the devices after SetUp.
    MidiFactoryDouble* midi = nullptr;
    ToneOwnerDouble tones;
    VideoDecodersDouble decoders;
};

// Counts the notifications. The tests only construct it and never pass it to the engine, so
// construction alone must be enough to be told. Create it after the setup steps, or their changes
// are counted too.
struct Devices : DeviceChangeListener {
    void devicesChanged(bool, bool) override { ++count; }
    int count = 0;
};

// The cases share one engine and run in order. The count of two devices at the end depends on that
// order: the synthesizer is made, then a port device, which the next port reuses; "none" makes
// nothing.
TEST_F(EngineDevicesTest, MidiOutputFollowsTheSelectedIndex)
{
    struct Case {
        int index;
        bool exists;
        MidiDeviceFactory::OutputKind kind;
        int port;
    };
    const Case cases[] = {
        { 1, true, MidiDeviceFactory::Synthesizer, 1 },
        { 3, true, MidiDeviceFactory::Port, 1 },
        { 2, true, MidiDeviceFactory::Port, 0 },
        { 0, false, MidiDeviceFactory::Port, -1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        selectMidiOut(c.index);
        // The cast holds because the installed factory makes the doubles. A null output stays null
        // through it, and the last case relies on that.
        auto* out = static_cast<MidiOutDouble*>(devices().midiOutput());
        ASSERT_EQ(out != nullptr, c.exists);
        if (!out)
            continue;
        EXPECT_EQ(midi->kinds.back(), c.kind);
        EXPECT_EQ(out->openedPort, c.port);
        EXPECT_EQ(&devices().pianoPlayer(), tones.channelPlayer(0)) << "piano program 0 plays channel 0";
    }
    // Ports 3 then 2 reused one port device: synthesizer, port.
    EXPECT_EQ(midi->kinds.size(), 2u);
}

// A device that cannot be used is still returned, so a non-null output does not mean an open one:
// callers have to look at isOpen.
TEST_F(EngineDevicesTest, UnusableOutputIsKeptButNotOpened)
{
    midi->usable = false;
    selectMidiOut(1);
    auto* out = static_cast<MidiOutDouble*>(devices().midiOutput());
    ASSERT_NE(out, nullptr);
    EXPECT_FALSE(out->isOpen);
}

// With both channels generated, the players are crossed: channel 0 takes the second tone player
// and adapter (index 1), channel 1 keeps the first pair (index 0). Once channel 0 plays a program,
// the second pair is removed and channel 0 goes to the piano player, fed by the synthesizer's own
// player.
TEST_F(EngineDevicesTest, BothGeneratedChannelsGetASecondTonePlayerUntilOneIsAProgram)
{
    // A value of -1 selects the generated tone for a channel; zero or more is a program number.
    options().midiOutInstrument = -1;
    options().tonePlayerInstrument = -1;
    selectMidiOut(1);
    ASSERT_NE(devices().tonePlayer(1), nullptr);
    EXPECT_EQ(tones.channelPlayer(0), devices().waveAdapter(1));
    EXPECT_EQ(tones.channelPlayer(1), devices().waveAdapter(0));
    EXPECT_EQ(devices().channelSource(0), devices().tonePlayer(1));
    EXPECT_EQ(devices().channelSource(1), devices().tonePlayer(0));

    options().midiOutInstrument = 5;
    StuckPlayer synthesizer(&options(), nullptr);
    midi->synthesizerPlayer = &synthesizer;
    engine.reopenMidi();
    EXPECT_EQ(devices().tonePlayer(1), nullptr);
    EXPECT_EQ(devices().waveAdapter(1), nullptr);
    EXPECT_EQ(tones.channelPlayer(0), &devices().pianoPlayer());
    EXPECT_EQ(devices().channelSource(0), &synthesizer);
    EXPECT_EQ(tones.channelPlayer(1), devices().waveAdapter(0));
    EXPECT_EQ(devices().channelSource(1), devices().tonePlayer(0));
    // The engine still refers to the player on this function's stack, so it has to shut down
    // before that player is destroyed at the closing brace.
    engine.shutdown();
}

// Messages arrive on a foreign thread, are queued, and reach the tone selection only when the main
// thread handles its events.
TEST_F(EngineDevicesTest, MidiInputChangesTheToneSelectionOnlyOnTheMainThread)
{
    options().setMidiInIndex(1);
    engine.reopenMidi();
    MidiInDouble* input = midi->lastInput;
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->port, 0);
    EXPECT_EQ(input->clientName, "RtMidi Input");

    // Notes are lowered by 12 and stop at 0: 72 becomes 60, while 5 would be -7 and becomes 0.
    // Three of the five messages give a note change, in the order sent.
    const std::vector<std::vector<unsigned char>> messages {
        { 0x90, 72, 100 }, // note on: note 60
        { 0x80, 72, 64 }, // note off
        { 0x90, 5, 0 }, // note on with velocity 0 is an off; notes below 12 are note 0
        { 0xB0, 1, 2 }, // a controller: ignored
        { 0x90, 60 }, // too short: ignored
    };
    std::thread midiThread([&] {
        for (const auto& m : messages)
            input->message(m.data(), m.size());
    });
    // After the join all messages have been handed over, so the check for emptiness cannot pass
    // merely because the thread was late, and reading the list does not race with it.
    midiThread.join();
    EXPECT_TRUE(tones.notes.empty()) << "the MIDI thread changed the tone selection";
    QCoreApplication::processEvents();
    // Stops the test on a wrong count, since the loop below indexes three entries.
    ASSERT_EQ(tones.notes.size(), 3u);
    const int notes[] = { 60, 60, 0 };
    const bool on[] = { true, false, false };
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(tones.notes[i].channel, 0);
        EXPECT_EQ(tones.notes[i].note, notes[i]);
        EXPECT_EQ(tones.notes[i].on, on[i]);
        EXPECT_TRUE(tones.notes[i].onMainThread);
    }
}

// The message is sent from the main thread here and must still be queued rather than handled at
// once. Shutdown then has to make the queued call do nothing.
TEST_F(EngineDevicesTest, MidiInputPostedBeforeShutdownIsDropped)
{
    options().setMidiInIndex(1);
    engine.reopenMidi();
    const unsigned char noteOn[] = { 0x90, 72, 100 };
    midi->lastInput->message(noteOn, sizeof noteOn);
    engine.shutdown();
    // Gives a leftover call its chance to run; without this the check below would pass even if
    // shutdown dropped nothing.
    QCoreApplication::processEvents();
    EXPECT_TRUE(tones.notes.empty());
}

// The result is the distance to the nearest equal-tempered note counted from 440 Hz, not to 440 Hz
// itself. So 442 Hz gives about +7.85 cents and 430 Hz about -39.8, but a reference one semitone
// up, about 466.16 Hz, is a note again and gives 0.
TEST(EngineDevicesTuning, CentsAgainstTheNearest440HzNote)
{
    const std::pair<double, double> cases[] = {
        { 440.0, 0.0 },
        { 442.0, 1200.0 * std::log2(442.0 / 440.0) },
        { 430.0, 1200.0 * std::log2(430.0 / 440.0) },
        { 440.0 * std::pow(2.0, 1.0 / 12.0), 0.0 },
    };
    for (const auto& [reference, cents] : cases)
        EXPECT_NEAR(EngineDevices::tuningCents(reference), cents, 1e-6) << reference;
}

TEST_F(EngineDevicesTest, OpenedMidiOutputIsTunedOnChannel0)
{
    FrequencyConverter& user = FrequencyConverter::getInstance();
    const double saved = user.a1Freq;
    // Set before the output opens, because the tuning is sent as a pitch bend at that moment. At
    // 440 Hz the deviation is 0 cents, so one bend of 0 is expected. The converter is a shared
    // instance, so the old value is put back at the end.
    user.a1Freq = 440.0;
    selectMidiOut(1);
    auto* out = static_cast<MidiOutDouble*>(devices().midiOutput());
    ASSERT_NE(out, nullptr);
    ASSERT_EQ(out->bends.size(), 1u);
    EXPECT_EQ(out->bends[0].first, 0);
    EXPECT_FLOAT_EQ(out->bends[0].second, 0.0f);
    user.a1Freq = saved;
}

// Both the master and the channel volume are squared before they are multiplied: 0.8 * 0.8 * 0.5 *
// 0.5 = 0.16 for channel 0 and 0.64 * 0.25 * 0.25 = 0.04 for channel 1. The option keeps the plain
// 0.8.
TEST_F(EngineDevicesTest, OutputVolumeSetsTheChannelGains)
{
    options().midiOutInstrument = -1;
    options().tonePlayerInstrument = 3;
    options().pianoVolume = 0.5f;
    options().overtoneVolume = 0.25f;
    selectMidiOut(1);
    engine.setOutputVolume(0.8f);
    EXPECT_FLOAT_EQ(options().playbackVolume, 0.8f);
    EXPECT_FLOAT_EQ(tones.channelPlayer(0)->gain, 0.64f * 0.25f);
    EXPECT_FLOAT_EQ(tones.channelPlayer(1)->gain, 0.64f * 0.0625f);
}

TEST_F(EngineDevicesTest, PowerEventsSuspendVideoUnlessBusy)
{
    EnginePowerEvents power(engine);
    selectMidiOut(1);

    // System sleep closes the MIDI output as well as suspending the decoders, and waking makes an
    // output again. For display sleep only the decoder counts are checked.
    power.onPowerEvent(AppKit::SystemWillSleep);
    EXPECT_EQ(devices().midiOutput(), nullptr);
    EXPECT_EQ(decoders.suspends, 1);
    power.onPowerEvent(AppKit::SystemDidWake);
    EXPECT_NE(devices().midiOutput(), nullptr);
    EXPECT_EQ(decoders.resumes, 1);

    power.onPowerEvent(AppKit::DisplayDidSleep);
    EXPECT_EQ(decoders.suspends, 2) << "waiting: the decoders are suspended";
    power.onPowerEvent(AppKit::DisplayDidWake);
    EXPECT_EQ(decoders.resumes, 2);

    // The suspend count stays at 2 through both kinds of sleep while the export runs. The export
    // ends before the recording starts, so that each reason is tested alone.
    engine.beginVideoExport();
    power.onPowerEvent(AppKit::DisplayDidSleep);
    power.onPowerEvent(AppKit::SystemWillSleep);
    EXPECT_EQ(decoders.suspends, 2) << "a running export keeps the decoders";
    engine.endVideoExport();

    engine.startRecording();
    // Without a running recording the next check would test nothing.
    ASSERT_TRUE(engine.isRecording());
    power.onPowerEvent(AppKit::DisplayDidSleep);
    EXPECT_EQ(decoders.suspends, 2) << "recording keeps the decoders";
    engine.stopRecordingAndPlayback(false);
}

// The blocker follows a count: 0, 1, 2, 1, 0. It is held while the count is above zero, so the
// first of two ends must not release it. An end at zero must leave the count at zero, or the next
// begin would not reach one.
TEST_F(EngineDevicesTest, VideoExportsHoldTheSleepBlockerFromFirstToLast)
{
    engine.endVideoExport(); // none runs: nothing to end
    EXPECT_EQ(impl().videoExportsRunning(), 0);
    engine.beginVideoExport();
    engine.beginVideoExport();
    EXPECT_TRUE(impl().isVideoExportSleepHeld());
    engine.endVideoExport();
    EXPECT_TRUE(impl().isVideoExportSleepHeld());
    engine.endVideoExport();
    EXPECT_FALSE(impl().isVideoExportSleepHeld());
    EXPECT_EQ(impl().videoExportsRunning(), 0);
}

// Two sound card inputs and one generator input. Moving between the sound cards keeps the recorder
// and the MIDI output; moving to the generator replaces both.
TEST_F(EngineDevicesTest, InputChangeRemakesRecorderAndMidiOnlyAcrossKinds)
{
    DeviceOptionsManager::DeviceList inputs;
    inputs.push_back(std::make_unique<DeviceInfoPortAudio>(QStringLiteral("mic 1"), 0, 48000, 0));
    inputs.push_back(std::make_unique<DeviceInfoPortAudio>(QStringLiteral("mic 2"), 0, 48000, 1));
    inputs.push_back(std::make_unique<DeviceInfoSoundGenerator>(options()));
    options().setInputDevices(std::move(inputs));
    options().setSelectedInputIndex(0);
    selectMidiOut(1);
    Devices listener;
    // Recorders may have been made already during setup, so the checks compare with this number
    // instead of zero.
    const int recorders = audio->recordersMade;
    MidiOutDevice* out = devices().midiOutput();

    engine.changeInputDevice(0);
    EXPECT_EQ(listener.count, 0) << "the selected device again changes nothing";

    engine.changeInputDevice(1);
    EXPECT_EQ(options().getSelectedInputIndex(), 1);
    EXPECT_EQ(listener.count, 1);
    EXPECT_EQ(audio->recordersMade, recorders);
    EXPECT_EQ(devices().midiOutput(), out);

    engine.changeInputDevice(2);
    EXPECT_TRUE(options().isSoundGeneratorInput());
    EXPECT_GT(audio->recordersMade, recorders);
    // One output came from selectMidiOut and one from the change of kind. The count is compared
    // and not the address, because a new object may land where the old one was.
    EXPECT_EQ(midi->kinds.size(), 2u) << "the MIDI output was made again";
    EXPECT_NE(devices().midiOutput(), nullptr);
}

// The rescan makes a second output for the unchanged index, so two factory calls are expected: one
// from the selection and one from the rescan.
TEST_F(EngineDevicesTest, RescanReopensMidiAndTellsListenersOnce)
{
    selectMidiOut(1);
    Devices listener;
    impl().rescanDevices();
    EXPECT_EQ(listener.count, 1);
    EXPECT_EQ(midi->kinds.size(), 2u);
    EXPECT_NE(devices().midiOutput(), nullptr);
    EXPECT_GE(tones.stops, 1);
}

} // namespace

namespace {

TEST_F(EngineTest, InputFormatComesFromTheDocumentWithFramesElseTheDevice)
{
    makeEngine();
    DeviceOptionsManager& options = engine.getDeviceOptions();
    // Set before the document is made, so that its frames are stored at 44100. The option changes
    // to 48000 later, and from then on the result tells which source was used.
    options.inputSamplingRate2 = 44100;
    EXPECT_EQ(engine.applyInputFormat(false).sampleRate, 44100u) << "no document: the device's format";

    DocumentDouble* doc = newDocument();
    // A document without frames does not fix the format yet, so the device still decides.
    EXPECT_EQ(engine.applyInputFormat(false).sampleRate, 44100u);
    doc->appendSilence(480);
    ASSERT_GT(doc->endFrame(), 0);
    options.inputSamplingRate2 = 48000;
    const WaveFormat active = engine.applyInputFormat(false);
    EXPECT_EQ(active.sampleRate, 44100u) << "the active document's own format";
    const WaveFormat next = engine.applyInputFormat(true);
    EXPECT_EQ(next.sampleRate, 48000u) << "the next take goes to a new document at the device's rate";
    EXPECT_EQ(next.channels, options.getChannelCount());
}

} // namespace

namespace {

// The software synthesizer opens from the sound font's file: it has no loaded font to show before.
TEST_F(EngineTest, TheSynthesizerOutputOpensWithTheSoundFontFile)
{
    makeEngine();
    const QString savedPath = soundFontPath;
    // No MIDI factory double is installed in this test, so the sound font must exist at this path.
    // The path is set before the reopen, which reads it, and put back only after shutdown.
    soundFontPath = QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2");
    DeviceOptionsManager& options = engine.getDeviceOptions();
    options.setMidiOutNames({ "none", "synthesizer" });
    options.setMidiOutIndex(1);
    engine.reopenMidi();
    MidiOutDevice* out = impl().devices().midiOutput();
    ASSERT_NE(out, nullptr);
    EXPECT_TRUE(out->isOpen);
    engine.shutdown();
    soundFontPath = savedPath;
}

} // namespace
