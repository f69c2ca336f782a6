#pragma once

#include <QColor>

#include <cstdint>

// Colour words: red in the low byte, then green, then blue, alpha in the top
// byte where alpha is used.

struct RgbaF {
    float red = 0.0f;
    float green = 0.0f;
    float blue = 0.0f;
    float alpha = 1.0f;
};

// Red, green and blue of the colour's 8-bit channels; top byte 0.
uint32_t colorToBgr(const QColor& color);

// All four bytes of the word as fractions of 255.
RgbaF colorWordToRgbaF(uint32_t word);

// Channels in [0, 1] (values outside are clipped, NaN counts as 0), each
// times 255 rounded half upward; top byte 0.
uint32_t colorWordFromRgbF(float red, float green, float blue);

// One channel fraction as a byte, rounded half upward and clipped to 0..255.
uint32_t channelToByte(double fraction);
