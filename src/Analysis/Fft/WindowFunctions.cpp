/*
 * Fills a buffer with a symmetric analysis window whose length is the buffer's size.
 * generateWindowFunction rewinds the workspace, sets the buffer to ones and dispatches on the
 * type; the longer calculations borrow their scratch arrays from the workspace. Several windows
 * compute only the first half of an even length with vector routines and mirror it, and go sample
 * by sample otherwise. The functions that take a workspace do not rewind it themselves when called
 * directly.
 */
#include "Analysis/Fft/WindowFunctions.h"

#include "Platform/Accelerate/VectorOps.h"
#include "Settings/Analyzer/WindowFunction.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace WindowFunctions {

namespace {

using Options::WindowFunction;

// In decibels: the main lobe stands 10^(105/20), about 177828, times above the side lobes.
constexpr double kDolphChebyshevAttenuation = 105.0;
constexpr float kHannPoissonAlpha = 2.0f;
// Standard deviation as a fraction of half the window length.
constexpr float kGaussianWidth = 0.1f;

// Copies the first half into the second, mirrored (even lengths).
void mirrorFirstHalf(std::vector<float>& buffer)
{
    // For 4 values, element 0 goes to 3 and element 1 to 2. An odd length would keep its middle
    // element as it was.
    const std::size_t n = buffer.size();
    for (std::size_t i = 0; i < n / 2; ++i)
        buffer[n - 1 - i] = buffer[i];
}

void hammingWindow(std::vector<float>& buffer)
{
    // The divisor is size - 1 so that the last sample closes the period and equals the first. It
    // needs at least two samples, which generateWindowFunction ensures. The ends are 0.54 - 0.46 =
    // 0.08.
    const auto step = static_cast<float>(2.0 * std::numbers::pi / (buffer.size() - 1));
    for (std::size_t n = 0; n < buffer.size(); ++n)
        buffer[n] = 0.54f - 0.46f * std::cos(step * static_cast<float>(n));
}

void hannWindow(std::vector<float>& buffer)
{
    const double denominator = static_cast<double>(buffer.size() - 1);
    // Multiplies instead of assigning, so it depends on the buffer having been filled with ones.
    for (std::size_t n = 0; n < buffer.size(); ++n)
        buffer[n] *= static_cast<float>(0.5 * (1.0 - std::cos(2.0 * std::numbers::pi * n / denominator)));
}

void bartlettWindow(std::vector<float>& buffer)
{
    // The centre falls between two samples for even lengths. For 5 samples c is 2 and the window
    // is 0, 0.5, 1, 0.5, 0.
    const float c = static_cast<float>(buffer.size() - 1) / 2.0f;
    for (std::size_t n = 0; n < buffer.size(); ++n)
        buffer[n] = 1.0f - std::fabs(static_cast<float>(n) - c) / c;
}

void flatTopWindow(std::vector<float>& buffer)
{
    const auto step = static_cast<float>(2.0 * std::numbers::pi / (buffer.size() - 1));
    for (std::size_t n = 0; n < buffer.size(); ++n) {
        const float x = step * static_cast<float>(n);
        // The terms add up to about 1 at the centre and to about -0.0004 at the ends, so this
        // window has slightly negative values.
        buffer[n] = 0.21557894f - 0.41663158f * std::cos(x) + 0.27726316f * std::cos(2.0f * x)
            - 0.083578944f * std::cos(3.0f * x) + 0.006947368f * std::cos(4.0f * x);
    }
}

} // namespace

void generateWindowFunction(WindowWorkspace& workspace, int type, std::vector<float>& buffer)
{
    // Must come before the first buffer request for this window, so that the workspace's buffers
    // can be used again.
    workspace.rewind();
    std::fill(buffer.begin(), buffer.end(), 1.0f);
    // A single sample stays 1; the formulas would divide by size - 1 = 0.
    if (buffer.size() < 2)
        return;
    switch (static_cast<WindowFunction>(type)) {
    case WindowFunction::Hamming: hammingWindow(buffer); break;
    case WindowFunction::Hann: hannWindow(buffer); break;
    case WindowFunction::Blackman:
        // The float constants widened to double differ slightly from 0.42 and 0.08 written as
        // doubles.
        cosineSumWindow(workspace, buffer, static_cast<double>(0.42f), 0.5, static_cast<double>(0.08f), 0.0);
        break;
    case WindowFunction::Nuttall: cosineSumWindow(workspace, buffer, 0.355768, 0.487396, 0.144232, 0.012604); break;
    case WindowFunction::Bartlett: bartlettWindow(buffer); break;
    case WindowFunction::BlackmanNuttall:
        cosineSumWindow(workspace, buffer, 0.3635819, 0.4891775, 0.1365995, 0.0106411);
        break;
    case WindowFunction::BlackmanHarris:
        cosineSumWindow(workspace, buffer, 0.35875, 0.48829, 0.14128, 0.01168);
        break;
    case WindowFunction::DolphChebyshev: dolphChebyshevWindow(workspace, buffer, kDolphChebyshevAttenuation); break;
    case WindowFunction::FlatTop: flatTopWindow(buffer); break;
    case WindowFunction::HannPoisson: hannPoissonWindow(workspace, buffer, kHannPoissonAlpha); break;
    case WindowFunction::Gaussian: gaussianWindow(workspace, buffer, kGaussianWidth); break;
    // Other types keep the ones, which is a rectangular window.
    default: break;
    }
}

void cosineSumWindow(WindowWorkspace& workspace, std::vector<float>& buffer, double a0, double a1, double a2,
                     double a3)
{
    const std::size_t n = buffer.size();
    if (n < 2)
        return;
    const double step = 2.0 * std::numbers::pi / static_cast<double>(n - 1);
    if (n % 2 == 0 && n >= 4) {
        const std::size_t half = n / 2;
        // Both references are in use together, so the workspace must hand out distinct buffers
        // that stay put while further ones are requested.
        std::vector<double>& angles = workspace.doubleBuffer(half);
        std::vector<double>& cosines = workspace.doubleBuffer(half);
        Accelerate::vramp(0.0, step, angles.data(), half);
        Accelerate::vvcos(cosines.data(), angles.data(), half);
        for (std::size_t i = 0; i < half; ++i) {
            const double c = cosines[i];
            // cos 2x and cos 3x follow from c = cos x by the multiple-angle formulas, so one
            // vector cosine call serves the three terms. At i = 0, c, c2 and c3 are all 1 and the
            // value is a0 - a1 + a2 - a3, for Blackman 0.42 - 0.5 + 0.08 = 0.
            const double c2 = 2.0 * c * c - 1.0;
            const double c3 = (4.0 * c * c - 3.0) * c;
            buffer[i] = static_cast<float>(a0 - a1 * c + a2 * c2 - a3 * c3);
        }
        mirrorFirstHalf(buffer);
        return;
    }
    for (std::size_t i = 0; i < n; ++i) {
        const auto x = static_cast<float>(step * static_cast<double>(i));
        buffer[i] = static_cast<float>(a0 - a1 * std::cos(x) + a2 * std::cos(2.0f * x) - a3 * std::cos(3.0f * x));
    }
}

// Samples the Chebyshev polynomial of degree n - 1 as the window's spectrum and transforms it into
// the window. Within -1 to 1 the polynomial stays between -1 and 1, which gives side lobes of
// equal height; beta places the first sample where it reaches 10^(dB/20).
void dolphChebyshevWindow(WindowWorkspace& workspace, std::vector<float>& buffer, double attenuationDb)
{
    const int n = static_cast<int>(buffer.size());
    if (n < 2)
        return;
    const auto count = static_cast<std::size_t>(n);
    const double order = n - 1;
    // The absolute value makes 105 and -105 dB equivalent.
    const double beta = std::cosh(std::acosh(std::pow(10.0, std::fabs(attenuationDb) / 20.0)) / order);

    std::vector<double>& x = workspace.doubleBuffer(count);
    std::vector<double>& p = workspace.doubleBuffer(count);
    // These lists are filled by push_back, so they must arrive empty; a third of n is only a guess
    // at the share of each, and a list may grow past it.
    std::vector<int>& above = workspace.indexBuffer(count / 3);
    std::vector<int>& inside = workspace.indexBuffer(count / 3);
    std::vector<int>& below = workspace.indexBuffer(count / 3);
    for (int k = 0; k < n; ++k) {
        x[k] = beta * std::cos(std::numbers::pi * k / n);
        // The polynomial is cos(order * acos x) inside -1 to 1 and uses cosh and acosh outside, so
        // the split keeps acos and acosh within their domains. For n = 4 and 105 dB, x is about
        // 35.4, 25.1, 0 and -25.1: indices 0 and 1 go above, 2 inside and 3 below.
        if (x[k] > 1.0)
            above.push_back(k);
        else if (x[k] < -1.0)
            below.push_back(k);
        else
            inside.push_back(k);
    }

    // Each case gathered, evaluated by the vector routines, and scattered back.
    std::vector<double>& values = workspace.doubleBuffer(count);
    // values is shared scratch, so one case must be scattered into p before the next is gathered.
    const auto evaluate = [&](const std::vector<int>& indices, double sign, bool hyperbolic, double outSign) {
        const std::size_t m = indices.size();
        for (std::size_t i = 0; i < m; ++i)
            values[i] = sign * x[static_cast<std::size_t>(indices[i])];
        if (hyperbolic)
            Accelerate::vvacosh(values.data(), values.data(), m);
        else
            Accelerate::vvacos(values.data(), values.data(), m);
        Accelerate::vsmul(values.data(), order, values.data(), m);
        if (hyperbolic)
            Accelerate::vvcosh(values.data(), values.data(), m);
        else
            Accelerate::vvcos(values.data(), values.data(), m);
        for (std::size_t i = 0; i < m; ++i)
            p[static_cast<std::size_t>(indices[i])] = outSign * values[i];
    };
    evaluate(above, 1.0, true, 1.0);
    evaluate(inside, 1.0, false, 1.0);
    // acosh needs a positive argument, so x is negated. The polynomial is odd for an odd degree,
    // and the sign is then restored: for n = 4 the degree is 3 and the factor is -1.
    evaluate(below, -1.0, true, (n - 1) % 2 == 0 ? 1.0 : -1.0);

    std::vector<double>& spectrum = workspace.doubleBuffer(2 * count);
    for (int k = 0; k < n; ++k) {
        if (n % 2 == 0) {
            // An even length has no middle sample. This phase shifts the result by half a sample,
            // so that element k of the transform lies at k - 1/2 from the centre.
            const double angle = std::numbers::pi * k / n;
            spectrum[2 * k] = p[k] * std::cos(angle);
            spectrum[2 * k + 1] = p[k] * std::sin(angle);
        } else {
            spectrum[2 * k] = p[k];
            spectrum[2 * k + 1] = 0.0;
        }
    }
    std::vector<double>& transformed = workspace.doubleBuffer(2 * count);
    workspace.complexFFT(n).transform(spectrum.data(), transformed.data());

    std::vector<double>& window = workspace.doubleBuffer(count);
    // Only the real part is read; the symmetry of the spectrum leaves nothing but rounding in the
    // imaginary part.
    const auto r = [&](int k) { return transformed[2 * static_cast<std::size_t>(k)]; };
    int out = 0;
    if (n % 2 == 1) {
        const int h = (n - 1) / 2;
        // The transform starts at the window's centre, so the halves are unfolded around it: for n
        // = 5 the order is r(2), r(1), r(0), r(1), r(2).
        for (int k = h; k >= 1; --k)
            window[out++] = r(k);
        for (int k = 0; k <= h; ++k)
            window[out++] = r(k);
    } else {
        const int h = n / 2;
        // Because of the half-sample shift, r(1) is the value on both sides of the centre and r(0)
        // is not used: for n = 4 the order is r(2), r(1), r(1), r(2).
        for (int k = h; k >= 1; --k)
            window[out++] = r(k);
        for (int k = 1; k <= h; ++k)
            window[out++] = r(k);
    }
    // Scales the largest value to 1, which also removes the gain of the unscaled transform.
    const double peak = *std::max_element(window.begin(), window.end());
    for (std::size_t i = 0; i < count; ++i)
        buffer[i] = static_cast<float>(window[i] / peak);
}

void hannPoissonWindow(WindowWorkspace& workspace, std::vector<float>& buffer, float alpha)
{
    const std::size_t n = buffer.size();
    if (n < 2)
        return;
    const float c = static_cast<float>(n - 1) / 2.0f;
    const auto step = static_cast<float>(2.0 * std::numbers::pi / static_cast<double>(n - 1));
    // Shared by both branches so that they use one formula: a Hann window times an exponential
    // that falls from 1 at the centre to exp(-alpha) at the ends. For n = 5, alpha = 2 and i = 1,
    // the cosine is 0 and the value is 0.5 * exp(-1), about 0.184.
    const auto value = [](float cosine, float exponential) { return 0.5f * (1.0f - cosine) * exponential; };
    if (n % 2 == 0) {
        const std::size_t half = n / 2;
        std::vector<float>& ramp = workspace.floatBuffer(half);
        std::vector<float>& cosines = workspace.floatBuffer(half);
        std::vector<float>& exponents = workspace.floatBuffer(half);
        Accelerate::vramp(0.0f, 1.0f, ramp.data(), half);
        // The ramp is scaled into another buffer because the exponents below still need the plain
        // sample positions.
        Accelerate::vsmul(ramp.data(), step, cosines.data(), half);
        Accelerate::vvcos(cosines.data(), cosines.data(), half);
        for (std::size_t i = 0; i < half; ++i)
            exponents[i] = -alpha * std::fabs(ramp[i] - c) / c;
        Accelerate::vvexp(exponents.data(), exponents.data(), half);
        for (std::size_t i = 0; i < half; ++i)
            buffer[i] = value(cosines[i], exponents[i]);
        mirrorFirstHalf(buffer);
        return;
    }
    for (std::size_t i = 0; i < n; ++i) {
        const auto position = static_cast<float>(i);
        buffer[i] = value(std::cos(step * position), std::exp(-alpha * std::fabs(position - c) / c));
    }
}

void gaussianWindow(WindowWorkspace& workspace, std::vector<float>& buffer, float p)
{
    const std::size_t n = buffer.size();
    if (n < 2)
        return;
    const float c = static_cast<float>(n - 1) / 2.0f;
    // The deviation scales with the length, so the shape is the same at different sizes. With p =
    // 0.1 the ends come to exp(-50), practically 0.
    const float s = p * c;
    const float scale = -1.0f / (2.0f * s * s);
    if (n % 2 == 0 && n >= 4) {
        const std::size_t half = n / 2;
        std::vector<float>& ramp = workspace.floatBuffer(half);
        // Starts at -c, so the ramp holds distances from the centre; for n = 4 these are -1.5 and
        // -0.5, and mirroring supplies the other side.
        Accelerate::vramp(-c, 1.0f, ramp.data(), half);
        Accelerate::vmul(ramp.data(), ramp.data(), ramp.data(), half);
        Accelerate::vsmul(ramp.data(), scale, ramp.data(), half);
        Accelerate::vvexp(buffer.data(), ramp.data(), half);
        mirrorFirstHalf(buffer);
        return;
    }
    for (std::size_t i = 0; i < n; ++i) {
        const float d = static_cast<float>(i) - c;
        buffer[i] = std::exp(d * d * scale);
    }
}

} // namespace WindowFunctions
