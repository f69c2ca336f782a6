#include "Analysis/Spectrum/FrequencyAndPitchAnalyzer.h"

#include "Analysis/Pitch/PitchFilterBase.h"

#include <algorithm>

void FrequencyAndPitchAnalyzer::initialize(
    double sampleRate, int32_t points, int32_t frames, int32_t windowFunction, double logAddFactor)
{
    FrequencyAnalyzer::initialize(sampleRate, points, frames, windowFunction, logAddFactor);
    m_detectorOffset = 0;
    if (!m_detector)
        return;
    const int32_t offset = frames / 2 - m_detector->getPitchFilterSize() / 2;
    if (offset < 0)
        return;
    m_detectorOffset = offset;
    m_detector->setPowerSpectrumBuffer(&powerSpectrumBuffer());
}

bool FrequencyAndPitchAnalyzer::calculatePitch(const float* block, PitchRecord& record, float previousPitch)
{
    writePowerSpectrumToBuffer(block);
    if (!m_detector)
        return false;
    const int32_t offset = std::min(m_detectorOffset, framesPerUpdate());
    // The detector reads zeros beyond the samples it is told of, so a window longer than the block
    // never reads past it.
    return m_detector->findPitch(block + offset, framesPerUpdate() - offset, record, previousPitch);
}
