#include "App/Views/Factory/DocumentSpectrumView.h"

#include "Views/Frequency/Painters/SpectrumGLPainter.h"

DocumentSpectrumView::DocumentSpectrumView(
    std::shared_ptr<WindowViewSession> session, bool secondary, MultiRhiWindow* pane, int id)
    : WindowSessionRef(std::move(session))
    , FrequencyViewSpectrum(windowSession(), secondary, pane, id)
{
    windowSession()->attachView(this);
}

DocumentSpectrumView::~DocumentSpectrumView()
{
    windowSession()->detachView(this);
}

void DocumentSpectrumView::onResize(int width, int height)
{
    // The frequency axis runs along the height while it is vertical.
    const bool vertical = windowSession()->frequencyAxis(1).isInverted();
    windowSession()->layoutSpectrum(vertical ? height : width, vertical);
    FrequencyViewSpectrum::onResize(width, height);
}

std::unique_ptr<FreqViewGLPainterBase> DocumentSpectrumView::createPainter(bool spectrum)
{
    if (!spectrum)
        return FrequencyViewSpectrum::createPainter(false);
    return std::make_unique<SpectrumGLPainter>(
        *this, windowSession()->spectrumPainterSource(), isFrequencyVertical(), 0);
}
