#pragma once

#include "Support/BenchApplication.h"

// The application object shared by the customisation benchmarks.
inline QApplication& customizeBenchApplication()
{
    return benchApplication("bench_DialogsCustomize");
}
