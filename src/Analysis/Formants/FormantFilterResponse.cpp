/*
 * Turns a list of formants into one gain per FFT bin for a SpectralFilter. The setters change
 * formants, resolution or model and flag the change in m_dirty; recompute then has m_shape
 * evaluate the formants and derives linear gains, the same gains packed in pairs for the filter,
 * and levels in decibels. applyTo rebuilds when needed and hands the pairs over, while
 * advanceGlide does so step by step as frequencies move. fitToSpectrum goes the other way and
 * finds formants for a given spectrum.
 */
#include "Analysis/Formants/FormantFilterResponse.h"

#include "Analysis/Filters/SpectralFilter.h"
#include "Analysis/Formants/FormantMatcher.h"
#include "Analysis/Formants/FormantPeakFinder.h"
#include "Core/Math/VectorNormalization.h"

#include <QFile>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>

namespace {

constexpr double kSameValue = 1e-6;

// Disabled rows are skipped without leaving a gap, so m_formants[i] belongs to the i-th enabled
// row, not to row i.
template <typename Visit> void forEachEnabled(const FormantFilterResponse::Rows& rows, Visit visit)
{
    for (const Options::FilterParam& row : rows) {
        if (row.enabled)
            visit(row);
    }
}

Options::FilterParamBase formantOf(const Options::FilterParam& row)
{
    Options::FilterParamBase formant;
    formant.frequency = row.frequency;
    formant.bandwidth = row.bandwidth;
    formant.gain = row.gain;
    return formant;
}

std::vector<Options::FilterParamBase> enabledFormants(const FormantFilterResponse::Rows& rows)
{
    std::vector<Options::FilterParamBase> formants;
    forEachEnabled(rows, [&](const Options::FilterParam& row) { formants.push_back(formantOf(row)); });
    return formants;
}

} // namespace

// Holds a reference: the glide writes into the caller's list, which must outlive it.
FormantFilterResponse::FormantGlide::FormantGlide(std::vector<Options::FilterParamBase>& formants)
    : m_formants(formants)
{
}

void FormantFilterResponse::FormantGlide::cancel()
{
    m_indices.clear();
    m_ramp.resize(0);
    m_ramp.tick(); // clears the active flag that resize set
}

void FormantFilterResponse::FormantGlide::setWithoutGlide(const Rows& rows)
{
    cancel();
    m_formants = enabledFormants(rows);
}

FormantFilterResponse::FormantFilterResponse()
{
    m_glide.cancel();
}

int32_t FormantFilterResponse::defaultFftSize(double samplingRate)
{
    if (!(samplingRate > 12.0))
        return 2;
    // Rounds up to a power of two with bins no wider than 12 Hz: 44100 / 12 = 3675 becomes 4096,
    // about 10.8 Hz a bin.
    return static_cast<int32_t>(std::exp2(std::ceil(std::log2(samplingRate / 12.0))));
}

void FormantFilterResponse::setResolution(int32_t n, double samplingRate)
{
    if (n == 0)
        n = defaultFftSize(samplingRate);
    FFTPointsBase next;
    next.initializeFrequencyTable(samplingRate, n);
    // The complex and cosine shapes are built for one sampling rate, and the curves for one bin
    // count: both must follow a new resolution.
    if (next.binWidth != binWidth || next.numBins != numBins) {
        m_shape.reset();
        m_dirty = true;
    }
    static_cast<FFTPointsBase&>(*this) = next;
}

void FormantFilterResponse::setFilterModel(int32_t model)
{
    if (model == m_filterModel)
        return;
    m_filterModel = model;
    m_shape.reset();
    m_dirty = true;
}

// Unlike setFilterModel, this rebuilds at once, even when the model is unchanged.
void FormantFilterResponse::setModelNow(int32_t model)
{
    m_filterModel = model;
    m_shape.reset();
    m_dirty = true;
    recompute();
}

void FormantFilterResponse::setFilterParams(const Options::ToneGeneratorOptions::Node& node)
{
    m_lipDiameter = node.lipdiameter;
    m_formants = enabledFormants(node.filters);
    m_dirty = true;
}

// Compares frequencies and bandwidths in order; a different gain alone still counts as the same.
bool FormantFilterResponse::hasSameFilterParams(const Rows& rows) const
{
    size_t i = 0;
    bool same = true;
    forEachEnabled(rows, [&](const Options::FilterParam& row) {
        if (i >= m_formants.size()) {
            same = false;
        } else {
            const Options::FilterParamBase& formant = m_formants[i];
            if (std::abs(formant.frequency - row.frequency) > kSameValue
                || std::abs(formant.bandwidth - row.bandwidth) > kSameValue)
                same = false;
        }
        ++i;
    });
    // Catches a stored list longer than the rows: 3 formants against 2 matching rows leave i at 2.
    return same && i == m_formants.size();
}

// Runs over the rows twice: first to bring the list to the enabled count, then to compare values.
// Bandwidth and gain jump to the new value; a changed frequency is left as it is and given a ramp
// that advanceGlide follows. A call during a glide therefore starts from the frequencies reached
// so far.
bool FormantFilterResponse::updateFilterParams(const Rows& rows)
{
    m_glide.m_indices.clear();
    bool changed = false;
    size_t enabled = 0;
    forEachEnabled(rows, [&](const Options::FilterParam& row) {
        if (m_formants.size() <= enabled) {
            m_formants.push_back(formantOf(row));
            changed = true; // a new formant must be heard, though it has nothing to glide from
        }
        ++enabled;
    });
    if (m_formants.size() > enabled) {
        m_formants.resize(enabled);
        changed = true;
    }
    m_glide.m_ramp.resize(static_cast<int>(enabled));
    int32_t i = 0;
    int g = 0;
    forEachEnabled(rows, [&](const Options::FilterParam& row) {
        Options::FilterParamBase& formant = m_formants[static_cast<size_t>(i)];
        const bool otherShape = std::abs(formant.bandwidth - row.bandwidth) > kSameValue
            || std::abs(formant.gain - row.gain) > kSameValue;
        if (std::abs(formant.frequency - row.frequency) <= kSameValue) {
            if (otherShape) {
                formant.bandwidth = row.bandwidth;
                formant.gain = row.gain;
                changed = true;
            }
        } else {
            formant.bandwidth = row.bandwidth;
            formant.gain = row.gain;
            // g numbers the moving formants, i all of them: if 500 stays while 1400 and 2400
            // change, ramp slots 0 and 1 belong to indices 1 and 2.
            m_glide.m_ramp.setCurrent(g, formant.frequency);
            m_glide.m_ramp.setTarget(g, row.frequency);
            m_glide.m_indices.push_back(i);
            ++g;
            changed = true;
        }
        ++i;
    });
    m_glide.m_ramp.resize(static_cast<int>(m_glide.m_indices.size()));
    // Curves still waiting for their first build stay dirty when nothing changed.
    m_dirty = m_dirty || changed;
    return changed;
}

void FormantFilterResponse::setFormantFrequencies(const std::vector<double>& frequencies, float bandwidth)
{
    m_formants.resize(frequencies.size());
    for (size_t i = 0; i < frequencies.size(); ++i) {
        // Only frequency and bandwidth are set, so a formant already in the list keeps its gain.
        m_formants[i].frequency = frequencies[i];
        m_formants[i].bandwidth = bandwidth;
    }
    m_dirty = true;
}

void FormantFilterResponse::setFormantFrequencies(const std::vector<float>& frequencies, float bandwidth)
{
    setFormantFrequencies(std::vector<double>(frequencies.begin(), frequencies.end()), bandwidth);
}

void FormantFilterResponse::copyFrom(const FormantFilterResponse& other)
{
    if (&other == this)
        return;
    // Takes over the frequency table and the formants but not the model; shape and curves are
    // rebuilt with this object's own model.
    static_cast<FFTPointsBase&>(*this) = static_cast<const FFTPointsBase&>(other);
    m_formants = other.m_formants;
    m_shape.reset();
    m_dirty = true;
}

bool FormantFilterResponse::prepareShape()
{
    if (!m_shape) {
        // Twice the bin width times the bin count is the sampling rate if the bins cover half the
        // transform: 2 * 10 Hz * 2048 = 40960 Hz.
        m_shape = FormantFunctions::FormantArrayBase::create(
            m_filterModel, static_cast<float>(2.0 * binWidth * numBins));
        if (!m_shape)
            return false;
    }
    // The size check also catches a list whose length changed without m_dirty being set. The flag
    // is not cleared here, because the curves are still old.
    if (m_dirty || m_shape->size() != static_cast<int>(m_formants.size()))
        m_shape->setFormants(m_formants);
    return true;
}

// If no shape can be made, m_dirty stays set and the next call tries again.
void FormantFilterResponse::recompute()
{
    if (!m_dirty || !prepareShape())
        return;
    m_shape->responseOnGrid(*this, m_linear);
    m_packed.resize(2 * m_linear.size());
    // The filter wants each gain twice: 1, 0.5 becomes 1, 1, 0.5, 0.5. This copy comes before
    // updateLevelCurve lifts zeros in m_linear, so a gain of 0 still mutes its bin.
    for (size_t k = 0; k < m_linear.size(); ++k)
        m_packed[2 * k] = m_packed[2 * k + 1] = m_linear[k];
    updateLevelCurve(true);
    m_dirty = false;
}

void FormantFilterResponse::takeResolutionOf(const SpectralFilter& filter)
{
    setResolution(filter.fftSize(), filter.samplingRate());
}

// On a size mismatch the filter keeps the response it has.
void FormantFilterResponse::hand(SpectralFilter& filter) const
{
    // The filter reads exactly one gain pair per bin of its own size.
    if (static_cast<int32_t>(m_packed.size()) == filter.fftSize())
        filter.setResponse(m_packed);
}

void FormantFilterResponse::applyTo(SpectralFilter& filter)
{
    if (m_dirty) {
        // Resolution first, so that recompute yields one gain pair per bin of this filter.
        takeResolutionOf(filter);
        recompute();
    }
    hand(filter);
}

void FormantFilterResponse::advanceGlide(SpectralFilter& filter)
{
    if (!m_glide.isPending())
        return;
    PointInterpolator& ramp = m_glide.m_ramp;
    const bool running = ramp.tick();
    for (size_t g = 0; g < m_glide.m_indices.size(); ++g) {
        const auto index = static_cast<size_t>(m_glide.m_indices[g]);
        if (index < m_formants.size())
            m_formants[index].frequency = ramp.value(static_cast<int>(g));
    }
    // The last ramp values are already stored by now, so the glide ends on them.
    if (!running)
        m_glide.m_indices.clear();
    m_dirty = true;
    takeResolutionOf(filter);
    recompute();
    hand(filter);
}

void FormantFilterResponse::sampleIntensities(Rows& rows)
{
    // Other model numbers read the curve as it stands, for example one from loadLevelFile.
    if (m_dirty && m_filterModel >= Fant && m_filterModel <= Lorentzian)
        recompute();
    if (m_level.empty())
        return;
    const auto last = static_cast<long long>(m_level.size()) - 1;
    for (Options::FilterParam& row : rows) {
        const double at = std::max(row.frequency * pointsPerHz, 0.0);
        // Nearest bin, held to the last one: at 0.1 points per Hz, 1006 Hz gives 100.6 and so bin
        // 101.
        const auto k = std::min(last, static_cast<long long>(std::floor(at + 0.5)));
        row.intensity = m_level[static_cast<size_t>(k)];
    }
}

void FormantFilterResponse::formantIntensities(Rows& rows)
{
    if (!prepareShape())
        return;
    m_shape->intensities(m_formants, rows);
}

void FormantFilterResponse::updateLevelCurve(bool normalise)
{
    const auto bins = static_cast<size_t>(std::max(numBins, 0));
    m_linear.resize(bins);
    m_level.resize(bins);
    constexpr float smallest = std::numeric_limits<float>::min();
    constexpr float decibelsPerNeper = 8.685889638065035f;
    for (size_t k = 0; k < bins; ++k) {
        // Keeps the logarithm finite: a gain of 0 comes out near -759 dB, while 0.5 gives -6.02
        // dB.
        m_linear[k] = std::max(m_linear[k], smallest);
        m_level[k] = std::log(m_linear[k]) * decibelsPerNeper;
    }
    // Moves the highest level to 0 dB; m_linear keeps its own scale.
    if (normalise && !m_level.empty()) {
        const float peak = *std::max_element(m_level.begin(), m_level.end());
        for (float& value : m_level)
            value -= peak;
    }
}

// Reads one decibel value per line, -20 becoming a gain of 0.1. The first line that is not a
// number ends the reading but keeps what came before; a file that cannot be opened leaves both
// curves empty.
void FormantFilterResponse::loadLevelFile(const QString& path)
{
    m_level.clear();
    m_linear.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream stream(&file);
    while (!stream.atEnd()) {
        const QString line = stream.readLine().trimmed();
        if (line.isEmpty())
            continue;
        bool ok = false;
        const float value = line.toFloat(&ok);
        if (!ok)
            break;
        m_level.push_back(value);
        m_linear.push_back(std::pow(10.0f, value * 0.05f));
    }
}

// Puts a resistance in parallel with an inductance and stores the magnitude of 2 zr / (zr + z0)
// for each bin. With rising frequency it climbs from almost 0 towards 2 * 1.441 / 2.441 = 1.18,
// whatever the diameter, since the resistance is 1.441 times z0. The diameter must be above 0,
// because the area is a divisor.
void FormantFilterResponse::lipRadiationResponse(float diameter)
{
    constexpr double pi = std::numbers::pi;
    const double r = diameter * 0.01 * 0.5;
    const double area = pi * r * r;
    const double z0 = 413.2128 / area;
    const double resistance = 128.0 * 413.2128 / (9.0 * pi * pi * area);
    const double inductance = 9.632 / (3.0 * pi * std::sqrt(pi) * std::sqrt(area));
    const auto bins = static_cast<size_t>(std::max(numBins, 0));
    m_radiation.resize(bins);
    for (size_t k = 0; k < bins; ++k) {
        const double omega = k == 0 ? 2.0 * pi * 1e-12 : 2.0 * pi * static_cast<double>(k) * binWidth;
        const std::complex<double> jwl(0.0, omega * inductance);
        const std::complex<double> zr = jwl * resistance / (resistance + jwl);
        m_radiation[k] = static_cast<float>(std::abs(2.0 * zr / (zr + z0)));
    }
}

void FormantFilterResponse::fitToSpectrum(
    const std::vector<float>& spectrumDb, bool includeShoulders, int32_t maxFormants)
{
    // A spectrum of the wrong size is ignored and the old formants stay.
    if (static_cast<long long>(spectrumDb.size()) != numBins)
        return;
    m_formants.clear();
    FormantPeakFinder finder(*this);
    finder.analyze(spectrumDb);
    auto take = [&](const std::vector<int32_t>& bins) {
        for (const int32_t b : bins) {
            if (static_cast<int32_t>(m_formants.size()) >= maxFormants)
                break;
            Options::FilterParamBase formant;
            formant.frequency = b * binWidth;
            m_formants.push_back(formant);
        }
    };
    // Peaks come first, so shoulders get only the places left: with maxFormants 5 and 3 peaks, the
    // first 2 shoulders enter.
    take(finder.peaks());
    if (includeShoulders)
        take(finder.shoulders());
    // Shoulders were appended behind the peaks, so the list has to be put back in order of rising
    // frequency.
    std::sort(m_formants.begin(), m_formants.end(),
        [](const Options::FilterParamBase& a, const Options::FilterParamBase& b) {
            return a.frequency < b.frequency;
        });

    const auto bins = static_cast<size_t>(numBins);
    std::vector<float> axis(bins);
    std::vector<float> spectrum(bins);
    for (size_t k = 0; k < bins; ++k) {
        axis[k] = static_cast<float>(static_cast<double>(k) * binWidth);
        spectrum[k] = std::pow(10.0f, spectrumDb[k] * 0.05f);
    }
    if (!axis.empty())
        axis[0] = 1e-6f;
    normalizePeak(spectrum.data(), static_cast<int32_t>(bins), 1.0f);
    // Each formant gets the same starting width and gain before the optimiser runs.
    for (Options::FilterParamBase& formant : m_formants) {
        formant.bandwidth = 100.0;
        formant.gain = 12.0;
    }
    FormantMatcher::optimizeParameters(m_formants, axis, spectrum);
    // New formants: the curves must be rebuilt before their next use.
    m_dirty = true;
}
