#pragma once

// The gesture help presenter's badge over the scene's help model.
//
// Threads: main thread only.
// Ownership: the model belongs to the graph window; it is guarded.

#include "Rhi/Gestures/GestureHelpBadge.h"

#include <QPointer>

class GestureHelpModel;

class GestureHelpModelBadge : public GestureHelpBadge {
public:
    explicit GestureHelpModelBadge(GestureHelpModel* model);

    void show(int kind, const QRectF& rect, int axis, int arrowSet, int firstAction, int secondAction,
        bool diagonalDown, const QString& extraText) override;
    void hide() override;

private:
    QPointer<GestureHelpModel> m_model;
};
