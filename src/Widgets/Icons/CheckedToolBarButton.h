#pragma once

#include <QStyle>

class QPainter;
class QProxyStyle;
class QStyleOptionComplex;
class QWidget;

// Draws a checked tool-bar button as a rounded highlight in the appearance's
// colour with the button's icon and text over it; true when it drew. The
// drawComplexControl overrides of the application's proxy styles call it and
// draw the control their own way when it returns false.
//
// Threads: main thread only.
bool drawCheckedToolBarButton(const QProxyStyle* style, QStyle::ComplexControl control,
    const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget);
