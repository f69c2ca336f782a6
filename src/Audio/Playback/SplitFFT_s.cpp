/*
 * Computes complex FFTs whose size is a power of two times 1, 3 or 5, by decimation in time. init
 * splits the size into inner and outer and fills the tables, and must have succeeded before
 * transform runs. transform gathers the input into outer rows of work memory, transforms and
 * twiddles each row, then combines the rows into the caller's arrays. The tables hold forward
 * values only; the inverse flips the sign of their imaginary parts.
 */
#include "Audio/Playback/SplitFFT_s.h"

#include <cmath>
#include <numbers>

bool SplitFFT_s::init(int size)
{
    if (size < 1)
        return false;
    // Takes out every factor of two: 1536 gives inner 512 and outer 3, while 480 gives inner 32
    // and outer 15, which is refused before any member changes.
    int inner = 1;
    int log2Inner = 0;
    while (size % (inner * 2) == 0) {
        inner *= 2;
        ++log2Inner;
    }
    const int outer = size / inner;
    if (outer != 1 && outer != 3 && outer != 5)
        return false;
    m_setup = Accelerate::Radix2Setup::create(log2Inner);
    if (!m_setup)
        return false;
    m_size = size;
    m_inner = inner;
    m_outer = outer;
    m_log2Inner = log2Inner;
    m_twiddleRe.assign(static_cast<size_t>(size), 0.0f);
    m_twiddleIm.assign(static_cast<size_t>(size), 0.0f);
    for (int r = 0; r < outer; ++r) {
        for (int k = 0; k < inner; ++k) {
            // Worked out in double and rounded once to float, so errors do not build up along the
            // table as they would by repeated multiplication.
            const double angle = -2.0 * std::numbers::pi * r * k / size;
            m_twiddleRe[static_cast<size_t>(r * inner + k)] = static_cast<float>(std::cos(angle));
            m_twiddleIm[static_cast<size_t>(r * inner + k)] = static_cast<float>(std::sin(angle));
        }
    }
    m_rootRe.resize(static_cast<size_t>(outer));
    m_rootIm.resize(static_cast<size_t>(outer));
    for (int j = 0; j < outer; ++j) {
        m_rootRe[static_cast<size_t>(j)] = static_cast<float>(std::cos(-2.0 * std::numbers::pi * j / outer));
        m_rootIm[static_cast<size_t>(j)] = static_cast<float>(std::sin(-2.0 * std::numbers::pi * j / outer));
    }
    m_workRe.assign(static_cast<size_t>(size), 0.0f);
    m_workIm.assign(static_cast<size_t>(size), 0.0f);
    return true;
}

void SplitFFT_s::transform(float* re, float* im, Accelerate::DftDirection direction)
{
    if (m_outer == 1) {
        // A plain power of two needs neither twiddles nor work buffers and is transformed directly
        // in the caller's arrays.
        m_setup->fftZip({ re, im }, m_log2Inner, direction);
        return;
    }
    const float sign = direction == Accelerate::DftDirection::Forward ? 1.0f : -1.0f;
    // Row r holds x[outer * n + r], n < inner, transformed and twiddled.
    for (int r = 0; r < m_outer; ++r) {
        // For size 6, inner is 2 and outer 3, so row 1 holds x[1] and x[4]. Copying all input out
        // first is what lets the butterflies below overwrite re and im.
        float* rowRe = m_workRe.data() + r * m_inner;
        float* rowIm = m_workIm.data() + r * m_inner;
        for (int n = 0; n < m_inner; ++n) {
            rowRe[n] = re[m_outer * n + r];
            rowIm[n] = im[m_outer * n + r];
        }
        m_setup->fftZip({ rowRe, rowIm }, m_log2Inner, direction);
        const float* twRe = m_twiddleRe.data() + r * m_inner;
        const float* twIm = m_twiddleIm.data() + r * m_inner;
        for (int k = 0; k < m_inner; ++k) {
            const float a = rowRe[k];
            const float b = rowIm[k];
            const float c = twRe[k];
            const float d = sign * twIm[k];
            rowRe[k] = a * c - b * d;
            rowIm[k] = a * d + b * c;
        }
    }
    // X[k + inner * q] = sum over r of row r at k times root^(r q).
    if (m_outer == 3) {
        // The cube roots of one are -0.5 and plus or minus sqrt(3)/2 times i. The real part goes
        // into mr and mi, s carries the imaginary part, and outputs 1 and 2 differ only in the
        // sign of that term.
        const float s = sign * -std::sqrt(3.0f) / 2.0f;
        for (int k = 0; k < m_inner; ++k) {
            const float a0r = m_workRe[k], a0i = m_workIm[k];
            const float a1r = m_workRe[m_inner + k], a1i = m_workIm[m_inner + k];
            const float a2r = m_workRe[2 * m_inner + k], a2i = m_workIm[2 * m_inner + k];
            const float tr = a1r + a2r, ti = a1i + a2i;
            const float mr = a0r - 0.5f * tr, mi = a0i - 0.5f * ti;
            const float dr = s * (a1r - a2r), di = s * (a1i - a2i);
            re[k] = a0r + tr;
            im[k] = a0i + ti;
            // times i: (x + iy) i = -y + ix
            re[m_inner + k] = mr - di;
            im[m_inner + k] = mi + dr;
            re[2 * m_inner + k] = mr + di;
            im[2 * m_inner + k] = mi - dr;
        }
        return;
    }
    // Only outer 5 gets here, as a direct sum over the five rows.
    for (int k = 0; k < m_inner; ++k) {
        for (int q = 0; q < m_outer; ++q) {
            float sumRe = 0.0f;
            float sumIm = 0.0f;
            for (int r = 0; r < m_outer; ++r) {
                // Powers of the root repeat after outer steps, so r = 3 and q = 4 use entry 12 % 5
                // = 2.
                const auto j = static_cast<size_t>((r * q) % m_outer);
                const float c = m_rootRe[j];
                const float d = sign * m_rootIm[j];
                const float a = m_workRe[static_cast<size_t>(r * m_inner + k)];
                const float b = m_workIm[static_cast<size_t>(r * m_inner + k)];
                sumRe += a * c - b * d;
                sumIm += a * d + b * c;
            }
            re[q * m_inner + k] = sumRe;
            im[q * m_inner + k] = sumIm;
        }
    }
}
