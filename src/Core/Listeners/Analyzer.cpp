#include "Core/Listeners/Analyzer.h"

Analyzer::~Analyzer() = default;

void Analyzer::transform(const float*, float*, const TransformArgs&) { }

void Analyzer::setColorMapRange(double, double) { }
