#pragma once

#include "Diagnostics/Benchmark/CpuBenchmark.h"
#include "Diagnostics/Signals/TestToneRenderer.h"
#include "Engine/Documents/WaveViewLoadListener.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace DiagnosticsTest {

// Collects the benchmark's text; stops once stopAfterPrints texts arrived (negative: never).
class RecordingClient : public CpuBenchmark::Client {
public:
    void print(const QString& text) override
    {
        texts << text;
        all += text;
    }
    bool keepRunning() override { return stopAfterPrints < 0 || texts.size() < stopAfterPrints; }
    QStringList lines() const;

    QStringList texts;
    QString all;
    int stopAfterPrints = -1;
};

// Records the stages and percentages; cancels at the given progress call (negative: never).
class RecordingListener : public WaveViewLoadListener {
public:
    void startProgressById(int) override { }
    void startLoading(const QString& title, bool showPercent) override
    {
        titles << title;
        showsPercent = showPercent;
        cancelled = false;
    }
    bool isCancelled() const override { return cancelled; }
    bool setProgress(double value, double maximum) override
    {
        percents.push_back(value * 100.0 / maximum);
        if (cancelAtCall >= 0 && static_cast<int>(percents.size()) > cancelAtCall)
            cancelled = true;
        return !cancelled;
    }
    void finish(bool) override { }

    QStringList titles;
    std::vector<double> percents;
    bool showsPercent = false;
    bool cancelled = false;
    int cancelAtCall = -1;
};

// A stand-in for the tone generator: a sine following the settings' fundamental, gliding from
// fundamentalFrom to fundamentalTo, or in semitone steps when the settings have a sequence.
class SineToneRenderer : public TestToneRenderer {
public:
    explicit SineToneRenderer(int blockLength);

    int64_t startJob(const TestToneSettings& settings, int sampleRate, uint32_t seed) override;
    int renderNextBuffer(WaveViewLoadListener* listener) override;
    const float* buffer() const override { return m_buffer.data(); }
    int bufferLength() const override { return static_cast<int>(m_buffer.size()); }
    bool noteSequence(const TestToneSettings& settings, int points, std::vector<TestToneNote>& notes,
        int& glidePoints) const override;

private:
    double frequencyAt(double fraction) const;

    std::vector<float> m_buffer;
    TestToneSettings m_settings;
    std::vector<TestToneNote> m_notes;
    int m_rate = 44100;
    int64_t m_total = 0;
    int64_t m_done = 0;
    double m_phase = 0.0;
};

CpuBenchmark::RendererFactory sineRendererFactory();

} // namespace DiagnosticsTest
