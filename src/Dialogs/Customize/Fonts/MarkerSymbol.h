#pragma once

class QColor;
class QPainter;
class QRect;

// The rectangle marker symbol, not highlighted: an antialiased rectangle 7/8
// of the area's smaller side wide and half of it high, centred, filled with
// the colour and outlined in the colour darkened to 0.8 of its HSL lightness
// with a pen of 1/16 of the smaller side.
void drawMarkerSymbol(QPainter& painter, const QRect& area, const QColor& color);
