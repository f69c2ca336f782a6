#pragma once

#include "Settings/Analyzer/DisplaySpectrogram.h"

namespace AnalyzerDisplayModes {

// Mode 3: the spectrogram with the spectrum beside it. While both frequency axes have
// the same orientation the spectrum shares the spectrogram's side views (bits 0 and
// 1); with crossed axes it has its own (bits 21 and 22).
class DisplaySpectrogramAndSpectrum : public DisplaySpectrogram {
public:
    constexpr DisplaySpectrogramAndSpectrum() = default;

    // The fixed answers of this mode, as the strategies' table gives them.
    int mode() const override { return 3; }
    bool isSpectrumPianoVisible(const Options::WindowLayout& layout) const override;
    bool isSpectrumAmbitusVisible(const Options::WindowLayout& layout) const override;
    void toggleSpectrumPiano(Options::WindowLayout& layout) const override;
    void toggleSpectrumAmbitus(Options::WindowLayout& layout) const override;
    bool showsSpectrum() const override { return true; }
    bool showsBothPanes() const override { return true; }

private:
    static bool sharesSideViews(const Options::WindowLayout& layout);
};

} // namespace AnalyzerDisplayModes
