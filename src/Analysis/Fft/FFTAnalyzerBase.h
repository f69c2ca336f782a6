#pragma once

#include "Analysis/Fft/FFTPointsBase.h"
#include "Core/Listeners/Analyzer.h"

// An analyzer built on one FFT size: the analyzer interface with its frequency grid.
class FFTAnalyzerBase : public Analyzer, public FFTPointsBase { };
