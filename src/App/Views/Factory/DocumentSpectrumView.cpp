/*
 * Ties a spectrum view to its window session, which lays out the spectrum axis before each resize
 * and supplies the painter's source. The channel names are read from the session's document on
 * each call, so they follow the active tracks.
 */
#include "App/Views/Factory/DocumentSpectrumView.h"

#include "App/Views/Session/WindowViewSession.h"
#include "AudioFiles/Store/FileManager.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "Views/Frequency/Painters/SpectrumGLPainter.h"
#include "Views/Frequency/View/SpectrumChannelLabels.h"

// The parameter is already moved from when the view base is built, so the base and the body reach
// the session through windowSession().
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
    windowSession()->layoutSpectrum(width, height);
    // A frequency axis that changed its orientation changes the painter and the drawing.
    if (isFrequencyVertical() != frequencyAxis().isInverted())
        applyOptions();
    FrequencyViewSpectrum::onResize(width, height);
}

std::unique_ptr<FreqViewGLPainterBase> DocumentSpectrumView::createPainter(bool spectrum)
{
    // Any other painter is left to the base view.
    if (!spectrum)
        return FrequencyViewSpectrum::createPainter(false);
    return std::make_unique<SpectrumGLPainter>(
        *this, windowSession()->spectrumPainterSource(), isFrequencyVertical(), 0);
}

std::vector<int> DocumentSpectrumView::channelLabels()
{
    const FileSessionImplementation& document = windowSession()->handle().document();
    // The bits must equal 1, the first track alone: 2 (second track) or 3 (both) gives an empty
    // list.
    if (document.activeTrackBits() != 1u)
        return {};
    const FileManager& store = document.primaryStore();
    return spectrumChannelLabels(store.getChannelCount(), store.getFileChannelFormat());
}
