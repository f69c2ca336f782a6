/*
 * Builds the lists of audio and MIDI devices and hands them to the device options. PortAudio's
 * initialisation is shared by the whole process and can be started ahead on a thread, which must
 * be joined before the holder is read. enumerateDevices() makes sure PortAudio runs, collects
 * inputs from RtAudio or PortAudio, takes outputs from PortAudio, appends the tap sources to the
 * inputs and ends with the MIDI ports. RtAudio instances are kept per interface and reused by the
 * enumeration and the log.
 */
#include "Audio/Devices/DeviceEnumerator.h"

#include "Audio/Recorders/CoreAudioTap.h"
#include "Audio/Devices/DeviceInfoCoreAudioTap.h"
#include "Audio/Devices/DeviceInfoPortAudio.h"
#include "Audio/Devices/DeviceInfoRtAudio.h"
#include "Audio/Devices/DeviceInfoSoundGenerator.h"
#include "Audio/Devices/RtAudioInstances.h"
#include "Audio/Midi/SharedMidiPorts.h"
#include "Core/Log/Logger.h"
#include "Core/Text/UiTextProvider.h"

#include <QElapsedTimer>
#include <QTextStream>

#include <thread>

#include <RtMidi.h>
#include <portaudio.h>

namespace {

constexpr int noMidiInTextId = 97;
constexpr int noMidiOutTextId = 98;
constexpr int synthesizerTextId = 219;
constexpr int asioInterface = 6;

// While it exists PortAudio is initialised.
class PortAudioHolder {
public:
    // A failure is logged and the holder still exists, so a later restartPortAudio(false) leaves
    // it as it is; only a forced restart tries again.
    PortAudioHolder()
    {
        const PaError error = Pa_Initialize();
        if (error != paNoError)
            Logger::logf(Logger::Error, "Pa_Initialize returned %s", Pa_GetErrorText(error));
        m_initialised = error == paNoError;
    }
    ~PortAudioHolder()
    {
        // Pa_Terminate may only balance a Pa_Initialize that succeeded.
        if (!m_initialised)
            return;
        const PaError error = Pa_Terminate();
        if (error != paNoError)
            Logger::logf(Logger::Error, "Pa_Terminate returned %s", Pa_GetErrorText(error));
    }
    PortAudioHolder(const PortAudioHolder&) = delete;
    PortAudioHolder& operator=(const PortAudioHolder&) = delete;

private:
    bool m_initialised = false;
};

// The initialisation, and the thread that makes it when it was started ahead. The thread is joined
// before the initialisation goes, also at exit.
struct PortAudioState {
    std::unique_ptr<PortAudioHolder> holder;
    std::thread ahead;
    // Destroying a std::thread that is still joinable ends the program. The body runs before the
    // members are destroyed, so the thread has finished writing holder by the time holder is
    // released.
    ~PortAudioState()
    {
        if (ahead.joinable())
            ahead.join();
    }
};

PortAudioState& portAudioState()
{
    static PortAudioState state;
    return state;
}

// PortAudio host interfaces of this system's native audio (Core Audio, or ALSA and JACK here).
bool isNativeHostApi(const PaDeviceInfo& info)
{
    // A host interface PortAudio cannot describe counts as not native.
    const PaHostApiInfo* host = Pa_GetHostApiInfo(info.hostApi);
    return host && DeviceInfo::driverFamilyOfPortAudioHostApi(host->type) == DeviceInfo::CoreAudioDriver;
}

std::string utf8Text(int id)
{
    // toStdString() encodes as UTF-8, so these entries can stand in one list with the port names.
    return UiTextProvider::text(id).toStdString();
}

} // namespace

DeviceEnumerator::DeviceEnumerator(DeviceOptionsManager& options)
    : m_options(options)
{
}

DeviceEnumerator::~DeviceEnumerator() = default;

const std::vector<int>& DeviceEnumerator::rtAudioInterfaces()
{
    static const std::vector<int> interfaces { 1 };
    return interfaces;
}

void DeviceEnumerator::startPortAudioAhead()
{
    PortAudioState& state = portAudioState();
    // A thread stays joinable until it is joined, even after its work is done, so a second call
    // before awaitPortAudioAhead() starts nothing.
    if (state.holder || state.ahead.joinable())
        return;
    // The reference stays valid for the thread's whole run: the state is static and its destructor
    // joins the thread.
    state.ahead = std::thread([&state] { state.holder = std::make_unique<PortAudioHolder>(); });
}

void DeviceEnumerator::awaitPortAudioAhead()
{
    PortAudioState& state = portAudioState();
    // After the join the holder written by the thread is visible here. Without a thread started
    // ahead this returns at once.
    if (state.ahead.joinable())
        state.ahead.join();
}

void DeviceEnumerator::restartPortAudio(bool force)
{
    // The thread may still be writing holder, so it must end before holder is read.
    awaitPortAudioAhead();
    auto& holder = portAudioState().holder;
    if (!force && holder)
        return;
    // The old holder has to go first. Assigning the new one directly would call Pa_Initialize
    // before Pa_Terminate, and as PortAudio counts nested initialisations, it would keep running
    // with its old device list.
    holder.reset();
    holder = std::make_unique<PortAudioHolder>();
}

void DeviceEnumerator::enumerateDevices(bool forcePortAudioRestart)
{
    logMessageText("enumerateDevices");
    restartPortAudio(forcePortAudioRestart);
    // Drops the entries of the previous pass, whose PortAudio indices need not hold after a
    // restart, before new ones are collected.
    m_options.setInputDevices({});
    m_options.setOutputDevices({});

    DeviceOptionsManager::DeviceList inputs;
    // Interface 1 takes the inputs from RtAudio and 0 from PortAudio, each with the sound
    // generator appended last. With any other value only tap sources can appear as inputs.
    if (m_options.audioRecordingAPI == 1) {
        for (int api : rtAudioInterfaces())
            enumerateRtAudioDevices(api, true, false, &inputs, nullptr);
        if (m_options.enableWASAPI_Loopback)
            logMessageText("enumeratePortAudioLoopbackDevices");
        inputs.push_back(std::make_unique<DeviceInfoSoundGenerator>(m_options));
    } else if (m_options.audioRecordingAPI == 0) {
        enumerateInputDevicesPortAudio(inputs);
    }
    enumerateOutputDevicesPortAudio();
    // Appends to the inputs, so it must follow the branches above, one of which clears the list,
    // and come before the list is handed over.
    enumerateCoreAudioTapDevices(inputs);
    // Set once and complete: the saved input is selected by name as the list is set, and a tap
    // source added later would not be found.
    m_options.setInputDevices(std::move(inputs));

    logDebugText("enumerate midi devices");
    enumerateMidiOutDevices();
    enumerateMidiInDevices();
    logDebugText("finished enumerateDevices");
}

// Passes false, so a PortAudio that already runs is kept; ending it would also close its open
// streams.
void DeviceEnumerator::reenumerateAndReselect()
{
    // Each list re-selects its saved name as it is set.
    enumerateDevices(false);
}

RtAudio* DeviceEnumerator::rtAudio(int api)
{
    // The map makes an empty entry on first use, and the reference lets share() fill that entry in
    // place, so later calls for the same interface reuse the instance.
    std::shared_ptr<RtAudio>& instance = m_rtAudio[api];
    if (!instance)
        RtAudioInstances::share(instance, api);
    return instance.get();
}

void DeviceEnumerator::enumerateRtAudioDevices(int api, bool wantInputs, bool wantOutputs,
    DeviceOptionsManager::DeviceList* inputs, DeviceOptionsManager::DeviceList* outputs)
{
    if (api == asioInterface && !m_options.enableASIO)
        return;
    RtAudio* audio = rtAudio(api);
    const QString prefix = DeviceOptionsManager::rtAudioApiPrefix(api);
    try {
        const unsigned count = audio->getDeviceCount();
        for (unsigned id = 0; id < count; ++id) {
            const RtAudio::DeviceInfo info = audio->getDeviceInfo(id);
            // A device that could not be probed has no reliable channel counts. It is skipped, but
            // id still advances, so the ids stored for the others remain RtAudio's own.
            if (!info.probed)
                continue;
            const QString name = prefix + QString::fromStdString(info.name);
            // A list is filled only if it is both wanted and given, so the unused one may be null.
            // A device with inputs and outputs gets a separate entry in each.
            if (wantInputs && inputs && info.inputChannels > 0)
                inputs->push_back(std::make_unique<DeviceInfoRtAudio>(name, api, id, info));
            if (wantOutputs && outputs && info.outputChannels > 0)
                outputs->push_back(std::make_unique<DeviceInfoRtAudio>(name, api, id, info));
        }
    } catch (const RtAudioError& error) {
        // An error ends the loop, but devices added before it stay in the lists.
        RtAudioInstances::logError(error.getType(), error.getMessage());
    }
}

void DeviceEnumerator::enumerateInputDevicesPortAudio(DeviceOptionsManager::DeviceList& inputs)
{
    logMessageText("enumerateInputDevicesPortAudio");
    // Discards whatever the caller has collected so far, so this has to run before other sources
    // are appended.
    inputs.clear();
    // On failure PortAudio returns a negative error code here, and the loop then does not run.
    const PaDeviceIndex count = Pa_GetDeviceCount();
    for (PaDeviceIndex i = 0; i < count; ++i) {
        const PaDeviceInfo* info = Pa_GetDeviceInfo(i);
        // Keeps devices with at least one input channel on a native host interface. The index i
        // counts skipped devices too, since it is stored as PortAudio's device index.
        if (!info || info->maxInputChannels < 1 || !isNativeHostApi(*info))
            continue;
        // The host interface lookup cannot be null here, because isNativeHostApi() has just tested
        // the same one.
        inputs.push_back(std::make_unique<DeviceInfoPortAudio>(QString::fromUtf8(info->name),
            Pa_GetHostApiInfo(info->hostApi)->type, static_cast<int>(info->defaultSampleRate), i));
    }
    if (m_options.enableWASAPI_Loopback)
        logMessageText("enumeratePortAudioLoopbackDevices");
    inputs.push_back(std::make_unique<DeviceInfoSoundGenerator>(m_options));
}

void DeviceEnumerator::enumerateOutputDevicesPortAudio()
{
    logMessageText("enumerateOutputDevicesPortAudio");
    // Collected apart from the options, so the selection by name sees the finished list.
    DeviceOptionsManager::DeviceList outputs;
    const PaDeviceIndex count = Pa_GetDeviceCount();
    for (PaDeviceIndex i = 0; i < count; ++i) {
        const PaDeviceInfo* info = Pa_GetDeviceInfo(i);
        if (!info || info->maxOutputChannels < 1 || !isNativeHostApi(*info))
            continue;
        outputs.push_back(std::make_unique<DeviceInfoPortAudio>(QString::fromUtf8(info->name),
            Pa_GetHostApiInfo(info->hostApi)->type, static_cast<int>(info->defaultSampleRate), i));
    }
    // Re-selects the output and the signal output by name.
    m_options.setOutputDevices(std::move(outputs));
}

void DeviceEnumerator::enumerateCoreAudioTapDevices(DeviceOptionsManager::DeviceList& inputs)
{
    if (!CoreAudioTap::isProcessTapSupported()) {
        logMessageText("CoreAudioTap: not supported here (no PulseAudio server)");
        return;
    }
    logMessageText("enumerateCoreAudioTapDevices");
    std::vector<CoreAudioTap::TapSource> sources;
    CoreAudioTap::listTappableApps(sources);
    for (const CoreAudioTap::TapSource& source : sources) {
        // A source without a bundle id is listed whenever taps are supported; those with one, the
        // single applications, only when the option asks for them.
        if (!source.bundleId.isEmpty() && !m_options.listCoreAudioTapAppSources)
            continue;
        inputs.push_back(
            std::make_unique<DeviceInfoCoreAudioTap>(source.displayName, source.bundleId, source.sampleRate));
    }
}

void DeviceEnumerator::enumerateMidiOutDevices()
{
    QElapsedTimer timer;
    timer.start();
    // The two fixed entries come first, so port i stands at index i + 2: the first port is entry
    // 2, after no device and the synthesizer.
    std::vector<std::string> names { utf8Text(noMidiOutTextId), utf8Text(synthesizerTextId) };
    // With no saved name for the third output, the synthesizer becomes its choice. This has to
    // happen before names is moved into the options below.
    if (m_options.midiOutDevice3.empty())
        m_options.midiOutDevice3 = names[1];
    unsigned ports = 0;
    // Without a MIDI output object the list keeps its two fixed entries and the log reports 0
    // ports.
    if (RtMidiOut* out = sharedMidiOut()) {
        ports = out->getPortCount();
        for (unsigned i = 0; i < ports; ++i)
            names.push_back(out->getPortName(i));
    }
    m_options.setMidiOutNames(std::move(names));
    logMessageQString(
        QStringLiteral("enumerateMidiOutDevices took %1 ms (ports: %2)").arg(timer.elapsed()).arg(ports));
}

void DeviceEnumerator::enumerateMidiInDevices()
{
    QElapsedTimer timer;
    timer.start();
    // Only one fixed entry here, so port i stands at index i + 1.
    std::vector<std::string> names { utf8Text(noMidiInTextId) };
    unsigned ports = 0;
    if (RtMidiIn* in = sharedMidiIn()) {
        ports = in->getPortCount();
        for (unsigned i = 0; i < ports; ++i)
            names.push_back(in->getPortName(i));
    }
    m_options.setMidiInNames(std::move(names));
    logMessageQString(
        QStringLiteral("enumerateMidiInDevices took %1 ms (ports: %2)").arg(timer.elapsed()).arg(ports));
}

// Collects the device lists held by the options and a fresh RtAudio query in one string, logged as
// a single message. It does not enumerate, so the lists are those of the last enumerateDevices().
void DeviceEnumerator::logDevices()
{
    QString text;
    QTextStream stream(&text);
    stream << "Input Devices:\n";
    for (const auto& device : m_options.inputDevices())
        stream << "   " << device->describe() << "\n";
    stream << "Output Devices:\n";
    for (const auto& device : m_options.outputDevices())
        stream << "   " << device->name << "\n";
    stream << "Midiout Devices:\n";
    for (const std::string& name : m_options.midiOutNames())
        stream << "   " << QString::fromStdString(name) << "\n";
    stream << "Midiin Devices:\n";
    for (const std::string& name : m_options.midiInNames())
        stream << "   " << QString::fromStdString(name) << "\n";
    for (int api : rtAudioInterfaces()) {
        if (api == asioInterface && !(m_options.audioRecordingAPI == 1 && m_options.enableASIO))
            continue;
        logRtAudioDevices(api, stream);
    }
    // The stream buffers its output; the flush moves the rest into text before text is read.
    stream.flush();
    logMessageQString(text);
}

void DeviceEnumerator::logRtAudioDevices(int api, QTextStream& stream)
{
    stream << "\n\nDevices for RtAudio " << DeviceOptionsManager::rtAudioApiPrefix(api) << "\n";
    RtAudio* audio = rtAudio(api);
    // The order follows RtAudio's format bits, lowest first, since the loop below uses the bit
    // number as index.
    static const char* const formatNames[] = { "  8-bit int\n", "  16-bit int\n", "  24-bit int\n",
        "  32-bit int\n", "  32-bit float\n", "  64-bit float\n" };
    try {
        const unsigned count = audio->getDeviceCount();
        for (unsigned id = 0; id < count; ++id) {
            // Devices are not filtered by info.probed here, so the log can show some that the
            // lists leave out.
            const RtAudio::DeviceInfo info = audio->getDeviceInfo(id);
            stream << "\nDevice Name = " << QString::fromStdString(info.name) << "\n";
            stream << "Device ID = " << id << "\n";
            stream << "Output Channels = " << info.outputChannels << "\n";
            stream << "Input Channels = " << info.inputChannels << "\n";
            stream << "Duplex Channels = " << info.duplexChannels << "\n";
            stream << (info.isDefaultOutput ? "This is the default output device.\n"
                                            : "This is NOT the default output device.\n");
            stream << (info.isDefaultInput ? "This is the default input device.\n"
                                           : "This is NOT the default input device.\n");
            if (info.nativeFormats == 0) {
                stream << "No natively supported data formats(?)!\n";
            } else {
                stream << "Natively supported data formats:\n";
                for (int bit = 0; bit < 6; ++bit) {
                    // For example, nativeFormats 18 has bits 1 and 4 set and prints 16-bit int and
                    // 32-bit float.
                    if (info.nativeFormats & (1u << bit))
                        stream << formatNames[bit];
                }
                if (info.preferredSampleRate != 0)
                    stream << "preferred sample rate: " << info.preferredSampleRate << "\n";
            }
        }
    } catch (const RtAudioError& error) {
        // What was written to the stream before the error still reaches the log.
        RtAudioInstances::logError(error.getType(), error.getMessage());
    }
}
