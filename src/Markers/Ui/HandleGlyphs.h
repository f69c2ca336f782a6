#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>

class QPainter;

// Painters of the small glyphs of the on-view handles, drawn one per cell into a handle atlas.
// d is the smaller of the target's width and height. All but drawInsetEllipse and drawRoundedBox
// leave the painter's state as they found it. Main thread only.

// 0 green, 1 dark red.
QColor handleGlyphColor(int index);
// One process-wide null image for views that have none to hand out.
const QImage& sharedNullImage();

// Rounded triangles with the apex in the named direction, filled and stroked with the painter's
// brush and pen.
void drawTriangleUp(QPainter& painter, const QRectF& rect);
void drawTriangleDown(QPainter& painter, const QRectF& rect);
void drawTriangleLeft(QPainter& painter, const QRectF& rect);
void drawTriangleRight(QPainter& painter, const QRectF& rect);

// The ellipse in the rectangle moved in by half a pixel on each side.
void drawInsetEllipse(QPainter& painter, const QRectF& rect);
void drawHollowEllipse(QPainter& painter, const QRectF& rect);
// Corner radius 0.18 d, moved in by the pen width on each side.
void drawRoundedBox(QPainter& painter, const QRectF& rect, const QColor& fill);
// An invalid tick colour draws the tick in glyph colour 0.
void drawTickBox(QPainter& painter, const QColor& fill, const QColor& tick, double x, double y, double width,
    double height);
void drawCrossBox(QPainter& painter, const QColor& fill, double x, double y, double width, double height);
void drawPlusBox(QPainter& painter, const QColor& fill, double x, double y, double width, double height);

// 2 when b is set; else 4 when c and a are set, 3 when c alone; else a.
int glyphStateIndex(int a, bool b, bool c);
// 2 when b is set, else a.
int glyphStateIndexPressed(int a, bool b);

// The rounded triangle's measures for a target of the smaller side d (exposed for its users'
// layout): margin, corner radius, side and height.
struct TriangleGlyphGeometry {
    double margin;
    double radius;
    double side;
    double height;
    static TriangleGlyphGeometry forSize(double d);
};
