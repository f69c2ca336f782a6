#pragma once

#include <QProxyStyle>

// The style of a tool button with a drop-down menu: its icon is drawn at the left of its place,
// 5 pixels in, the drop-down arrow 3 pixels further left and 3 pixels lower, and a checked
// button as a rounded highlight; everything else as the application style draws it. Each button
// gets an instance of its own, parented to the button.
// Threads: main thread only.
class ToolbuttonProxyStyle : public QProxyStyle {
public:
    explicit ToolbuttonProxyStyle(QObject* parent);

    void drawItemPixmap(
        QPainter* painter, const QRect& rectangle, int alignment, const QPixmap& pixmap) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
};
