#pragma once

#include "Audio/Devices/DeviceContext.h"

#include <QFont>
#include <QPen>
#include <QRect>

class LineSinkRhi;
class QPainter;

// The axis drawing context over QPainter: cross lines and labels go to the painter the owner
// sets, tick marks to the RHI line sink when one is attached, and labels are packed row by row
// into the context's area (an atlas image). Colours are 0x00BBGGRR and drawn opaque.
// Threads: main thread, while the owner prepares its drawing. Painter and line sink are not owned
// and are set by the owner around each drawing pass.
class DeviceContextQt : public DeviceContext {
public:
    DeviceContextQt(const LinLogConverter& axis, void* ownerData);
    ~DeviceContextQt() override;

    // Fonts from the first entry of the font table (the regular one and a bold copy).
    void updateFonts();

    void drawGridLine(double fraction) override { drawCrossLine(fraction); }
    void drawCrossLine(double fraction);
    // Returns the value-axis coordinate of the tick's point.
    int drawTick(int unused, uint32_t colour, double from, double length, double value);
    void clearTicks();

    using DeviceContext::handleRect;
    // The square of half size qRound(8 x UI scale) around the point, moved across by offset.
    QRect handleRect(int offset, double fraction, double value) const;
    QRect handleHitRect(int offset, double fraction, double value) const
    {
        return handleRect(offset, fraction, value);
    }

    QSize textExtent(const QString& text, bool bold) override;
    QSize textBounds(const QString& text, bool bold) override;

    void resetLayout() override;
    using DeviceContext::placeLabel;
    // Packs a cell of the extent's size into the next free place, draws the label there and
    // returns its coordinate along the value axis.
    int placeLabel(const QRect& extent, QPoint* position, const QString& text, uint32_t colour, bool frame,
        bool fill, bool bold);
    void endClip() override;

    QRect usedRect() const { return m_usedRect; }
    void* ownerData() const { return m_ownerData; }

    QPainter* painter = nullptr;
    LineSinkRhi* lineSink = nullptr;
    QFont font;
    QFont boldFont;

private:
    QPen m_pen;
    void* m_ownerData;
    int m_cursorX = 0;
    int m_cursorY = 0;
    int m_rowHeight = 0;
    QRect m_usedRect;
};

// Solid (style 0) or dotted (style 0x80000000) pens with square caps and bevel joins; other
// styles leave the pen as it is.
void makeDevicePen(QPen& pen, uint32_t colour, int width, int style);
// 0x00BBGGRR as an opaque colour.
QColor deviceColor(uint32_t colour);
