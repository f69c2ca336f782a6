#pragma once

#include <QMarginsF>
#include <QRectF>

class QPixmap;
class QWidget;

// Off-screen painting of adjusted controls on high-resolution screens.

// The widget's rectangle grown by the margins for a device-pixel ratio of exactly 2.0, or by the
// other margins.
QRectF adjustedPaintRect(const QWidget& widget, const QMarginsF& atTwo, const QMarginsF& otherwise);
// The cached image for scale s and target size, re-made when its pixel size or ratio differ,
// cleared to transparent. The cache owns the image.
QPixmap* prepareOffscreenPixmap(QPixmap*& cache, int scale, double width, double height);
