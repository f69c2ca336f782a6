#pragma once

#include <string>

class QFont;

// One font of the font table: a face, a size in macOS points and a bold flag.
struct FontData {
    // Sizes given in points, and sizes read from files not written for macOS,
    // are multiplied by this factor.
    static constexpr double kPointFactor = 4.0 / 3.0;

    // A font description from a size in points: the size is stored times kPointFactor.
    static FontData fromPoints(std::string face, bool bold, double points);

    // Resets font and fills it from the description: size × factor, further × the
    // user-interface scale factor when applyScale is set; weight 700 or 400.
    static void createFont(const FontData& fontData, QFont& font, bool applyScale, double factor);
    // Unscaled, factor 1.
    static void createFont(const FontData& fontData, QFont& font);
    // Scaled, factor 1.
    static QFont createScaledFont(const FontData& fontData);

    // The pixel height of the description's scaled font, or of a font.
    static int getTMHeight(const FontData& fontData);
    static int getTMHeight(const QFont& font);

    // Resets font to the description's face at point size height, then steps the
    // whole point size down from height truncated while the pixel height
    // exceeds height, not below 1. The description's size and bold flag are not used.
    static void createSizedFont(const FontData& fontData, QFont& font, double height);

    std::string face;
    double size = 0.0;
    bool bold = false;
};
