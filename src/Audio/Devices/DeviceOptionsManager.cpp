/*
 * Keeps the user's audio and MIDI choices and matches them to the devices now present. Choices are
 * saved as names; when a new list arrives, the select methods look the name up and turn it into an
 * index, which the getters then read. readFromElement changes the saved values alone, so a list
 * must be set or a select method run afterwards for loaded names to take effect. Audio selections
 * keep the name of a missing device, whereas MIDI selections overwrite it with the entry chosen
 * instead. The input's rate, channel format and bit depth are offered as positions in the lists
 * given to setValidFormats.
 */
#include "Audio/Devices/DeviceOptionsManager.h"

#include "Audio/Devices/DeviceInfoPortAudio.h"
#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "AudioFiles/Formats/ChannelRoles.h"
#include "Core/Files/Paths.h"

#include <algorithm>

namespace {

const char* const tempSubfolder = "wendo-tqx-Temp/";

// Gives 0 both for the first entry and for a value that is not in the list; callers that must tell
// the two apart use contains.
int positionIn(const std::vector<int>& list, int value)
{
    const auto it = std::find(list.begin(), list.end(), value);
    return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

bool contains(const std::vector<int>& list, int value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

// An empty saved name is no choice: it never names a device, not even one whose (translated)
// name is still empty.
int positionOfName(const DeviceOptionsManager::DeviceList& list, const QString& name)
{
    if (name.isEmpty())
        return -1;
    // The first match wins, so of several devices with the same name a search by name finds only
    // the one listed first.
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i]->name == name)
            return static_cast<int>(i);
    }
    return -1;
}

// Unlike the device overload this has no special case for an empty name, which matches an empty
// entry if the list holds one.
int positionOfName(const std::vector<std::string>& list, const std::string& name)
{
    const auto it = std::find(list.begin(), list.end(), name);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// A saved device name; absent means empty, except while merging.
void readDeviceName(const XmlElement& element, const char* name, QString& target)
{
    const XmlAttribute attribute = element.attribute(name);
    if (attribute.isNull()) {
        // While merging, an absent attribute means "not mentioned", so the value already held must
        // survive.
        if (!LoadableFromXML::s_mergeFlag)
            target.clear();
        return;
    }
    target = QString::fromUtf8(attribute.valueCStr());
}

void readRate(const XmlElement& element, const char* name, int& rate)
{
    // The check covers whatever rate holds after the read, so a rate outside the standard list,
    // such as 96000, is replaced by the default.
    getAttributeInt(rate, element.attribute(name));
    if (!contains(DeviceOptionsManager::getStandardSampleRates(), rate))
        rate = DeviceOptionsManager::getDefaultSampleRate();
}

// An enumerated value: out of range gives the fall-back, absent too unless merging.
void readCode(
    const XmlElement& element, const char* name, uint32_t limit, uint32_t fallback, uint32_t& target)
{
    const XmlAttribute attribute = element.attribute(name);
    if (attribute.isNull()) {
        if (!LoadableFromXML::s_mergeFlag)
            target = fallback;
        return;
    }
    // The current value is the starting point of the read, so target is written only once, after
    // the range check.
    auto value = static_cast<int>(target);
    getAttributeInt(value, attribute);
    // The unsigned comparison also catches negative values: -1 becomes 4294967295, which is not
    // below the limit. The limit itself is excluded, so with a limit of 3 the value 2 stays and 3
    // gives the fall-back.
    target = static_cast<uint32_t>(value) < limit ? static_cast<uint32_t>(value) : fallback;
}

// Passes a signed field through the unsigned overload, so that both kinds follow the same range
// and merge rules.
void readCode(const XmlElement& element, const char* name, uint32_t limit, uint32_t fallback, int& target)
{
    auto value = static_cast<uint32_t>(target);
    readCode(element, name, limit, fallback, value);
    target = static_cast<int>(value);
}

void setText(XmlElement& element, const char* name, const QString& text)
{
    element.setAttribute(name, text.toUtf8().toStdString());
}

} // namespace

// Starts with the default temporary folder, which stays until a usable one is loaded or set.
DeviceOptionsManager::DeviceOptionsManager()
    : recordingTempFolder(IO::tempFolder())
{
}

DeviceOptionsManager::~DeviceOptionsManager() = default;

// Loads the saved values without touching the device lists or the selected indices. Names are not
// checked against the present devices here; that happens in the select methods.
void DeviceOptionsManager::readFromElement(const XmlElement& e)
{
    readCode(e, "audioRecordingAPI", recordingApiCount, 1, audioRecordingAPI);
    getAttributeBool(enableWASAPI_Loopback, e.attribute("enableWASAPI_Loopback"));
    getAttributeBool(enableDirectSound, e.attribute("enableDirectSound"));
    getAttributeBool(wasapiRawMode, e.attribute("wasapiRawMode"));
    getAttributeBool(enableASIO, e.attribute("enableASIO"));
    getAttributeBool(listCoreAudioTapAppSources, e.attribute("listCoreAudioTapAppSources"));
    readDeviceName(e, "inputDevice", inputDevice);
    getAttributeInt(inputFirstChannel, e.attribute("inputFirstChannel"));
    readRate(e, "inputSamplingRate2", inputSamplingRate2);
    readRate(e, "waveGeneratorSamplingRate2", waveGeneratorSamplingRate2);
    getAttributeInt(waveGeneratorLatency, e.attribute("waveGeneratorLatency"));
    // Bit depth codes run from 0 to 2 with 0 as the fall-back, channel formats from 0 to 5 with 1
    // as the fall-back.
    readCode(e, "inputBitDepthType", 3, 0, inputBitDepthType);
    readCode(e, "inputChannelFormat3", 6, 1, inputChannelFormat3);
    getAttributeInt(inputBuffers, e.attribute("inputBuffers"));
    getAttributeInt(inputLatencyOSX, e.attribute("inputLatencyOSX"));
    getAttributeInt(outputLatency, e.attribute("outputLatency"));
    getAttributeFloat(vowelChartVolume, e.attribute("vowelChartVolume"));
    getAttributeFloat(playbackVolume, e.attribute("playbackVolume"));
    getAttributeFloat(pianoVolume, e.attribute("pianoVolume"));
    getAttributeFloat(overtoneVolume, e.attribute("overtoneVolume"));
    getAttributeFloat(recordingPlaybackVolume, e.attribute("recordingPlaybackVolume"));
    readDeviceName(e, "outputDevice", outputDevice);
    readDeviceName(e, "signalOutDevice", signalOutDevice);
    getAttributeString(midiOutDevice3, e.attribute("midiOutDevice3"));
    getAttributeString(midiInDevice, e.attribute("midiInDevice"));
    getAttributeInt(midiOutInstrument, e.attribute("midiOutInstrument"));
    getAttributeInt(tonePlayerInstrument, e.attribute("tonePlayerInstrument"));
    std::string folder;
    // The read must come first, since it fills the folder that the second test examines. A folder
    // that is not usable leaves the current one in place.
    if (getAttributeString(folder, e.attribute("recordingTempFolder"))
        && IO::isUsableFolder(QString::fromStdString(folder)))
        recordingTempFolder = folder;
}

// Attribute names must match those in readFromElement. The saved names are written, not the names
// of the selected devices, so an audio device that is unplugged at the moment is still remembered.
void DeviceOptionsManager::writeToElement(XmlElement& e) const
{
    setText(e, "inputDevice", inputDevice);
    setAttributeInt(e.getOrCreateAttribute("inputFirstChannel"), inputFirstChannel);
    setAttributeInt(e.getOrCreateAttribute("inputSamplingRate2"), inputSamplingRate2);
    setAttributeInt(e.getOrCreateAttribute("inputBitDepthType"), inputBitDepthType);
    setAttributeInt(e.getOrCreateAttribute("inputChannelFormat3"), inputChannelFormat3);
    setAttributeInt(e.getOrCreateAttribute("inputBuffers"), inputBuffers);
    setAttributeInt(e.getOrCreateAttribute("inputLatencyOSX"), inputLatencyOSX);
    setAttributeInt(e.getOrCreateAttribute("outputLatency"), outputLatency);
    setAttributeFloat(e.getOrCreateAttribute("vowelChartVolume"), vowelChartVolume);
    setAttributeFloat(e.getOrCreateAttribute("playbackVolume"), playbackVolume);
    setAttributeFloat(e.getOrCreateAttribute("pianoVolume"), pianoVolume);
    setAttributeFloat(e.getOrCreateAttribute("overtoneVolume"), overtoneVolume);
    setAttributeFloat(e.getOrCreateAttribute("recordingPlaybackVolume"), recordingPlaybackVolume);
    setAttributeInt(e.getOrCreateAttribute("audioRecordingAPI"), static_cast<int>(audioRecordingAPI));
    setAttributeBool(e.getOrCreateAttribute("enableWASAPI_Loopback"), enableWASAPI_Loopback);
    setAttributeBool(e.getOrCreateAttribute("enableASIO"), enableASIO);
    setAttributeBool(e.getOrCreateAttribute("enableDirectSound"), enableDirectSound);
    setAttributeBool(e.getOrCreateAttribute("wasapiRawMode"), wasapiRawMode);
    setAttributeBool(e.getOrCreateAttribute("listCoreAudioTapAppSources"), listCoreAudioTapAppSources);
    setAttributeInt(e.getOrCreateAttribute("waveGeneratorSamplingRate2"), waveGeneratorSamplingRate2);
    setAttributeInt(e.getOrCreateAttribute("waveGeneratorLatency"), waveGeneratorLatency);
    setText(e, "outputDevice", outputDevice);
    setText(e, "signalOutDevice", signalOutDevice);
    e.setAttribute("midiOutDevice3", midiOutDevice3);
    e.setAttribute("midiInDevice", midiInDevice);
    setAttributeInt(e.getOrCreateAttribute("midiOutInstrument"), midiOutInstrument);
    setAttributeInt(e.getOrCreateAttribute("tonePlayerInstrument"), tonePlayerInstrument);
    // The default folder is left out, so a later start takes whatever the default is then instead
    // of a fixed path.
    if (!IO::samePath(recordingTempFolder, IO::tempFolder()))
        e.setAttribute("recordingTempFolder", recordingTempFolder);
}

// The range check lets every selection index be passed in as it stands: with an empty list index 0
// gives null. The device belongs to the list, so the pointer should not be kept across
// setInputDevices.
const DeviceInfo* DeviceOptionsManager::inputAt(int index) const
{
    return index >= 0 && index < static_cast<int>(m_inputDevices.size())
        ? m_inputDevices[static_cast<size_t>(index)].get()
        : nullptr;
}

const DeviceInfo* DeviceOptionsManager::outputAt(int index) const
{
    return index >= 0 && index < static_cast<int>(m_outputDevices.size())
        ? m_outputDevices[static_cast<size_t>(index)].get()
        : nullptr;
}

const DeviceInfo* DeviceOptionsManager::getSelectedInputDeviceInfo() const
{
    return inputAt(m_inputIndex);
}

bool DeviceOptionsManager::isSoundGeneratorInput() const
{
    const DeviceInfo* input = getSelectedInputDeviceInfo();
    return input && input->kind == DeviceInfo::SoundGenerator;
}

const DeviceInfo* DeviceOptionsManager::getSelectedOutputDeviceInfo() const
{
    return outputAt(m_outputIndex);
}

// A value of 1 for which means the signal output, any other value the playback output. With no
// device there, or one that is not a PortAudio device, the result is -1 and hostApi is left as it
// was.
int DeviceOptionsManager::getOutputPortAudioDevice(int& hostApi, int which) const
{
    const auto* device
        = dynamic_cast<const DeviceInfoPortAudio*>(outputAt(which == 1 ? m_signalOutIndex : m_outputIndex));
    if (!device)
        return -1;
    hostApi = device->hostApi;
    return device->portAudioIndex;
}

// Replaces the list and at once looks the saved name up again, because the old index may now stand
// for another device.
void DeviceOptionsManager::setInputDevices(DeviceList devices)
{
    m_inputDevices = std::move(devices);
    selectInput();
}

// Playback and signal output share this one list, so both selections have to be found anew.
void DeviceOptionsManager::setOutputDevices(DeviceList devices)
{
    m_outputDevices = std::move(devices);
    selectOutput();
    selectSignalOut();
}

void DeviceOptionsManager::setMidiOutNames(std::vector<std::string> names)
{
    m_midiOutNames = std::move(names);
    selectMidiOut();
}

void DeviceOptionsManager::setMidiInNames(std::vector<std::string> names)
{
    m_midiInNames = std::move(names);
    selectMidiIn();
}

// Replaces the lists without adjusting the current rate, format or bit depth. A current value that
// is missing from its new list is then reported as position 0 by the index getters, while the
// stored value stays.
void DeviceOptionsManager::setValidFormats(
    std::vector<int> sampleRates, std::vector<int> channelFormats, std::vector<int> bitDepths)
{
    m_validSampleRates = std::move(sampleRates);
    m_validChannelFormats = std::move(channelFormats);
    m_validBitDepths = std::move(bitDepths);
}

// A name that is not found gives -1, which the maximum turns into 0, the first device. inputDevice
// keeps the wanted name, so the device is chosen again when a later list contains it.
void DeviceOptionsManager::selectInput()
{
    m_inputIndex = std::max(positionOfName(m_inputDevices, inputDevice), 0);
}

void DeviceOptionsManager::selectOutput()
{
    m_outputIndex = std::max(positionOfName(m_outputDevices, outputDevice), 0);
}

void DeviceOptionsManager::selectSignalOut()
{
    // The saved name stays when the device is missing, so that it is chosen again on its return.
    m_signalOutIndex = std::max(positionOfName(m_outputDevices, signalOutDevice), 0);
}

// An unknown name falls back to entry 1, the software synthesizer, or to entry 0 if the list is
// shorter than that. The name is then overwritten with the entry chosen, so a port that has gone
// is not picked again on its return. An empty list gives index 0 and leaves the name alone.
void DeviceOptionsManager::selectMidiOut()
{
    const int found = positionOfName(m_midiOutNames, midiOutDevice3);
    m_midiOutIndex = found >= 0 ? found : 1;
    if (m_midiOutIndex >= static_cast<int>(m_midiOutNames.size()))
        m_midiOutIndex = 0;
    if (!m_midiOutNames.empty())
        midiOutDevice3 = m_midiOutNames[static_cast<size_t>(m_midiOutIndex)];
}

// Falls back to entry 0, "no MIDI input", and stores that entry's name in place of the missing
// one; only an empty list leaves the saved name unchanged.
void DeviceOptionsManager::selectMidiIn()
{
    m_midiInIndex = std::max(positionOfName(m_midiInNames, midiInDevice), 0);
    if (!m_midiInNames.empty())
        midiInDevice = m_midiInNames[static_cast<size_t>(m_midiInIndex)];
}

// Gives 0 for an empty list as well, so the result alone does not prove that a device exists.
int DeviceOptionsManager::getSelectedInputIndex() const
{
    return inputAt(m_inputIndex) ? m_inputIndex : 0;
}

QString DeviceOptionsManager::getSelectedInputDeviceName() const
{
    const DeviceInfo* input = getSelectedInputDeviceInfo();
    return input ? input->name : QString();
}

// An index out of range clears the saved name and goes back to the first entry, whereas the output
// setters keep the saved name in that case. The index is stored directly, so among inputs of equal
// name the chosen one stays selected until the next search by name.
void DeviceOptionsManager::setSelectedInputIndex(int index)
{
    if (const DeviceInfo* input = inputAt(index)) {
        inputDevice = input->name;
        m_inputIndex = index;
    } else {
        inputDevice.clear();
        m_inputIndex = 0;
    }
}

// On failure both the saved name and the selection stay as they were. An empty name always fails.
bool DeviceOptionsManager::selectInputDeviceByName(const QString& name)
{
    const int found = positionOfName(m_inputDevices, name);
    if (found < 0)
        return false;
    inputDevice = name;
    m_inputIndex = found;
    return true;
}

// Gives -1 when nothing is selected and also for inputs of another kind, such as the sound
// generator or an RtAudio device.
int DeviceOptionsManager::getSelectedInputPortAudioIndex() const
{
    const auto* input = dynamic_cast<const DeviceInfoPortAudio*>(getSelectedInputDeviceInfo());
    return input ? input->portAudioIndex : -1;
}

// Searches by kind because the generator's name is a user interface text and not a fixed key.
int DeviceOptionsManager::indexOfSoundGeneratorInput() const
{
    for (size_t i = 0; i < m_inputDevices.size(); ++i) {
        if (m_inputDevices[i]->kind == DeviceInfo::SoundGenerator)
            return static_cast<int>(i);
    }
    return -1;
}

int DeviceOptionsManager::getSelectedOutputIndex() const
{
    return outputAt(m_outputIndex) ? m_outputIndex : 0;
}

QString DeviceOptionsManager::getSelectedOutputDeviceName() const
{
    const DeviceInfo* output = getSelectedOutputDeviceInfo();
    return output ? output->name : QString();
}

// The index only supplies the name; selectOutput then finds the position from it. An index out of
// range keeps the saved name and merely repeats the search.
void DeviceOptionsManager::setOutputDeviceIndex(int index)
{
    if (const DeviceInfo* output = outputAt(index))
        outputDevice = output->name;
    selectOutput();
}

void DeviceOptionsManager::setSignalOutDeviceIndex(int index)
{
    if (const DeviceInfo* output = outputAt(index))
        signalOutDevice = output->name;
    selectSignalOut();
}

// The names keep the order of the list, so a position in the result can be passed to
// setOutputDeviceIndex or setSignalOutDeviceIndex.
void DeviceOptionsManager::getOutputDeviceNames(QStringList& names) const
{
    names.clear();
    for (const auto& device : m_outputDevices)
        names.append(device->name);
}

// An index out of range leaves the name alone, and selectMidiOut then settles on a valid entry as
// it does for a new list.
void DeviceOptionsManager::setMidiOutIndex(int index)
{
    if (index >= 0 && index < static_cast<int>(m_midiOutNames.size()))
        midiOutDevice3 = m_midiOutNames[static_cast<size_t>(index)];
    selectMidiOut();
}

void DeviceOptionsManager::setMidiInIndex(int index)
{
    if (index >= 0 && index < static_cast<int>(m_midiInNames.size()))
        midiInDevice = m_midiInNames[static_cast<size_t>(index)];
    selectMidiIn();
}

std::string DeviceOptionsManager::getSelectedMidiOutName() const
{
    return m_midiOutIndex >= 0 && m_midiOutIndex < static_cast<int>(m_midiOutNames.size())
        ? m_midiOutNames[static_cast<size_t>(m_midiOutIndex)]
        : std::string();
}

std::string DeviceOptionsManager::getSelectedMidiInName() const
{
    return m_midiInIndex >= 0 && m_midiInIndex < static_cast<int>(m_midiInNames.size())
        ? m_midiInNames[static_cast<size_t>(m_midiInIndex)]
        : std::string();
}

// While the sound generator is the input, its own rate follows, since that is the rate it reports
// as its default. A rate below 1 is not passed on to the generator.
void DeviceOptionsManager::setSampleRate(int rate)
{
    inputSamplingRate2 = rate;
    if (rate >= 1 && isSoundGeneratorInput())
        waveGeneratorSamplingRate2 = rate;
}

int DeviceOptionsManager::getSampleRateIndex() const
{
    return positionIn(m_validSampleRates, inputSamplingRate2);
}

// Goes through setSampleRate in both branches so that the generator's rate follows here too. An
// index out of range gives the default rate.
void DeviceOptionsManager::setSampleRateIndex(int index)
{
    if (index >= 0 && index < static_cast<int>(m_validSampleRates.size()))
        setSampleRate(m_validSampleRates[static_cast<size_t>(index)]);
    else
        setSampleRate(getDefaultSampleRate());
}

// A result of 0 may also mean that the rate is missing; isValidSampleRate tells the difference.
int DeviceOptionsManager::indexOfValidSampleRate(int rate) const
{
    return positionIn(m_validSampleRates, rate);
}

bool DeviceOptionsManager::isValidSampleRate(int rate) const
{
    return contains(m_validSampleRates, rate);
}

int DeviceOptionsManager::getWaveGeneratorSampleRateIndex() const
{
    return positionIn(getStandardSampleRates(), waveGeneratorSamplingRate2);
}

// The index counts in the standard rates, not in the valid rates of the input: 2 gives 44100. The
// input's own rate is not changed.
void DeviceOptionsManager::setWaveGeneratorSampleRateIndex(int index)
{
    const auto& rates = getStandardSampleRates();
    waveGeneratorSamplingRate2 = index >= 0 && index < static_cast<int>(rates.size())
        ? rates[static_cast<size_t>(index)]
        : getDefaultSampleRate();
}

int DeviceOptionsManager::getChannelFormatIndex() const
{
    return positionIn(m_validChannelFormats, inputChannelFormat3);
}

bool DeviceOptionsManager::isValidChannelFormat(int format) const
{
    return contains(m_validChannelFormats, format);
}

int DeviceOptionsManager::getBitDepthIndex() const
{
    return positionIn(m_validBitDepths, inputBitDepthType);
}

// A folder that is not usable is ignored. The trailing slash is needed because getTempFolder
// appends its subfolder without a separator.
void DeviceOptionsManager::setRecordingTempFolder(const char* path)
{
    const QString folder = QString::fromUtf8(path);
    if (IO::isUsableFolder(folder))
        recordingTempFolder = IO::withTrailingSlash(std::string(path));
}

// For a folder "/tmp/" this gives "/tmp/wendo-tqx-Temp/". Only the text is built; the folder is
// not created here.
std::string DeviceOptionsManager::getTempFolder() const
{
    return recordingTempFolder + tempSubfolder;
}

QString DeviceOptionsManager::apiName(int api)
{
    switch (api) {
    case 0:
        return QStringLiteral("PortAudio");
    case 1:
        return QStringLiteral("RtAudio");
    case 2:
        return QStringLiteral("Qt");
    case 3:
        return QStringLiteral("CoreAudioTap");
    default:
        return QString();
    }
}

// Takes an RtAudio interface number, not one of the codes that apiName translates. Only ASIO gets
// a prefix.
QString DeviceOptionsManager::rtAudioApiPrefix(int api)
{
    return api == 6 ? QStringLiteral("ASIO: ") : QString();
}

int DeviceOptionsManager::channelCountOfFormat(int channelFormat)
{
    switch (channelFormat) {
    case Mono:
    case StereoLeft:
    case StereoRight:
        return 1;
    // Every other code counts as two channels, unknown ones included.
    default:
        return 2;
    }
}

const std::vector<int>& DeviceOptionsManager::getStandardSampleRates()
{
    static const std::vector<int> rates { 11025, 22050, 44100, 48000 };
    return rates;
}

// Fills the channel choices for a device and the position of the one that fits channelFormat. No
// channels give an empty list with index 0, so the caller must check the list before using the
// index. One channel gives the single entry 0.
void DeviceOptionsManager::channelRoleChoices(
    int channelCount, int channelFormat, std::vector<uint64_t>& roles, int& index)
{
    roles.clear();
    index = 0;
    if (channelCount <= 0)
        return;
    if (channelCount == 1) {
        roles.push_back(0);
        return;
    }
    // The order is fixed as both channels, then the first, then the second; index refers to this
    // order.
    for (int mask : { 3, 1, 2 })
        roles.push_back(ChannelRoles::fitToChannels(channelCount, mask).packed());
    // Only the two lowest bits matter here. A format that sets neither of them is treated as using
    // both channels.
    int mask = audioChannelMask(channelFormat) & 3;
    if (mask == 0)
        mask = 3;
    // The wanted mask goes through the same fitting as the entries, so that the packed values can
    // be compared. A mask of 2 matches the third entry and gives index 2, unless an earlier entry
    // packs to the same value; without a match index stays 0.
    const uint64_t wanted = ChannelRoles::fitToChannels(channelCount, mask).packed();
    const auto it = std::find(roles.begin(), roles.end(), wanted);
    if (it != roles.end())
        index = static_cast<int>(it - roles.begin());
}
