#pragma once

class QColor;
class QPainter;
class QRect;

// Marker symbol shapes.
enum MarkerSymbolShape { MarkerRectangle = 0, MarkerCircle = 1, MarkerTriangle = 5 };

// The outline of a symbol filled with color: its HSL lightness times 0.8, or when highlighted
// times 2.5 (at most 0.98).
QColor markerOutlineColor(const QColor& color, bool highlighted);

// A marker symbol centred in area, antialiased, filled with color and outlined in
// markerOutlineColor with a pen of 1/16 of the area's smaller side s (1.5 times that when
// highlighted). Rectangle: s/16 to 15s/16 across, s/4 to 3s/4 down; circle: diameter 3s/4;
// triangle: apex up, s/8 to 7s/8 across and down. Other shapes draw the rectangle. Nothing
// when s is below 1.
void drawMarkerSymbol(
    QPainter& painter, const QRect& area, const QColor& color, int shape = MarkerRectangle, bool highlighted = false);
