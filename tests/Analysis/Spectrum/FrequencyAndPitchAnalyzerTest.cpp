#include "Analysis/Spectrum/FrequencyAndPitchAnalyzer.h"
#include "Analysis/Pitch/PitchFilterBase.h"
#include "Analysis/Pitch/PitchRecord.h"
#include "Analysis/Fft/PowerSpectrumBuffer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Reads every sample it is told of, so that AddressSanitizer sees a read past the block.
class DetectorDouble : public PitchFilterBase {
public:
    explicit DetectorDouble(int windowSize)
        : m_windowSize(windowSize)
    {
    }
    void initTartini(int, const Options::AnalyzerData&) override { }
    void setMinFrequency(double) override { }
    void setMinimumClarity(double) override { }
    void setPowerSpectrumBuffer(const PowerSpectrumBuffer* buffer) override { spectrum = buffer; }
    int getPitchFilterSize() const override { return m_windowSize; }
    bool findPitch(const float* samples, int sampleCount, PitchRecord& record, float previous) override
    {
        first = samples[0];
        count = sampleCount;
        previousPitch = previous;
        float sum = 0.0f;
        for (int i = 0; i < sampleCount; ++i)
            sum += samples[i];
        record.frequency = sum > 0.0f ? 123.0 : 0.0;
        return record.frequency > 0.0;
    }
    void copyAutoCorrBuff(PitchRecord&) const override { }

    const PowerSpectrumBuffer* spectrum = nullptr;
    float first = 0.0f;
    int count = -1;
    float previousPitch = 0.0f;

private:
    int m_windowSize;
};

} // namespace

TEST(FrequencyAndPitchAnalyzer, DetectorWindowIsCentredInTheBlock)
{
    DetectorDouble detector(1024);
    FrequencyAndPitchAnalyzer analyzer;
    analyzer.setDetector(&detector);
    analyzer.initialize(44100.0, 4096, 2048, 2, 0.0);
    EXPECT_EQ(analyzer.detectorOffset(), 512);
    EXPECT_EQ(detector.spectrum, &analyzer.powerSpectrumBuffer());

    std::vector<float> block(2048);
    for (size_t i = 0; i < block.size(); ++i)
        block[i] = static_cast<float>(i);
    PitchRecord record;
    EXPECT_TRUE(analyzer.calculatePitch(block.data(), record, 220.0f));
    EXPECT_EQ(detector.first, 512.0f);
    EXPECT_EQ(detector.previousPitch, 220.0f);
    EXPECT_EQ(record.frequency, 123.0);
    // The power spectrum of the same block is in the buffer the detector reads: its bin 0 (1 Hz)
    // stands above the floor, which scores 60 (-60 dB + 120).
    EXPECT_GT(analyzer.powerSpectrumBuffer().getHarmonicsWeightSum2(1.0, 1), 60.5);
}

TEST(FrequencyAndPitchAnalyzer, DetectorWindowLongerThanTheBlockNeverReadsPastIt)
{
    DetectorDouble detector(4096);
    FrequencyAndPitchAnalyzer analyzer;
    analyzer.setDetector(&detector);
    analyzer.initialize(44100.0, 4096, 2048, 2, 0.0);
    EXPECT_EQ(analyzer.detectorOffset(), 0);
    EXPECT_EQ(detector.spectrum, nullptr);

    // Exactly the block's length on the heap: a longer read would be caught.
    std::vector<float> block(2048, 0.25f);
    PitchRecord record;
    analyzer.calculatePitch(block.data(), record, 0.0f);
    EXPECT_EQ(detector.count, 2048);
}

TEST(FrequencyAndPitchAnalyzer, WithoutDetectorOnlyTheSpectrumIsComputed)
{
    FrequencyAndPitchAnalyzer analyzer;
    analyzer.initialize(44100.0, 1024, 1024, 2, 0.0);
    EXPECT_EQ(analyzer.detectorOffset(), 0);
    std::vector<float> block(1024, 0.5f);
    PitchRecord record;
    EXPECT_FALSE(analyzer.calculatePitch(block.data(), record, 0.0f));
    EXPECT_GT(analyzer.powerSpectrumBuffer().getHarmonicsWeightSum2(1.0, 1), 60.5);
}
