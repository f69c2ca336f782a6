#pragma once

#include "Analysis/Fft/FFTPointsBase.h"
#include "Settings/Options/FilterParam.h"
#include "Settings/Options/FilterParamBase.h"

#include <memory>
#include <vector>

// Frequency responses of resonance filters: four formant shapes, combined by
// multiplying (a cascade) or adding (a sum of peaks) over a formant list.
// Responses are linear; for the multiplying shapes 1.0 is 0 dB.
//
// Threads: an array belongs to one thread at a time; the tone generator and
// the analysis views each evaluate their own.
namespace FormantFunctions {

// The resonance magnitude of a pole pair at F with bandwidth B (B/2 from the
// axis), normalised to 1 at 0 Hz.
struct FantFormant {
    FantFormant(const Options::FilterParamBase& formant, float sampleRate);
    float operator()(float f) const;

    float frequency;
    float halfBandwidthSquared;
    float poleMagnitudeSquared;
};

// A second-order section in normalised angular frequency whose complex
// response is raised to the power G.
struct ComplexFormant {
    ComplexFormant(const Options::FilterParamBase& formant, float sampleRate);
    double operator()(float f) const;

    double frequency;
    double bandwidth;
    double gain;
    double sampleRate;
    double twoPiOverRate;
    double omega0;
    double omega0Squared;
    double gamma;
};

// A pole pair of radius exp(-pi B / R) at angle 2 pi F / R, blended with a flat
// response by G (0 flat, 1 the full resonance).
struct CosineFormant {
    CosineFormant(const Options::FilterParamBase& formant, float sampleRate);
    float operator()(float f) const;

    float frequency;
    float bandwidth;
    float gain;
    float sampleRate;
    float radius;
    float angle;
};

// A Lorentzian peak of height G and half-width B at half height.
template <typename T> struct LorentzianFormant {
    LorentzianFormant(const Options::FilterParamBase& formant, float)
        : frequency(T(formant.frequency))
        , bandwidth(T(formant.bandwidth))
        , gain(T(formant.gain))
    {
    }
    T operator()(T f) const
    {
        const T offset = f - frequency;
        // A zero width is a spike of height G at F rather than 0/0 there.
        if (offset == T(0))
            return gain;
        const T x = offset / bandwidth;
        return gain / (T(1) + x * x);
    }

    T frequency;
    T bandwidth;
    T gain;
};

struct MultiplyPolicy {
    static constexpr float neutral = 1.0f;
    // The product is formed in the precision of the shape's value.
    template <typename V> static float combine(float accumulated, V value)
    {
        return static_cast<float>(accumulated * value);
    }
};

struct SumPolicy {
    static constexpr float neutral = 0.0f;
    template <typename V> static float combine(float accumulated, V value)
    {
        return static_cast<float>(accumulated + value);
    }
};

class FormantArrayBase {
public:
    // Model types 0 Fant, 1 BiQuad (complex), 2 Cos, 3 Lorentz; none for others.
    static std::unique_ptr<FormantArrayBase> create(int modelType, float sampleRate);

    virtual ~FormantArrayBase() = default;

    virtual int size() const = 0;
    virtual void setFormants(const std::vector<Options::FilterParamBase>& formants) = 0;
    // Bin i of the grid's bin count at i x bin width.
    virtual void responseOnGrid(const FFTPointsBase& grid, std::vector<float>& out) const = 0;
    virtual void responseAt(const std::vector<float>& frequencies, std::vector<float>& out) const = 0;
    // One enabled row per formant, its intensity value the response in dB at the
    // formant's frequency (not marked as set, so it is never stored).
    virtual void intensities(const std::vector<Options::FilterParamBase>& formants,
        std::vector<Options::FilterParam>& out) const = 0;
};

template <typename Shape, typename Policy> class FormantArray final : public FormantArrayBase {
public:
    explicit FormantArray(float sampleRate)
        : m_sampleRate(sampleRate)
    {
    }

    int size() const override { return static_cast<int>(m_shapes.size()); }

    void setFormants(const std::vector<Options::FilterParamBase>& formants) override
    {
        m_shapes.clear();
        m_shapes.reserve(formants.size());
        for (const Options::FilterParamBase& formant : formants)
            m_shapes.emplace_back(formant, m_sampleRate);
    }

    void responseOnGrid(const FFTPointsBase& grid, std::vector<float>& out) const override
    {
        const int n = grid.numBins > 0 ? grid.numBins : 0;
        out.resize(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            out[i] = evaluate(static_cast<float>(i * grid.binWidth));
    }

    void responseAt(const std::vector<float>& frequencies, std::vector<float>& out) const override
    {
        out.resize(frequencies.size());
        for (size_t k = 0; k < frequencies.size(); ++k)
            out[k] = evaluate(frequencies[k]);
    }

    void intensities(const std::vector<Options::FilterParamBase>& formants,
        std::vector<Options::FilterParam>& out) const override;

    float evaluate(float f) const
    {
        float value = Policy::neutral;
        for (const Shape& shape : m_shapes)
            value = Policy::combine(value, shape(f));
        return value;
    }

private:
    std::vector<Shape> m_shapes;
    float m_sampleRate;
};

extern template class FormantArray<FantFormant, MultiplyPolicy>;
extern template class FormantArray<ComplexFormant, MultiplyPolicy>;
extern template class FormantArray<CosineFormant, MultiplyPolicy>;
extern template class FormantArray<LorentzianFormant<float>, SumPolicy>;

using FantArray = FormantArray<FantFormant, MultiplyPolicy>;
using ComplexArray = FormantArray<ComplexFormant, MultiplyPolicy>;
using CosineArray = FormantArray<CosineFormant, MultiplyPolicy>;
using LorentzianArray = FormantArray<LorentzianFormant<float>, SumPolicy>;

} // namespace FormantFunctions
