#pragma once

#include "Analysis/Display/AnalysisViewOptions.h"
#include "Settings/Analyzer/AnalyzerDisplayType.h"
#include "Settings/Options/KalventGraphOptions.h"

// The engine's option set as a window's time-line event manager reads it.
// Threads: main thread only. The options are not owned and outlive this object.
class EngineAnalysisViewOptions : public AnalysisViewOptions {
public:
    explicit EngineAnalysisViewOptions(const Options::KalventGraphOptions& options)
        : m_options(options)
    {
    }

    int snapMode() const override { return m_options.snapMode; }
    bool enableHoverSpectrum() const override { return m_options.enableHoverSpectrum; }
    bool trackPitchNoteDispatch() const override
    {
        return m_options.analyzerDisplayType().trackPitchNoteDispatch;
    }

private:
    const Options::KalventGraphOptions& m_options;
};
