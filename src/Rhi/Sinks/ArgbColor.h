#pragma once

// A 32-bit ARGB value (alpha in the top byte, then red, green, blue) as four
// floats in 0..1.

#include <cstdint>

struct ArgbColorF {
    float r;
    float g;
    float b;
    float a;
};

inline ArgbColorF argbToColorF(uint32_t argb)
{
    return { float((argb >> 16) & 0xFF) / 255.0f, float((argb >> 8) & 0xFF) / 255.0f, float(argb & 0xFF) / 255.0f,
        float((argb >> 24) & 0xFF) / 255.0f };
}
