#pragma once

#include "Core/Frames/FrameRange.h"

#include <QMutex>

#include <cstdint>

class FreqViewDrawTables;
class PeakAnalyzer;

// Base of the analyzers. The analyzers' own operations take no lock: whoever drives an analyzer
// from a worker thread (the spectrogram and spectrum models and the update threads) holds mutex()
// around each update, so that one thread at a time uses it. The mutex lives and dies with the object.
class Analyzer {
public:
    // Per-column arguments of transform. Nothing here is owned.
    struct TransformArgs {
        const FreqViewDrawTables* drawTables = nullptr; // display bins the column is compressed onto
        PeakAnalyzer* peakAnalyzer = nullptr; // optional
        FrameRange frameRange; // the column's frames [start, end)
        // Part of the window to keep, as offsets from its start: samples before start and from end
        // on are silenced; -1 means no limit on that side.
        FrameRange rangeToKeep { -1, -1 };
        float* peaks = nullptr; // float pairs filled by the peak analyzer
    };

    Analyzer() = default;
    virtual ~Analyzer();
    Analyzer(const Analyzer&) = delete;
    Analyzer& operator=(const Analyzer&) = delete;

    virtual void transform(const float* input, float* output, const TransformArgs& args);
    virtual void setColorMapRange(double topDb, double rangeDb);

    QMutex& mutex() const { return m_mutex; }

private:
    mutable QMutex m_mutex;
};
