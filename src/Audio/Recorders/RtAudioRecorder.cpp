/*
 * Runs one RtAudio input stream and hands its filled blocks to the client. start opens the stream
 * in the format the client asks for, streamCallback passes each block through takeBlock, and stop
 * closes the stream. Failures reach the recorder by the error callback, the callback status or the
 * source watch, and failStream turns them into a single message to the client. start resets the
 * failure flags before it opens a stream, so each stream begins with a clean state.
 */
#include "Audio/Recorders/RtAudioRecorder.h"

#include "Audio/Devices/DeviceInfoRtAudio.h"
#include "Audio/Devices/DeviceOptionsManagerBase.h"
#include "Audio/Recorders/RecorderClient.h"
#include "Audio/Devices/RtAudioInstances.h"
#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "AudioFiles/Formats/AudioInputFormat.h"
#include "AudioFiles/Formats/WaveFormat.h"
#include "Core/Log/Logger.h"

#include <QMutexLocker>

#include <algorithm>

namespace {

constexpr int noRecordingDeviceTextId = 68;
constexpr int asioInterface = 6;

std::atomic<bool> s_noDeviceWarningShown { false };

// The recorder whose stream runs on this thread: RtAudio's error callback names no stream, but it
// is called on the stream's thread for the stream's read errors.
thread_local RtAudioRecorder* t_streamRecorder = nullptr;

} // namespace

// On a thread that has run no stream callback, such as the main thread during start, the recorder
// is null and the error is only logged. A warning just leaves a mark, because the next takeBlock
// learns from its status whether it was an overrun.
void RtAudioRecorder::errorCallback(RtAudioError::Type type, const std::string& message)
{
    RtAudioInstances::logError(type, message);
    RtAudioRecorder* recorder = t_streamRecorder;
    if (!recorder)
        return;
    if (type == RtAudioError::WARNING || type == RtAudioError::DEBUG_WARNING)
        recorder->m_readFailed.store(true, std::memory_order_relaxed);
    else
        // RtAudio has stopped the stream itself: no callback follows.
        recorder->failStream();
}

RtAudioRecorder::RtAudioRecorder(DeviceOptionsManagerBase* options)
    : m_options(options)
{
}

RtAudioRecorder::~RtAudioRecorder()
{
    // The stream holds a bare pointer to this recorder, so it must be closed before the members
    // go.
    stop(false);
    m_rtAudio.reset();
}

unsigned RtAudioRecorder::blockFramesFor(int sampleRate)
{
    // 48000 / 200 = 240 gives 256 frames (5.3 ms), 96000 gives 480 and so 512, and 8000 gives 40,
    // which the minimum raises to 64.
    const unsigned wanted = static_cast<unsigned>(std::max(sampleRate, 0) / 200);
    unsigned frames = 64;
    while (frames < wanted)
        frames *= 2;
    return frames;
}

bool RtAudioRecorder::supportsFormat(const AudioInputFormat& format)
{
    // The cast also yields null when the selected device is not an RtAudio one.
    const auto* device = dynamic_cast<const DeviceInfoRtAudio*>(m_options->getSelectedInputDeviceInfo());
    if (!device)
        return false;
    const auto& rates = device->record.sampleRates;
    if (std::find(rates.begin(), rates.end(), format.sampleRate) == rates.end())
        return false;
    // Any format but Mono needs two inputs. The bit depth is not compared.
    return device->record.inputChannels >= (format.channelFormat == Mono ? 1u : 2u);
}

bool RtAudioRecorder::isRunning() const
{
    QMutexLocker locker(&m_mutex);
    return m_rtAudio && m_rtAudio->isStreamRunning();
}

bool RtAudioRecorder::start()
{
    const auto* device = dynamic_cast<const DeviceInfoRtAudio*>(m_options->getSelectedInputDeviceInfo());
    if (!device) {
        // The quiet test comes first, so a quiet recorder does not use up the one warning that all
        // recorders of the process share.
        if (!m_quiet && !s_noDeviceWarningShown.exchange(true))
            showWarningById(noRecordingDeviceTextId);
        return false;
    }
    QMutexLocker locker(&m_mutex);
    // A running stream is left as it is, even if the client's format has changed since; a new
    // format needs a stop(false) first.
    if (m_rtAudio && m_rtAudio->isStreamRunning())
        return true;
    // A stream left open by a start that failed would make every later openStream fail.
    closeStream();
    if (RtAudioInstances::share(m_rtAudio, device->hostApi))
        Logger::logf(Logger::Message, "Creating new instance of RtAudioRecorder %s",
            RtAudioInstances::interfaceName(device->hostApi).toUtf8().constData());
    RecorderClient* client = m_client.load(std::memory_order_acquire);
    const WaveFormat* format = client ? client->getRecordingFormat() : nullptr;
    if (!format)
        return false;

    RtAudio::StreamParameters input;
    input.deviceId = device->deviceId;
    input.nChannels = static_cast<unsigned>(DeviceSampleFormat::channelCount(*format));
    // The channel choice counts only on devices with three or more inputs; smaller ones start at
    // their first channel.
    input.firstChannel = device->record.inputChannels >= 3
        ? static_cast<unsigned>(std::max(m_options->getFirstChannel(), 0))
        : 0;
    m_bytesPerFrame = static_cast<unsigned>(DeviceSampleFormat::bytesPerFrame(*format));
    const bool asio = device->hostApi == asioInterface;
    const auto rate = format->sampleRate;
    // For ASIO, 0 leaves the block size to RtAudio and the driver. openStream writes the size
    // really used back into frames, which is why m_blockFrames is set only afterwards.
    unsigned frames = asio ? 0 : blockFramesFor(static_cast<int>(rate));
    const auto sampleFormat = static_cast<RtAudioFormat>(DeviceSampleFormat::rtAudioFormat(*format));
    if (!m_quiet)
        Logger::logf(Logger::Message, "starting recording on '%s' with %i Hz, sampleformat %lu, %i channels",
            device->name.toUtf8().constData(), static_cast<int>(rate),
            static_cast<unsigned long>(sampleFormat), static_cast<int>(input.nChannels));
    // Before openStream, which starts the callback thread that reads them.
    m_overflows = 0;
    m_unreadBlock = m_rtAudio->getCurrentApi() == RtAudio::LINUX_PULSE;
    m_readFailed = false;
    m_failed = false;
    m_sourceLost = false;
    try {
        m_rtAudio->openStream(
            nullptr, &input, sampleFormat, rate, &frames, streamCallback, this, nullptr, errorCallback);
    } catch (const RtAudioError& error) {
        RtAudioInstances::logError(error.getType(), error.getMessage());
        return false;
    }
    if (!m_rtAudio->isStreamOpen())
        return false;
    m_blockFrames = frames;
    if (!m_quiet)
        Logger::logf(Logger::Message, "recording buffer: %u frames (%.1f ms)%s", frames,
            frames * 1000.0 / rate, asio ? ", the ASIO driver's setting" : "");
    try {
        m_rtAudio->startStream();
    } catch (const RtAudioError& error) {
        // No return here: the test below decides, and it also catches a start that failed without
        // throwing.
        RtAudioInstances::logError(error.getType(), error.getMessage());
    }
    if (m_rtAudio->isStreamRunning()) {
        if (m_rtAudio->getCurrentApi() == RtAudio::LINUX_PULSE)
            m_sourceWatch.start();
        return true;
    }
    closeStream();
    return false;
}

void RtAudioRecorder::stop(bool restart)
{
    if (restart) {
        // start takes the mutex itself and the mutex is not recursive, so this must come before
        // the lock below. A running stream is not interrupted by a restart.
        start();
        return;
    }
    QMutexLocker locker(&m_mutex);
    if (!m_rtAudio || !m_rtAudio->isStreamOpen())
        return;
    // Reported before closing, since a closed stream no longer counts as running. The next start
    // sets the count back to 0.
    if (m_rtAudio->isStreamRunning() && !m_quiet && m_overflows.load() != 0)
        Logger::logf(Logger::Message, "recording lost input %u times (input overflow)", m_overflows.load());
    closeStream();
}

// The caller holds m_mutex. The watch is stopped first, even when no stream is open. Errors are
// logged and go no further, which matters because the destructor comes through here.
void RtAudioRecorder::closeStream()
{
    m_sourceWatch.stop();
    if (!m_rtAudio || !m_rtAudio->isStreamOpen())
        return;
    try {
        m_rtAudio->closeStream();
    } catch (const RtAudioError& error) {
        RtAudioInstances::logError(error.getType(), error.getMessage());
    }
}

int RtAudioRecorder::streamCallback(
    void*, void* input, unsigned frames, double streamTime, RtAudioStreamStatus status, void* userData)
{
    auto* recorder = static_cast<RtAudioRecorder*>(userData);
    // Set on each call, as RtAudio owns the thread; errorCallback finds the recorder through it.
    t_streamRecorder = recorder;
    // takeBlock reads m_sourceLost inside the gate. Were it read before enter, waitForIdle could
    // return while a callback that missed the flag was about to deliver a block.
    recorder->m_callbackGate.enter();
    const int result = recorder->takeBlock(input, frames, streamTime, status);
    recorder->m_callbackGate.leave();
    return result;
}

int RtAudioRecorder::takeBlock(const void* input, unsigned frames, double streamTime, RtAudioStreamStatus status)
{
    constexpr int carryOn = 0;
    constexpr int abortStream = 2;
    if (m_failed.load(std::memory_order_relaxed))
        return abortStream;
    // The server has moved the stream to another source: what comes now is not the device's.
    if (m_sourceLost.load()) {
        failStream();
        return abortStream;
    }
    const bool overflow = (status & RTAUDIO_INPUT_OVERFLOW) != 0;
    if (overflow)
        m_overflows.fetch_add(1, std::memory_order_relaxed);
    // The exchange clears the mark, so one overrun costs one block: the warning sets it, the next
    // callback sees the overflow status, drops its buffer and carries on. The same mark without
    // that status ends the stream.
    if (m_readFailed.exchange(false, std::memory_order_relaxed)) {
        // An overrun is told with the next callback and the stream goes on; any other failed read
        // (a device or server that went away) fails again at once, so the stream ends here.
        if (overflow)
            return carryOn;
        failStream();
        return abortStream;
    }
    // Tested after the failure checks, so that a lost source or failed read is noticed on the
    // first callback too.
    if (m_unreadBlock) {
        m_unreadBlock = false;
        return carryOn;
    }
    RecorderClient* client = m_client.load(std::memory_order_acquire);
    // The size is passed in bytes: 256 frames of 4 bytes each make 1024.
    if (input && client)
        client->onNewBuffer(input, m_bytesPerFrame * frames, streamTime);
    return carryOn;
}

// Can be reached from the error callback, takeBlock and the watch's thread, even at the same time;
// the exchange lets only the first through. With no client set the failure is told to nobody, and
// the flag stays up until the next start.
void RtAudioRecorder::failStream()
{
    if (m_failed.exchange(true, std::memory_order_relaxed))
        return;
    if (RecorderClient* client = m_client.load(std::memory_order_acquire))
        client->onInputFailed();
}
