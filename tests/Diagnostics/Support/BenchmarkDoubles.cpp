#include "BenchmarkDoubles.h"

#include <algorithm>
#include <cmath>

namespace DiagnosticsTest {

QStringList RecordingClient::lines() const
{
    QStringList result = all.split(QLatin1Char('\n'));
    if (!result.isEmpty() && result.last().isEmpty())
        result.removeLast();
    return result;
}

SineToneRenderer::SineToneRenderer(int blockLength)
    : m_buffer(static_cast<std::size_t>(blockLength > 0 ? blockLength : 4096))
{
}

int64_t SineToneRenderer::startJob(const TestToneSettings& settings, int sampleRate, uint32_t)
{
    m_settings = settings;
    m_rate = sampleRate > 0 ? sampleRate : 44100;
    m_total = static_cast<int64_t>(std::llround(settings.durationSeconds * m_rate));
    m_done = 0;
    m_phase = 0.0;
    int glide = 0;
    m_notes.clear();
    if (settings.useScaleSteps())
        noteSequence(settings, 1000, m_notes, glide);
    return m_total;
}

double SineToneRenderer::frequencyAt(double fraction) const
{
    if (m_notes.empty())
        return m_settings.fundamentalFrom * std::pow(m_settings.fundamentalTo / m_settings.fundamentalFrom, fraction);
    std::size_t i = 0;
    while (i + 1 < m_notes.size() && m_notes[i + 1].startFraction <= fraction)
        ++i;
    return m_settings.fundamentalFrom * std::pow(2.0, m_notes[i].cents / 1200.0);
}

int SineToneRenderer::renderNextBuffer(WaveViewLoadListener* listener)
{
    const int frames = static_cast<int>(std::min<int64_t>(static_cast<int64_t>(m_buffer.size()), m_total - m_done));
    if (frames <= 0)
        return 0;
    for (int i = 0; i < frames; ++i) {
        const double fraction = static_cast<double>(m_done + i) / static_cast<double>(m_total);
        m_phase += 2.0 * M_PI * frequencyAt(fraction) / m_rate;
        m_buffer[static_cast<std::size_t>(i)] = static_cast<float>(0.5 * std::sin(m_phase));
    }
    m_done += frames;
    if (listener
        && !listener->setProgress(std::min(static_cast<double>(m_done) * 100.0 / static_cast<double>(m_total), 100.0), 100.0))
        return 0;
    return frames;
}

bool SineToneRenderer::noteSequence(
    const TestToneSettings& settings, int, std::vector<TestToneNote>& notes, int& glidePoints) const
{
    if (!settings.useScaleSteps())
        return false;
    const int count = static_cast<int>(std::lround(12.0 * std::log2(settings.fundamentalTo / settings.fundamentalFrom))) + 1;
    notes.clear();
    for (int i = 0; i < count; ++i)
        notes.push_back({ 100.0 * i, static_cast<double>(i) / count });
    glidePoints = 1;
    return true;
}

CpuBenchmark::RendererFactory sineRendererFactory()
{
    return [](int blockLength, bool) { return std::make_unique<SineToneRenderer>(blockLength); };
}

} // namespace DiagnosticsTest
