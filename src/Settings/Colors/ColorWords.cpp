/*
 * Converts between QColor, packed colour words and float channels; both packing functions leave
 * the top byte 0, so a caller that needs alpha must add it.
 */
#include "Settings/Colors/ColorWords.h"

#include <cmath>

uint32_t colorToBgr(const QColor& color)
{
    return uint32_t(color.red()) | uint32_t(color.green()) << 8 | uint32_t(color.blue()) << 16;
}

RgbaF colorWordToRgbaF(uint32_t word)
{
    return { float(word & 255) / 255.0f, float((word >> 8) & 255) / 255.0f,
        float((word >> 16) & 255) / 255.0f, float((word >> 24) & 255) / 255.0f };
}

uint32_t channelToByte(double fraction)
{
    const double scaled = std::floor(fraction * 255.0 + 0.5);
    // Negated so that NaN, which fails every ordered comparison, also ends up as 0.
    if (!(scaled > 0.0))
        return 0;
    return scaled >= 255.0 ? 255u : uint32_t(scaled);
}

uint32_t colorWordFromRgbF(float red, float green, float blue)
{
    return channelToByte(red) | channelToByte(green) << 8 | channelToByte(blue) << 16;
}
