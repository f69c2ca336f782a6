/*
 * Forwards badge calls to the help model, reducing the kind to a swipe flag, so any kind other
 * than SwipeBadge is titled as a pinch. Once the model is destroyed, the guarded pointer is null
 * and calls do nothing.
 */
#include "Rhi/Overlay/GestureHelpModelBadge.h"

#include "Rhi/Overlay/GestureHelpModel.h"

GestureHelpModelBadge::GestureHelpModelBadge(GestureHelpModel* model)
    : m_model(model)
{
}

void GestureHelpModelBadge::show(int kind, const QRectF& rect, int axis, int arrowSet, int firstAction,
    int secondAction, bool diagonalDown, const QString& extraText)
{
    if (m_model)
        m_model->show(
            kind == SwipeBadge, rect, axis, arrowSet, firstAction, secondAction, diagonalDown, extraText);
}

void GestureHelpModelBadge::hide()
{
    if (m_model)
        m_model->hide();
}
