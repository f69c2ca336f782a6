/*
 * Chooses the autocorrelation by type number; the new object needs init before compute.
 */
#include "Analysis/Fft/AutoCorrelation.h"

#include "Analysis/Fft/AutoCorrelationFFT_s.h"

std::unique_ptr<AutoCorrelation> createAutoCorrelation(int type)
{
    if (type == 0 || type == 2)
        return std::make_unique<AutoCorrelationFFT_s>();
    return nullptr;
}
