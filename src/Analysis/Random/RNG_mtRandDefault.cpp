/*
 * Passes the engine's normal draws on unscaled; float and double fills share one engine, so each
 * continues the other's sequence.
 */
#include "Analysis/Random/RNG_mtRandDefault.h"

RNG_mtRandDefault::RNG_mtRandDefault(unsigned seed)
    : m_engine(seed)
{
}

void RNG_mtRandDefault::fill(float* out, int count)
{
    for (int i = 0; i < count; ++i)
        out[i] = static_cast<float>(m_engine.randNorm());
}

void RNG_mtRandDefault::fill(double* out, int count)
{
    for (int i = 0; i < count; ++i)
        out[i] = m_engine.randNorm();
}
