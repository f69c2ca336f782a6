/*
 * Runs the platform's real DFT in its own packed layout, so forward and inverse need no
 * rearranging, only scaling. init rounds the size up and creates a set-up for the directions asked
 * for; a transform whose set-up is null returns without writing. squaredMagnitudes goes through
 * the forward set-up, so an object made for kInverse alone cannot give power values.
 */
#pragma once

#include "Analysis/Fft/FFTSize.h"
#include "Platform/Accelerate/RealDft.h"
#include "Platform/Accelerate/VectorOps.h"

#include <memory>
#include <vector>

// The packed real FFT over the platform DFT, shared by the single- and
// double-precision back ends. Packed layout of N values: Re X[0], Re X[N/2],
// then Re X[k], Im X[k] for k = 1 .. N/2 - 1. One thread at a time.
template <typename Base, typename T> class PackedRealFFT : public Base {
public:
    using Direction = typename Base::Direction;

    bool init(int points, Direction direction, bool normalize) override
    {
        m_forward.reset();
        m_inverse.reset();
        m_n = FFTSize::roundUpToPowerOfTwo(points);
        m_normalize = normalize;
        // An unknown direction is treated like a bad size: no set-up is made and m_n becomes 0.
        if (m_n == 0 || direction < Base::kForward || direction > Base::kBoth) {
            m_n = 0;
            m_work.clear();
            return false;
        }
        if (direction == Base::kForward || direction == Base::kBoth)
            m_forward = Accelerate::RealDft<T>::create(m_n, Accelerate::DftDirection::Forward);
        if (direction == Base::kInverse || direction == Base::kBoth)
            m_inverse = Accelerate::RealDft<T>::create(m_n, Accelerate::DftDirection::Inverse);
        m_work.assign(static_cast<std::size_t>(m_n), T(0));
        // A direction that was not asked for counts as fine; one that was asked for and refused by
        // the platform makes init return false.
        const bool forwardOk = direction == Base::kInverse || m_forward;
        const bool inverseOk = direction == Base::kForward || m_inverse;
        return forwardOk && inverseOk;
    }

    void forward(const T* in, T* out) override
    {
        if (!m_forward)
            return;
        m_forward->executeInterleaved(in, out);
        // The platform's forward transform returns twice the DFT; halving gives the unscaled X[k].
        Accelerate::vsmul(out, T(0.5), out, static_cast<std::size_t>(m_n));
    }

    void inverse(const T* in, T* out) override
    {
        if (!m_inverse)
            return;
        m_inverse->executeInterleaved(in, out);
        // Without this step the result is N times the signal. The reciprocal is formed in double
        // and only then narrowed to T.
        if (m_normalize)
            Accelerate::vsmul(out, static_cast<T>(1.0 / m_n), out, static_cast<std::size_t>(m_n));
    }

    void squaredMagnitudes(const T* in, T* out) override
    {
        if (!m_forward)
            return;
        // The spectrum goes to m_work because out need only hold N/2 values.
        m_forward->executeInterleaved(in, m_work.data());
        m_work[1] = 0; // the Nyquist term is left out
        const int half = m_n / 2;
        for (int k = 0; k < half; ++k) {
            const T re = m_work[2 * k];
            const T im = m_work[2 * k + 1];
            // The values in m_work are still doubled, so their squares are four times too large.
            // With N = 4 and samples of 1, m_work[0] is 8 and out[0] is 0.25 * 64 = 16.
            out[k] = T(0.25) * (re * re + im * im);
        }
    }

private:
    int m_n = 0;
    bool m_normalize = false;
    std::unique_ptr<Accelerate::RealDft<T>> m_forward;
    std::unique_ptr<Accelerate::RealDft<T>> m_inverse;
    // Scratch spectrum of N values, used only by squaredMagnitudes.
    std::vector<T> m_work;
};
