#pragma once

#include "Settings/Analyzer/AnalyzerDisplayMode.h"

namespace AnalyzerDisplayModes {

// Mode 2: the spectrogram over time. Its spectrum-side questions answer for the side
// views beside the spectrogram.
class DisplaySpectrogram : public AnalyzerDisplayMode {
public:
    constexpr DisplaySpectrogram() = default;

    // The fixed answers of this mode, as the strategies' table gives them.
    int mode() const override { return 2; }
    bool showsSpectrogram() const override { return true; }
    bool hasSpectrogramColumns() const override { return true; }
    bool isSpectrumPianoVisible(const Options::WindowLayout& layout) const override;
    bool isSpectrumAmbitusVisible(const Options::WindowLayout& layout) const override;
    void toggleSpectrumPiano(Options::WindowLayout& layout) const override;
    void toggleSpectrumAmbitus(Options::WindowLayout& layout) const override;
    void probeHover(AnalyzerHoverRecord& record) const override;
    bool showsAnalyzerTimeScale() const override { return true; }
    bool hasTimeAxis() const override { return true; }
    bool hasSpectrogramPane() const override { return true; }
};

} // namespace AnalyzerDisplayModes
