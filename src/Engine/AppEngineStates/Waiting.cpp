#include "Engine/AppEngineStates/Waiting.h"

#include "Audio/Recorders/RecorderBase.h"
#include "Core/Log/Logger.h"
#include "Engine/Facade/AppEngineImplementation.h"
#include "Engine/Documents/FileSession.h"
#include "Engine/Facade/MainApp.h"

#include <algorithm>

namespace AppEngineStates {

namespace {

// Input storage for this long at the device's rate; it grows on the tick when that is too little.
constexpr double queuedSeconds = 1.0;
// A Play within this time after playback ended is the same key press.
constexpr qint64 playCommandGapMs = 80;

WaveFormat deviceInputFormat(const DeviceOptionsManager& options)
{
    WaveFormat format;
    format.set(static_cast<uint32_t>(options.getSampleRate()),
        static_cast<uint32_t>(options.getBitDepthType()), options.getChannelCount(),
        options.getChannelFormat());
    return format;
}

} // namespace

Waiting::Waiting(AppEngineImplementation* engine)
    : AppEngineState(engine)
{
}

bool Waiting::enter()
{
    if (RecorderBase* recorder = m_engine->recorder()) {
        recorder->stop(false);
        recorder->setClient(this);
    }
    if (m_engine->activeSession())
        m_engine->forEachSession([](FileSession& session) { session.setUseHoverCursor(true); }, true);
    // Back from recording or playing, the meter starts again as it ran before.
    if (m_engine->isInitialised())
        onInputSettingsChanged();
    return true;
}

void Waiting::leave()
{
    // Only this state moves the views' time-range animations: a recording or a playback starts
    // from where they were going.
    for (const auto& session : m_engine->sessions())
        session->finishTimeAnimation();
    m_metering = false;
    if (MainApp* app = m_engine->mainApp())
        app->setContinuousUpdates(false);
    if (m_engine->activeSession())
        m_engine->forEachSession([](FileSession& session) { session.setUseHoverCursor(false); }, true);
    if (MainApp* app = m_engine->mainApp()) {
        app->stopLevelMeterTimer();
        app->clearStatusReadouts(true);
    }
}

void Waiting::goToStart()
{
    m_engine->moveToStart(true, true);
}

void Waiting::onPlayCommand(bool)
{
    if (m_engine->playCommandTimer().elapsed() >= playCommandGapMs)
        m_engine->startPlayback(false);
}

void Waiting::onRecordCommand()
{
    m_engine->startRecording();
}

void Waiting::onInputSettingsChanged()
{
    if (!m_engine->options().enableLevelMeter || !m_engine->isInitialised())
        return;
    // The main window's timer starts the meter, and keeps trying while it does not run: a meter
    // shown later, or an input that opens only later, is heard without another settings change.
    if (MainApp* app = m_engine->mainApp())
        app->startLevelMeterTimer();
}

void Waiting::setCursorPosition(int32_t frame, bool, bool follow)
{
    m_engine->setCursorPosition(frame, false, false, follow);
}

void Waiting::onDeviceChange()
{
    m_engine->rescanDevices();
}

void Waiting::startLevelMeter()
{
    RecorderBase* recorder = m_engine->recorder();
    if (!recorder || !m_engine->options().enableLevelMeter || !m_engine->hasInputLevelListeners()
        || m_engine->deviceOptions().inputDevices().empty())
        return;
    if (recorder->isRunning()) {
        // The views' frames take the levels on the engine tick; while none are drawn, as when
        // nothing moves in them, the main window's meter timer that asks for this brings them.
        if (m_metering.load(std::memory_order_relaxed))
            takeLevels(m_engine->elapsedNs());
        return;
    }
    logMessageText("starting level meter");
    m_inputFormat = deviceInputFormat(m_engine->deviceOptions());
    m_queue.reset(static_cast<size_t>(m_inputFormat.bytesPerSecond() * queuedSeconds));
    m_metering = true;
    m_inputFailed = false;
    recorder->setClient(this);
    if (!recorder->start())
        m_metering = false;
}

void Waiting::onNewBuffer(const void* data, unsigned byteCount, double)
{
    if (!m_metering.load(std::memory_order_relaxed))
        return;
    m_bufferBytes.store(byteCount, std::memory_order_relaxed);
    m_queue.append(data, byteCount);
}

const WaveFormat* Waiting::getRecordingFormat()
{
    return &m_inputFormat;
}

void Waiting::takeLevels(int64_t elapsedNs)
{
    m_queue.takeInto(m_taken);
    m_queue.takeDropped();
    if (m_taken.empty() || !m_engine->options().enableLevelMeter)
        return;
    // One update per buffer the recorder handed over, as the meter's 60 and 6 count buffers; the
    // buffers of one stream have one size, the newest one's.
    const size_t frameBytes = static_cast<size_t>(std::max(1, DeviceSampleFormat::bytesPerFrame(m_inputFormat)));
    size_t chunk = m_bufferBytes.load(std::memory_order_relaxed) / frameBytes * frameBytes;
    if (chunk == 0)
        chunk = m_taken.size();
    for (size_t start = 0; start < m_taken.size(); start += chunk) {
        m_engine->inputLevelMeter().addBlock(
            m_taken.data() + start, std::min(chunk, m_taken.size() - start), m_inputFormat);
        m_engine->notifyInputLevels(elapsedNs);
    }
}

void Waiting::onViewRangeChanging()
{
    if (MainApp* app = m_engine->mainApp())
        app->setContinuousUpdates(true);
}

bool Waiting::tick(int64_t elapsedNs)
{
    if (m_metering.load(std::memory_order_relaxed))
        takeLevels(elapsedNs);
    if (m_inputFailed.exchange(false, std::memory_order_acquire) && m_metering) {
        logErrorText("level meter stopped: its input stream ended by itself");
        m_metering = false;
        if (RecorderBase* recorder = m_engine->recorder())
            recorder->stop(false);
    }
    if (m_engine->sessions().empty() || !m_engine->activeSession())
        return false;
    bool more = false;
    for (const auto& session : m_engine->sessions())
        more = session->tickTimeAnimation() || more;
    if (more)
        return true;
    if (MainApp* app = m_engine->mainApp())
        app->setContinuousUpdates(false);
    return false;
}

} // namespace AppEngineStates
