#pragma once

#include "Audio/Recorders/RecorderClient.h"
#include "AudioFiles/Formats/WaveFormat.h"

#include <QString>

#include <chrono>
#include <cstdint>
#include <vector>

class DeviceOptionsManager;

// Times the buffers of one recording: when each arrived after the start, how large it was, and
// at the end how many frames came against the number the elapsed time implies. The first burst
// of buffers that share one positive stream time only moves the time base.
// Threads: onNewBuffer runs on the recorder's audio thread and is the only writer while the
// recorder runs; it stores plain numbers into storage reserved in advance, and the text is
// formatted by finish, on the main thread, after the recorder has stopped. The device options
// are not owned.
class BenchmarRecorderClient : public RecorderClient {
public:
    explicit BenchmarRecorderClient(DeviceOptionsManager* options);

    void onNewBuffer(const void* data, unsigned byteCount, double streamTime) override;
    const WaveFormat* getRecordingFormat() override { return &getRecordingFileFormat(); }
    const WaveFormat& getRecordingFileFormat();

    // Formats one line per timed buffer and the summary.
    void finish();
    const QString& text() const { return m_text; }
    uint32_t bytesPerFrame() const { return m_bytesPerFrame; }

    // For tests: seconds since the client's start as onNewBuffer sees them.
    void setClockForTest(double (*clock)()) { m_testClock = clock; }

private:
    struct Arrival {
        uint32_t buffer;
        uint32_t bytes;
        uint32_t frames;
        double t;
    };
    double secondsSinceStart() const;

    DeviceOptionsManager* m_options;
    WaveFormat m_format;
    uint32_t m_bytesPerFrame = 0;
    uint32_t m_bufferCount = 0;
    std::chrono::steady_clock::time_point m_start;
    double m_timeOffset = 0.0;
    double m_firstStreamTime = 0.0;
    double m_lastT = 0.0;
    bool m_initialPhase = true;
    QString m_text;
    uint32_t m_totalFrames = 0;
    std::vector<Arrival> m_arrivals;
    double (*m_testClock)() = nullptr;
};
