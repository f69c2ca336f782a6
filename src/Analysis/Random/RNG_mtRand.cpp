/*
 * Shifts and scales the engine's normal draws by mean and deviation; both overloads advance the
 * same engine, so the order of calls decides the values.
 */
#include "Analysis/Random/RNG_mtRand.h"

RNG_mtRand::RNG_mtRand(unsigned seed, double mean, double deviation)
    : m_engine(seed)
    , m_mean(mean)
    , m_deviation(deviation)
{
}

void RNG_mtRand::fill(float* out, int count)
{
    for (int i = 0; i < count; ++i)
        out[i] = static_cast<float>(m_mean + m_deviation * m_engine.randNorm());
}

void RNG_mtRand::fill(double* out, int count)
{
    for (int i = 0; i < count; ++i)
        out[i] = m_mean + m_deviation * m_engine.randNorm();
}
