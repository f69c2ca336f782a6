#pragma once

// The options the time-line event manager reads (the engine's option set implements it).
// Threads: main thread only.
class AnalysisViewOptions {
public:
    static constexpr int kSnapToSpectralPeaks = 2;

    virtual ~AnalysisViewOptions() = default;
    virtual int snapMode() const = 0;
    virtual bool enableHoverSpectrum() const = 0;
    // "trackPitchNoteDispatch" of the current analyzer display type.
    virtual bool trackPitchNoteDispatch() const = 0;
};
