#pragma once

#include "Analysis/FFT_d.h"
#include "Analysis/PackedRealFFT.h"

// The double-precision real FFT: packed spectrum of N values.
class FFT_d_Accelerate final : public PackedRealFFT<FFT_d, double> {};
