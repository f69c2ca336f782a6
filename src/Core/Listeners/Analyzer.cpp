#include "Core/Listeners/Analyzer.h"

Analyzer::~Analyzer() = default;

// The base computes nothing and keeps no colour map: the analyzers that do override these.
void Analyzer::transform(const float*, float*, const TransformArgs&) { }

void Analyzer::setColorMapRange(double, double) { }
