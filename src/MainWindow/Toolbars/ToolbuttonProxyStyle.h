#pragma once

#include <QProxyStyle>

// The style of a tool button with a drop-down menu: a checked button is drawn as a rounded
// highlight; everything else as the application style draws it. Each button gets an instance
// of its own, parented to the button.
// Threads: main thread only.
class ToolbuttonProxyStyle : public QProxyStyle {
public:
    explicit ToolbuttonProxyStyle(QObject* parent);

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
};
