// The tone generator's resonances matched to the document's long-term average spectrum.
#include "Session/Document/FileSessionImplementation.h"

#include "Engine/Facade/AppEngine.h"
#include "Engine/Facade/AppEngineImplementation.h"
#include "Engine/Tone/ToneGeneratorControl.h"
#include "Session/Document/FileSessionViewData.h"
#include "Session/Document/ResonanceSpectrumMatch.h"
#include "Settings/Analyzer/AnalyzerDisplayType.h"
#include "Settings/Options/KalventGraphOptions.h"

LongTermAverageSpectrum FileSessionImplementation::longTermAverageSpectrum(const FileSessionViewData& window)
{
    LongTermAverageSpectrum spectrum;
    spectrum.compute(analysisSource(), m_engine.getOptions().analyzerData, window.timeLine().selection());
    return spectrum;
}

// Fits filter rows to the spectrum of the window's selection and writes them into the tone
// generator's own settings, which preset refers to. Returns false without an engine implementation
// or when the fit yields no rows, and the preset then keeps its values.
bool FileSessionImplementation::matchResonancesToSpectrum(FileSessionViewData& window)
{
    Options::KalventGraphOptions& options = m_engine.getOptions();
    // Switched on ahead of the checks below, so the curve stays on even when false is returned.
    m_engine.setResonanceCurve(true);
    AppEngineImplementation* engine = m_engine.implementation();
    if (!engine)
        return false;
    Options::ToneGeneratorOptions& preset = engine->toneGenerator().settings();
    const Options::SmoothingRadius radius = options.analyzerData.smoothingRadius();
    // Only a relative radius depends on pitch, so windowPitch is asked only then; an absolute one
    // gets 0.0.
    const double radiusHz = radius.hzAt(radius.relative ? windowPitch(window) : 0.0);
    const std::vector<Options::FilterParam> rows
        = ResonanceSpectrumMatch::fit(longTermAverageSpectrum(window), preset.formantModelType, radiusHz);
    if (rows.empty())
        return false;
    ResonanceSpectrumMatch::store(rows, preset);
    return true;
}
