#pragma once

#include "Views/Frequency/Painters/SpectrumPainterSource.h"

class WindowViewSession;

// What the spectrum painters of a document window read of it: the window's displayed spectrum,
// its spectrum axis (axis 1), the analyzer's bin layout and the colour map's level range.
// Threads: the painter calls it on the render thread under the render lock, the main thread
// changes the spectrum only under that lock. Owned by the window session, which it must not
// outlive.
class WindowSpectrumPainterSource : public SpectrumPainterSource {
public:
    explicit WindowSpectrumPainterSource(WindowViewSession& session);

    const SpectrumRecord* currentSpectrum() override;
    const LinLogConverter& frequencyAxis() override;
    double binsPerHz() override;
    int analyzerBinCount() override;
    double levelTop() override;
    double levelRange() override;

private:
    WindowViewSession& m_session;
};
