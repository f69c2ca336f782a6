#pragma once

// Generates the clock-drift reference: a click track (48 kHz float mono WAV, a marker tone at
// the start of each second rising 1 Hz per second, clicks at the quarter seconds) and a
// clock-face video; with both, the click track is muxed into the video as ALAC.
//
// Threads: the GUI thread, blocked for the whole generation (the writer and the mux turn the
// event loop themselves); rendering may use a private pool (ClockFacePipeline).

#include "Video/Drift/ClockDriftGeneratorBase.h"

#include <QString>

#include <cstdint>
#include <vector>

class WaveViewLoadListener;

class ClockDriftGenerator : public ClockDriftGeneratorBase {
public:
    static constexpr int kSampleRate = 48000;

    // Where the files go (required) and where progress is shown; used by generate(parameters).
    void setOutputFolder(const QString& folder) { m_folder = folder; }
    void setListener(WaveViewLoadListener* listener) { m_listener = listener; }

    bool generate(const ClockDriftParameters& parameters) override;
    bool generate(const ClockDriftParameters& parameters, const QString& folder, WaveViewLoadListener* listener);

    // Samples of the marker tone of second s (a whole number of half periods, at least 100 ms,
    // at most 250 ms).
    static int markerLength(int second);
    // The 48000 samples of second s.
    static void fillSecond(std::vector<float>& block, int second);
    // The probe text's one-line summary (codec, profile, pixel format, bits, range).
    static QString streamSummary(const QString& probeText);

private:
    bool writeClickTrack(const QString& path, double seconds, double audioStart, const QString& prefix);

    QString m_folder;
    WaveViewLoadListener* m_listener = nullptr;
};

// Installs the creator of ClockDriftGenerator (once per process).
void registerClockDriftGeneratorCreator();
