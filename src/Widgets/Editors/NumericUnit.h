#pragma once

#include <cstdint>

// The unit a numeric editor shows after (and for angles before) its number.
enum class NumericUnit : int32_t {
    None = 0,
    Hertz = 1,
    Percent = 2,
    Decibel = 3,
    Cent = 4,
    Millisecond = 5,
    Second = 6,
    Minute = 7,
    Centimetre = 8,
    StepsPerSecond = 9,
    Degree = 10,
    DegreeAbove = 11,
    DegreeBelow = 12,
    Metre = 13,
    Times = 14,
};

// How the pop-up slider maps its positions to values.
enum class NumericScale : uint8_t { Linear = 0, Logarithmic = 1 };
