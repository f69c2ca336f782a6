/*
 * Runs a two-pole resonator over blocks of samples. setParams turns frequency and bandwidth into
 * target coefficients; filterFrames moves from the previous block's coefficients to these and
 * carries the last two outputs over, so that blocks join without a break. While disabled, those
 * outputs and the old coefficients stay frozen.
 */
#include "Analysis/Formants/FormantFilter.h"

#include "Settings/Options/FilterParamBase.h"

#include <cmath>
#include <numbers>

void FormantFilter::setParams(int sampleRate, double frequency, double bandwidth, bool enabled)
{
    // Frequencies per sample need a sample rate; 0 would turn every coefficient into NaN.
    if (sampleRate < 1)
        return;
    const double rate = sampleRate;
    m_normalizedFrequency = frequency / rate;
    if (bandwidth == 0.0)
        bandwidth = calculateBandwidth(frequency);
    m_normalizedBandwidth = bandwidth / rate;
    m_enabled = enabled;
    calculateCoefficients(m_normalizedFrequency, m_normalizedBandwidth, &m_coeffA, &m_coeffB, &m_coeffC);
}

double FormantFilter::calculateBandwidth(double frequency)
{
    // The settings records apply the same rule when they set a frequency.
    return Options::FilterParamBase::defaultBandwidth(frequency);
}

void FormantFilter::calculateCoefficients(
    double normalizedFrequency, double normalizedBandwidth, double* a, double* b, double* c)
{
    // r is the pole radius, below 1 for a positive bandwidth, so the ringing dies away. For 500
    // Hz, 100 Hz wide, at 10000 samples per second, r = 0.969, c = -0.939, b = 1.843 and a =
    // 0.096.
    const double r = std::exp(-std::numbers::pi * normalizedBandwidth);
    *c = -r * r;
    *b = 2.0 * r * std::cos(2.0 * std::numbers::pi * normalizedFrequency);
    *a = 1.0 - *b - *c;
}

void FormantFilter::filterFrames(double* frames, int count)
{
    if (!m_enabled)
        return;
    if (count >= 1) {
        const double step = 1.0 / count;
        double y1 = m_lastOutput;
        double y2 = m_secondLastOutput;
        for (int k = 0; k < count; ++k) {
            // t stops short of 1: a block of 4 uses 0, 0.25, 0.5 and 0.75, and the next block
            // starts on the target.
            const double t = k * step;
            const double a = m_prevCoeffA + (m_coeffA - m_prevCoeffA) * t;
            const double b = m_prevCoeffB + (m_coeffB - m_prevCoeffB) * t;
            const double c = m_prevCoeffC + (m_coeffC - m_prevCoeffC) * t;
            const double y = a * frames[k] + b * y1 + c * y2;
            frames[k] = y;
            y2 = y1;
            y1 = y;
        }
        m_lastOutput = y1;
        m_secondLastOutput = y2;
    }
    m_prevCoeffA = m_coeffA;
    m_prevCoeffB = m_coeffB;
    m_prevCoeffC = m_coeffC;
}
