/*
 * Keeps the recording and playback settings as plain fields, next to the device and MIDI lists
 * they refer to. An enumeration hands in fresh lists through setInputDevices, setOutputDevices,
 * setMidiOutNames and setMidiInNames, and the saved names then decide which entry each private
 * index points at. Recorders and players see the outcome through the DeviceOptionsManagerBase
 * overrides, while readFromElement and writeToElement carry the settings from and to XML. Several
 * getters return a field directly, so a changed setting shows at the next read without any
 * notification.
 */
#pragma once

#include "Audio/Devices/DeviceInfo.h"
#include "Audio/Devices/DeviceOptionsManagerBase.h"
#include "Core/Xml/LoadableFromXML.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The user's audio and MIDI hardware choices, stored as the element "DeviceOptions", with the
// device lists of the last enumeration. Each selection is kept as a saved name and as an index
// into its list; names are matched again (exactly) after every change of a list.
// Threads: main thread only. DeviceInfo pointers handed out stay valid until the lists change.
class DeviceOptionsManager : public LoadableFromXML, public DeviceOptionsManagerBase {
public:
    using DeviceList = std::vector<std::unique_ptr<DeviceInfo>>;

    static constexpr int recordingApiCount = 4;

    DeviceOptionsManager();
    // Not copyable: the lists own their DeviceInfo objects through unique_ptr, and pointers
    // already handed out refer to the objects of this one instance.
    DeviceOptionsManager(const DeviceOptionsManager&) = delete;
    DeviceOptionsManager& operator=(const DeviceOptionsManager&) = delete;
    ~DeviceOptionsManager() override;

    void readFromElement(const XmlElement& element) override;
    void writeToElement(XmlElement& element) const override;
    std::string elementName() const override { return "DeviceOptions"; }

    const DeviceInfo* getSelectedInputDeviceInfo() const override;
    bool isSoundGeneratorInput() const override;
    // Returns the chosen rate as stored, with no look at m_validSampleRates. A caller that needs a
    // rate the selected input can record has to test for that separately.
    int getSampleRate() const override { return inputSamplingRate2; }
    int getBitDepthType() const override { return inputBitDepthType; }
    int getChannelFormat() const override { return inputChannelFormat3; }
    // Worked out from the format at each call and not stored, so the count cannot drift away from
    // inputChannelFormat3.
    int getChannelCount() const override { return channelCountOfFormat(inputChannelFormat3); }
    int getFirstChannel() const override { return inputFirstChannel; }
    const DeviceInfo* getSelectedOutputDeviceInfo() const override;
    int getOutputDeviceCount() const override { return static_cast<int>(m_outputDevices.size()); }
    int getOutputPortAudioDevice(int& hostApi, int which) const override;

    // Device lists, filled by the enumeration; each runs the selection rules of its list.
    void setInputDevices(DeviceList devices);
    // One list serves two selections: m_outputIndex for playback and m_signalOutIndex for the
    // signal output. The list is passed by value because its unique_ptr elements cannot be copied,
    // so the caller has to move it in.
    void setOutputDevices(DeviceList devices);
    void setMidiOutNames(std::vector<std::string> names);
    void setMidiInNames(std::vector<std::string> names);
    const DeviceList& inputDevices() const { return m_inputDevices; }
    const DeviceList& outputDevices() const { return m_outputDevices; }
    // The formats the selected input can record.
    void setValidFormats(
        std::vector<int> sampleRates, std::vector<int> channelFormats, std::vector<int> bitDepths);
    const std::vector<int>& validSampleRates() const { return m_validSampleRates; }
    const std::vector<int>& validChannelFormats() const { return m_validChannelFormats; }
    const std::vector<int>& validBitDepths() const { return m_validBitDepths; }

    int getSelectedInputIndex() const;
    QString getSelectedInputDeviceName() const;
    void setSelectedInputIndex(int index);
    bool selectInputDeviceByName(const QString& name);
    int getSelectedInputPortAudioIndex() const;
    int indexOfSoundGeneratorInput() const;

    int getSelectedOutputIndex() const;
    QString getSelectedOutputDeviceName() const;
    void setOutputDeviceIndex(int index);
    void setSignalOutDeviceIndex(int index);
    // A position in m_outputDevices, not a PortAudio index; getOutputPortAudioDevice with which ==
    // 1 gives the latter.
    int getSelectedSignalOutIndex() const { return m_signalOutIndex; }
    void getOutputDeviceNames(QStringList& names) const;

    void setMidiOutIndex(int index);
    void setMidiInIndex(int index);
    std::string getSelectedMidiOutName() const;
    std::string getSelectedMidiInName() const;
    int getSelectedMidiOutIndex() const { return m_midiOutIndex; }
    const std::vector<std::string>& midiOutNames() const { return m_midiOutNames; }
    const std::vector<std::string>& midiInNames() const { return m_midiInNames; }
    int getSelectedMidiInIndex() const { return m_midiInIndex; }

    void setSampleRate(int rate);
    int getSampleRateIndex() const;
    void setSampleRateIndex(int index);
    int indexOfValidSampleRate(int rate) const;
    bool isValidSampleRate(int rate) const;
    int getWaveGeneratorSampleRateIndex() const;
    void setWaveGeneratorSampleRateIndex(int index);
    int getChannelFormatIndex() const;
    bool isValidChannelFormat(int format) const;
    int getBitDepthIndex() const;

    // The field is unsigned, so pass numbers from 0 up: the cast would turn -1 into 4294967295.
    void setRecordingAPI(int api) { audioRecordingAPI = static_cast<uint32_t>(api); }
    void setLoopbackEnabled(bool enabled) { enableWASAPI_Loopback = enabled; }
    void setMidiOutInstrument(int program) { midiOutInstrument = program; }
    void setTonePlayerInstrument(int program) { tonePlayerInstrument = program; }
    void setRecordingTempFolder(const char* path);
    std::string getTempFolder() const;
    bool isRecordingFormatSupported() const { return true; }

    static QString apiName(int api);
    static QString rtAudioApiPrefix(int api);
    static int channelCountOfFormat(int channelFormat);
    static const std::vector<int>& getStandardSampleRates();
    // The same 44100 is written out again as the start value of inputSamplingRate2 and
    // waveGeneratorSamplingRate2, so a new default has to be entered in all three places.
    static int getDefaultSampleRate() { return 44100; }
    // The channel-role codes offered for a channel count, and the one the channel format uses.
    static void channelRoleChoices(
        int channelCount, int channelFormat, std::vector<uint64_t>& roles, int& index);
    static int roleDisplayVariant(uint64_t /*roles*/) { return 0; }

    uint32_t audioRecordingAPI = 1;
    bool enableDirectSound = false;
    bool wasapiRawMode = true;
    bool enableWASAPI_Loopback = true;
    bool listCoreAudioTapAppSources = false;
    bool enableASIO = false;
    // The name is the lasting half of the selection, since a device's position can differ from one
    // enumeration to the next; m_inputIndex has a meaning just for the current list.
    QString inputDevice;
    int inputFirstChannel = 0;
    int inputSamplingRate2 = 44100;
    int inputBitDepthType = 0;
    // A format code, not a number of channels: it starts at 0, and channelCountOfFormat turns the
    // code into a count.
    int inputChannelFormat3 = 0;
    int inputBuffers = 4;
    int inputLatencyOSX = 17;
    QString outputDevice;
    int outputLatency = 100;
    QString signalOutDevice;
    // The MIDI names are std::string like the entries of m_midiOutNames and m_midiInNames, so they
    // compare without conversion; the audio device names are QString.
    std::string midiOutDevice3;
    std::string midiInDevice;
    int midiOutInstrument = 0;
    int tonePlayerInstrument = 92;
    int waveGeneratorSamplingRate2 = 44100;
    int waveGeneratorLatency = 80;
    float vowelChartVolume = 1.0f;
    float playbackVolume = 1.0f;
    float pianoVolume = 1.0f;
    float overtoneVolume = 1.0f;
    float recordingPlaybackVolume = 1.0f;
    std::string recordingTempFolder;
    // Not stored; when set the player factory makes bus players of the shared output mixer.
    bool sharedOutput = false;

private:
    // One function for each of the five indexes below, as each index has a saved name of its own:
    // inputDevice, outputDevice, signalOutDevice, midiOutDevice3 and midiInDevice.
    void selectInput();
    void selectOutput();
    void selectSignalOut();
    void selectMidiOut();
    void selectMidiIn();
    const DeviceInfo* inputAt(int index) const;
    const DeviceInfo* outputAt(int index) const;

    // Owns the devices. Each one sits in its own allocation, so moving the vector leaves
    // DeviceInfo pointers intact, but replacing its elements destroys the objects behind them.
    DeviceList m_inputDevices;
    // Starts at 0 although the list starts empty, so compare an index with the size of its list
    // before using it.
    int m_inputIndex = 0;
    // The three lists of valid formats are independent: they hold no record of which rate, channel
    // format and bit depth go together.
    std::vector<int> m_validSampleRates;
    std::vector<int> m_validChannelFormats;
    std::vector<int> m_validBitDepths;
    DeviceList m_outputDevices;
    int m_outputIndex = 0;
    int m_signalOutIndex = 0;
    std::vector<std::string> m_midiOutNames;
    int m_midiOutIndex = 0;
    std::vector<std::string> m_midiInNames;
    int m_midiInIndex = 0;
};
