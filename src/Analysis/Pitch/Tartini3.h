#pragma once

#include "Analysis/Fft/AutoCorrelation.h"
#include "Analysis/Pitch/PitchFilterBase.h"

#include <memory>
#include <vector>

namespace tartini {

// Pitch by the McLeod method: the normalised square difference function
// (NSDF) of the window, through an FFT autocorrelation, its maxima, the lag
// of the fundamental chosen by a clarity threshold or, with a spectrum, by
// the harmonics of each candidate, refined by parabolic interpolation.
// One thread at a time; all buffers are sized at set-up.
class Tartini3 final : public PitchFilterBase {
public:
    struct PeakIndex {
        int lag;
        float value;
    };
    struct PeakValue {
        int lag;
        float frequency;
        float nsdfPeak;
        float harmonicWeight;
        float weightedScore;
    };

    static constexpr int s_numHarmonicsToWeigh = 12;

    Tartini3() = default;

    void initTartini(int sampleRate, const Options::AnalyzerData& settings) override;
    // Window of size samples (sampleRate / frequency when size < 1), at most
    // maxSize when maxSize > 0, rounded up to a power of two.
    void initTartini2(double frequency, double sampleRate, double threshold, int size, int maxSize);

    void setMinFrequency(double frequency) override;
    void setMaxFrequency(double frequency);
    void setMinimumClarity(double clarity) override { minimumClarity = clarity; }
    void setPowerSpectrumBuffer(const PowerSpectrumBuffer* buffer) override { powerSpectrumBuffer = buffer; }
    int getPitchFilterSize() const override { return windowSize; }
    bool findPitch(const float* samples, int sampleCount, PitchRecord& record,
                   float previousFrequency) override;
    // This detector hands out no autocorrelation buffer.
    void copyAutoCorrBuff(PitchRecord&) const override {}

    double getMinFrequency() const { return minFrequency; }
    int getMaxLag() const { return maxLag; }
    int getMinLag() const { return minLag; }
    double getMinimumIntensity() const { return minimumIntensity; }

    // The lag choice over nsdf[0 .. length]; 0 (or below) means none.
    int findNSDFsubMaximum(const float* nsdf, int length, double k, float previousFrequency);
    // One maximum per positive lobe, into the key maxima; returns the best lag or 0.
    int findNSDFMaxima(const float* nsdf, int length);
    // Every local peak above 0.1, into the key maxima; returns the best lag or 0.
    int findNSDFMaxima2(const float* nsdf, int length);
    const std::vector<PeakIndex>& getKeyMaxima() const { return keyMaxima; }

private:
    bool findPitchInner(PitchRecord& record, float previousFrequency);
    void recordMaximum(int lag, float value, int& bestLag, float& bestValue);
    int findBestPeakHarmonicsWeight(int count, float previousFrequency);
    // The harmonic weights cannot tell a pure tone from its subharmonics: the spectrum's main lobe
    // lends their harmonics weight, and the NSDF is as high at every multiple of the period. The
    // shortest key maximum as clear as the chosen lag, of which the chosen lag is a whole multiple,
    // is the period, unless it is clearer by much (in a window that spans a note change the
    // shortest lags are the clearest) or less clear than a key maximum at one of its multiples below
    // the chosen lag (then it is a harmonic), or when the key maximum at the next multiple beyond the
    // chosen lag is clearly less clear (then it is half the period of a voice with a strong second
    // harmonic).
    int shortestEqualPeriod(int lag) const;
    // Whether a key maximum near expectedLag is nearly as clear as peak; true when it lies beyond
    // the lags searched.
    bool nextMultipleIsClear(int expectedLag, double peak) const;
    // A window that spans a change of note yields a lag that is a period of one of its halves
    // only (or a multiple of it), or of neither (a blend of both notes): the two halves of the
    // NSDF's terms must agree near the chosen lag, and neither may have a clearly better lag close
    // to it. A nearly silent half (an onset) is not asked.
    bool periodHoldsAcrossWindow(int lag);
    void searchHarmonicsWeightForAdjacentPeaks(PeakValue& candidate) const;
    // Parabolic interpolation of nsdfValues around lag.
    void interpolate(int lag, double& position, double& peak) const;

    int windowSize = 0;
    int fftSize = 0;
    // Samples of the current window before its zero padding.
    int activeSamples = 0;
    std::vector<PeakIndex> keyMaxima;
    std::vector<PeakValue> candidates;
    std::unique_ptr<AutoCorrelation> autoCorrelation;
    std::vector<float> samples;
    std::vector<float> nsdfValues;
    std::vector<double> squareSums;
    double sampleRate = 0.0;
    double minimumIntensity = 0.0;
    double minFrequency = 0.0;
    double maxFrequency = 0.0;
    int maxLag = 0;
    int minLag = 0;
    double threshold = 0.0;
    double minimumClarity = 0.34;
    bool preferHarmonicFundamental = true;
    const PowerSpectrumBuffer* powerSpectrumBuffer = nullptr;
    double levelFloor = -150.0;
};

} // namespace tartini
