/*
 * Derives a linear-in-decibels mapping and applies it to samples; floorDb and topDb must differ.
 */
#include "Views/Time/Painters/WaveDecibelMapping.h"

#include <cmath>

void computeWaveDecibelMapping(WaveDecibelMapping& out, bool symmetric, float floorDb, float topDb)
{
    const float a0 = std::pow(10.0f, 0.05f * floorDb);
    const float b = symmetric ? 0.0f : -1.0f;
    const float perDb = (1.0f - b) / (topDb - floorDb);
    // 20 / ln 10: k x ln(amplitude) is the level in dB times the view scale.
    const float k = perDb * 8.685889638065035f;
    // One-sided from -60 to 0 dB: perDb is 1/30 and c is 1, so -60 maps to -1.
    const float c = perDb * (-(floorDb + topDb) / 2.0f) + (b + 1.0f) / 2.0f;
    out = { a0, b, k, c };
}

float mapWaveDecibelValue(const WaveDecibelMapping& mapping, float v)
{
    const float a0 = mapping[0];
    const float b = mapping[1];
    // Symmetric lanes mirror negative samples; one-sided lanes send them to b.
    const float compared = b == 0.0f ? std::fabs(v) : v;
    if (compared > a0) {
        const float sign = v < 0.0f ? -1.0f : 1.0f;
        return sign * (mapping[2] * std::log(std::fabs(v)) + mapping[3]);
    }
    return b;
}
