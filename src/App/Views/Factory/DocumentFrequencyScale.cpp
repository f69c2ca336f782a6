#include "App/Views/Factory/DocumentFrequencyScale.h"

#include "App/Views/Session/WindowScaleSession.h"

DocumentFrequencyScale::DocumentFrequencyScale(
    std::shared_ptr<WindowViewSession> session, bool spectrumBelow, MultiRhiWindow* pane, int id)
    : WindowSessionRef(session)
    , FreqViewFrequencyScale(&session->scaleSession(), spectrumBelow ? 1 : session->primaryFrequencyAxis(), pane, id)
    , m_spectrumBelow(spectrumBelow)
{
    windowSession()->attachView(this);
}

DocumentFrequencyScale::~DocumentFrequencyScale()
{
    windowSession()->detachView(this);
}

void DocumentFrequencyScale::update()
{
    // The display mode may have changed the first view since the scale was made. The session
    // refreshes its copy of the axis in place.
    setAxisIndex(m_spectrumBelow ? 1 : windowSession()->primaryFrequencyAxis());
    updateRange(axisLength);
    FreqViewFrequencyScale::update();
}
