/*
 * Computes the pitch at a single frame on demand: initialize sizes the sample buffer from the
 * analyzer, then calculatePitch fills it with audio around the frame and lets the analyzer search
 * it, with the pitch source's value as a hint.
 */
#include "Analysis/Pitch/DirectPitchFinder.h"

#include "Analysis/Pitch/PitchDataSource.h"
#include "Analysis/Pitch/PitchRecord.h"
#include "Analysis/Pitch/Tartini3.h"
#include "Core/Frames/WaveViewModelDataSource.h"
#include "Settings/Analyzer/AnalyzerData.h"

DirectPitchFinder::DirectPitchFinder()
    : m_detector(std::make_unique<tartini::Tartini3>())
{
    m_analyzer.setDetector(m_detector.get());
}

DirectPitchFinder::~DirectPitchFinder() = default;

void DirectPitchFinder::initialize(
    WaveViewModelDataSource* source, const Options::AnalyzerData& settings, PitchDataSource* pitchSource)
{
    m_source = source;
    m_pitchSource = pitchSource;
    const int32_t sampleRate = source ? source->getSampleRate() : 0;
    m_detector->initTartini(sampleRate, settings);
    Options::AnalyzerData pitchSettings(settings);
    pitchSettings.setUpForPitchAnalysis(sampleRate);
    m_analyzer.initializeAnalyzer(sampleRate, pitchSettings, false);
    m_samples.assign(static_cast<std::size_t>(m_analyzer.framesPerUpdate()), 0.0f);
}

bool DirectPitchFinder::calculatePitch(int32_t frame, PitchRecord& record)
{
    const int32_t length = m_analyzer.framesPerUpdate();
    // Without a source, or before initialize has sized the buffer, record stays as the caller
    // passed it.
    if (!m_source || length < 1 || length > static_cast<int32_t>(m_samples.size()))
        return false;
    const auto previous = static_cast<float>(m_pitchSource ? m_pitchSource->pitchAtFrame(frame) : 0.0);
    // The window is centred on the frame: with 2048 samples, frame 10000 reads from 8976, so half
    // lies on either side.
    m_source->read(m_samples.data(), frame - length / 2, length, true, false);
    m_analyzer.calculatePitch(m_samples.data(), record, previous);
    return record.frequency > 0.0;
}

double DirectPitchFinder::calculatePitch(int32_t frame)
{
    PitchRecord record;
    calculatePitch(frame, record);
    return record.frequency;
}
