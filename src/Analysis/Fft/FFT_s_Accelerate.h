#pragma once

#include "Analysis/Fft/FFT_s.h"
#include "Analysis/Fft/PackedRealFFT.h"

// The default single-precision real FFT: packed spectrum of N values.
class FFT_s_Accelerate final : public PackedRealFFT<FFT_s, float> {};
