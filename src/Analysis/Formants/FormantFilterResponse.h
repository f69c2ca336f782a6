#pragma once

#include "Analysis/Fft/FFTPointsBase.h"
#include "Analysis/Formants/FormantFunctions.h"
#include "Analysis/Formants/PointInterpolator.h"
#include "Settings/Options/FilterParam.h"
#include "Settings/Options/FilterParamBase.h"
#include "Settings/Options/ToneGeneratorOptions.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class SpectralFilter;

// The response of a resonance filter made of formants under one formant shape: the linear
// magnitude at every FFT bin, the same twice per bin in the response layout of SpectralFilter,
// and a level curve in dB that peaks at 0 dB. Curves are rebuilt lazily when the formants, the
// model or the resolution have changed. Live updates glide changed formant frequencies over two
// advanceGlide calls.
//
// Threads: no locks; one thread at a time (the generator's render thread on the live path, the
// main thread otherwise). An owner does not share an instance between threads.
class FormantFilterResponse : public FFTPointsBase {
public:
    enum Model : int32_t { Fant = 0, Complex = 1, Cosine = 2, Lorentzian = 3 };
    using Rows = std::vector<Options::FilterParam>;

    // The frequency glides of live updates, over the owner's formants: one ramp of two steps per
    // gliding formant and the indices of those formants.
    class FormantGlide {
    public:
        explicit FormantGlide(std::vector<Options::FilterParamBase>& formants);

        bool isPending() const { return m_ramp.isActive(); }
        const std::vector<int32_t>& indices() const { return m_indices; }
        void cancel();
        // Cancels, then makes the formants the enabled rows' without a glide.
        void setWithoutGlide(const Rows& rows);

    private:
        friend class FormantFilterResponse;

        std::vector<Options::FilterParamBase>& m_formants;
        PointInterpolator m_ramp { 0, 2 };
        std::vector<int32_t> m_indices;
    };

    FormantFilterResponse();
    FormantFilterResponse(const FormantFilterResponse&) = delete;
    FormantFilterResponse& operator=(const FormantFilterResponse&) = delete;

    // 2^ceil(log2(samplingRate / 12)): 4096 at 44100 and 48000 Hz.
    static int32_t defaultFftSize(double samplingRate);

    // n = 0 takes defaultFftSize. A change of resolution rebuilds the shape and the curves.
    void setResolution(int32_t n, double samplingRate);
    // A different model releases the shape and marks the curves dirty; the current one changes
    // nothing.
    void setFilterModel(int32_t model);
    // The model set directly and the curves recomputed at once.
    void setFantModel() { setModelNow(Fant); }
    void setComplexModel() { setModelNow(Complex); }
    void setCosineModel() { setModelNow(Cosine); }
    void setLorentzianModel() { setModelNow(Lorentzian); }

    // The enabled rows of the node in row order, and its lip diameter.
    void setFilterParams(const Options::ToneGeneratorOptions::Node& node);
    // Whether the enabled rows match the formants in frequency and bandwidth (gains ignored).
    bool hasSameFilterParams(const Rows& rows) const;
    // The live update: changed frequencies glide, bandwidths and gains change at once. Returns
    // whether anything changed; a change marks the curves dirty.
    bool updateFilterParams(const Rows& rows);
    // As many formants as frequencies, each with the given bandwidth; gains stay.
    void setFormantFrequencies(const std::vector<double>& frequencies, float bandwidth);
    void setFormantFrequencies(const std::vector<float>& frequencies, float bandwidth);
    void copyFrom(const FormantFilterResponse& other);

    void recompute();
    // Takes the resolution of the filter when the curves are dirty, then gives it the packed
    // response.
    void applyTo(SpectralFilter& filter);
    // One glide step, then the response recomputed and handed to the filter; nothing when no
    // glide or live update is pending.
    void advanceGlide(SpectralFilter& filter);

    // Every row's intensity becomes the level curve at its frequency (the last bin above it).
    void sampleIntensities(Rows& rows);
    // One row per formant with the unshifted level of the whole filter at its frequency.
    void formantIntensities(Rows& rows);
    void updateLevelCurve(bool normalise);
    // One level in dB per line; linear follows. Neither dirty nor the formants change.
    void loadLevelFile(const QString& path);
    // The lip radiation response of lips of that diameter (cm) at every bin.
    void lipRadiationResponse(float diameter);

    // Replaces the formants by resonances found in a spectrum of one dB value per bin, their
    // widths and gains fitted to it. A spectrum of another length changes nothing.
    void fitToSpectrum(const std::vector<float>& spectrumDb, bool includeShoulders, int32_t maxFormants);

    bool isDirty() const { return m_dirty; }
    int32_t filterModel() const { return m_filterModel; }
    double lipDiameter() const { return m_lipDiameter; }
    const std::vector<Options::FilterParamBase>& formants() const { return m_formants; }
    const std::vector<float>& linear() const { return m_linear; }
    const std::vector<float>& packed() const { return m_packed; }
    const std::vector<float>& level() const { return m_level; }
    const std::vector<float>& radiation() const { return m_radiation; }
    const FormantGlide& glide() const { return m_glide; }

private:
    void setModelNow(int32_t model);
    // Creates the shape when missing and gives it the formants when they may have changed;
    // false when the model has no shape.
    bool prepareShape();
    void takeResolutionOf(const SpectralFilter& filter);
    void hand(SpectralFilter& filter) const;

    bool m_dirty = true;
    int32_t m_filterModel = Fant;
    std::vector<float> m_linear;
    std::vector<float> m_packed;
    std::vector<float> m_level;
    std::vector<float> m_radiation;
    std::vector<Options::FilterParamBase> m_formants;
    std::unique_ptr<FormantFunctions::FormantArrayBase> m_shape;
    FormantGlide m_glide { m_formants };
    double m_lipDiameter = 0.0;
};
