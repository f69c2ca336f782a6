#pragma once

#include "Settings/Analyzer/AnalyzerDisplayMode.h"

namespace AnalyzerDisplayModes {

// Mode 1: the spectrum of one analysis column, with no time axis. The piano and
// ambitus views meant here are those beside the spectrum.
class DisplaySpectrum : public AnalyzerDisplayMode {
public:
    constexpr DisplaySpectrum() = default;

    // The fixed answers of this mode, as the strategies' table gives them.
    int mode() const override { return 1; }
    bool isTimeBased() const override { return false; }
    int framesInView(const AnalyzerModelInput& input) const override;
    bool isInteractionIdle(const AnalyzerModelInput& input) const override;
    void columnsChanged(AnalyzerModelInput& input) const override;
    void fitFramesPerColumn(
        const AnalyzerModelInput& input, int frames, int& outFrames, int& framesPerColumn) const override;
    // A single column has no time range to keep.
    void rememberTimeRange(AnalyzerModelInput&) const override { }
    void layoutColumns(AnalyzerModelInput& input) const override;
    void prepareColumnCount(AnalyzerModelInput& input) const override;
    void enter(AnalyzerModelInput& input, const AnalyzerDisplayMode& previous, bool cursorVisible,
        int cursorFrame) const override;
    void followCursorFrame(AnalyzerModelInput& input, int frame) const override;
    void followFrame(AnalyzerModelInput& input, int frame) const override;
    bool isPianoVisible(const Options::WindowLayout& layout) const override;
    bool isAmbitusVisible(const Options::WindowLayout& layout) const override;
    void togglePiano(Options::WindowLayout& layout) const override;
    void toggleAmbitus(Options::WindowLayout& layout) const override;
    void probeHover(AnalyzerHoverRecord& record) const override;
    bool refreshHover(AnalyzerHoverRecord& record) const override;
    // The fixed answers of this mode, as the strategies' table gives them.
    bool showsSingleColumn() const override { return true; }
    bool isSpectrumOnly() const override { return true; }
    bool keepsTimeRange() const override { return false; }
    bool showsSpectrum() const override { return true; }
};

} // namespace AnalyzerDisplayModes
