/*
 * Splits a packed marker colour into RGB and kind; an empty range turns a kind below 255 into 5.
 */
#include "Engine/Documents/MarkerColor.h"

int decodeMarkerColor(uint32_t color, uint32_t& rgb, bool point)
{
    rgb = color & 0xFFFFFFu;
    const uint32_t kind = color >> 24;
    if (kind < 255)
        return point ? 5 : static_cast<int>(kind);
    if (color == 0xFFFFFFFCu) {
        rgb = 0x1818CCu;
        return 4;
    }
    if (color == 0xFFFFFFFDu) {
        rgb = 0x61AB83u;
        return 3;
    }
    return 2;
}
