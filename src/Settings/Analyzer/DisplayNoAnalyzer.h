#pragma once

#include "Settings/Analyzer/AnalyzerDisplayMode.h"

namespace AnalyzerDisplayModes {

// Mode 0: no analyzer pane; also the strategy of every unknown mode number.
class DisplayNoAnalyzer : public AnalyzerDisplayMode {
public:
    constexpr DisplayNoAnalyzer() = default;

    // The fixed answers of this mode, as the strategies' table gives them.
    int mode() const override { return 0; }
    bool showsAnalyzer() const override { return false; }
    bool isNoAnalyzer() const override { return true; }
    void probeHover(AnalyzerHoverRecord& record) const override;
    double snapToPeak(const AnalyzerSpectrumModel*, double, double frequency) const override
    {
        return frequency;
    }
    bool showsAnalyzerTimeScale() const override { return true; }
    bool hasTimeAxis() const override { return true; }
};

} // namespace AnalyzerDisplayModes
