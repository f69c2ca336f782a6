#pragma once

#include <QColor>

#include <cstdint>

class QPainter;

// The look of markers: lighter and darker variants of a marker colour, the automatic
// colour sequence and the glyph of a marker kind. Colours as uint32_t are 24-bit with
// red in the lowest byte, as markers store them. Main thread (GUI) only.
namespace MarkerColors {

QColor fromMarkerRgb(uint32_t rgb);
uint32_t toMarkerRgb(const QColor& color);

// With light: lightness × factor (at most 0.98) and saturation × saturationFactor (at
// most 1); without: lightness × 0.8.
QColor adjustMarkerColor(const QColor& color, bool light, double factor, double saturationFactor);
uint32_t adjustMarkerColor(uint32_t rgb, bool light, double factor, double saturationFactor);

// Hue from the golden ratio sequence; saturation and lightness by kind.
QColor goldenRatioColor(int index, int kind);
uint32_t goldenRatioRgb(int index, int kind);

// Kinds shown by an icon instead of a glyph: 2, 3, 4 and every kind above 5.
bool isFixedKind(int kind);
// The icon number in the themed icon strip, -1 for kinds without one.
int fixedKindIcon(int kind);

// Bar (kind 0), circle (kind 1) or downward triangle (kind 5) in the square centred in
// the rectangle; other kinds draw nothing. The painter's state is kept.
void drawMarkerKindGlyph(uint32_t rgb, int kind, bool light, QPainter& painter, double x, double y, double width,
    double height);

} // namespace MarkerColors
