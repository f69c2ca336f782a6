/*
 * Checks how DeviceOptionsManager stores its settings as XML attributes and how it keeps saved
 * device names apart from the current selection. readXml loads a single element from text, and
 * devices() builds lists without touching audio hardware. The rule behind many of the tests is
 * that a saved audio device name outlives a missing device: the selection falls back to an entry
 * that exists, and the name waits for the device to return. MIDI output differs, since a missing
 * port's name is replaced by that of the synthesizer.
 */
#include "Audio/Devices/DeviceOptionsManager.h"
#include "Audio/Devices/DeviceInfoPortAudio.h"
#include "Audio/Devices/DeviceInfoSoundGenerator.h"
#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "AudioFiles/Formats/ChannelRoles.h"
#include "Core/Files/Paths.h"
#include "TestSupport/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Reads one DeviceOptions element into the manager, optionally while merging.
void readXml(DeviceOptionsManager& options, const std::string& attributes, bool merging = false)
{
    // The attributes are pasted in as they are, so callers must supply the quotes and any XML
    // escaping themselves.
    const std::string text = "<DeviceOptions " + attributes + "/>";
    // The flag is static and so shared by later loads. Putting the old value back keeps one test
    // from making the next one merge.
    const bool saved = LoadableFromXML::s_mergeFlag;
    LoadableFromXML::s_mergeFlag = merging;
    options.loadFromText(text.c_str());
    LoadableFromXML::s_mergeFlag = saved;
}

DeviceOptionsManager::DeviceList devices(std::initializer_list<const char*> names)
{
    DeviceOptionsManager::DeviceList list;
    int index = 0;
    // Numbers the devices from 0, so a device's PortAudio index equals its place in the list. The
    // 8 is the host API that getOutputPortAudioDevice later hands back.
    for (const char* name : names)
        list.push_back(std::make_unique<DeviceInfoPortAudio>(QString::fromUtf8(name), 8, 48000, index++));
    return list;
}

} // namespace

TEST(DeviceOptionsManager, RoundTripKeepsEveryStoredField)
{
    TestSupport::TempDir folder;
    DeviceOptionsManager original;
    // Differs from 1, the value a missing attribute gives, so the field cannot pass if it is lost
    // on the way. The sampling rate, bit depth and channel format below also differ from their
    // fallbacks.
    original.audioRecordingAPI = 0;
    original.enableASIO = true;
    original.wasapiRawMode = false;
    original.listCoreAudioTapAppSources = true;
    // The non-ASCII letter makes the name go through the text encoding in both directions.
    original.inputDevice = QStringLiteral("Mikrofon \u00e4");
    original.inputFirstChannel = 2;
    original.inputSamplingRate2 = 48000;
    original.inputBitDepthType = 2;
    original.inputChannelFormat3 = AudioRightEggLeft;
    original.inputBuffers = 7;
    original.inputLatencyOSX = 23;
    original.outputDevice = QStringLiteral("Speakers");
    original.outputLatency = 55;
    original.signalOutDevice = QStringLiteral("Signal");
    original.midiOutDevice3 = "Port 1";
    original.midiInDevice = "Keys";
    original.midiOutInstrument = 5;
    original.tonePlayerInstrument = 12;
    original.waveGeneratorSamplingRate2 = 22050;
    original.waveGeneratorLatency = 40;
    // 0.25 and 0.5 are exact in binary, so a difference after loading would come from the stored
    // text and not from the float type.
    original.pianoVolume = 0.25f;
    original.recordingPlaybackVolume = 0.5f;
    original.setRecordingTempFolder(folder.path().c_str());

    std::string text;
    original.saveToText(text);
    // A new object takes the text, so nothing set on the original can hide a field that was not
    // stored.
    DeviceOptionsManager copy;
    ASSERT_TRUE(copy.loadFromText(text.c_str()));

    EXPECT_EQ(copy.audioRecordingAPI, 0u);
    EXPECT_TRUE(copy.enableASIO);
    EXPECT_FALSE(copy.wasapiRawMode);
    EXPECT_TRUE(copy.listCoreAudioTapAppSources);
    EXPECT_EQ(copy.inputDevice, original.inputDevice);
    EXPECT_EQ(copy.inputFirstChannel, 2);
    EXPECT_EQ(copy.inputSamplingRate2, 48000);
    EXPECT_EQ(copy.inputBitDepthType, 2);
    EXPECT_EQ(copy.inputChannelFormat3, AudioRightEggLeft);
    EXPECT_EQ(copy.inputBuffers, 7);
    EXPECT_EQ(copy.inputLatencyOSX, 23);
    EXPECT_EQ(copy.outputDevice, QStringLiteral("Speakers"));
    EXPECT_EQ(copy.outputLatency, 55);
    EXPECT_EQ(copy.signalOutDevice, QStringLiteral("Signal"));
    EXPECT_EQ(copy.midiOutDevice3, "Port 1");
    EXPECT_EQ(copy.midiInDevice, "Keys");
    EXPECT_EQ(copy.midiOutInstrument, 5);
    EXPECT_EQ(copy.tonePlayerInstrument, 12);
    EXPECT_EQ(copy.waveGeneratorSamplingRate2, 22050);
    EXPECT_EQ(copy.waveGeneratorLatency, 40);
    EXPECT_FLOAT_EQ(copy.pianoVolume, 0.25f);
    EXPECT_FLOAT_EQ(copy.recordingPlaybackVolume, 0.5f);
    // The setter was given a path without a trailing slash, and the separator before the subfolder
    // must survive saving and loading.
    EXPECT_EQ(copy.getTempFolder(), folder.path().string() + "/wendo-tqx-Temp/");
}

TEST(DeviceOptionsManager, StoredCodesAndRatesOutOfRangeFallBack)
{
    struct Case {
        const char* attributes;
        uint32_t api;
        int bitDepth;
        int channelFormat;
        int rate;
    };
    // API values -1 and 7 both become 1, while 0 and 3 are kept. Bit depth 5 becomes 0, channel
    // format 6 becomes 1 and rate 96000 becomes 44100. The last row holds accepted values
    // throughout, which shows that the fallbacks do not overwrite good input.
    const Case cases[] = {
        { "audioRecordingAPI=\"-1\"", 1, 0, 1, 44100 },
        { "audioRecordingAPI=\"7\" inputBitDepthType=\"5\"", 1, 0, 1, 44100 },
        { "audioRecordingAPI=\"3\" inputChannelFormat3=\"6\" inputSamplingRate2=\"96000\"", 3, 0, 1, 44100 },
        { "audioRecordingAPI=\"0\" inputBitDepthType=\"2\" inputChannelFormat3=\"5\" "
          "inputSamplingRate2=\"48000\"",
            0, 2, 5, 48000 },
    };
    // A new manager for each row keeps values loaded by one row from reaching the next.
    for (const Case& c : cases) {
        DeviceOptionsManager options;
        readXml(options, c.attributes);
        EXPECT_EQ(options.audioRecordingAPI, c.api) << c.attributes;
        EXPECT_EQ(options.inputBitDepthType, c.bitDepth) << c.attributes;
        EXPECT_EQ(options.inputChannelFormat3, c.channelFormat) << c.attributes;
        EXPECT_EQ(options.inputSamplingRate2, c.rate) << c.attributes;
    }
}

TEST(DeviceOptionsManager, AbsentAttributesKeepValuesOnlyWhileMerging)
{
    DeviceOptionsManager fresh;
    // A new object starts with Mono, but loading an element without the attribute gives Stereo, as
    // the end of this test shows. The two defaults are separate and must not be merged into one.
    EXPECT_EQ(fresh.inputChannelFormat3, Mono);

    DeviceOptionsManager options;
    options.inputChannelFormat3 = AudioLeftEggRight;
    options.audioRecordingAPI = 0;
    options.inputDevice = QStringLiteral("USB Mic");
    // While merging, one attribute changes one field: the latency becomes 60 and the three values
    // set above stay.
    readXml(options, "outputLatency=\"60\"", true);
    EXPECT_EQ(options.inputChannelFormat3, AudioLeftEggRight);
    EXPECT_EQ(options.audioRecordingAPI, 0u);
    EXPECT_EQ(options.inputDevice, QStringLiteral("USB Mic"));
    EXPECT_EQ(options.outputLatency, 60);

    // The same kind of element without merging resets what it does not mention: the format goes to
    // Stereo, the API to 1 and the input name is cleared.
    readXml(options, "outputLatency=\"70\"");
    EXPECT_EQ(options.inputChannelFormat3, Stereo);
    EXPECT_EQ(options.audioRecordingAPI, 1u);
    EXPECT_TRUE(options.inputDevice.isEmpty());
}

TEST(DeviceOptionsManager, EmptyMidiNamesKeepThePreviousOnes)
{
    DeviceOptionsManager options;
    options.midiOutDevice3 = "Synth";
    options.midiInDevice = "Keys";
    // This load does not merge, yet the names stay: for these two fields an empty value means no
    // change, not a reset.
    readXml(options, "midiOutDevice3=\"\" midiInDevice=\"\"");
    EXPECT_EQ(options.midiOutDevice3, "Synth");
    EXPECT_EQ(options.midiInDevice, "Keys");
}

TEST(DeviceOptionsManager, TempFolderIsWrittenOnlyWhenNotTheSystemOne)
{
    TestSupport::TempDir folder;
    // The system folder must be recognised with and without its trailing slash, or the settings
    // would store a path that belongs to one machine.
    for (const std::string& system : { IO::tempFolder(), IO::withoutTrailingSlash(IO::tempFolder()) }) {
        DeviceOptionsManager options;
        options.recordingTempFolder = system;
        std::string text;
        options.saveToText(text);
        EXPECT_EQ(text.find("recordingTempFolder"), std::string::npos) << system;
    }
    DeviceOptionsManager options;
    readXml(options, "recordingTempFolder=\"" + folder.path().string() + "\"");
    // A loaded path is used exactly as written, with the subfolder name added straight after it.
    // The setter used further down adds the separator itself.
    EXPECT_EQ(options.getTempFolder(), folder.path().string() + "wendo-tqx-Temp/");
    std::string text;
    options.saveToText(text);
    EXPECT_NE(text.find("recordingTempFolder"), std::string::npos);

    options.setRecordingTempFolder(folder.path().c_str());
    EXPECT_EQ(options.getTempFolder(), folder.path().string() + "/wendo-tqx-Temp/");
    // An empty path is ignored, so the folder set before stays in use.
    options.setRecordingTempFolder("");
    EXPECT_EQ(options.getTempFolder(), folder.path().string() + "/wendo-tqx-Temp/");
}

TEST(DeviceOptionsManager, MissingInputKeepsItsNameAndReturns)
{
    DeviceOptionsManager options;
    options.inputDevice = QStringLiteral("USB Mic");
    options.setInputDevices(devices({ "Built-in", "Line" }));
    // Neither device matches, so entry 0 is used, but the saved name is left alone. That is what
    // lets the next list select the microphone again.
    EXPECT_EQ(options.getSelectedInputIndex(), 0);
    EXPECT_EQ(options.inputDevice, QStringLiteral("USB Mic"));
    options.setInputDevices(devices({ "Built-in", "USB Mic" }));
    EXPECT_EQ(options.getSelectedInputIndex(), 1);
    // devices() gave "USB Mic" the number 1, so list position and PortAudio index agree here.
    EXPECT_EQ(options.getSelectedInputPortAudioIndex(), 1);

    // Index 2 lies outside the two-entry list. Unlike a device that has gone missing, an explicit
    // choice that is out of range clears the saved name.
    options.setSelectedInputIndex(2);
    EXPECT_TRUE(options.inputDevice.isEmpty());
    EXPECT_EQ(options.getSelectedInputIndex(), 0);
    // A name that is not found must not be stored, otherwise a failed choice would look like a
    // saved one.
    EXPECT_FALSE(options.selectInputDeviceByName(QStringLiteral("Nothing")));
    EXPECT_TRUE(options.inputDevice.isEmpty());
}

// Before the texts are translated the sound generator has no name: a first run's empty choice must
// still take the first device, the system's default input, and no list takes a nameless device.
TEST(DeviceOptionsManager, AnEmptySavedNameChoosesTheFirstDeviceNeverANamelessOne)
{
    DeviceOptionsManager options;
    ASSERT_TRUE(options.inputDevice.isEmpty());
    DeviceOptionsManager::DeviceList inputs = devices({ "Default Input", "Monitor" });
    // Placed last, at index 2, so that comparing the empty saved name with device names would pick
    // it and fail the test.
    inputs.push_back(std::make_unique<DeviceInfoSoundGenerator>(options));
    ASSERT_TRUE(inputs.back()->name.isEmpty()) << "no string table in this test";
    options.setInputDevices(std::move(inputs));
    EXPECT_EQ(options.getSelectedInputIndex(), 0);
    EXPECT_FALSE(options.isSoundGeneratorInput());
    EXPECT_FALSE(options.selectInputDeviceByName(QString()));
    EXPECT_EQ(options.getSelectedInputIndex(), 0);

    // The second output has no name and must not match the empty saved names of either the normal
    // or the signal output.
    options.setOutputDevices(devices({ "Speakers", "" }));
    EXPECT_EQ(options.getSelectedOutputIndex(), 0);
    EXPECT_EQ(options.getSelectedSignalOutIndex(), 0);
}

TEST(DeviceOptionsManager, MissingSignalOutputIsNotReplacedForGood)
{
    DeviceOptionsManager options;
    options.signalOutDevice = QStringLiteral("Headphones");
    options.setOutputDevices(devices({ "Speakers" }));
    // A value that no device in the list has, so it shows whether the call wrote to it.
    int hostApi = -5;
    // "Headphones" is missing, so the answer is "Speakers" with PortAudio index 0 and host API 8.
    // The saved name is not changed to match.
    EXPECT_EQ(options.getOutputPortAudioDevice(hostApi, 1), 0);
    EXPECT_EQ(hostApi, 8);
    EXPECT_EQ(options.signalOutDevice, QStringLiteral("Headphones"));
    // Once the device is listed again, the kept name finds it at index 1 without a new choice.
    options.setOutputDevices(devices({ "Speakers", "Headphones" }));
    EXPECT_EQ(options.getSelectedSignalOutIndex(), 1);
}

TEST(DeviceOptionsManager, EmptyOutputListGivesNeutralAnswers)
{
    DeviceOptionsManager options;
    options.signalOutDevice = QStringLiteral("Headphones");
    options.setOutputDevices({});
    int hostApi = -5;
    // Callers have to check for null, because the index below is 0 even though there is no entry
    // 0.
    EXPECT_EQ(options.getSelectedOutputDeviceInfo(), nullptr);
    EXPECT_EQ(options.getSelectedOutputIndex(), 0);
    // With no device the result is -1 and hostApi is not written, so a caller must test the result
    // before using hostApi.
    EXPECT_EQ(options.getOutputPortAudioDevice(hostApi, 0), -1);
    EXPECT_EQ(hostApi, -5);
    EXPECT_EQ(options.signalOutDevice, QStringLiteral("Headphones"));
}

TEST(DeviceOptionsManager, MidiSelectionFallsBackToTheFixedEntries)
{
    DeviceOptionsManager options;
    options.midiOutDevice3 = "Gone";
    options.midiInDevice = "Gone";
    options.setMidiOutNames({ "no MIDI output", "Internal software synthesizer", "Port" });
    options.setMidiInNames({ "no MIDI input", "Keys" });
    // The missing port gives way to entry 1, the synthesizer, and its name replaces the saved one.
    // A missing MIDI input falls back to entry 0.
    EXPECT_EQ(options.getSelectedMidiOutIndex(), 1);
    EXPECT_EQ(options.midiOutDevice3, "Internal software synthesizer");
    EXPECT_EQ(options.getSelectedMidiInName(), "no MIDI input");
    // Choosing by index also stores the name, which is what gets saved.
    options.setMidiInIndex(1);
    EXPECT_EQ(options.midiInDevice, "Keys");
}

TEST(DeviceOptionsManager, SampleRateIndexOutsideTheListSetsTheDefault)
{
    DeviceOptionsManager options;
    DeviceOptionsManager::DeviceList inputs;
    // The generator is built on the options object, so it must not outlive it. Its default rate is
    // expected to follow the rate chosen there.
    inputs.push_back(std::make_unique<DeviceInfoSoundGenerator>(options));
    options.setInputDevices(std::move(inputs));
    options.setValidFormats({ 22050, 48000 }, { Mono }, { 0 });
    // Index 1 of the list is 48000. As the generator is the selected input, its own rate changes
    // along with the input rate.
    options.setSampleRateIndex(1);
    EXPECT_EQ(options.inputSamplingRate2, 48000);
    EXPECT_EQ(options.waveGeneratorSamplingRate2, 48000);
    EXPECT_EQ(options.getSelectedInputDeviceInfo()->getDefaultSampleRate(), 48000);
    // The fallback is 44100 even though the list holds only 22050 and 48000, so the result need
    // not be one of the valid rates.
    options.setSampleRateIndex(-1);
    EXPECT_EQ(options.inputSamplingRate2, 44100);
    EXPECT_EQ(options.waveGeneratorSamplingRate2, 44100);
}

TEST(DeviceOptionsManager, ChannelRoleChoices)
{
    std::vector<uint64_t> roles;
    int index = -1;
    // Two channels give three choices. StereoLeft matches the second, audio then egg, so the index
    // becomes 1.
    DeviceOptionsManager::channelRoleChoices(2, StereoLeft, roles, index);
    ASSERT_EQ(roles.size(), 3u);
    EXPECT_EQ(roles[0], ChannelRoles(std::vector<int32_t> { Audio, Audio }).packed());
    EXPECT_EQ(roles[1], ChannelRoles(std::vector<int32_t> { Audio, Egg }).packed());
    EXPECT_EQ(index, 1);
    // A single channel leaves nothing to assign, so there is one choice, packed as 0. The call
    // replaces the three entries from before.
    DeviceOptionsManager::channelRoleChoices(1, Mono, roles, index);
    EXPECT_EQ(roles, std::vector<uint64_t> { 0 });
    // No channels means no choices; the old entry must be removed, not left in the caller's
    // vector.
    DeviceOptionsManager::channelRoleChoices(0, Mono, roles, index);
    EXPECT_TRUE(roles.empty());
}
