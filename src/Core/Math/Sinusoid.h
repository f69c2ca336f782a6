#pragma once

// out[i] = amplitude × cos(phase + i × 2π × frequency / sampleRate) for i < count, by a
// rotation recurrence instead of a sine call per value. Nothing is written when
// count < 1. The float version works in single precision throughout.
void fillSinusoid(float* out, int count, double sampleRate, float frequency, float amplitude, float phase);
void fillSinusoid(
    double* out, int count, double sampleRate, double frequency, double amplitude, double phase);
