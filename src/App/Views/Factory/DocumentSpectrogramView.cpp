/*
 * Ties a spectrogram view to its window session, attached from construction to destruction, and
 * has the session lay out before the view resizes.
 */
#include "App/Views/Factory/DocumentSpectrogramView.h"

DocumentSpectrogramView::DocumentSpectrogramView(
    std::shared_ptr<WindowViewSession> session, MultiRhiWindow* pane, int id)
    : WindowSessionRef(std::move(session))
    , FrequencyViewSpectrogram(windowSession(), pane, id)
{
    windowSession()->attachView(this);
}

DocumentSpectrogramView::~DocumentSpectrogramView()
{
    windowSession()->detachView(this);
}

void DocumentSpectrogramView::onResize(int width, int height)
{
    // Must come first: it may turn the axis, and the check below compares that with the view's
    // present orientation.
    windowSession()->layoutSpectrogram(width, height);
    // A frequency axis that changed its orientation changes the painter and the drawing.
    if (isFrequencyVertical() != frequencyAxis().isInverted())
        applyOptions();
    FrequencyViewSpectrogram::onResize(width, height);
}
