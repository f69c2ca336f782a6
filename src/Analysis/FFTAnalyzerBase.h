#pragma once

#include "Analysis/FFTPointsBase.h"
#include "Core/Analyzer.h"

// An analyzer built on one FFT size: the analyzer interface with its frequency grid.
class FFTAnalyzerBase : public Analyzer, public FFTPointsBase { };
