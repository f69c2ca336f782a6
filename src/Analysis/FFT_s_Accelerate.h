#pragma once

#include "Analysis/FFT_s.h"
#include "Analysis/PackedRealFFT.h"

// The default single-precision real FFT: packed spectrum of N values.
class FFT_s_Accelerate final : public PackedRealFFT<FFT_s, float> {};
