/*
 * Captures system or single-application audio and hands it to the client in its recording format.
 * Start takes the format, sizes the scratch buffers and opens the capture through setUp; tearDown
 * undoes whatever part of that was done. From then on the capture thread brings float frames,
 * which are split to the scratch size, channel-mapped, converted and passed on. The counters
 * filled on that thread are logged only after it has ended.
 */
#include "Audio/Recorders/CoreAudioTapRecorder.h"

#include "Audio/Recorders/CoreAudioTap.h"
#include "Audio/Devices/DeviceInfoCoreAudioTap.h"
#include "Audio/Devices/DeviceOptionsManager.h"
#include "Audio/Devices/PulseAudioServer.h"
#include "Audio/Recorders/RecorderClient.h"
#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "AudioFiles/Formats/WaveFormat.h"
#include "Core/Log/Logger.h"

#include <QMutexLocker>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include <unistd.h>

namespace {

// Caps how many source channels take part in the mapping; higher ones are ignored.
constexpr int maxSourceChannels = 16;

// About 10 ms per block.
int blockFramesFor(int rate)
{
    // 48000 Hz gives 480 frames; below 6400 Hz the floor of 64 applies.
    return std::max(rate / 100, 64);
}

} // namespace

CoreAudioTapRecorder::CoreAudioTapRecorder(DeviceOptionsManager* options)
    : AudioRecorderBase(options)
{
}

CoreAudioTapRecorder::~CoreAudioTapRecorder()
{
    // The capture member is declared before the scratch buffers and so is destroyed after them.
    // Without this stop its thread could still write into freed memory.
    stop(false);
}

bool CoreAudioTapRecorder::supportsFormat(const AudioInputFormat&)
{
    // The requested format plays no part: only a reachable server counts, as the frames are
    // converted here.
    return CoreAudioTap::isProcessTapSupported();
}

bool CoreAudioTapRecorder::isRunning() const
{
    QMutexLocker locker(&m_mutex);
    return m_running;
}

bool CoreAudioTapRecorder::setTargetFormat(const WaveFormat& format)
{
    m_recordingRate = static_cast<int>(format.sampleRate);
    m_channels = format.channels >= 1 ? DeviceSampleFormat::channelCount(format) : 0;
    m_bitDepth = static_cast<int>(format.bitDepth);
    m_bytesPerFrame = DeviceSampleFormat::bytesPerFrame(format);
    // Rejected before the buffers are sized, so a failed call leaves the old scratch but already
    // holds the new rate and depth.
    if (m_channels < 1 || m_bytesPerFrame < 1)
        return false;
    m_actualRate = m_recordingRate;
    // The capture is opened with this same block size. At 48000 Hz, two channels and 8 bytes per
    // frame, the scratch is 960 floats and 3840 bytes.
    m_capacityFrames = blockFramesFor(m_recordingRate);
    m_mapped.assign(static_cast<size_t>(m_capacityFrames * m_channels), 0.0f);
    m_output.assign(static_cast<size_t>(m_capacityFrames * m_bytesPerFrame), 0);
    return true;
}

bool CoreAudioTapRecorder::start()
{
    if (!CoreAudioTap::isProcessTapSupported()) {
        logErrorText("CoreAudioTapRecorder: process taps need a reachable PulseAudio server");
        return false;
    }
    RecorderClient* client = m_client.load(std::memory_order_acquire);
    if (!client)
        return false;
    QMutexLocker locker(&m_mutex);
    if (m_running)
        return true;
    const WaveFormat* format = client->getRecordingFormat();
    if (!format || !setTargetFormat(*format)) {
        logErrorText("CoreAudioTapRecorder: invalid target recording format");
        return false;
    }
    // With no selection, or one that is not a tap source, the cast gives null and the empty target
    // means system-wide capture.
    const auto* source = dynamic_cast<const DeviceInfoCoreAudioTap*>(m_options->getSelectedInputDeviceInfo());
    const QString target = source ? source->applicationId : QString();
    m_noProcess = false;
    // Reset while no capture thread runs, so that the figures logged at teardown belong to this
    // run alone.
    m_callbacks = 0;
    m_frames = 0;
    m_firstSourceChannels = 0;
    m_firstFrames = 0;
    if (setUp(target, target.isEmpty())) {
        m_running = true;
        return true;
    }
    // A failed setUp may already have counted the tap; this takes the count back.
    tearDown();
    return false;
}

bool CoreAudioTapRecorder::setUp(const QString& target, bool systemWide)
{
    PulseAudioServer::State state;
    const bool reached = PulseAudioServer::query(state);
    if (!systemWide) {
        const std::string binary = target.toStdString();
        // Counts the playing entries with this binary. The check comes before the tap is counted,
        // so a missing application leaves the own-tap record untouched.
        const auto processes = std::count_if(state.apps.begin(), state.apps.end(),
            [&](const PulseAudioServer::PlayingApp& app) { return app.binary == binary; });
        if (processes == 0) {
            logErrorQString(
                QStringLiteral("CoreAudioTapRecorder: no running process for app '%1' - cannot capture")
                    .arg(target));
            m_noProcess = true;
            return false;
        }
        logMessageQString(QStringLiteral("CoreAudioTapRecorder: tapping %1 process(es) of '%2'")
                              .arg(processes)
                              .arg(target));
    }
    // Counted before the capture opens, so that device changes during the opening already pass as
    // our own. The flag limits each recorder to one count.
    if (!m_counted) {
        CoreAudioTap::addActiveTap();
        m_counted = true;
    }
    if (!reached || state.monitorSource.empty()) {
        logErrorText("CoreAudioTapRecorder: no default output device");
        return false;
    }
    PulseTapCapture::Selection selection;
    // Leaving out our own process keeps this program's playback from being recorded.
    if (systemWide)
        selection.excludedPid = static_cast<int>(getpid());
    else
        selection.binary = target.toStdString();
    const int error = m_capture.start(state.monitorSource, m_recordingRate, m_capacityFrames, selection, this);
    if (error != 0) {
        logErrorQString(QStringLiteral("CoreAudioTapRecorder: capture of '%1' failed (%2)")
                            .arg(QString::fromStdString(state.monitorSource))
                            .arg(error));
        return false;
    }
    CoreAudioTap::markOwnTapChange();
    if (!m_quiet)
        logMessageQString(
            QStringLiteral("CoreAudioTapRecorder: capturing %1 at %2 Hz, %3 channels")
                .arg(systemWide ? QStringLiteral("system audio") : QStringLiteral("app '%1'").arg(target))
                .arg(m_recordingRate)
                .arg(m_channels));
    return true;
}

// Also works after a partial setUp: the capture and the tap count are each undone only if they
// were taken. The callers hold the mutex.
void CoreAudioTapRecorder::tearDown()
{
    if (m_capture.isOpen()) {
        // This joins the capture thread, so the counters read below are final.
        m_capture.stop();
        // The capture thread logs nothing; its first buffer is reported here.
        if (m_firstFrames.load() > 0)
            logMessageQString(
                QStringLiteral("CoreAudioTapRecorder: first audio callback (%1 src ch, %2 frames, %3 Hz)")
                    .arg(m_firstSourceChannels.load())
                    .arg(m_firstFrames.load())
                    .arg(m_actualRate));
        // 96000 frames at 48000 Hz are logged as 2.00 s; without a rate the division is skipped.
        const double seconds = m_actualRate >= 1 ? static_cast<double>(m_frames.load()) / m_actualRate : 0.0;
        logMessageQString(
            QStringLiteral("CoreAudioTapRecorder: stream torn down after %1 callbacks, %2 frames (~%3 s)")
                .arg(m_callbacks.load())
                .arg(m_frames.load())
                .arg(seconds, 0, 'f', 2));
        // Marked before the count drops, so isOwnTapRecent stays true without a gap between the
        // running tap and the time window.
        CoreAudioTap::markOwnTapChange();
    }
    if (m_counted) {
        CoreAudioTap::removeActiveTap();
        m_counted = false;
    }
}

void CoreAudioTapRecorder::stop(bool restart)
{
    // start takes the mutex itself, and the mutex is not recursive, so this branch must come
    // before the lock.
    if (restart) {
        start();
        return;
    }
    QMutexLocker locker(&m_mutex);
    if (m_running)
        logMessageText("CoreAudioTapRecorder: stop() requested");
    tearDown();
    m_running = false;
}

void CoreAudioTapRecorder::onCapturedFrames(
    const float* interleaved, int channels, int frames, double sampleTime)
{
    if (!interleaved || frames < 1 || channels < 1)
        return;
    // Zero means that nothing has been noted yet; frames is at least 1 here, so only the first
    // buffer is recorded.
    if (m_firstFrames.load(std::memory_order_relaxed) == 0) {
        m_firstSourceChannels.store(channels, std::memory_order_relaxed);
        m_firstFrames.store(frames, std::memory_order_relaxed);
    }
    // Buffers larger than the scratch go in pieces, so that nothing is allocated here.
    for (int done = 0; done < frames && m_capacityFrames > 0;) {
        // With room for 480 frames, a buffer of 1200 goes as 480, 480 and 240, at time offsets 0,
        // 480 and 960. A capacity of 0 would never advance, hence the test in the loop head.
        const int n = std::min(frames - done, m_capacityFrames);
        convert(interleaved + static_cast<std::ptrdiff_t>(done) * channels, channels, n, sampleTime + done);
        done += n;
    }
}

void CoreAudioTapRecorder::convert(
    const float* interleaved, int sourceChannels, int frames, double sampleTime)
{
    // Counts converted pieces, so a buffer split in three adds three callbacks.
    m_callbacks.fetch_add(1, std::memory_order_relaxed);
    m_frames.fetch_add(static_cast<uint64_t>(frames), std::memory_order_relaxed);
    const int used = std::min(sourceChannels, maxSourceChannels);
    float* mapped = m_mapped.data();
    for (int i = 0; i < frames; ++i) {
        const float* frame = interleaved + static_cast<std::ptrdiff_t>(i) * sourceChannels;
        if (m_channels == 1) {
            // Mono is the average of the source channels, not their sum, so mixing cannot raise
            // the peak: 0.5 and 0.1 give 0.3.
            float sum = 0.0f;
            for (int c = 0; c < used; ++c)
                sum += frame[c];
            mapped[i] = sum / static_cast<float>(used);
        } else {
            // Target channels beyond the source repeat its last channel, so a mono source fills
            // both sides of a stereo recording. Surplus source channels are dropped.
            for (int c = 0; c < m_channels; ++c)
                mapped[i * m_channels + c] = frame[std::min(c, used - 1)];
        }
    }
    const int count = frames * m_channels;
    if (m_bitDepth == Bits16) {
        auto* out = reinterpret_cast<int16_t*>(m_output.data());
        // The clamp keeps the product within 16 bits: 1.5 becomes 32767 instead of overflowing,
        // and 0.5 becomes 16384.
        for (int i = 0; i < count; ++i)
            out[i] = static_cast<int16_t>(std::lround(std::clamp(mapped[i], -1.0f, 1.0f) * 32767.0f));
    } else if (m_bitDepth == Bits24 || m_bitDepth == Float32) {
        // A 24-bit recording is handed on as floats too, at four bytes per sample, so the bytes
        // per frame must allow for that.
        std::memcpy(m_output.data(), mapped, static_cast<size_t>(count) * sizeof(float));
    } else {
        // Any other depth delivers nothing, although the counters above have moved.
        return;
    }
    // Loaded once, so a client cleared meanwhile cannot turn null between test and call. The time
    // is in seconds: sample 24000 at 48000 Hz is 0.5.
    if (RecorderClient* client = m_client.load(std::memory_order_acquire))
        client->onNewBuffer(m_output.data(), static_cast<unsigned>(m_bytesPerFrame * frames),
            m_actualRate >= 1 ? sampleTime / m_actualRate : 0.0);
}
