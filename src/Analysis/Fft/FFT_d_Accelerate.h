#pragma once

#include "Analysis/Fft/FFT_d.h"
#include "Analysis/Fft/PackedRealFFT.h"

// The double-precision real FFT: packed spectrum of N values.
class FFT_d_Accelerate final : public PackedRealFFT<FFT_d, double> {};
