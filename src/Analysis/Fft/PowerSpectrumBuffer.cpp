#include "Analysis/Fft/PowerSpectrumBuffer.h"

void PowerSpectrumBuffer::init(int fftSize, double sampleRate, const float* power)
{
    // Without a rate there are no bins to score.
    if (sampleRate > 0.0)
        m_salience.setup(fftSize, power, sampleRate);
    else
        m_salience.setup(0, power, 1.0);
}
