#pragma once

#include "Audio/Devices/DeviceContext.h"

#include <QFont>
#include <QPen>
#include <QRect>

class LineSinkRhi;
class QPainter;

// The drawing context over QPainter: cross lines and labels go to the painter the owner sets,
// tick marks to the RHI line sink when one is attached, and axis labels are packed row by row
// into the context's area (an atlas image). The frequency views draw their note sliders through
// one: lines, labels and boundaries into the view's slider bitmap, handles as squares around
// their points. Colours are 0x00BBGGRR (alpha ignored) and drawn opaque.
// Threads: main thread while the owner prepares its drawing, or the render thread inside its
// per-frame synchronisation while the main thread is held (the frequency views paint their
// sliders then); never two threads at once. Painter and line sink are not owned and are set by
// the owner around each drawing pass.
class DeviceContextQt : public DeviceContext {
public:
    DeviceContextQt(const LinLogConverter& axis, void* ownerData);
    ~DeviceContextQt() override;

    // Fonts from the first entry of the font table (the regular one and a bold copy).
    void updateFonts();
    // From now on the fonts are the application's font and its bold form at the interface scale
    // (the frequency views paint in device pixels), and a text's extent gives two pixels (at
    // scale 1) of room either side: the fonts of the note sliders' labels. They are made again
    // whenever the scale or the application's font has changed since.
    void useInterfaceFonts();

    void setPainter(QPainter* newPainter) override { painter = newPainter; }

    void drawGridLine(double fraction) override { drawCrossLine(fraction); }
    void drawCrossLine(double fraction);
    // Returns the value-axis coordinate of the tick's point.
    int drawTick(int unused, uint32_t colour, double from, double length, double value);
    void clearTicks();

    // The square of half size qRound(8 x UI scale) around the point, moved by offset towards
    // higher values.
    QRect handleRect(int offset, double fraction, double value) const;
    QRect handleHitRect(int offset, double fraction, double value) const
    {
        return handleRect(offset, fraction, value);
    }

    QSize textExtent(const QString& text, bool bold) override;
    QSize textBounds(const QString& text, bool bold) override;

    // Note sliders. A boundary is a one-pixel cross line in the colour; a line segment is filled
    // along the slider axis, as thick as the line extents less one pixel (at least one); a label
    // is its rectangle filled with the colour and its text centred on it in the label fonts (bold
    // with emphasis). The handles and the sizer are the squares of handleRect, the sizer beyond
    // the lowest line; the handle overlay draws them, nothing is painted here.
    void drawBoundary(uint32_t colour, double position) override;
    void drawLineSegment(uint32_t colour, double start, double length, double value) override;
    QRect drawSizerHandle(
        int offset, int style, uint32_t fill, uint32_t frame, double position, double value) override;
    QRect handleRect(int offset, int side, double position, double value) override
    {
        return handleRect(side == 0 ? offset : -offset, position, value);
    }
    void drawLabel(const QRect& rect, QSize& drawn, const QString& text, uint32_t colour, bool emphasis,
        bool fundamental) override;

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
    // Makes the interface fonts again when they are in use and the scale or the application's
    // font changed.
    void refreshInterfaceFonts();

    QPen m_pen;
    void* m_ownerData;
    int m_cursorX = 0;
    int m_cursorY = 0;
    int m_rowHeight = 0;
    QRect m_usedRect;
    bool m_interfaceFonts = false;
    // What the interface fonts were made from, and the room they give a text's extent.
    double m_fontScale = 0.0;
    QFont m_applicationFont;
    int m_textPadding = 0;
};

// Solid (style 0) or dotted (style 0x80000000) pens with square caps and bevel joins; other
// styles leave the pen as it is.
void makeDevicePen(QPen& pen, uint32_t colour, int width, int style);
// 0x00BBGGRR as an opaque colour.
QColor deviceColor(uint32_t colour);
