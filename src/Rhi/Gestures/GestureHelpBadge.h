#pragma once

#include <QRectF>
#include <QString>

// The gesture help badge of the graph window's scene (the QML help model).
//
// Threads: main thread only.
class GestureHelpBadge {
public:
    enum Kind : int { PinchBadge = 0, SwipeBadge = 1 };
    enum Axis : int { Horizontal = 0, Vertical = 1, Diagonal = 2, Omni = 3 };

    virtual ~GestureHelpBadge() = default;
    // rect is the acted-on view in logical window coordinates.
    virtual void show(int kind, const QRectF& rect, int axis, int arrowSet, int firstAction, int secondAction,
        bool diagonalDown, const QString& extraText)
        = 0;
    virtual void hide() = 0;
};
